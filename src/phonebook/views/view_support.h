// What the phone book's views share: text conversions and running an operation with the error
// dialog behind it.
#pragma once

#include "platform/text/cp949.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace phonebook {

// Runs one operation of a controller through the screen (a failure goes to the error dialog);
// `failed` takes a failure caught elsewhere (a grid's cell write) to the same dialog.
struct Run {
    std::function<void(const char* statement, const std::function<void()>& operation)> run;
    std::function<void(const std::exception& error, const char* statement)> failed;

    void operator()(const char* statement, const std::function<void()>& operation) const { run(statement, operation); }
};

inline QString qs(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}
inline std::string us(const QString& text)
{
    return text.toStdString();
}
// Table text (code page 949) to and from the screen.
inline QString fromTable(const std::string& cp949)
{
    return QString::fromStdString(text::cp949ToUtf8(cp949));
}
inline std::string toTable(const QString& text)
{
    return text::utf8ToCp949(text.toStdString());
}

} // namespace phonebook
