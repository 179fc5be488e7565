// The grid-width aid: REPORT1.DOC's bytes and the message, written whole.
#include "platform/ui/grid_width.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ui {
namespace {

// A missing file would come back as an empty string, so a comparison with a real record still
// fails.
std::string read(const std::filesystem::path& file)
{
    // Binary mode hands over the bytes as stored, which matters because the record ends its lines
    // with a bare CR.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GridWidth, ThreeColumnsOfGridOne)
{
    const GridWidthRecord r = gridWidthRecord({34, 156, 80}, "1", "car_disp");
    // A width is set right-aligned in four places and followed by a blank and the CR: 34 becomes "
    // 34" and 156 becomes " 156".
    EXPECT_EQ(r.file, " car_disp.Grid1.Column1.Width=  34 \r"
                      " car_disp.Grid1.Column2.Width= 156 \r"
                      " car_disp.Grid1.Column3.Width=  80 \r");
    EXPECT_EQ(r.message, " 1 :   34\r 2 :  156\r 3 :   80\r");
}

// At most 37 bytes a line, and the line end is never what is cut.
TEST(GridWidth, LongLinesAreCutBeforeTheirLineEnd)
{
    const GridWidthRecord r = gridWidthRecord({80, 12345}, "1", "car_disp1");
    // 12345 needs five digits and the field has four, so it is starred out. That line is exactly
    // 37 bytes with its CR, so nothing is cut.
    EXPECT_EQ(r.file, " car_disp1.Grid1.Column1.Width=  80 \r"
                      " car_disp1.Grid1.Column2.Width=**** \r");
    const GridWidthRecord cut = gridWidthRecord({7}, "12", "daily_report_screen");
    // The form name takes 20 bytes with its leading blank, ".Grid12" 7 and ".Column1." 9. That
    // makes 36, and the CR fills the last byte, so "Width=" and the number are lost.
    EXPECT_EQ(cut.file, " daily_report_screen.Grid12.Column1.\r");
    EXPECT_EQ(cut.file.size(), kGridWidthLineBytes);
    EXPECT_EQ(cut.message, " 1 :    7\r");
}

TEST(GridWidth, WritesTheFileAnewAndShowsTheWidths)
{
    testsupport::TempDir dir("grid-width");
    // The old content is longer than the new record, so bytes left over from it would show up in
    // the comparison.
    std::ofstream(dir.path() / kGridWidthFile, std::ios::binary) << std::string(500, 'x');
    ScriptedDialogs dialogs;
    grid_width({34, 56, 80}, "1", "car_disp", dir.path(), dialogs);
    EXPECT_EQ(read(dir.path() / kGridWidthFile), gridWidthRecord({34, 56, 80}, "1", "car_disp").file);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, " 1 :   34\r 2 :   56\r 3 :   80\r");
    EXPECT_EQ(dialogs.shown()[0].buttons, Buttons::Ok);
}

TEST(GridWidth, AFolderThatCannotBeWrittenShowsNothing)
{
    testsupport::TempDir dir("grid-width");
    ScriptedDialogs dialogs;
    // The write comes before the message, so a failed write leaves no box claiming success.
    EXPECT_ANY_THROW(grid_width({34}, "1", "car_disp", dir.path() / "missing", dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace ui
