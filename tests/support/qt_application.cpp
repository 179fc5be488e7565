// One application object for a whole widget test program, offscreen unless the environment
// says otherwise. Linked into every test program that makes widgets. A Qt warning or critical
// message written while a test runs fails that test: it means a widget was misused.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What the platform plugin says about itself, not about our widgets.
bool fromThePlatform(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (fromThePlatform(message))
        return;
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    const std::string where =
        context.file ? std::string(" (") + context.file + ":" + std::to_string(context.line) + ")" : std::string();
    ADD_FAILURE() << "Qt " << (type == QtWarningMsg ? "warning" : "critical message") << ": " << text.constData()
                  << where;
}

class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "widget_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        previous_ = qInstallMessageHandler(failOnWarnings);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
        qInstallMessageHandler(previous_);
    }

private:
    QApplication* app_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
