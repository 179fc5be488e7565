// The schedule work of a permitted station (settings record YYEJUNG "Y"): tomorrow's, today's
// and any other day's schedule and slips in the console's grid, deletion of the current entry
// by check box (its number kept), and restore mode, the program-wide showing of deleted entries.
// Plain C++: the view shows the controls and passes their clicks here.
#pragma once

#include "platform/text/date.h"

#include <cstdint>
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

    // The buttons: "익일예정" (Command4), "금일예정" (Command5), "예정입력끝" (Command6), and the
    // next-day and previous-day arrows (Command7, Command8).
    void tomorrow();
    void today();
    void endWork();
    void nextDay();
    void previousDay();

    // "예정삭제" (Check4) ticked: the entry RECPOS deleted after the question, its number kept.
    // The box is unticked again in every case.
    void deleteTicked();

    // "예정복구" (Check1): restore mode on or off.
    void setRestoreBox(bool ticked);
    bool restoreBoxTicked() const { return restoreBox_; }
    // Restore mode is the program-wide showing of deleted records: on while deleted entries show.
    bool restoreMode() const;
    // The grid's delete-mark column shows while the box is ticked.
    bool showsDeleteMarks() const { return restoreBox_; }
    // A click on the delete mark of the entry `recno` in restore mode: a deleted entry is
    // recalled, a live one delete-marked (no question, no shipped-volume test).
    void toggleDeleteMark(std::uint32_t recno);

private:
    Session& session_;
    ScheduleConsole& console_;
    bool showsControls_ = false;
    bool showsDayPanel_ = false;
    bool restoreBox_ = false;
    std::string dayLabel_;
    text::Date openDay_;
};

} // namespace core
