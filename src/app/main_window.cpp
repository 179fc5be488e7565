/*
 * Forms the frame around the screens and routes closing through the main screen. The close box is
 * refused and passed on as the screen's quit question; once the quit is confirmed, the callback
 * given to the host sets `ending_`, and from then on closing is accepted.
 */
#include "main_window.h"

#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/qt/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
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

QWidget* MainWindow::openMainScreen(ui::QtScreenHost& host, const std::string& formName)
{
    host_ = &host;
    return host.openMain(formName, [this] {
        // Set before quit(), which in Qt 6 asks the windows to close first: with the flag still
        // false, closeEvent() would refuse and ask the question again.
        ending_ = true;
        setMenuBarVisible(true);
        QApplication::quit();
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ending_) {
        event->accept();
        return;
    }
    event->ignore();
    if (ui::MainScreen* screen = host_ ? host_->mainScreen() : nullptr)
        screen->quitAsked();
}

} // namespace app
