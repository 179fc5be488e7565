// What the error dialog shows of a failure, and the dialog itself.
#pragma once

#include "dialogs.h"

#include <exception>
#include <string>

namespace ui {

struct ErrorReport {
    int number = 0;
    std::string text;        // UTF-8
    std::string statement;   // the failing operation, as the reader of the code names it
    int line = 0;
    std::string module;
};

// The report of a caught exception: the table engine's errors keep their number; any other
// exception is number 1098 ("사용자 정의 오류") with its what() text. `statement` names the
// operation that failed; `file` and `line` the place in the code that ran it (the caller's, by
// default: GCC and clang fill these defaults in where the call is written).
ErrorReport reportOf(const std::exception& error, std::string statement, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE());

// The dialog titled "에러 발생": the five labelled lines, an empty line and the question.
Message errorDialog(const ErrorReport& report);

// Shows the error dialog; true when the user answers Yes (go on), false for No (quit).
bool err_chk(Dialogs& dialogs, const ErrorReport& report);

} // namespace ui
