// The text of the batch list, REPORT.TXT, as the raw printer takes it: per batch the panel's set
// values, its actual values and the error of each material in percent, on pages of a given
// length, and the day total. Lines end in CR alone, pages are parted by FF CR LF; Korean text is
// in the Korean code page and columns count its bytes. The values are the panel's own: nothing
// computed but the errors is printed. Plain values in, bytes out.
#pragma once

#include "plant/panel_import/panel_day_file.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

#include <array>
#include <string>

namespace plant {

// S1 .. AD4 in the order of kPanelWeights.
using PanelWeights = std::array<text::Decimal, kPanelWeights.size()>;

// A set record: the set weights, the moisture and the grading percentages.
struct PanelSetValues {
    PanelWeights weights{};
    std::array<text::Decimal, 5> moistures{}; // PS1, PS2, PS3, PG1, PG2
    std::array<text::Decimal, 4> retained{};  // S1G1, S1G2, S2G1, S2G2
    std::array<text::Decimal, 4> passing{};   // G1S1, G1S2, G2S1, G2S2
};

// An actual record: the batch and the actual weights. The texts are the record's bytes.
struct PanelActualValues {
    text::Decimal bno;
    std::string cno;
    std::string type;
    text::Decimal sno;
    text::Decimal m3;
    std::string time;
    PanelWeights weights{};
};

// The error of a material in five characters: " 0.00" when nothing was weighed, else the sign
// of actual - set (a blank for 0 or more) and |actual - set| / set x 100 as N(4,2). A set weight
// of 0 with something weighed is off every scale: the sign and "****".
std::string panelErrorText(const text::Decimal& actual, const text::Decimal& set);

// The lines, each without its CR, in the Korean code page.
std::string batchListTitleLine();
std::string batchListDateLine(const text::Date& workDate, int page);
std::string batchListRuleLine();
std::string batchListColumnHeadingLine();
std::string batchListRetainedHeadingLine();
std::string batchListPassingHeadingLine();
std::string batchListSetLine(const PanelSetValues& set);
std::string batchListActualLine(const PanelActualValues& actual, const PanelSetValues& set);
std::string batchListErrorLine(const PanelActualValues& actual, const PanelSetValues& set);
// `weights` are the day's sums of S1 .. AD4, `m3` the day's volume.
std::string batchListDayTotalLine(const text::Decimal& m3, const PanelWeights& weights);

class BatchListText {
public:
    // `linesPerPage` RAND.kan: a page is full when its line count has reached it (0 or less:
    // every record starts a page).
    BatchListText(const text::Date& workDate, long linesPerPage);

    // The records of the panel day table in record order: each first gets its page break and
    // headings when they are due.
    void addSet(const PanelSetValues& set);
    void addUnread();
    // Compared with the set record added last.
    void addActual(const PanelActualValues& actual);
    // Two empty lines, the day total line, CR and FF.
    void addDayTotal(const text::Decimal& m3, const PanelWeights& weights);

    const std::string& bytes() const { return bytes_; }

private:
    void startRecord();
    void line(const std::string& bytes);

    text::Date date_;
    long linesPerPage_;
    long line_ = 0;
    int page_ = 1;
    PanelSetValues set_{};
    std::string bytes_;
};

} // namespace plant
