// The schedule work of a permitted station (settings record YYEJUNG "Y"): tomorrow's, today's
// and any other day's schedule and slips in the console's grid, deletion of the current entry
// by check box (its number kept), and restore mode, the program-wide showing of deleted entries.
// Plain C++: the view shows the controls and passes their clicks here.
#pragma once

#include "platform/text/date.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

class Session;
class ScheduleConsole;

// Status line texts (UTF-8).
inline constexpr const char* kTomorrowWorkStatus = " --- 익일 예정 작업중--- ";
inline constexpr const char* kTodayWorkStatus = " --- 금일 예정 작업중--- ";
inline constexpr const char* kWorkEndedStatus = " --- 예정 작업 완료 --- ";
inline constexpr const char* kRestoreOnStatus = "예정 복구 작업이 끝나면 예정복구를 다시눌러 주세요.(체크없어짐)";
inline constexpr const char* kRestoreOffStatus = "예정 복구 작업이 끝났습니다.";
// "예정삭제" refusing an entry with shipped volume (plain box).
inline constexpr const char* kShippedNoDeleteByBox = "출하량이 있는 것은 삭제 안됩니다.";
inline constexpr const char* kDeleteByBoxTitle = "예정삭제확인";
inline constexpr const char* kTodayLabel = "금일 예정작업중";
inline constexpr const char* kDayLabelSuffix = " 예정작업중";

class ScheduleWork {
public:
    ScheduleWork(Session& session, ScheduleConsole& console);

    // When the console opens: the controls exist while YYEJUNG is "Y" (fixed until the
    // program ends); the day panel starts hidden; the open day is today.
    void open();
    bool showsControls() const { return showsControls_; }
    // The day label (Label11), its frame and the two arrow buttons.
    bool showsDayPanel() const { return showsDayPanel_; }
    const std::string& dayLabel() const { return dayLabel_; }   // UTF-8
    // The day whose schedule is open in area 10.
    const text::Date& openDay() const { return openDay_; }
    // "Today" of the buttons: the station's start-up day (lcymd), whose files the rest of the
    // program keeps working on; "익일예정" opens the day after it.
    const text::Date& startUpDay() const { return startUpDay_; }

    // The buttons: "익일예정" (Command4), "금일예정" (Command5), "예정입력끝" (Command6), and the
    // next-day and previous-day arrows (Command7, Command8). A missing day file is made from
    // its template. A switch that fails leaves the open day, work, the label and the status
    // line as they were and throws (the error dialog); the arrows and "금일예정"/"예정입력끝"
    // move the slips in area 4 with the schedule or not at all.
    void tomorrow();
    void today();
    void endWork();
    void nextDay();
    void previousDay();

    // "예정삭제" (Check4) ticked: the entry RECPOS deleted after the question, its number kept.
    // The box is unticked again in every case (scheduleWorkChanged). Afterwards the
    // grid's current row is the first row, RECPOS (0 when the schedule shows no entry).
    void deleteTicked();
    // The box's state: ticked only while deleteTicked runs.
    bool deleteBoxTicked() const { return deleteBox_; }
    // CODE of the entry the last "예정삭제" deleted; nothing before the first.
    std::optional<int> lastDeletedCode() const { return lastDeleted_; }

    // "예정복구" (Check1): restore mode on or off; the totals recomputed, the grid's current
    // row to the first row (RECPOS).
    void setRestoreBox(bool ticked);
    bool restoreBoxTicked() const { return restoreBox_; }
    // Restore mode is the program-wide showing of deleted records: on while deleted entries show.
    bool restoreMode() const;
    // The grid's delete-mark column shows while the box is ticked.
    bool showsDeleteMarks() const { return restoreBox_; }
    // A click on the delete mark of the entry `recno` in restore mode: an entry the grid
    // showed deleted is recalled, a live one delete-marked (no question, no shipped-volume
    // test); the totals recomputed.
    // Nothing while the box is not ticked (the column is not shown then).
    void toggleDeleteMark(std::uint32_t recno);

private:
    // After a day switch: the grid initialized (code columns by work), RECPOS its first row,
    // the controls redrawn.
    void switched();
    // Area 10 on its first row, RECPOS that row, the rows redrawn.
    void toFirstRow();

    Session& session_;
    ScheduleConsole& console_;
    bool showsControls_ = false;
    bool showsDayPanel_ = false;
    bool restoreBox_ = false;
    bool deleteBox_ = false;
    std::optional<int> lastDeleted_;
    std::string dayLabel_;
    text::Date startUpDay_;
    text::Date openDay_;
};

} // namespace core
