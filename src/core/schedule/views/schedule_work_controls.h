// The schedule-work controls of the status console, on a station allowed to work on other
// days: "익일예정" (Command4), "금일예정" (Command5), "예정입력끝" (Command6), the day panel
// Container2 with the day label Label11 between the previous-day (Command8) and next-day
// (Command7) picture buttons, and the boxes "예정삭제" (Check4) and "예정복구" (Check1).
// Every click goes to the console's ScheduleWork; the controls redraw from it.
#pragma once

#include <QObject>
#include <QRect>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace core {

class Session;
class ScheduleWork;
class ScheduleViewHost;

class ScheduleWorkControls final : public QObject {
    Q_OBJECT
public:
    // The controls laid out in `band` of `parent` (one row, 26 pixels high).
    ScheduleWorkControls(ScheduleWork& work, Session& session, ScheduleViewHost& host, QWidget* parent, QRect band);

    // Shows what the controller holds: which controls show, the day label, the boxes.
    void show();

    QPushButton* tomorrowButton() const { return command4_; }
    QPushButton* todayButton() const { return command5_; }
    QPushButton* endButton() const { return command6_; }
    QPushButton* nextDayButton() const { return command7_; }
    QPushButton* previousDayButton() const { return command8_; }
    QFrame* dayPanel() const { return container2_; }
    QLabel* dayLabel() const { return label11_; }
    QCheckBox* deleteBox() const { return check4_; }
    QCheckBox* restoreBox() const { return check1_; }

private:
    QPushButton* button(const char* name, const char* caption, QWidget* parent);

    ScheduleWork& work_;
    Session& session_;
    ScheduleViewHost& host_;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command7_ = nullptr;
    QPushButton* command8_ = nullptr;
    QFrame* container2_ = nullptr;
    QLabel* label11_ = nullptr;
    QCheckBox* check4_ = nullptr;
    QCheckBox* check1_ = nullptr;
};

} // namespace core
