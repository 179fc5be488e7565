// The office program: for now a window that names the station folder it was given.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    QCommandLineOption station({"s", "station"}, "Station folder (default: the working folder).", "DIR",
                               QDir::currentPath());
    options.addOption(station);
    options.process(app);

    QMainWindow window;
    window.resize(1024, 768);
    window.setWindowTitle(QStringLiteral("레미콘 출하현황 시스템"));
    auto* label = new QLabel(QDir(options.value(station)).absolutePath(), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
