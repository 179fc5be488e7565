/*
 * Converts between the bytes of one record buffer and typed values, with each field's place and
 * type looked up in the shared Structure. Reads take their bytes from fieldBytes(), which works
 * alike on held bytes and on a view of bytes kept elsewhere; changes to the buffer first call
 * own(), which turns a view into a held copy. Numbers pass through text::Decimal, whose range
 * errors leave number() and setNumber() as Error(NumericOverflow) with the field's name. Memo
 * texts live in maps beside the buffer, which holds just their block pointers: setting a text
 * marks it dirty, and the pointer bytes are written separately through setFieldBytes().
 */
#include "record.h"

#include "error.h"
#include "platform/text/cp949.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace dbf {

namespace {

// Decides what blank() fills a field with: zero bytes for these types, spaces for the others. A
// memo pointer counts as binary only when it is 4 bytes wide in a later-type table; in other
// tables it is blanked with spaces like text.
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

// Copies instead of casting the pointer, because a field can start at any offset and need not be
// aligned for T. `b` must hold at least sizeof(T) bytes; more is fine, so a DateTime field passed
// whole yields its first four bytes, the day number.
template <typename T>
T loadLittle(std::string_view b)
{
    T v{};
    std::memcpy(&v, b.data(), sizeof v);   // the files are little-endian, as is every target we build for
    return v;
}

// Writes sizeof(T) bytes, so the argument's type decides how much of the record changes; that is
// why callers cast to std::int32_t before storing into 4-byte places.
template <typename T>
void storeLittle(char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Declared ahead because the two functions call each other. It goes one round at most:
// withExponent() passes back sign, digits and point without an exponent, so parseNumeric()
// finishes on its own.
text::Decimal parseNumeric(std::string_view b);

// `digits` (sign, digits, point) times ten to the power `exponent` (sign and digits; anything
// after them ends it). The point is moved in the text, so the value stays exact.
text::Decimal withExponent(std::string_view digits, std::string_view exponent)
{
    std::size_t e = 0;
    bool negativeExponent = false;
    if (e < exponent.size() && (exponent[e] == '+' || exponent[e] == '-'))
        negativeExponent = exponent[e++] == '-';
    int power = 0;
    bool any = false;
    for (; e < exponent.size() && exponent[e] >= '0' && exponent[e] <= '9'; ++e) {
        any = true;
        // The cap keeps a long run of exponent digits from overflowing int: for "99999" power goes
        // 9, 99, 999, 1000, 1000.
        power = std::min(power * 10 + (exponent[e] - '0'), 1000);
    }
    if (!any)
        power = 0;   // "1.5E" reads as 1.5, as the digits before a stray letter do
    if (negativeExponent)
        power = -power;

    // The sign comes off first, so that `point` counts digits only and padding zeros land behind
    // the sign, not before it.
    std::string sign;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        if (digits[0] == '-')
            sign = "-";
        digits.remove_prefix(1);
    }
    std::string all;
    // Number of digits before the decimal point, -1 while none is seen. Adding the power moves the
    // point: "1.5E+03" gives the digits "15" and point 1, then 4, so two zeros are appended and
    // "1500." is parsed.
    long point = -1;
    for (char c : digits) {
        if (c == '.')
            point = static_cast<long>(all.size());
        else
            all += c;
    }
    // Reached for a sign or a point alone before the exponent, such as "-E5"; it reads as 0 like
    // any field without digits.
    if (all.empty())
        return text::Decimal();
    if (point < 0)
        point = static_cast<long>(all.size());
    point += power;
    // The point falls before the first digit. "1.5E-03" has point 1 - 3 = -2, so three zeros go in
    // front, one more than the shift, to leave a digit before the point: "00015" becomes "0.0015".
    if (point <= 0) {
        if (-point > 2 * text::Decimal::kMaxScale)
            return text::Decimal();   // below the smallest fraction any field keeps
        all.insert(0, static_cast<std::size_t>(-point) + 1, '0');
        point = 1;
    } else if (point > static_cast<long>(all.size())) {
        // Tested before the zeros are appended, so a huge exponent cannot make the text grow to
        // match it.
        if (point > 100)
            throw text::DecimalError("decimal overflow");
        all.append(static_cast<std::size_t>(point) - all.size(), '0');
    }
    all.insert(static_cast<std::size_t>(point), 1, '.');
    return parseNumeric(sign + all);
}

// Digits of an N or F field: blanks, an optional sign, digits with at most one point, and an
// exponent. Anything else (asterisks of an overflow, stray bytes) ends the number, and a field
// without digits reads as 0, as the old VAL() did. Leading zeros are no value digits; up to 36
// digits (the widest fields other programs write) read exactly, a fraction beyond them is
// rounded off, and a whole part longer than that throws text::DecimalError.
text::Decimal parseNumeric(std::string_view b)
{
    size_t i = 0;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\0'))
        ++i;
    // Marks the sign, not the first digit: the exponent and rounding paths below pass on the text
    // from here and so carry the sign with it.
    const size_t start = i;
    bool negative = false;
    if (i < b.size() && (b[i] == '-' || b[i] == '+'))
        negative = b[i++] == '-';
    // At most 19 bytes after the sign (every field this program writes) hold at most 19
    // digits, which 64 bits take, and at most 18 after the point: no limits to watch.
    if (b.size() - i <= 19) {
        // Collects the digits as one integer and counts those after the point: "  -12.50" gives
        // units 1250 and places 2, negated at the end. A blank field never enters the loop and
        // yields 0.
        std::uint64_t units = 0;
        int places = 0;
        bool seenPoint = false;
        std::size_t k = i;
        for (; k < b.size(); ++k) {
            // Unsigned subtraction wraps for bytes below '0', so the single test d < 10 covers
            // both ends of the digit range. The cast to unsigned char keeps bytes of 0x80 and up
            // from turning negative.
            const auto d = static_cast<unsigned>(static_cast<unsigned char>(b[k])) - unsigned{'0'};
            if (d < 10) {
                units = units * 10 + d;
                places += seenPoint ? 1 : 0;
            } else if (b[k] == '.' && !seenPoint) {
                seenPoint = true;
            } else {
                break;
            }
        }
        // An exponent is left to the general path below, which starts over from the first digit;
        // this loop advanced `k` and left `i` alone for that reason.
        if (k == b.size() || (b[k] != 'e' && b[k] != 'E')) {
            const auto m = static_cast<text::DecimalMantissa>(units);
            return text::Decimal::fromWideMantissa(negative ? -m : m, places);
        }
    }
    text::DecimalMantissa mantissa = 0;
    int scale = 0;
    bool point = false;
    int digits = 0;   // from the first one that is not a leading zero
    bool tooLong = false;
    for (; i < b.size(); ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9') {
            // Past either limit the digit is skipped but the loop goes on, because `i` has to
            // reach the end of the number: the text up to there is what gets parsed again below,
            // and an exponent may still follow.
            if (digits == text::Decimal::kMaxHeldDigits || (point && scale == text::Decimal::kMaxScale)) {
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
    // Exponent form ("1.0E+01", "1.5E+03"), which other programs write for values that do
    // not fit their field otherwise.
    if (i < b.size() && (b[i] == 'e' || b[i] == 'E') && i > start)
        return withExponent(b.substr(start, i - start), b.substr(i + 1));
    // The mantissa lacks the skipped digits, so the text is parsed again as a whole. It includes
    // the sign, which is why `negative` is not applied here.
    if (tooLong) {
        const auto rounded = text::Decimal::parse(b.substr(start, i - start));
        if (!rounded)
            throw text::DecimalError("decimal overflow");
        return *rounded;
    }
    if (negative)
        mantissa = -mantissa;
    return text::Decimal::fromWideMantissa(mantissa, scale);
}

// The value with exactly `decimals` after the point, rounded or with zeros added; exact for
// every value a Decimal holds.
std::string fixedText(const text::Decimal& value, int decimals)
{
    decimals = std::clamp(decimals, 0, text::Decimal::kMaxScale);
    const text::Decimal v = value.scale() > decimals ? value.rounded(decimals) : value;
    std::string s = v.toString();
    // A value of scale 0 is printed without a point, so one is added before the zeros: with two
    // decimals, 7 becomes "7.00" and 12.5 becomes "12.50".
    if (v.scale() < decimals) {
        if (v.scale() == 0)
            s += '.';
        s.append(static_cast<std::size_t>(decimals - v.scale()), '0');
    }
    return s;
}

// A Y value: ten-thousandths in 64 bits, over the whole range.
std::int64_t currencyUnits(const text::Decimal& value)
{
    // After this the scale is at most 4, and the loop below raises it to exactly 4: 12.5 is
    // mantissa 125 at scale 1, multiplied by ten three times to 125000.
    const text::Decimal v = value.scale() > 4 ? value.rounded(4) : value;
    text::DecimalMantissa m = v.wideMantissa();
    for (int i = v.scale(); i < 4; ++i) {
        if (m > std::numeric_limits<std::int64_t>::max() / 10 || m < std::numeric_limits<std::int64_t>::min() / 10)
            throw text::DecimalError("decimal overflow");
        m *= 10;
    }
    // Still needed after the checks in the loop: a value already at scale 4 skips the loop
    // altogether.
    if (m > std::numeric_limits<std::int64_t>::max() || m < std::numeric_limits<std::int64_t>::min())
        throw text::DecimalError("decimal overflow");
    return static_cast<std::int64_t>(m);
}

} // namespace

Record::Record(StructurePtr structure) : structure_(std::move(structure))
{
    // The fill makes byte 0 a space, which means not deleted. blank() then puts zeros into the
    // binary fields and gives each memo field an empty, dirty text.
    bytes_.assign(static_cast<size_t>(structure_->recordLength()), ' ');
    for (int i = 0; i < structure_->fieldCount(); ++i)
        blank(i);
}

Record::Record(StructurePtr structure, std::string bytes) : structure_(std::move(structure)), bytes_(std::move(bytes))
{
    // Field offsets are only meaningful in a buffer of exactly this length, so it is settled once
    // here, before any field is read or written.
    if (bytes_.size() != static_cast<size_t>(structure_->recordLength()))
        throw Error(ErrorCode::TableCorrupt, "레코드 길이");
}

namespace {

// While a view is set, `bytes` may still hold an earlier record, because view() does not clear it;
// the view therefore takes precedence.
std::string heldBytes(const char* view, const std::string& bytes, const Structure& structure)
{
    return view ? std::string(view, static_cast<std::size_t>(structure.recordLength())) : bytes;
}

} // namespace

// view_ keeps its default nullptr, so the copy does not depend on how long the viewed block stays.
Record::Record(const Record& other)
    : structure_(other.structure_), bytes_(heldBytes(other.view_, other.bytes_, *other.structure_)),
      memos_(other.memos_), memoDirty_(other.memoDirty_)
{
}

// The structure pointer is copied, not moved, so the record moved from still has a structure. A
// viewed record cannot give its bytes away, as they belong to someone else, so they are copied.
Record::Record(Record&& other) noexcept
    : structure_(other.structure_), memos_(std::move(other.memos_)), memoDirty_(std::move(other.memoDirty_))
{
    if (other.view_)
        bytes_.assign(other.view_, static_cast<std::size_t>(structure_->recordLength()));
    else
        bytes_ = std::move(other.bytes_);
}

Record& Record::operator=(const Record& other)
{
    if (this != &other) {
        bytes_ = heldBytes(other.view_, other.bytes_, *other.structure_);
        // data() prefers view_ to bytes_, so a view left set here would hide the bytes just
        // assigned.
        view_ = nullptr;
        structure_ = other.structure_;
        memos_ = other.memos_;
        memoDirty_ = other.memoDirty_;
    }
    return *this;
}

Record& Record::operator=(Record&& other) noexcept
{
    if (this != &other) {
        // The length must come from the other record's structure: structure_ is still this
        // record's old one, and the two may differ in length.
        if (other.view_)
            bytes_.assign(other.view_, static_cast<std::size_t>(other.structure_->recordLength()));
        else
            bytes_ = std::move(other.bytes_);
        view_ = nullptr;
        structure_ = other.structure_;
        memos_ = std::move(other.memos_);
        memoDirty_ = std::move(other.memoDirty_);
    }
    return *this;
}

// Changes mutable members although it is const: the first call on a view copies the bytes and ends
// the view, so isView() is false afterwards while the contents stay the same.
const std::string& Record::bytes() const
{
    if (view_) {
        bytes_.assign(view_, static_cast<std::size_t>(structure_->recordLength()));
        view_ = nullptr;
    }
    return bytes_;
}

// The pointer stays good as long as bytes_ keeps its buffer. Field writes replace bytes with
// equally many, so they do not move it; assigning another record may.
char* Record::own()
{
    bytes();
    return bytes_.data();
}

// The result refers to the record's storage. Taken from a view, it keeps showing the viewed block
// even after a change has given the record its own copy.
std::string_view Record::fieldBytes(int field) const
{
    const FieldDef& f = structure_->field(field);
    return std::string_view(data() + structure_->offset(field), static_cast<size_t>(f.width));
}

void Record::setFieldBytes(int field, std::string_view raw)
{
    const FieldDef& f = structure_->field(field);
    // A replacement of another length would shift every field behind this one. For a memo field
    // these bytes are the block pointer alone; the text and its dirty mark are not touched.
    if (raw.size() != static_cast<size_t>(f.width))
        throw Error(ErrorCode::InvalidValue, f.name);
    own();
    bytes_.replace(static_cast<size_t>(structure_->offset(field)), raw.size(), raw);
}

std::string Record::text(int field) const
{
    const FieldDef& f = structure_->field(field);
    if (f.type == FieldType::Character)
        return std::string(fieldBytes(field));
    if (f.type == FieldType::Memo) {
        auto it = memos_.find(field);
        // A memo not loaded yet, as in a record built from raw bytes, reads as empty rather than
        // failing.
        return it == memos_.end() ? std::string() : it->second;
    }
    throw Error(ErrorCode::WrongType, f.name);
}

std::string Record::trimmed(int field) const
{
    std::string s = text(field);
    // Going byte by byte cannot split a character, since the second byte of a CP949 pair is never
    // a space or a zero.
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

// Kept apart from number() so that one catch there covers the conversions of all field types.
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
        // The stored integer counts ten-thousandths: 125000 reads as 12.5000.
        return text::Decimal::fromWideMantissa(loadLittle<std::int64_t>(b), 4);
    case FieldType::Double: {
        const double d = loadLittle<double>(b);
        // Infinities and NaN have no decimal form and read as 0, like unreadable digits in a text
        // field.
        return std::isfinite(d) ? text::Decimal::fromDouble(d, std::clamp(f.decimals, 0, text::Decimal::kMaxScale)) : text::Decimal();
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
        // A blanked DateTime field holds zeros, so day 0 means no date.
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
    // A blank field reads as false too; isBlank() tells it from a stored F.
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
        // Returned as the stored double, whereas number() would round it to the field's decimals.
        const double d = loadLittle<double>(fieldBytes(field));
        return d;
    }
    case FieldType::Date:
        return date(field);
    case FieldType::DateTime: {
        const std::string_view b = fieldBytes(field);
        // Bytes 0 to 3 hold the day number and bytes 4 to 7 the milliseconds. An unusable day
        // gives a blank date, with the milliseconds passed on as stored.
        return DateTime{date(field), loadLittle<std::int32_t>(b.substr(4))};
    }
    case FieldType::Logical:
        return logical(field);
    case FieldType::NullFlags:
        break;
    }
    return std::monostate{};
}

// In binary fields a stored zero is the same as blank: an Integer 0 is four zero bytes and returns
// true here, while a Numeric field holding "0" returns false.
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
        // Only the maps change. The pointer in the record's bytes is still the old one until the
        // table has stored the text and calls setFieldBytes().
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
    char* p = own() + structure_->offset(field);
    switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
        const std::string digits = fixedText(value, f.decimals);
        // The width has to take sign and point as well: at width 6 with two decimals, -12.5 fits
        // as "-12.50", but 1234.5 needs the seven characters of "1234.50" and throws.
        if (digits.size() > static_cast<size_t>(f.width))
            throw Error(ErrorCode::NumericOverflow, f.name + " = " + value.toString());
        std::string stored(static_cast<size_t>(f.width) - digits.size(), ' ');
        stored += digits;
        setFieldBytes(field, stored);
        return;
    }
    case FieldType::Integer: {
        // Rounded before the range test, so 2147483647.4 is stored as 2147483647. The test is done
        // in 64 bits, ahead of the narrowing cast.
        const text::Decimal whole = value.rounded(0);
        const std::int64_t v = whole.toInt();
        if (v < INT32_MIN || v > INT32_MAX)
            throw Error(ErrorCode::NumericOverflow, f.name + " = " + value.toString());
        storeLittle(p, static_cast<std::int32_t>(v));
        return;
    }
    case FieldType::Currency:
        storeLittle(p, currencyUnits(value));
        return;
    case FieldType::Double:
        // Stored without rounding to the field's decimals; number() applies them when reading.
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
        char* p = own() + structure_->offset(field);
        storeLittle(p, static_cast<std::int32_t>(value.julianDay()));
        // Setting a date resets the time to midnight, whatever time the field held before.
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

namespace {

// A double for a number field that is not B, at the field's decimals; the engine's error for
// one that no field can hold.
text::Decimal fromDouble(const FieldDef& f, double x)
{
    // NaN has no decimal value of any size, so it is reported as invalid rather than as an
    // overflow.
    if (std::isnan(x))
        throw Error(ErrorCode::InvalidValue, f.name + " = NaN");
    try {
        return text::Decimal::fromDouble(x, f.type == FieldType::Integer ? 0 : std::clamp(f.decimals, 0, text::Decimal::kMaxScale));
    } catch (const text::DecimalError&) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", x);
        throw Error(ErrorCode::NumericOverflow, f.name + " = " + shown);
    }
}

} // namespace

// Chooses by the kind of value first, then by field type. Most branches end in the typed setters,
// so their width and range checks apply here too; a failed conversion throws before the field
// changes.
void Record::setValue(int field, const Value& value)
{
    const FieldDef& f = structure_->field(field);
    const auto wrong = [&] { return Error(ErrorCode::WrongType, f.name); };
    const bool numeric = isNumeric(f.type);

    if (std::holds_alternative<std::monostate>(value)) {
        blank(field);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        if (f.type == FieldType::Character || f.type == FieldType::Memo) {
            setText(field, *s);
        } else if (numeric) {
            // Stricter than reading stored digits: text that does not parse is an error here,
            // where parseNumeric() would stop at the stray byte and keep what came before.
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
            // An empty text or one starting with a space blanks the field; otherwise only the
            // first character counts, so "yes" stores T and "no" stores F.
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
        // Goes in directly, because the way through Decimal would round it to a limited number of
        // decimals.
        if (f.type == FieldType::Double)
            storeLittle(own() + structure_->offset(field), *x);
        else if (numeric)
            setNumber(field, fromDouble(f, *x));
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
        // Both halves are written here because setDate() would zero the time. A plain Date field
        // below keeps the date and drops the time.
        if (f.type == FieldType::DateTime) {
            char* p = own() + structure_->offset(field);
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
    own();
    bytes_.replace(static_cast<size_t>(structure_->offset(field)), static_cast<size_t>(f.width),
                   static_cast<size_t>(f.width), fill);
    // The dirty mark makes the table handle this field on the next write; for an empty text it
    // stores no block and writes a pointer to block 0.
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

// Leaves the record's bytes alone, since the pointer there already names the block this text came
// from.
void Record::loadMemo(int field, std::string text)
{
    memos_[field] = std::move(text);
    memoDirty_[field] = false;
}

void Record::markMemosClean()
{
    // A field without an entry counts as clean, so emptying the map is enough; the texts
    // themselves stay.
    memoDirty_.clear();
}

} // namespace dbf
