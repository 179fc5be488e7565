/*
 * Builds the file's text and the message's text in one pass over the column widths, then saves the
 * first before showing the second.
 */
#include "platform/ui/grid_width.h"

#include "platform/files/replacement_file.h"
#include "platform/text/number_format.h"

namespace ui {
namespace {

std::string rightAligned(int n, int width)
{
    return text::str(text::Decimal(n), width, 0);
}

} // namespace

GridWidthRecord gridWidthRecord(const std::vector<int>& widths, std::string_view gridNumber, std::string_view form)
{
    GridWidthRecord record;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const int w = widths[i];
        record.message += rightAligned(k, 2) + " : " + rightAligned(w, 4) + "\r";

        // One byte is kept for the CR, so the text may take 36. With one-digit grid and column
        // numbers the fixed parts need 27, which leaves 9 for `form`.
        std::string line = " " + std::string(form) + ".Grid" + std::string(gridNumber) + ".Column" + std::to_string(k) +
                           ".Width=" + rightAligned(w, 4) + " ";
        // A long path is cut, never its line end: the lines stay lines.
        if (line.size() > kGridWidthLineBytes - 1)
            line.resize(kGridWidthLineBytes - 1);
        record.file += line + "\r";
    }
    return record;
}

void grid_width(const std::vector<int>& widths, std::string_view gridNumber, std::string_view form,
                const std::filesystem::path& folder, Dialogs& dialogs)
{
    const GridWidthRecord record = gridWidthRecord(widths, gridNumber, form);
    files::ReplacementFile file(folder / kGridWidthFile);
    file.write(record.file);
    // Commit comes before the message, so a failure leaves by exception and the user is not shown
    // widths that were not saved.
    file.commit();
    dialogs.inform(record.message);
}

} // namespace ui
