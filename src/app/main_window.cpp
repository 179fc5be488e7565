#include "main_window.h"

#include "core/console/status_console.h"
#include "core/console/views/status_console_view.h"
#include "platform/ui/qt/qt_screen_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace app {

MainWindow::MainWindow() : screens_(new QMdiArea(this))
{
    setCentralWidget(screens_);
    menuBar()->addMenu(QStringLiteral("파일"))->addAction(QStringLiteral("끝내기"), this, &QWidget::close);
}

void MainWindow::setCaption(const std::string& utf8)
{
    setWindowTitle(QString::fromStdString(utf8));
    // The caption is start-up's only progress display: let it paint between the steps.
    QApplication::processEvents();
}

void MainWindow::setMenuBarVisible(bool visible)
{
    menuBar()->setVisible(visible);
}

void MainWindow::setSize(int width, int height)
{
    resize(width, height);
    show();
}

core::StatusConsoleView* MainWindow::openStatusConsole(core::Session& session, ui::QtScreenHost& host,
                                                       core::StepErrorHandler onFailure)
{
    auto* console = new core::StatusConsoleView(session, host);
    console->setFailureHandler(std::move(onFailure));
    // No close box and no window menu: the console is left through its quit button or Esc.
    consoleFrame_ = screens_->addSubWindow(console, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    host.registerOpener(core::kConsoleReferenceName, console);
    console_ = console;
    console->setEndProgram([this, console] {
        ending_ = true;
        setMenuBarVisible(true);
        console->allowClose();
        consoleFrame_->close();
        QApplication::quit();
    });
    consoleFrame_->showMaximized();
    if (!console->open())
        return nullptr;
    console->setFocus();
    return console;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ending_) {
        event->accept();
        return;
    }
    event->ignore();
    if (console_ != nullptr && console_->isEnabled())
        console_->quitButton()->click();
}

} // namespace app
