// The screen host of the program: makes screens from their factories, as windows of their own
// or inside the main window's MDI area, and keeps their openers disabled while they are open.
#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/screen_host.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QMdiArea;

namespace ui {

class MainScreen;

class QtScreenHost final : public ScreenHost {
public:
    // Makes a screen's widget, without a parent; the host shows it and deletes it on close.
    using Factory = std::function<QWidget*()>;

    // `area`: screens open as its sub-windows; nullptr: as top-level windows.
    explicit QtScreenHost(Dialogs& dialogs, QMdiArea* area = nullptr);

    // `referenceName`: the name the open screen is known by as an opener ("vonta"); empty
    // when it opens no other screen.
    void registerScreen(const std::string& name, Factory factory, std::string referenceName = {});
    bool hasScreen(const std::string& name) const { return screens_.contains(name); }
    // The widget a screen stands for when it opens others ("vonta": the console). A widget
    // that is destroyed is forgotten.
    void registerOpener(const std::string& referenceName, QWidget* widget);

    // An unknown screen: the message, nothing opened, false. A screen already open is brought
    // to the front. The opener (when registered) is disabled, its sub-window with it, until
    // every screen it opened has closed. A screen opens centred, at the size its widget gave
    // itself (else at its size hint, widened to show every column of its record grids), in a
    // frame with the window hints its widget chose (CustomizeWindowHint: only the buttons it
    // names, always on top when it says so, no picture) or else the usual one. A factory's exception passes to the
    // caller with nothing disabled. A window with opening steps (ScreenWindow) that fail is taken away again: false.
    bool open(const std::string& screen, const std::string& opener) override;
    bool isOpen(const std::string& screen) const override;
    // A screen is known by its reference name from its opening, or from registerOpener, until
    // its widget is destroyed. Its frame (its sub-window) is what is disabled.
    bool isOpenAs(const std::string& referenceName) const override;
    bool setEnabled(const std::string& referenceName, bool enabled) override;
    // The open screen's widget (as the factory made it), or nullptr.
    QWidget* widget(const std::string& screen) const;
    // Closes an open screen as its close box would.
    void close(const std::string& screen);

    // Opens the program's main screen: maximized, without a close box or window menu, its
    // opening steps run. A confirmed quit closes it and then runs `endProgram`. Returns the
    // screen's widget; nullptr when it is unknown (the message was shown) or its opening
    // ended the program.
    QWidget* openMain(const std::string& screen, std::function<void()> endProgram);
    // The main screen while it is open, or nullptr.
    MainScreen* mainScreen() const;

    // Every record grid of the screens opened from now on gets the grid-width aid, writing
    // into `folder` (the station folder) under the screen's form name and the grid's number
    // (its object name's, else its place among the screen's grids from 1).
    void setGridWidthFolder(std::filesystem::path folder) { gridWidthFolder_ = std::move(folder); }

private:
    struct Declared {
        Factory factory;
        std::string referenceName;
    };
    struct Open {
        QPointer<QWidget> widget;
        QPointer<QWidget> frame;   // the sub-window, or the widget itself
        std::vector<QPointer<QWidget>> openers;
        QSize size; // the widget's size when it opens
    };
    // Makes the screen's widget and its frame; nullptr when the factory made none.
    QWidget* make(const std::string& screen, const Declared& declared, Qt::WindowFlags frameFlags);
    // The screen's frame at its opening size, centred in the area (on the screen when it is a
    // window of its own).
    void place(const Open& o);
    void closed(const std::string& screen);
    bool opensAnother(const QWidget* opener) const;
    void giveGridWidthAid(QWidget* widget, const std::string& screen);

    Dialogs& dialogs_;
    QPointer<QMdiArea> area_;
    QObject context_;   // the host's connections end with it
    std::map<std::string, Declared> screens_;
    std::map<std::string, QPointer<QWidget>> openers_;
    std::map<std::string, Open> open_;
    std::string main_;
    std::filesystem::path gridWidthFolder_;
};

} // namespace ui
