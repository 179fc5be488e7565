/*
 * Turns an error code into its Korean text and builds the exception's message from that text plus
 * an optional detail, so that what() and text() carry the same string.
 */
#include "error.h"

namespace dbf {

std::string errorText(ErrorCode code)
{
    // There is no default label: a value outside the enumerators, such as a cast integer, drops
    // out of the switch to the general text below.
    switch (code) {
    case ErrorCode::FileNotFound: return "파일이 없습니다";
    case ErrorCode::RecordOutOfRange: return "레코드 번호가 범위를 벗어났습니다";
    case ErrorCode::FileExists: return "파일이 이미 있습니다";
    case ErrorCode::FieldNotFound: return "필드를 찾을 수 없습니다";
    case ErrorCode::AliasInUse: return "별칭이 이미 사용 중입니다";
    case ErrorCode::NotATable: return "테이블 파일이 아닙니다";
    case ErrorCode::NumericOverflow: return "숫자가 필드 폭을 넘습니다";
    case ErrorCode::MemoMissing: return "메모 파일이 없거나 손상되었습니다";
    case ErrorCode::InvalidValue: return "값이 올바르지 않습니다";
    case ErrorCode::NoTableOpen: return "작업 영역에 열린 테이블이 없습니다";
    case ErrorCode::WrongType: return "필드 형식이 맞지 않습니다";
    case ErrorCode::FileInUse: return "다른 사용자가 파일을 사용 중입니다";
    case ErrorCode::RecordInUse: return "다른 사용자가 레코드를 사용 중입니다";
    case ErrorCode::NeedsExclusive: return "테이블을 단독으로 열어야 합니다";
    case ErrorCode::ReadOnly: return "읽기 전용 테이블입니다";
    case ErrorCode::CopyOntoItself: return "같은 파일에 복사할 수 없습니다";
    case ErrorCode::WriteFailed: return "파일에 쓸 수 없습니다";
    case ErrorCode::TableCorrupt: return "테이블 파일이 손상되었습니다";
    }
    return "알 수 없는 오류";
}

namespace {
std::string composed(ErrorCode code, const std::string& detail)
{
    std::string s = errorText(code);
    if (!detail.empty())
        s += ": " + detail;
    return s;
}
} // namespace

// The base class is built first, so what() already holds the composed message when text_ copies
// it. FileNotFound with detail A.DBF gives "파일이 없습니다: A.DBF"; an empty detail leaves out the
// colon.
Error::Error(ErrorCode code, const std::string& detail)
    : std::runtime_error(composed(code, detail)), code_(code), text_(what()), detail_(detail)
{
}

} // namespace dbf
