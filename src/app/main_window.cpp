#include "main_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace app {

MainWindow::MainWindow() : screens_(new QMdiArea(this))
{
    setCentralWidget(screens_);
    menuBar()->addMenu(QStringLiteral("파일"))->addAction(QStringLiteral("끝내기"), qApp, &QApplication::quit);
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

void MainWindow::openStatusConsole()
{
    auto* console = new QWidget;
    console->setWindowTitle(QStringLiteral("레미콘 출하 현황"));
    auto* frame = screens_->addSubWindow(console, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->showMaximized();
}

} // namespace app
