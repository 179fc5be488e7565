// The mix-design file dialog: a series added as a copy of series 1, deleted, the missing ones
// listed; "0" does nothing and a choice that is no digit 0-9 is refused.
#include "plant/mix_designs/mix_design_files.h"
#include "plant/plant_fixture.h"
#include "plant/unit/plant_unit.h"

#include <fstream>
#include <iterator>

namespace plant::testing {
namespace {

namespace fs = std::filesystem;

// Runs the dialog on real MDESIGN table files and judges it by what the folder holds before and
// after. SetUp must open the dialog first, and the tests then call its add, delete and check
// operations directly. table() turns a series digit into the path the tests look at, and bytesOf()
// reads a whole table so that copies can be compared byte for byte. The messages the dialog gives
// are read back from the fixture's dialogs.
class MixDesignFilesTest : public PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        dialog = std::make_unique<MixDesignFiles>(*session, host);
        ASSERT_TRUE(dialog->open());
    }
    fs::path table(char d) const { return options.dir / "c" / "RIRA" / "MDBF" / (std::string("MDESIGN") + d + ".DBF"); }
    static std::string bytesOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::unique_ptr<MixDesignFiles> dialog;
};

TEST_F(MixDesignFilesTest, AddsACopyOfSeriesOneAndDeletesASeries)
{
    // An existing table is refused, so the add below can only succeed while table 5 is absent.
    ASSERT_FALSE(fs::exists(table('5')));
    EXPECT_TRUE(dialog->addChosen("5"));
    EXPECT_EQ(bytesOf(table('5')), bytesOf(table('1')));
    EXPECT_EQ(dialogs.shown().back().text, "5번 배합화일 추가했습니다.");
    EXPECT_EQ(session->g.combo10, "5");

    // An existing table is not replaced; series 1 is not its own copy.
    {
        // The extra byte makes table 2 differ from table 1, so a copy written over it would show.
        // The unnamed stream closes at the end of the statement, before the bytes are read again.
        std::ofstream(table('2'), std::ios::app) << "x";
    }
    const std::string two = bytesOf(table('2'));
    EXPECT_FALSE(dialog->addChosen("2"));
    EXPECT_EQ(bytesOf(table('2')), two);
    EXPECT_FALSE(dialog->addChosen("1"));

    EXPECT_TRUE(dialog->deleteChosen("5"));
    EXPECT_FALSE(fs::exists(table('5')));
    EXPECT_EQ(dialogs.shown().back().text, "5번 배합화일 삭제했습니다.");
    // A missing table is not deleted again.
    EXPECT_FALSE(dialog->deleteChosen("5"));
}

TEST_F(MixDesignFilesTest, ZeroDoesNothingAndANonDigitIsRefused)
{
    // Counting every entry in the folder also catches a table made or removed under an unexpected
    // name.
    const auto before = std::distance(fs::directory_iterator(table('1').parent_path()), fs::directory_iterator());
    EXPECT_FALSE(dialog->addChosen("0"));
    EXPECT_FALSE(dialog->deleteChosen("0"));
    EXPECT_TRUE(dialogs.shown().empty());
    for (const char* bad : {"a", "10", "", "-1"}) {
        SCOPED_TRACE(bad);
        dialogs.clear();
        EXPECT_FALSE(dialog->addChosen(bad));
        EXPECT_FALSE(dialog->deleteChosen(bad));
        // One refusal comes from the add and one from the delete; the list is emptied for each bad
        // choice.
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, seriesError(bad));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(table('1').parent_path()), fs::directory_iterator()), before);
}

TEST_F(MixDesignFilesTest, ListsTheMissingSeries)
{
    for (char d = '3'; d <= '9'; ++d)
        if (d != '3' && d != '7')
            fs::copy_file(table('1'), table(d));
    // Tables 1 and 2 are already there and the loop filled 4, 5, 6, 8 and 9, so 3 and 7 remain,
    // each followed by a carriage return.
    EXPECT_EQ(dialog->check(), "3\r7\r번 배합자료 화일 없습니다.");
    fs::copy_file(table('1'), table('3'));
    fs::copy_file(table('1'), table('7'));
    EXPECT_EQ(dialog->check(), "배합자료 화일이 모두 있습니다.");
    // Series 0 is never listed, added or deleted.
    fs::copy_file(table('1'), table('0'));
    EXPECT_FALSE(dialog->deleteChosen("0"));
    EXPECT_TRUE(fs::exists(table('0')));
}

TEST_F(MixDesignFilesTest, TheSeriesTheSettingsFormShowsIsNotDeleted)
{
    ui::RecordingScreenHost other;
    struct Form : ui::Screen {
        using Screen::Screen;
        std::string_view formName() const override { return "SUPER"; }
    } form(other);
    session->g.super_name = &form;
    session->g.MMSX_org = "2";
    // Table 2 exists, so this refusal does not come from a missing file.
    EXPECT_FALSE(dialog->deleteChosen("2"));
    EXPECT_TRUE(fs::exists(table('2')));
}

} // namespace
} // namespace plant::testing
