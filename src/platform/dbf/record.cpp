#include "record.h"

#include "error.h"
#include "platform/text/cp949.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace dbf {

namespace {

bool isBinary(const FieldDef& f, HeaderType type)
{
    switch (f.type) {
    case FieldType::Integer:
    case FieldType::Currency:
    case FieldType::DateTime:
    case FieldType::Double:
    case FieldType::NullFlags:
        return true;
    case FieldType::Memo:
        return isLaterType(type) && f.width == 4;
    default:
        return false;
    }
}

template <typename T>
T loadLittle(std::string_view b)
{
    T v{};
    std::memcpy(&v, b.data(), sizeof v);   // the files are little-endian, as is every target we build for
    return v;
}

template <typename T>
void storeLittle(char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Digits of an N or F field: blanks, an optional sign, digits with at most one point.
// Anything else (asterisks of an overflow, stray bytes) ends the number, and a field without
// digits reads as 0, as the old VAL() did. Leading zeros are no value digits; beyond 18 digits
// the fraction is rounded off, and a whole part that long throws text::DecimalError.
text::Decimal parseNumeric(std::string_view b)
{
    size_t i = 0;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\0'))
        ++i;
    const size_t start = i;
    bool negative = false;
    if (i < b.size() && (b[i] == '-' || b[i] == '+'))
        negative = b[i++] == '-';
    std::int64_t mantissa = 0;
    int scale = 0;
    bool point = false;
    int digits = 0;   // from the first one that is not a leading zero
    bool tooLong = false;
    for (; i < b.size(); ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9') {
            if (digits == 18 || (point && scale == text::Decimal::kMaxScale)) {
                tooLong = true;
                continue;
            }
            mantissa = mantissa * 10 + (c - '0');
            if (mantissa != 0)
                ++digits;
            if (point)
                ++scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (tooLong) {
        const auto rounded = text::Decimal::parse(b.substr(start, i - start));
        if (!rounded)
            throw text::DecimalError("decimal overflow");
        return *rounded;
    }
    if (negative)
        mantissa = -mantissa;
    return text::Decimal::fromMantissa(mantissa, scale);
}

} // namespace

Record::Record(StructurePtr structure) : structure_(std::move(structure))
{
    bytes_.assign(static_cast<size_t>(structure_->recordLength()), ' ');
    for (int i = 0; i < structure_->fieldCount(); ++i)
        blank(i);
}

Record::Record(StructurePtr structure, std::string bytes) : structure_(std::move(structure)), bytes_(std::move(bytes))
{
    if (bytes_.size() != static_cast<size_t>(structure_->recordLength()))
        throw Error(ErrorCode::TableCorrupt, "레코드 길이");
}

std::string_view Record::fieldBytes(int field) const
{
    const FieldDef& f = structure_->field(field);
    return std::string_view(bytes_).substr(static_cast<size_t>(structure_->offset(field)), static_cast<size_t>(f.width));
}

void Record::setFieldBytes(int field, std::string_view raw)
{
    const FieldDef& f = structure_->field(field);
    if (raw.size() != static_cast<size_t>(f.width))
        throw Error(ErrorCode::InvalidValue, f.name);
    bytes_.replace(static_cast<size_t>(structure_->offset(field)), raw.size(), raw);
}

std::string Record::text(int field) const
{
    const FieldDef& f = structure_->field(field);
    if (f.type == FieldType::Character)
        return std::string(fieldBytes(field));
    if (f.type == FieldType::Memo) {
        auto it = memos_.find(field);
        return it == memos_.end() ? std::string() : it->second;
    }
    throw Error(ErrorCode::WrongType, f.name);
}

std::string Record::trimmed(int field) const
{
    std::string s = text(field);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

text::Decimal Record::number(int field) const
{
    try {
        return numberOf(field);
    } catch (const text::DecimalError&) {
        // A value of more than 18 digits (a huge currency or double written elsewhere).
        throw Error(ErrorCode::NumericOverflow, structure_->field(field).name);
    }
}

text::Decimal Record::numberOf(int field) const
{
    const FieldDef& f = structure_->field(field);
    const std::string_view b = fieldBytes(field);
    switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float:
        return parseNumeric(b);
    case FieldType::Integer:
        return text::Decimal(loadLittle<std::int32_t>(b));
    case FieldType::Currency:
        return text::Decimal::fromMantissa(loadLittle<std::int64_t>(b), 4);
    case FieldType::Double: {
        const double d = loadLittle<double>(b);
        return std::isfinite(d) ? text::Decimal::fromDouble(d, f.decimals) : text::Decimal();
    }
    default:
        throw Error(ErrorCode::WrongType, f.name);
    }
}

text::Date Record::date(int field) const
{
    const FieldDef& f = structure_->field(field);
    const std::string_view b = fieldBytes(field);
    if (f.type == FieldType::Date) {
        auto d = text::Date::fromYmd(b);
        return d ? *d : text::Date();
    }
    if (f.type == FieldType::DateTime) {
        const std::int32_t jd = loadLittle<std::int32_t>(b);
        if (jd <= 0)
            return text::Date();
        try {
            return text::Date::fromJulianDay(jd);
        } catch (const std::invalid_argument&) {
            return text::Date();   // a day number no calendar has reads as blank, as bad digits read as 0
        }
    }
    throw Error(ErrorCode::WrongType, f.name);
}

bool Record::logical(int field) const
{
    const FieldDef& f = structure_->field(field);
    if (f.type != FieldType::Logical)
        throw Error(ErrorCode::WrongType, f.name);
    const char c = fieldBytes(field)[0];
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

Value Record::value(int field) const
{
    const FieldDef& f = structure_->field(field);
    switch (f.type) {
    case FieldType::Character:
    case FieldType::Memo:
        return text(field);
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Currency:
        return number(field);
    case FieldType::Double: {
        const double d = loadLittle<double>(fieldBytes(field));
        return d;
    }
    case FieldType::Date:
        return date(field);
    case FieldType::DateTime: {
        const std::string_view b = fieldBytes(field);
        return DateTime{date(field), loadLittle<std::int32_t>(b.substr(4))};
    }
    case FieldType::Logical:
        return logical(field);
    case FieldType::NullFlags:
        break;
    }
    return std::monostate{};
}

bool Record::isBlank(int field) const
{
    const FieldDef& f = structure_->field(field);
    if (f.type == FieldType::Memo)
        return text(field).empty();
    for (char c : fieldBytes(field))
        if (c != ' ' && c != '\0')
            return false;
    return true;
}

void Record::setText(int field, std::string_view bytes)
{
    const FieldDef& f = structure_->field(field);
    if (f.type == FieldType::Memo) {
        memos_[field] = std::string(bytes);
        memoDirty_[field] = true;
        return;
    }
    if (f.type != FieldType::Character)
        throw Error(ErrorCode::WrongType, f.name);
    setFieldBytes(field, text::fitBytes(bytes, static_cast<size_t>(f.width)));
}

void Record::setNumber(int field, const text::Decimal& value)
{
    try {
        storeNumber(field, value);
    } catch (const text::DecimalError&) {
        // The value at the field's scale needs more than 18 digits.
        throw Error(ErrorCode::NumericOverflow, structure_->field(field).name + " = " + value.toString());
    }
}

void Record::storeNumber(int field, const text::Decimal& value)
{
    const FieldDef& f = structure_->field(field);
    char* p = bytes_.data() + structure_->offset(field);
    switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
        const std::string digits = value.withScale(f.decimals).toString();
        if (digits.size() > static_cast<size_t>(f.width))
            throw Error(ErrorCode::NumericOverflow, f.name + " = " + value.toString());
        std::string stored(static_cast<size_t>(f.width) - digits.size(), ' ');
        stored += digits;
        setFieldBytes(field, stored);
        return;
    }
    case FieldType::Integer: {
        const text::Decimal whole = value.rounded(0);
        const std::int64_t v = whole.toInt();
        if (v < INT32_MIN || v > INT32_MAX)
            throw Error(ErrorCode::NumericOverflow, f.name + " = " + value.toString());
        storeLittle(p, static_cast<std::int32_t>(v));
        return;
    }
    case FieldType::Currency:
        storeLittle(p, value.withScale(4).mantissa());
        return;
    case FieldType::Double:
        storeLittle(p, value.toDouble());
        return;
    default:
        throw Error(ErrorCode::WrongType, f.name);
    }
}

void Record::setDate(int field, const text::Date& value)
{
    const FieldDef& f = structure_->field(field);
    if (f.type == FieldType::Date) {
        setFieldBytes(field, value.ymd());
        return;
    }
    if (f.type == FieldType::DateTime) {
        char* p = bytes_.data() + structure_->offset(field);
        storeLittle(p, static_cast<std::int32_t>(value.julianDay()));
        storeLittle(p + 4, std::int32_t{0});
        return;
    }
    throw Error(ErrorCode::WrongType, f.name);
}

void Record::setLogical(int field, bool value)
{
    const FieldDef& f = structure_->field(field);
    if (f.type != FieldType::Logical)
        throw Error(ErrorCode::WrongType, f.name);
    setFieldBytes(field, value ? "T" : "F");
}

void Record::setValue(int field, const Value& value)
{
    const FieldDef& f = structure_->field(field);
    const auto wrong = [&] { return Error(ErrorCode::WrongType, f.name); };
    const bool numeric = f.type == FieldType::Numeric || f.type == FieldType::Float || f.type == FieldType::Integer ||
                         f.type == FieldType::Currency || f.type == FieldType::Double;

    if (std::holds_alternative<std::monostate>(value)) {
        blank(field);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        if (f.type == FieldType::Character || f.type == FieldType::Memo) {
            setText(field, *s);
        } else if (numeric) {
            auto d = text::Decimal::parse(*s);
            if (!d)
                throw Error(ErrorCode::InvalidValue, f.name + " = " + text::cp949ToUtf8(*s));
            setNumber(field, *d);
        } else if (f.type == FieldType::Date || f.type == FieldType::DateTime) {
            auto d = text::Date::fromYmd(*s);
            if (!d)
                throw Error(ErrorCode::InvalidValue, f.name + " = " + text::cp949ToUtf8(*s));
            setDate(field, *d);
        } else if (f.type == FieldType::Logical) {
            const char c = s->empty() ? ' ' : (*s)[0];
            if (c == ' ')
                blank(field);
            else
                setLogical(field, c == 'T' || c == 't' || c == 'Y' || c == 'y');
        } else {
            throw wrong();
        }
    } else if (const auto* d = std::get_if<text::Decimal>(&value)) {
        if (numeric)
            setNumber(field, *d);
        else if (f.type == FieldType::Character)
            setText(field, d->toString());
        else
            throw wrong();
    } else if (const auto* x = std::get_if<double>(&value)) {
        if (f.type == FieldType::Double)
            storeLittle(bytes_.data() + structure_->offset(field), *x);
        else if (numeric)
            setNumber(field, text::Decimal::fromDouble(*x, f.type == FieldType::Integer ? 0 : std::max(f.decimals, 0)));
        else
            throw wrong();
    } else if (const auto* dt = std::get_if<text::Date>(&value)) {
        if (f.type == FieldType::Date || f.type == FieldType::DateTime)
            setDate(field, *dt);
        else if (f.type == FieldType::Character)
            setText(field, dt->ymd());
        else
            throw wrong();
    } else if (const auto* t = std::get_if<DateTime>(&value)) {
        if (f.type == FieldType::DateTime) {
            char* p = bytes_.data() + structure_->offset(field);
            storeLittle(p, static_cast<std::int32_t>(t->date.julianDay()));
            storeLittle(p + 4, static_cast<std::int32_t>(t->milliseconds));
        } else if (f.type == FieldType::Date) {
            setDate(field, t->date);
        } else {
            throw wrong();
        }
    } else if (const auto* b = std::get_if<bool>(&value)) {
        if (f.type == FieldType::Logical)
            setLogical(field, *b);
        else if (f.type == FieldType::Character)
            setText(field, *b ? "T" : "F");
        else
            throw wrong();
    }
}

void Record::blank(int field)
{
    const FieldDef& f = structure_->field(field);
    const char fill = isBinary(f, structure_->headerType()) ? '\0' : ' ';
    bytes_.replace(static_cast<size_t>(structure_->offset(field)), static_cast<size_t>(f.width),
                   static_cast<size_t>(f.width), fill);
    if (f.type == FieldType::Memo) {
        memos_[field].clear();
        memoDirty_[field] = true;
    }
}

bool Record::memoDirty(int field) const
{
    auto it = memoDirty_.find(field);
    return it != memoDirty_.end() && it->second;
}

void Record::loadMemo(int field, std::string text)
{
    memos_[field] = std::move(text);
    memoDirty_[field] = false;
}

void Record::markMemosClean()
{
    memoDirty_.clear();
}

} // namespace dbf
