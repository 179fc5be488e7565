// The slip correction screen `sujung` ("송장관리"), held in sujung_name: every slip of the day
// slip file in use, whatever its status, in a sortable grid of 22 columns over the work copy
// IM_SONG (slip_work_copy.h), and the slip actions (slip_actions.h) on the slip of the current
// row, from eight buttons and from the keys typed in the grid. While it is open the plant
// events of both units wait (bInSong1, bInSong2); they are handled when it closes. Plain C++:
// the view draws the work copy and passes every event here.
#pragma once

#include "slips/screens/row_copy_texts.h"
#include "core/screens/screen_names.h"
#include "platform/ui/screen.h"
#include "slips/actions/slip_actions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Session;
} // namespace core

namespace slips {

inline constexpr const char* kSlipCorrectionCaption = "송장관리";
inline constexpr const char* kSlipCorrectionHint = "제목을 마우스로 찍으면 그 순서데로 정렬 됩니다!!!";
inline constexpr const char* kSlipGridTooltip = "헤더를 클릭하면 그 순으로 정렬됩니다.";
inline constexpr const char* kSlipNumberTooltip = "추가 하려면 오른쪽 마우스를 클릭하세요";
inline constexpr const char* kSlipQuitTooltip = "출하관리 프로그램을 끝냄니다.";

enum class SlipCorrectionChange {
    Rows,       // the work copy's rows (written, refilled, another order)
    CurrentRow, // the work copy's cursor moved: the grid follows it
    SortMark,   // the marked sort column
    Closed,     // released: the window goes
};

// The master form a double-click on a grid column (1 to 22) looks the cell's value up in, and
// the field it takes LOOK_CODE from; nothing for a column without a look-up.
struct SlipLookUp {
    const char* field;
    const char* form;
};
std::optional<SlipLookUp> slipLookUpOf(int column);

// The order a header click on a grid column (1 to 22) sets (1 to 12); nothing for a column that
// does not sort.
std::optional<int> slipOrderOfColumn(int column);

class SlipCorrection final : public ui::ScreenController<SlipCorrectionChange> {
public:
    SlipCorrection(core::Session& session, ui::ScreenHost& screens);
    ~SlipCorrection() override;
    std::string_view formName() const override { return core::kSlipCorrectionScreen; }

    // The work copy refilled, order 1, the last slip in slip-number order current, SO_POS 1,
    // the plant events of both units held back. False when a failure was answered with "end
    // the program".
    bool open();

    // A key code from the slip-number cell or a button, or a button's own code: del_input.
    SlipActionResult key(int nkey);
    // The grid's current row moved to the work copy's record `recno`.
    void rowChanged(std::uint32_t recno);
    // A click on the header of grid column `column` (1 to 22).
    void headerClicked(int column);
    // A double-click on a cell of grid column `column` (1 to 22) of the current row.
    void lookUp(int column);
    // A right-click on the slip-number cell: the current row copied into the work copy alone,
    // when the question is answered Yes.
    void copyRow();
    // The quit button: the console's schedule on the entry of the current slip, its totals,
    // then the release.
    void quit();
    // Esc on the screen itself: the issue-mode flags cleared and the release.
    void escape();
    // The closing of every way out (once): the plant events let go and handled; the view then
    // closes the window.
    void release();

    bool closed() const { return closed_; }
    int sortColumn() const { return sortColumn_; }    // 1 to 22
    bool sortColumnMarked() const { return marked_; } // unpainted at opening
    // The work copy's current record, or 0.
    std::uint32_t currentSlip() const;

private:
    core::Session& session_;
    SlipActions actions_;
    int sortColumn_ = 1;
    bool marked_ = false;
    bool closed_ = false;
    bool deferring_ = false; // this screen set the event deferral
};

} // namespace slips
