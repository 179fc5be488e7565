/*
 * Opens registered screens by name and tracks which widgets opened them. open and openMain both go
 * through make, which runs the factory, wraps the widget in a sub-window if there is an MDI area,
 * and records it in open_. From then on the widget's destroyed signal leads to closed, which drops
 * the record and enables the openers again. This is the one way back, whether the screen is closed
 * by the user, by close or after failed opening steps. Screens and openers must be registered
 * before open can find them.
 */
#include "platform/ui/qt/qt_screen_host.h"

#include "platform/ui/qt/record_grid.h"
#include "platform/ui/qt/screen_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace ui {

QtScreenHost::QtScreenHost(Dialogs& dialogs, QMdiArea* area) : dialogs_(dialogs), area_(area) {}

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
    // An opener that isn't registered, or whose widget is gone, gives null here; the screen then
    // opens without disabling anything.
    QPointer<QWidget> by = registered == openers_.end() ? nullptr : registered->second;

    auto already = open_.find(screen);
    // A record whose widget has already been destroyed does not count as open; make replaces it
    // below.
    if (already != open_.end() && already->second.widget) {
        Open& o = already->second;
        // Each opener is listed once, however often it asks for the same screen.
        if (by && std::find(o.openers.begin(), o.openers.end(), by) == o.openers.end())
            o.openers.push_back(by);
        if (by)
            by->setEnabled(false);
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
    // A copy, because openScreen below may end with the screen closed: closed() then erases the
    // record that o refers to, while this pointer just becomes null.
    QPointer<QWidget> frame = o.frame;
    if (by) {
        // Openers are disabled only now, after make has returned, so a factory that throws or
        // returns null leaves them enabled.
        o.openers.push_back(by);
        by->setEnabled(false);
    }
    frame->show();
    frame->raise();
    frame->activateWindow();
    // A widget that is not a ScreenWindow has no opening steps and counts as opened.
    if (auto* window = dynamic_cast<ScreenWindow*>(widget); window && !window->openScreen()) {
        delete frame.data();   // the widget with it; its openers are enabled again
        return false;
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
    // Hiding on close would not be enough: the record is removed by the widget's destruction, so
    // both the widget and its sub-window must be deleted when closed.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* frame = widget;
    if (area_) {
        QMdiSubWindow* sub = area_->addSubWindow(widget, frameFlags);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        frame = sub;
    }
    open_[screen] = Open{widget, frame, {}};
    giveGridWidthAid(widget, screen);
    QObject::connect(widget, &QObject::destroyed, &context_, [this, screen] { closed(screen); });
    if (!declared.referenceName.empty())
        registerOpener(declared.referenceName, widget);
    return widget;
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
    // The record is taken out before the openers are checked, so that opensAnother no longer sees
    // this screen. If one opener opened two screens, closing the first leaves it disabled and
    // closing the second enables it.
    Open o = std::move(at->second);
    open_.erase(at);
    // Later: the sub-window may be what is being destroyed (a deferred delete dies with it).
    if (o.frame && o.frame != o.widget)
        o.frame->deleteLater();
    for (const QPointer<QWidget>& by : o.openers)
        if (by && !opensAnother(by))
            by->setEnabled(true);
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

QWidget* QtScreenHost::widget(const std::string& screen) const
{
    // Looked up by name on each call, so a destroyed widget reads as null and isOpen turns false
    // with it.
    const auto at = open_.find(screen);
    return at == open_.end() ? nullptr : at->second.widget.data();
}

} // namespace ui
