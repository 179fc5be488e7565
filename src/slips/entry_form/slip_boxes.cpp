/*
 * Converts between what the clerk sees in a box and what the slip's record holds, driven by one
 * constant table. A row names the box's field, mask and kind of value; boxText reads the field
 * into UTF-8 text, and enterTyped checks typed text by its kind and writes it back. Both work on a
 * record passed in and keep no state of their own, so a caller first fetches the row with boxSpec.
 * Field text is code page 949, screen text UTF-8.
 */
#include "slips/entry_form/slip_boxes.h"

#include "platform/text/cp949.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace slips {

namespace {

using enum BoxInput;

// A row with an empty field (Text24, Text17) is bound to nothing, and boxText gives it no text. A
// Number row needs a mask that is itself a plain number, since maskLimit takes its value as the
// upper bound. Each box has one row, because boxSpec and boxNamed stop at the first match.
const std::vector<BoxSpec> kBoxes = {
    {Box::Text20, "Text20", "일    자", "DATE", "9999.99.99", Typed, BoxValue::Date},
    {Box::Text27, "Text27", "송장번호", "CONO", "999999", Typed, BoxValue::Number},
    {Box::Text28, "Text28", "예정번호", "CODE", "99", Typed, BoxValue::Number},
    {Box::Text2, "Text2", "거래처코드", "SCODE", "999999", Looked, BoxValue::Text},
    {Box::Text3, "Text3", "거래처명", "SAHO", "", Shown, BoxValue::Text},
    {Box::Text4, "Text4", "현장코드", "HCODE", "9999", Looked, BoxValue::Text},
    {Box::Text5, "Text5", "현장명", "HYUN", "", Shown, BoxValue::Text},
    {Box::Text6, "Text6", "출하시간", "TIME", "9999", Typed, BoxValue::Time},
    {Box::Text7, "Text7", "차 번 호", "CNO", "9999", Looked, BoxValue::Text},
    {Box::Text8, "Text8", "기사명", "NAME", "", Shown, BoxValue::Text},
    {Box::Text9, "Text9", "차대수", "NUGE1", "9999", Typed, BoxValue::Number},
    {Box::Text10, "Text10", "출 하 량", "LUBE", "9999.99", Typed, BoxValue::Number},
    {Box::Text11, "Text11", "출하누계", "NUGE2", "9999.99", Typed, BoxValue::Number},
    {Box::Text12, "Text12", "골재코드", "GNO", "9", Looked, BoxValue::Text},
    {Box::Text13, "Text13", "골재명", "GOL", "", Shown, BoxValue::Text},
    {Box::Text22, "Text22", "시멘트코드", "SNO", "9", Looked, BoxValue::Text},
    {Box::Text21, "Text21", "시멘트명", "SIMEN", "", Shown, BoxValue::Text},
    {Box::Text14, "Text14", "규격코드", "BCODE", "9-999", Looked, BoxValue::Text},
    {Box::Text15, "Text15", "규격명", "BHAP", "", Shown, BoxValue::Text},
    {Box::Text24, "Text24", "몰탈비율", "", "", Shown, BoxValue::Fixed},
    {Box::Text18, "Text18", "몰탈비율", "MOLTAL", "9", Looked, BoxValue::Text},
    {Box::Text23, "Text23", "몰탈규격", "M_BHAP", "", Shown, BoxValue::Text},
    {Box::Text25, "Text25", "몰탈코드", "M_BCODE", "9-999", Shown, BoxValue::Text},
    {Box::Text26, "Text26", "몰탈량", "MOLLUBE", "9.99", Typed, BoxValue::Number},
    {Box::Text19, "Text19", "송장구분", "BNO", "9", Typed, BoxValue::Kind},
    {Box::Text16, "Text16", "송장종류", "PRT", "9", Typed, BoxValue::Form},
    {Box::Text17, "Text17", "송장종류", "", "", Shown, BoxValue::Fixed},
    {Box::Text1, "Text1", "출하자", "출하자", "", Typed, BoxValue::Shipper},
};

// The label as a message names it: without the blanks that spread it out.
std::string named(const BoxSpec& spec)
{
    std::string label = spec.label;
    label.erase(std::remove(label.begin(), label.end(), ' '), label.end());
    return label;
}

// True for an empty string too, so callers that need a digit test the length themselves. The
// unsigned char parameter keeps bytes above 127 within the range isdigit accepts.
bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    // Keeps npos away from substr, which would throw for text that is empty or all blanks.
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The largest value a numeric mask shows: the mask itself ("9999.99").
text::Decimal maskLimit(std::string_view mask) { return *text::Decimal::parse(mask); }

int maskDecimals(std::string_view mask)
{
    // "9999.99" is 7 long with its point at 4, so 7 - 4 - 1 = 2 decimals; "999999" has none.
    const auto point = mask.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

std::string numberRefusal(const BoxSpec& spec)
{
    const std::string limit = spec.mask;
    return named(spec) + "은(는) 0에서 " + limit + " 사이의 숫자로 입력하십시오.";
}

std::string enterNumber(const BoxSpec& spec, const std::string& typed, dbf::Record& record)
{
    const std::string t = trimmed(typed);
    const auto point = t.find('.');
    // With no point, substr(0, npos) is the whole text and the fraction stays empty.
    const std::string whole = t.substr(0, point);
    const std::string part = point == std::string::npos ? std::string() : t.substr(point + 1);
    const auto value = text::Decimal::parse(t);
    // Against "9999.99", "12.5" splits into "12" and "5" and passes, "12.345" has 3 decimals where
    // 2 fit, and "-5" or a lone "." fails on its characters. The parse result is tested before it
    // is dereferenced, so that order must stay.
    if (!allDigits(whole) || !allDigits(part) || (point != std::string::npos && whole.empty() && part.empty()) || !value
        || value->isNegative() || static_cast<int>(part.size()) > maskDecimals(spec.mask)
        || maskLimit(spec.mask) < *value)
        return numberRefusal(spec);
    record.setNumber(spec.field, *value);
    return {};
}

std::string enterCode(const BoxSpec& spec, const std::string& typed, dbf::Record& record)
{
    const std::string mask = spec.mask;
    const std::string t = trimmed(typed);
    const bool withHyphen = mask.find('-') != std::string::npos;
    // The field's own width bounds the code, not the mask. An empty code passes and blanks the
    // field; the form's look-ups take that as a request for the picker.
    bool ok =
        t.size() <= static_cast<std::size_t>(record.structure().field(record.structure().require(spec.field)).width);
    // A hyphen counts only for a mask that has one: "1-234" passes this test under "9-999" and
    // fails it under "9999".
    for (const char c : t)
        ok = ok && (std::isdigit(static_cast<unsigned char>(c)) || (withHyphen && c == '-'));
    if (!ok)
        return named(spec) + "은(는) " + mask + " 형식의 숫자로 입력하십시오.";
    record.setText(spec.field, t);
    return {};
}

} // namespace

const std::vector<BoxSpec>& slipBoxes() { return kBoxes; }

const BoxSpec& boxSpec(Box box)
{
    for (const BoxSpec& spec : kBoxes)
        if (spec.box == box)
            return spec;
    throw std::invalid_argument("slip box");
}

std::optional<Box> boxNamed(std::string_view name)
{
    for (const BoxSpec& spec : kBoxes)
        if (name == spec.name)
            return spec.box;
    return std::nullopt;
}

// Dropping single bytes is sound in code page 949, as the second byte of a Korean character is
// never 0x20.
std::string withoutBlanks(std::string_view text)
{
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

std::string boxText(const BoxSpec& spec, const dbf::Record& record)
{
    if (!*spec.field)
        return {};
    switch (spec.value) {
    case BoxValue::Date: {
        const text::Date date = record.date(spec.field);
        return date.isBlank() ? std::string() : date.dotted();
    }
    case BoxValue::Number: {
        const text::Decimal n = record.number(spec.field);
        // Only a mask with decimals sets the layout of the number, and trimming takes off the
        // blanks around it; whole numbers go out plain.
        return maskDecimals(spec.mask) > 0 ? trimmed(text::formatMask(n, spec.mask)) : n.toString();
    }
    case BoxValue::Form: return record.number(spec.field).toString();
    // Text, time, slip kind and shipper are all stored as characters.
    default: return text::cp949ToUtf8(record.trimmed(spec.field));
    }
}

// A branch that checks a value either sets a refusal or writes the one field; the last lines turn
// any refusal into a full restore from `before`.
std::string enterTyped(const BoxSpec& spec, const std::string& utf8, dbf::Record& record)
{
    const dbf::Record before = record;
    std::string refusal;
    switch (spec.value) {
    case BoxValue::Date: {
        const std::string t = trimmed(utf8);
        // Eight digits such as 20090305 are read as year, month and day; anything else must be the
        // dotted form. A blank date is refused, so this box cannot be emptied.
        const auto date = t.size() == 8 && allDigits(t) ? text::Date::fromYmd(t) : text::Date::fromDotted(t);
        if (!date || date->isBlank())
            refusal = "일자는 2009.03.05 처럼 있는 날짜로 입력하십시오.";
        else
            record.setDate(spec.field, *date);
        break;
    }
    case BoxValue::Number: refusal = enterNumber(spec, utf8, record); break;
    case BoxValue::Time: {
        const std::string t = trimmed(utf8);
        // The digit test comes first because std::stoi throws on text without a number. "0930"
        // gives 9 and 30 and passes, "2400" fails on the hour, and an empty box clears the time.
        const bool clock =
            t.size() == 4 && allDigits(t) && std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(2)) < 60;
        if (!t.empty() && !clock)
            refusal = "출하시간은 0930 처럼 네 자리 시각(시분)으로 입력하십시오.";
        else
            record.setText(spec.field, t);
        break;
    }
    case BoxValue::Kind: {
        const std::string t = trimmed(utf8);
        // An empty box is refused here, unlike the time and the slip form.
        if (t.size() != 1 || t[0] < '1' || t[0] > '4')
            refusal = "송장구분은 1에서 4 사이로 입력하십시오 (1: 일반송장, 3: 몰탈송장).";
        else
            record.setText(spec.field, t);
        break;
    }
    case BoxValue::Form: {
        const std::string t = trimmed(utf8);
        if (t.size() > 1 || !allDigits(t))
            refusal = "송장종류는 숫자 한 자리로 입력하십시오 (자사 송장: 0, 타사 송장: 1).";
        else // any form but 0 is the other company's
            record.setNumber(spec.field, t.empty() || t == "0" ? 0 : 1);
        break;
    }
    case BoxValue::Shipper: {
        const std::string bytes = text::utf8ToCp949(utf8);
        const auto width =
            static_cast<std::size_t>(record.structure().field(record.structure().require(spec.field)).width);
        // A character that code page 949 lacks does not survive the trip there and back, so this
        // comparison catches it before the length is judged in bytes.
        if (text::cp949ToUtf8(bytes) != utf8)
            refusal = "출하자에 쓸 수 없는 글자가 있습니다.";
        else if (trimmed(bytes).size() > width)
            refusal = "출하자는 " + std::to_string(width) + "바이트(한글 " + std::to_string(width / 2)
                + "자)까지 입력할 수 있습니다.";
        else
            record.setText(spec.field, trimmed(bytes));
        break;
    }
    case BoxValue::Text:
        // Without a mask the text is a name that a look-up or pick fills, and nothing is written
        // here.
        if (*spec.mask)
            refusal = enterCode(spec, utf8, record);
        break;
    case BoxValue::Fixed: break;
    }
    if (!refusal.empty())
        record = before;
    return refusal;
}

} // namespace slips
