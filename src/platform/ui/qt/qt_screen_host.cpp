#include "platform/ui/qt/qt_screen_host.h"

#include "platform/ui/qt/record_grid.h"
#include "platform/ui/qt/screen_window.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The window hints a screen's widget gives itself, for its sub-window: a widget that chose
// its frame (CustomizeWindowHint) keeps it there; one that did not gets the usual frame.
Qt::WindowFlags frameHintsOf(const QWidget* widget)
{
    const Qt::WindowFlags own = widget->windowFlags();
    if (!own.testFlag(Qt::CustomizeWindowHint))
        return {};
    return Qt::SubWindow | (own & ~Qt::WindowType_Mask);
}

// No picture in the title bar of a frame the widget chose (Qt's own would show where a maximise
// button brings the window menu with it).
const QIcon& blankIcon()
{
    static const QIcon icon = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    return icon;
}

// The sub-window (or the window) that frames `widget`.
QWidget* frameOf(QWidget* widget)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        return sub;
    return widget;
}

constexpr int kGridRowsShown = 15;

// The size a screen opens at: the size its widget set itself; else its size hint, widened and
// heightened so that each of its record grids shows every column and some rows.
QSize openingSize(QWidget* widget)
{
    if (widget->testAttribute(Qt::WA_Resized))
        return widget->size();
    QSize size = widget->sizeHint().expandedTo(widget->minimumSizeHint()).expandedTo(widget->minimumSize());
    if (!size.isValid())
        return widget->size();
    widget->resize(size);
    if (QLayout* layout = widget->layout())
        layout->activate();
    int wider = 0, taller = 0;
    for (RecordGrid* grid : widget->findChildren<RecordGrid*>()) {
        if (grid->isHidden())
            continue;
        const int frame = 2 * grid->frameWidth();
        const int scrollBar = grid->verticalScrollBar()->sizeHint().width();
        const int width = grid->horizontalHeader()->length() + grid->verticalHeader()->width() + frame + scrollBar;
        wider = std::max(wider, width - grid->width());
        const int rows = std::min(grid->model() ? grid->model()->rowCount() : 0, kGridRowsShown);
        const int height =
            grid->horizontalHeader()->height() + rows * grid->verticalHeader()->defaultSectionSize() + frame;
        taller = std::max(taller, height - grid->height());
    }
    widget->setAttribute(Qt::WA_Resized, false);
    return size + QSize(std::max(wider, 0), std::max(taller, 0));
}

} // namespace

QtScreenHost::QtScreenHost(Dialogs& dialogs, QMdiArea* area) : dialogs_(dialogs), area_(area)
{
    // The main screen stays maximised while other screens open over it and close again.
    if (area_)
        area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}

void QtScreenHost::registerScreen(const std::string& name, Factory factory, std::string referenceName)
{
    screens_[name] = Declared{std::move(factory), std::move(referenceName)};
}

void QtScreenHost::registerOpener(const std::string& referenceName, QWidget* widget)
{
    openers_[referenceName] = widget;
}

bool QtScreenHost::open(const std::string& screen, const std::string& opener)
{
    const auto declared = screens_.find(screen);
    if (declared == screens_.end()) {
        dialogs_.inform("아직 준비되지 않은 화면입니다: " + screen, {}, Icon::Information);
        return false;
    }
    const auto registered = openers_.find(opener);
    QPointer<QWidget> by = registered == openers_.end() ? nullptr : registered->second;

    auto already = open_.find(screen);
    if (already != open_.end() && already->second.widget) {
        Open& o = already->second;
        if (by && std::find(o.openers.begin(), o.openers.end(), by) == o.openers.end())
            o.openers.push_back(by);
        if (by)
            frameOf(by)->setEnabled(false);
        if (o.frame) {
            o.frame->raise();
            o.frame->activateWindow();
        }
        return true;
    }

    QWidget* widget = make(screen, declared->second, {});
    if (!widget)
        return false;
    Open& o = open_[screen];
    QPointer<QWidget> frame = o.frame;
    if (by) {
        o.openers.push_back(by);
        // The opener's frame: a disabled sub-window takes no click, so the screen stays in front.
        frameOf(by)->setEnabled(false);
    }
    frame->show();
    place(o);
    frame->raise();
    frame->activateWindow();
    if (auto* window = dynamic_cast<ScreenWindow*>(widget)) {
        const QSize placed = widget->size();
        if (!window->openScreen()) {
            delete frame.data(); // the widget with it; its openers are enabled again
            return false;
        }
        // A window that builds itself in its opening steps may give itself its size there.
        const auto now = open_.find(screen);
        if (now != open_.end() && now->second.widget == widget && widget->size() != placed) {
            now->second.size = widget->size();
            place(now->second);
        }
    }
    return true;
}

QWidget* QtScreenHost::openMain(const std::string& screen, std::function<void()> endProgram)
{
    const auto declared = screens_.find(screen);
    if (declared == screens_.end()) {
        dialogs_.inform("아직 준비되지 않은 화면입니다: " + screen, {}, Icon::Information);
        return nullptr;
    }
    // No close box and no window menu: the main screen is left through its own quit.
    QWidget* widget = make(screen, declared->second, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (!widget)
        return nullptr;
    main_ = screen;
    auto* mainScreen = dynamic_cast<MainScreen*>(widget);
    if (mainScreen)
        mainScreen->setEndProgram([this, screen, mainScreen, end = std::move(endProgram)] {
            // allowClose comes before close, which only asks the frame to close; the caller's
            // function runs last.
            mainScreen->allowClose();
            close(screen);
            if (end)
                end();
        });
    QWidget* frame = open_[screen].frame;
    // The frame differs from the widget only inside an MDI area, where it is maximized; a
    // top-level main screen is shown at its own size.
    if (frame != widget)
        frame->showMaximized();
    else
        frame->show();
    if (mainScreen && !mainScreen->openScreen())
        return nullptr;
    widget->setFocus();
    return widget;
}

MainScreen* QtScreenHost::mainScreen() const
{
    QWidget* main = widget(main_);
    return main ? dynamic_cast<MainScreen*>(main) : nullptr;
}

QWidget* QtScreenHost::make(const std::string& screen, const Declared& declared, Qt::WindowFlags frameFlags)
{
    QWidget* widget = declared.factory();
    if (!widget)
        return nullptr;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    const QSize size = openingSize(widget);
    QWidget* frame = widget;
    if (area_) {
        const Qt::WindowFlags flags = frameFlags ? frameFlags : frameHintsOf(widget);
        QMdiSubWindow* sub = area_->addSubWindow(widget, flags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        if (flags.testFlag(Qt::CustomizeWindowHint))
            sub->setWindowIcon(blankIcon());
        frame = sub;
    }
    open_[screen] = Open{widget, frame, {}, size};
    giveGridWidthAid(widget, screen);
    QObject::connect(widget, &QObject::destroyed, &context_, [this, screen] { closed(screen); });
    if (!declared.referenceName.empty())
        registerOpener(declared.referenceName, widget);
    return widget;
}

void QtScreenHost::place(const Open& o)
{
    QWidget* frame = o.frame;
    if (!frame)
        return;
    if (frame == o.widget) {
        // A window of its own: at its size, centred on its screen.
        frame->resize(o.size);
        if (const QScreen* on = frame->screen()) {
            QRect at(QPoint(), frame->frameGeometry().size());
            at.moveCenter(on->availableGeometry().center());
            frame->move(at.topLeft());
        }
        return;
    }
    // A sub-window: its widget at its size within the area, centred in it.
    const QSize room = area_->viewport()->size();
    const QMargins margins = frame->contentsMargins();
    const QSize outer = o.size.grownBy(margins).boundedTo(room);
    frame->resize(outer);
    frame->move(std::max(0, (room.width() - outer.width()) / 2), std::max(0, (room.height() - outer.height()) / 2));
}

void QtScreenHost::close(const std::string& screen)
{
    const auto at = open_.find(screen);
    if (at != open_.end() && at->second.frame)
        at->second.frame->close();
}

// The screen's widget is gone: its sub-window goes too, and each opener that opened nothing
// else still open is enabled again.
void QtScreenHost::closed(const std::string& screen)
{
    const auto at = open_.find(screen);
    if (at == open_.end())
        return;
    Open o = std::move(at->second);
    open_.erase(at);
    // Later: the sub-window may be what is being destroyed (a deferred delete dies with it).
    if (o.frame && o.frame != o.widget)
        o.frame->deleteLater();
    for (const QPointer<QWidget>& by : o.openers)
        if (by && !opensAnother(by))
            frameOf(by)->setEnabled(true);
}

void QtScreenHost::giveGridWidthAid(QWidget* widget, const std::string& screen)
{
    if (gridWidthFolder_.empty())
        return;
    int place = 0;
    // place goes up for grids that have a number of their own too: if the first grid is numbered
    // and the second is not, the second gets "2".
    for (RecordGrid* grid : widget->findChildren<RecordGrid*>()) {
        ++place;
        std::string number = grid->gridNumber();
        if (number.empty())
            number = std::to_string(place);
        grid->setGridWidthAid({gridWidthFolder_, &dialogs_, screen, number});
    }
}

bool QtScreenHost::opensAnother(const QWidget* opener) const
{
    for (const auto& [name, o] : open_)
        if (o.widget && std::find(o.openers.begin(), o.openers.end(), opener) != o.openers.end())
            return true;
    return false;
}

bool QtScreenHost::isOpen(const std::string& screen) const
{
    return widget(screen) != nullptr;
}

bool QtScreenHost::isOpenAs(const std::string& referenceName) const
{
    const auto at = openers_.find(referenceName);
    return at != openers_.end() && at->second;
}

bool QtScreenHost::setEnabled(const std::string& referenceName, bool enabled)
{
    const auto at = openers_.find(referenceName);
    if (at == openers_.end() || !at->second)
        return false;
    frameOf(at->second)->setEnabled(enabled);
    return true;
}

QWidget* QtScreenHost::widget(const std::string& screen) const
{
    // Looked up by name on each call, so a destroyed widget reads as null and isOpen turns false
    // with it.
    const auto at = open_.find(screen);
    return at == open_.end() ? nullptr : at->second.widget.data();
}

} // namespace ui
