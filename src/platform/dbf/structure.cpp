/*
 * Checks a table's field list and lays the fields out one after another in the record buffer.
 * Strict checking, for new tables, validates names, turns them to upper case and sets the widths
 * that a type dictates; lenient checking changes nothing and refuses only what would make reading
 * go wrong. Either way names must differ and the record must stay within its size limit. Record
 * relies on the resulting offsets and widths when it slices its bytes.
 */
#include "structure.h"

#include "error.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <cctype>

namespace dbf {

namespace {

// Touches ASCII letters only, so the bytes of Korean letters in a UTF-8 name pass unchanged.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void checkName(const std::string& name)
{
    if (name.empty())
        throw Error(ErrorCode::InvalidValue, "필드 이름이 비어 있습니다");
    // The limit of ten applies to the CP949 bytes, not to the UTF-8 text: five Korean letters take
    // 15 bytes here but just fit with 10.
    const std::string stored = text::utf8ToCp949(name);
    if (stored.size() > 10 || stored.find('?') != std::string::npos)
        throw Error(ErrorCode::InvalidValue, "필드 이름: " + name);
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters: isalpha() and isdigit() are undefined for negative values other than
        // EOF.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80)
            continue;   // a Korean letter
        // Digits and underscores may follow but not lead: "A_1" passes, "1A" does not.
        const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '_'));
        if (!ok)
            throw Error(ErrorCode::InvalidValue, "필드 이름: " + name);
    }
}

// Corrects as well as checks: for types of fixed size the caller's width is overwritten, not
// refused. It must therefore run before the field's offset and the record length are worked out.
void checkShape(FieldDef& f, HeaderType type)
{
    const auto bad = [&] { return Error(ErrorCode::InvalidValue, "필드 " + f.name + "의 형식이나 폭"); };
    const bool later = isLaterType(type);
    switch (f.type) {
    case FieldType::Character:
        if (f.width < 1 || f.width > 254)
            throw bad();
        f.decimals = 0;
        break;
    case FieldType::Numeric:
    case FieldType::Float:
        // Decimals need room for the point and one digit before it: width 5 allows three, as in
        // "1.234".
        if (f.width < 1 || f.width > 20 || f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2))
            throw bad();
        break;
    case FieldType::Date:
        f.width = 8, f.decimals = 0;
        break;
    case FieldType::Logical:
        f.width = 1, f.decimals = 0;
        break;
    case FieldType::Memo:
        f.width = later ? 4 : 10, f.decimals = 0;
        if (type == HeaderType::Plain)
            throw Error(ErrorCode::InvalidValue, "메모 필드에는 메모 파일이 있는 테이블 형식이 필요합니다: " + f.name);
        break;
    case FieldType::Integer:
        if (!later)
            throw bad();
        f.width = 4, f.decimals = 0;
        break;
    case FieldType::Currency:
        if (!later)
            throw bad();
        f.width = 8, f.decimals = 4;
        break;
    case FieldType::DateTime:
        if (!later)
            throw bad();
        f.width = 8, f.decimals = 0;
        break;
    case FieldType::Double:
        if (!later)
            throw bad();
        f.width = 8;
        if (f.decimals < 0 || f.decimals > 18)
            throw bad();
        break;
    // NullFlags ends here too: such a field is accepted when read from a file but cannot be
    // created.
    default:
        throw bad();
    }
}

// What a field read from a file must satisfy for its bytes to be read safely.
void checkRead(const FieldDef& f)
{
    const auto bad = [&] { return Error(ErrorCode::TableCorrupt, "필드 " + f.name + "의 형식이나 폭"); };
    // A width of at least 1 is what allows a reader to take a field's first byte without asking.
    if (f.name.empty() || f.width < 1)
        throw bad();
    switch (f.type) {
    case FieldType::Character:
    case FieldType::Numeric:
    case FieldType::Float:
        break;
    case FieldType::Date:
        if (f.width != 8)
            throw bad();
        break;
    case FieldType::Logical:
        if (f.width != 1)
            throw bad();
        break;
    case FieldType::Memo:
        // Both pointer forms are accepted, ten digits or four binary bytes, without comparing them
        // to the table type.
        if (f.width != 10 && f.width != 4)
            throw bad();
        break;
    case FieldType::Integer:
        if (f.width != 4)
            throw bad();
        break;
    case FieldType::Currency:
    case FieldType::DateTime:
    case FieldType::Double:
        if (f.width != 8)
            throw bad();
        break;
    case FieldType::NullFlags:
        break;
    default:
        throw bad();
    }
}

} // namespace

Structure::Structure(std::vector<FieldDef> fields, HeaderType type, Checked checked)
    : fields_(std::move(fields)), headerType_(type)
{
    if (fields_.empty())
        throw Error(ErrorCode::InvalidValue, "필드가 하나도 없습니다");
    if (fields_.size() > 255)
        throw Error(ErrorCode::InvalidValue, "필드가 너무 많습니다");
    offsets_.reserve(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) {
        FieldDef& f = fields_[i];
        if (checked == Checked::Strictly) {
            checkName(f.name);
            for (auto& c : f.name)
                c = upper(c);
            checkShape(f, type);
        } else {
            checkRead(f);
        }
        // Applies to both kinds of checking, because indexOf() returns the first match and a
        // second field of that name could not be reached by it.
        for (size_t j = 0; j < i; ++j)
            if (text::equalIgnoringAsciiCase(fields_[j].name, f.name))
                throw Error(ErrorCode::InvalidValue, "필드 이름이 겹칩니다: " + f.name);
        // The length starts at 1 for the delete mark, so widths 10 and 8 give offsets 1 and 11 and
        // a record of 19 bytes.
        offsets_.push_back(recordLength_);
        recordLength_ += f.width;
    }
    if (recordLength_ > 65535)
        throw Error(ErrorCode::InvalidValue, "레코드가 너무 깁니다");
}

int Structure::indexOf(std::string_view name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (text::equalIgnoringAsciiCase(fields_[i].name, name))
            return static_cast<int>(i);
    return -1;
}

// Turns the -1 of indexOf() into an error, so the result can be used as an index directly.
int Structure::require(std::string_view name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(ErrorCode::FieldNotFound, std::string(name));
    return i;
}

bool Structure::hasMemo() const
{
    for (const auto& f : fields_)
        if (f.type == FieldType::Memo)
            return true;
    return false;
}

} // namespace dbf
