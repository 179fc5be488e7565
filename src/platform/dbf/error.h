// The one exception the table engine throws: an error number and a Korean text.
#pragma once

#include <stdexcept>
#include <string>

namespace dbf {

enum class ErrorCode : int {
    FileNotFound = 1,
    RecordOutOfRange = 5,
    FileExists = 7,
    FieldNotFound = 12,
    AliasInUse = 24,
    NoTableOpen = 52,
    NotATable = 15,
    NumericOverflow = 39,
    MemoMissing = 41,
    InvalidValue = 46,
    WrongType = 107,
    FileInUse = 108,
    RecordInUse = 109,
    NeedsExclusive = 110,
    ReadOnly = 111,
    CopyOntoItself = 1102,
    WriteFailed = 1104,
    TableCorrupt = 2091,
};

class Error : public std::runtime_error {
public:
    // `text` is UTF-8 Korean for the operator; `detail` names the file or field concerned.
    Error(ErrorCode code, const std::string& detail = {});

    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    const std::string& text() const { return text_; }
    const std::string& detail() const { return detail_; }

private:
    ErrorCode code_;
    std::string text_;
    std::string detail_;
};

// The Korean text of an error number.
std::string errorText(ErrorCode code);

} // namespace dbf
