/*
 * Lays out a day panel, three buttons and two check boxes along one band and passes what the user
 * does with them to ScheduleWork through the host's runHandler. The constructor builds and wires
 * the widgets, then show() reads visibility, day label and restore tick back from ScheduleWork,
 * which holds the state. The restore box calls show() after its handler; the buttons and the
 * delete box do not, so what they change appears here at the next show().
 */
#include "core/schedule/views/schedule_work_controls.h"

#include "core/schedule/schedule_work.h"
#include "core/schedule/views/schedule_view_host.h"
#include "core/screens/views/icon_folder_picture.h"
#include "core/session/session.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <functional>
#include <utility>

namespace core {
namespace {

// Places in the band, from its left edge.
constexpr int kPanelWidth = 196, kArrowWidth = 24;
constexpr int kButtonWidth = 76, kEndButtonWidth = 80;
constexpr int kBoxWidth = 68;
constexpr int kGap = 4;

} // namespace

ScheduleWorkControls::ScheduleWorkControls(ScheduleWork& work, Session& session, ScheduleViewHost& host,
                                           QWidget* parent, QRect band)
    : QObject(parent), work_(work), session_(session), host_(host)
{
    const int y = band.top();
    const int h = band.height();
    // x runs along the band as each control is placed: from a left edge of 0 the panel starts at
    // 0, the buttons at 200, 280 and 360, the boxes at 444 and 516.
    int x = band.left();

    container2_ = new QFrame(parent);
    container2_->setObjectName("Container2");
    container2_->setFrameShape(QFrame::Box);
    container2_->setGeometry(x, y, kPanelWidth, h);
    command8_ = new QPushButton(container2_);
    command8_->setObjectName("Command8");
    command8_->setIcon(iconFolderPicture(session_, "previous.bmp", QStyle::SP_ArrowLeft, command8_));
    command8_->setGeometry(1, 1, kArrowWidth, h - 2);
    label11_ = new QLabel(container2_);
    label11_->setObjectName("Label11");
    label11_->setAlignment(Qt::AlignCenter);
    // Leaves one pixel free on each side: the left arrow covers 1 to 24, the label 26 to 169, the
    // right arrow starts at 171.
    label11_->setGeometry(kArrowWidth + 2, 1, kPanelWidth - 2 * kArrowWidth - 4, h - 2);
    command7_ = new QPushButton(container2_);
    command7_->setObjectName("Command7");
    command7_->setIcon(iconFolderPicture(session_, "next.bmp", QStyle::SP_ArrowRight, command7_));
    command7_->setGeometry(kPanelWidth - kArrowWidth - 1, 1, kArrowWidth, h - 2);
    x += kPanelWidth + kGap;

    command4_ = button("Command4", "익일예정", parent);
    command4_->setGeometry(x, y, kButtonWidth, h);
    x += kButtonWidth + kGap;
    command5_ = button("Command5", "금일예정", parent);
    command5_->setGeometry(x, y, kButtonWidth, h);
    x += kButtonWidth + kGap;
    command6_ = button("Command6", "예정입력끝", parent);
    command6_->setGeometry(x, y, kEndButtonWidth, h);
    x += kEndButtonWidth + kGap;

    check4_ = new QCheckBox(QStringLiteral("예정삭제"), parent);
    check4_->setObjectName("Check4");
    check4_->setGeometry(x, y, kBoxWidth, h);
    x += kBoxWidth + kGap;
    check1_ = new QCheckBox(QStringLiteral("예정복구"), parent);
    check1_->setObjectName("Check1");
    // The last box takes what is left of the band. QRect::right() is the last pixel inside, hence
    // the + 1: a band of 600 from 0 gives 599 + 1 - 516 = 84.
    check1_->setGeometry(x, y, band.right() + 1 - x, h);

    // The statement is kept as a bare pointer for as long as the connection lives, so pass string
    // literals.
    const auto clicked = [this](QPushButton* b, const char* statement, std::function<void()> operation) {
        connect(b, &QPushButton::clicked, this,
                [this, statement, operation = std::move(operation)] { host_.runHandler(statement, operation); });
    };
    clicked(command4_, "Command4.Click", [this] { work_.tomorrow(); });
    clicked(command5_, "Command5.Click", [this] { work_.today(); });
    clicked(command6_, "Command6.Click", [this] { work_.endWork(); });
    clicked(command7_, "Command7.Click", [this] { work_.nextDay(); });
    clicked(command8_, "Command8.Click", [this] { work_.previousDay(); });

    // Ticking deletes the current entry; the box is unticked again however that ends.
    connect(check4_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!ticked)
            return;
        host_.runHandler("Check4.Click", [this] { work_.deleteTicked(); });
        // The untick sends no signal, and it follows whether or not the handler ran its action.
        const QSignalBlocker quiet(check4_);
        check4_->setChecked(false);
    });
    connect(check1_, &QCheckBox::toggled, this, [this](bool ticked) {
        host_.runHandler("Check1.Click", [this, ticked] { work_.setRestoreBox(ticked); });
        // Sets the tick back to what ScheduleWork holds, in case the handler did not take the
        // change.
        show();
    });
    show();
}

QPushButton* ScheduleWorkControls::button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

void ScheduleWorkControls::show()
{
    const bool controls = work_.showsControls();
    for (QWidget* w : {static_cast<QWidget*>(command4_), static_cast<QWidget*>(command5_),
                       static_cast<QWidget*>(command6_), static_cast<QWidget*>(check4_), static_cast<QWidget*>(check1_)})
        w->setVisible(controls);
    container2_->setVisible(controls && work_.showsDayPanel());
    label11_->setText(QString::fromStdString(work_.dayLabel()));
    // Without the blocker, setting the tick would fire toggled, run the Check1 handler and come
    // back into show().
    const QSignalBlocker quiet(check1_);
    check1_->setChecked(work_.restoreBoxTicked());
}

} // namespace core
