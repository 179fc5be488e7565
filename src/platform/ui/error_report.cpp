/*
 * Carries a caught exception to a yes/no question in separate steps: reportOf gathers the facts,
 * errorDialog lays them out as text, and err_chk asks. A report can therefore be built, or its
 * text checked, without showing anything.
 */
#include "error_report.h"

#include "platform/dbf/error.h"
#include "platform/text/bytes.h"

#include <filesystem>

namespace ui {

ErrorReport reportOf(const std::exception& error, std::string statement, const char* file, int line)
{
    ErrorReport r;
    // The pointer form of dynamic_cast yields null for other exception types instead of throwing.
    if (const auto* e = dynamic_cast<const dbf::Error*>(&error)) {
        r.number = e->number();
        r.text = e->text();
    } else {
        r.number = 1098;
        r.text = error.what();
    }
    r.statement = std::move(statement);
    r.line = line;
    // Folder and extension are dropped: "src/orders.cpp" becomes "orders".
    r.module = std::filesystem::path(file).stem().string();
    return r;
}

Message errorDialog(const ErrorReport& report)
{
    Message m;
    m.title = "에러 발생";
    m.buttons = Buttons::YesNo;
    m.icon = Icon::Question;
    m.defaultButton = 1;
    m.text = "이 상  번 호: " + std::to_string(report.number) + "\r" +
             "이 상  내 용: " + report.text + "\r" +
             "발 생  라 인: " + text::trim(report.statement) + "\r" +
             "행   번   호: " + std::to_string(report.line) + "\r" +
             "프로그램이름: " + report.module + "\r" +
             "\r" +
             "계속 하시겠습니까?";
    return m;
}

bool err_chk(Dialogs& dialogs, const ErrorReport& report)
{
    return dialogs.ask(errorDialog(report)) == Answer::Yes;
}

} // namespace ui
