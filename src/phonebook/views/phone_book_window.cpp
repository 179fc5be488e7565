/*
 * Puts a window over the PhoneBook controller: page changes, dial-box answers and timer ticks go
 * to it through run_, and its change callback leads back to refresh, which redraws everything from
 * the controller's state. openScreen has to succeed before book_ and the widgets exist, because
 * build lays them over opened tables. While a call waits, a timer polls the dial box and a filter
 * on the whole application holds back keys and mouse presses. shutDown does its closing steps
 * once, whether the close event or the destructor comes first.
 */
#include "phone_book_window.h"

#include "call_log_page_view.h"
#include "entries_page_view.h"
#include "manual_dial_page_view.h"
#include "search_lists_page_view.h"
#include "settings_page_view.h"

#include "platform/ui/qt/record_grid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace phonebook {

namespace {

constexpr int kPollMs = 50;   // the dial box's wait looks at the port and the clock this often

QString stationFile(const PhoneBook& book, const char* windowsPath)
{
    return qs(book.paths().resolve(windowsPath).string());
}

} // namespace

PhoneBookWindow::PhoneBookWindow(std::unique_ptr<PhoneBookScreen> screen, PhoneBookContext&)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), screen_(std::move(screen))
{
    setWindowTitle(QString::fromUtf8(kCaption));
    setObjectName(QString::fromUtf8(kFormName));
    // After a failure the window shows what the tables now hold.
    run_.run = [this](const char* statement, const std::function<void()>& operation) {
        // Stays false when operation throws. The redraw is for the case where handle returns true
        // although the operation did not finish; a finished operation gets no refresh from here.
        bool done = false;
        if (screen_->handle(statement, [&] {
                operation();
                done = true;
            }) &&
            !done)
            refresh();
    };
    // For exceptions a view has already caught itself. A false answer means the opening or the
    // program is ending, so nothing is redrawn.
    run_.failed = [this](const std::exception& error, const char* statement) {
        if (screen_->failed(error, statement))
            refresh();
    };
}

// The body runs before the members are destroyed, so screen_ and the book it owns still exist
// while the tables close.
PhoneBookWindow::~PhoneBookWindow()
{
    shutDown();   // a host's frame may delete the window without closing it first
}

bool PhoneBookWindow::openScreen()
{
    // On failure book_ stays null and no widget is made; refresh and shutDown both test for that
    // state.
    if (!screen_->open())
        return false;
    // Not owned: the book belongs to screen_, and book() may be called only once open has made it.
    book_ = &screen_->book();
    build();
    return true;
}

void PhoneBookWindow::build()
{
    auto* title = new QLabel(QString::fromUtf8(kTitle), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    countLine_ = new QLineEdit(this);
    countLine_->setReadOnly(true);
    countLine_->setFocusPolicy(Qt::NoFocus);
    countLine_->setMaximumWidth(140);
    // An icon file that cannot be read leaves the list of sizes empty, and the style's own close
    // icon is used instead.
    const QIcon quitIcon(stationFile(*book_, "bmpico\\quit.ico"));
    auto* quit = new QPushButton(quitIcon.availableSizes().isEmpty() ? style()->standardIcon(QStyle::SP_DialogCloseButton)
                                                                     : quitIcon,
                                 QString(), this);
    quit->setToolTip(QStringLiteral("프로그램을 끝냄니다."));
    quit->setIconSize(QSize(32, 32));
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
    auto* top = new QHBoxLayout;
    top->addWidget(title, 1);
    top->addWidget(countLine_);
    top->addWidget(quit);

    pages_ = new QTabWidget(this);
    entries_ = new EntriesPageView(*book_, run_, pages_);
    settings_ = new SettingsPageView(*book_, run_, pages_);
    callLog_ = new CallLogPageView(*book_, run_, pages_);
    search_ = new SearchListsPageView(*book_, run_, pages_);
    manualDial_ = new ManualDialPageView(*book_, run_, pages_);
    // The order must match the values of Page, since tab indexes are cast to Page and back.
    QWidget* views[] = {entries_, settings_, callLog_, search_, manualDial_};
    for (int p = 0; p < 5; ++p)
        pages_->addTab(views[p], QString::fromUtf8(pageCaption(static_cast<Page>(p))));
    // Connected after the tabs are added, because adding the first tab already changes the current
    // index and would activate a page.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // refresh sets the tab itself; without this test that would come back to the controller as
        // a page change by the user.
        if (!refreshing_)
            run_("activate page", [&] { book_->activatePage(static_cast<Page>(index)); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);

    // The dial box `info`.
    dialBox_ = new QFrame(this);
    // The box is in no layout, so it floats over the pages and centre has to place it.
    dialBox_->setFrameShape(QFrame::Box);
    dialBox_->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(dialBox_);
    auto* picture = new QLabel(dialBox_);
    picture->setPixmap(QPixmap(stationFile(*book_, "bmpico\\tel.bmp")));
    box->addWidget(picture);
    box->addWidget(new QLabel(QStringLiteral("아래번호로 전화를 하고 있습니다."), dialBox_));
    dialNumber_ = new QLabel(dialBox_);
    box->addWidget(dialNumber_);
    box->addWidget(new QLabel(QStringLiteral("호출받을 전화번호 입니다."), dialBox_));
    dialCallBack_ = new QLabel(dialBox_);
    box->addWidget(dialCallBack_);
    dialVms_ = new QCheckBox(QStringLiteral("VMS"), dialBox_);
    // The check box and the mode buttons below only show the request and cannot be changed here.
    dialVms_->setEnabled(false);
    box->addWidget(dialVms_);
    auto* modes = new QHBoxLayout;
    // In the order of the dial modes, whose values start at 1: refresh checks the button at mode -
    // 1.
    const char* modeCaptions[] = {"전  화", "핸드폰", "호출기"};
    for (int m = 0; m < 3; ++m) {
        dialModes_[m] = new QRadioButton(QString::fromUtf8(modeCaptions[m]), dialBox_);
        dialModes_[m]->setEnabled(false);
        modes->addWidget(dialModes_[m]);
    }
    box->addLayout(modes);
    box->addWidget(new QLabel(QStringLiteral("수화기를 들고 확인버튼을 누르세요."), dialBox_));
    auto* answers = new QHBoxLayout;
    confirm_ = new QPushButton(QStringLiteral("확 인"), dialBox_);
    cancel_ = new QPushButton(QStringLiteral("취 소"), dialBox_);
    answers->addWidget(confirm_);
    answers->addWidget(cancel_);
    box->addLayout(answers);
    connect(confirm_, &QPushButton::clicked, this, [this] { run_("infoConfirm", [&] { book_->dialBox().confirm(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { run_("infoCancel", [&] { book_->dialBox().cancel(); }); });
    dialBox_->hide();

    // The number picker `cntTelNo`.
    picker_ = new QFrame(this);
    picker_->setFrameShape(QFrame::Box);
    picker_->setAutoFillBackground(true);
    picker_->installEventFilter(this);
    auto* pickerLayout = new QVBoxLayout(picker_);
    pickerLayout->addWidget(new QLabel(QStringLiteral("전화번호선택"), picker_));
    pickerLayout->addWidget(new QLabel(QStringLiteral("원하시는 번호를 선택 하세요"), picker_));
    pickerList_ = new QListWidget(picker_);
    // A list's mouse events arrive at its viewport, so the filter on the frame alone would miss
    // right clicks on the rows.
    pickerList_->viewport()->installEventFilter(this);
    pickerLayout->addWidget(pickerList_);
    auto* pickerButtons = new QHBoxLayout;
    auto* pick = new QPushButton(QStringLiteral("전화번호선택"), picker_);
    auto* dismiss = new QPushButton(QStringLiteral("전화걸기취소"), picker_);
    pickerButtons->addWidget(pick);
    pickerButtons->addWidget(dismiss);
    pickerLayout->addLayout(pickerButtons);
    const auto pickRow = [this] {
        run_("pick number", [&] {
            // The controller must know the row before pickNumber, which takes no argument.
            book_->picker().select(pickerList_->currentRow());
            book_->entries().pickNumber();
        });
    };
    connect(pick, &QPushButton::clicked, this, pickRow);
    connect(pickerList_, &QListWidget::itemDoubleClicked, this, pickRow);
    // This path does not go through run_ and redraws the window itself.
    connect(dismiss, &QPushButton::clicked, this, [this] {
        book_->picker().hide();
        refresh();
    });
    picker_->hide();

    dialTimer_ = new QTimer(this);
    // Only sets the pace; refresh starts and stops the timer as the wait begins and ends.
    dialTimer_->setInterval(kPollMs);
    connect(dialTimer_, &QTimer::timeout, this, [this] { run_("dial wait", [&] { book_->dialBox().poll(); }); });

    // Set after all widgets exist, since refresh uses them without testing each one.
    book_->onChange([this] { refresh(); });
    // The close waits for the event loop, so the controller call that asked for it can return
    // before the book is closed.
    book_->onCloseRequest([this] { QTimer::singleShot(0, this, &QWidget::close); });
    setBackground();
    resize(980, 640);
    refresh();
}

void PhoneBookWindow::setBackground()
{
    SettingsPage& s = book_->settings();
    QWidget* views[] = {entries_, settings_, callLog_, search_, manualDial_};
    QPalette palette = entries_->palette();
    if (s.background() == Background::Colour) {
        // The lowest byte is red: 16711680 is 0xFF0000, which gives red 0, green 0 and blue 255.
        const std::uint32_t bgr = s.backColour();
        palette.setColor(QPalette::Window, QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF),
                                                  static_cast<int>(bgr >> 16 & 0xFF)));
    } else {
        palette.setBrush(QPalette::Window, QBrush(QPixmap(qs(book_->fileOf(s.backImage()).string()))));
    }
    for (QWidget* view : views) {
        // Without this a child widget does not paint its Window brush, and the palette would have
        // no visible effect.
        view->setAutoFillBackground(true);
        view->setPalette(palette);
    }
}

void PhoneBookWindow::centre(QWidget* panel)
{
    // The size has to be settled before the position is worked out from it: a panel 300 wide in a
    // window 980 wide goes to x = 340.
    panel->adjustSize();
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
}

void PhoneBookWindow::refresh()
{
    // The controller's callback can arrive while the window is closing, when the grids have
    // already lost their work areas.
    if (closing_ || !book_ || !book_->isOpen())
        return;
    // Covers the page change below and the widget updates up to the end of the redraw.
    refreshing_ = true;
    pages_->setTabText(0, qs(book_->entriesCaption()));
    pages_->setCurrentIndex(static_cast<int>(book_->page()));
    countLine_->setText(qs(book_->countLine()));
    entries_->refresh();
    settings_->refresh();
    callLog_->refresh();
    search_->refresh();
    manualDial_->refresh();

    DialBox& dial = book_->dialBox();
    dialNumber_->setText(fromTable(dial.request().number));
    dialCallBack_->setText(fromTable(dial.request().callBack));
    dialVms_->setChecked(dial.request().voiceMailbox);
    // Modes 1 to 3 map to indexes 0 to 2; any other value would read outside the array.
    dialModes_[static_cast<int>(dial.request().mode) - 1]->setChecked(true);
    dialBox_->setVisible(dial.shown());
    dialBox_->setEnabled(dial.shown());
    // During the wait both answers and the pages are off, leaving Esc and the timer to move the
    // dial box on.
    confirm_->setEnabled(!dial.waiting());
    cancel_->setEnabled(!dial.waiting());
    pages_->setEnabled(!dial.waiting());
    if (dial.shown()) {
        centre(dialBox_);
        dialBox_->raise();
    }
    // The running timer marks a wait that is already set up, so repeated refreshes start it and
    // install the filter once per wait.
    if (dial.waiting() && !dialTimer_->isActive()) {
        dialTimer_->start();
        qApp->installEventFilter(this);   // only Esc reaches the window during the wait
    } else if (!dial.waiting() && dialTimer_->isActive()) {
        dialTimer_->stop();
        qApp->removeEventFilter(this);
    }

    if (book_->picker().shown()) {
        // The rows are filled only as the picker opens, so later refreshes keep the row the user
        // has moved to. isHidden looks at the picker's own state, while isVisible would also be
        // false when the window itself is not shown.
        if (picker_->isHidden()) {
            pickerList_->clear();
            for (const std::string& row : book_->picker().rows())
                pickerList_->addItem(fromTable(row));
            pickerList_->setCurrentRow(book_->picker().selected());
        }
        centre(picker_);
        picker_->show();
        picker_->raise();
    } else {
        picker_->hide();
    }
    refreshing_ = false;
    // Comes last, when the right page is in front and the widgets are enabled; a disabled widget
    // cannot take the focus.
    applyFocus();
}

void PhoneBookWindow::applyFocus()
{
    // The focus moves only on the controller's request; None leaves it where the user put it,
    // however often the window is redrawn.
    switch (book_->takeFocusRequest()) {
    case Focus::EntriesGrid: entries_->focusGrid(); break;
    case Focus::CallLogGrid: callLog_->focusGrid(); break;
    case Focus::SearchBox: search_->focusSearchBox(); break;
    case Focus::PagerButton: entries_->focusPagerButton(); break;
    case Focus::ListGrid: search_->focusListGrid(); break;
    case Focus::None: break;
    }
}

bool PhoneBookWindow::eventFilter(QObject* watched, QEvent* event)
{
    // During the wait the filter sits on the application, so this sees events for every widget in
    // it, not just this window's.
    if (book_->dialBox().waiting()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Esc is passed to the dial box and then swallowed like the other keys.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                run_("Esc", [&] { book_->dialBox().escape(); });
            return true;   // other keys are discarded
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            // Paint, timer and other events must go through, or the window would stop drawing and
            // the poll would never run.
            return false;
        }
    }
    // A right click on the picker or its rows dismisses it. The type is tested first because the
    // cast is valid only for mouse events.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (watched == picker_ || watched == pickerList_->viewport())) {
        book_->picker().hide();
        refresh();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PhoneBookWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The panels are null until build has made them, and a resize can come earlier. A hidden panel
    // is skipped, as refresh centres it when it is shown.
    if (dialBox_ && dialBox_->isVisible())
        centre(dialBox_);
    if (picker_ && picker_->isVisible())
        centre(picker_);
}

void PhoneBookWindow::closeEvent(QCloseEvent* event)
{
    shutDown();
    event->accept();
}

void PhoneBookWindow::shutDown()
{
    qApp->removeEventFilter(this);
    if (!closing_) {
        // Set before anything is closed, so a change callback during the closing finds refresh
        // switched off and a second call skips these steps.
        closing_ = true;
        if (dialTimer_)
            dialTimer_->stop();
        qApp->removeEventFilter(this);
        // The grids let go of the work areas before the tables close.
        for (ui::RecordGrid* grid : {entries_ ? entries_->grid() : nullptr, callLog_ ? callLog_->grid() : nullptr})
            if (grid)
                grid->recordModel()->setWorkArea(nullptr);
        // The search page holds on to table data of its own kind and is released, like the grids,
        // before the book closes.
        if (search_)
            search_->detach();
        // Null when the opening failed, in which case there is nothing to close through the book.
        if (book_)
            try {
                screen_->handle("close phone book", [&] { book_->close(); });
            } catch (const std::exception&) {
                // No error dialog behind the screen (a test host): the window goes all the same.
            }
    }
}

} // namespace phonebook
