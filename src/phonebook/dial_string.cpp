/*
 * Builds the strings sent to the modem and takes single numbers out of stored text. dialString()
 * trims each part and passes it through dialable() before joining anything, so a refused part
 * leaves no half-built string. numbersOf() and pickedNumber() serve the step before that, when one
 * number is chosen from a text of several. Nothing here keeps state between calls.
 */
#include "dial_string.h"

#include "platform/text/bytes.h"

namespace phonebook {

namespace {

constexpr std::string_view kSixCommas = ",,,,,,";

// Upper case only: "w", "p" and "t" are refused, and so is a space inside a number.
bool dialCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '*' || c == '#' || c == ',' || c == '-' || c == '+' || c == 'W' ||
           c == 'P' || c == 'T';
}

} // namespace

std::string initString(int tone)
{
    switch (tone) {
    case 1: return "AT&C1X3L3\r";
    case 3: return "AT&C1X3L1\r";
    case 4: return "AT&C1X3L0\r";
    default: return "AT&C1X3L2\r";
    }
}

// An empty number gives empty digits and no refusal, so callers must test `refusal` to tell an
// absent part from a bad one.
CleanNumber dialable(std::string_view number, std::string_view what)
{
    CleanNumber clean;
    for (char c : number) {
        if (!dialCharacter(c)) {
            clean.digits.clear();
            clean.refusal = std::string(what) +
                            "에 전화를 걸 때 쓸 수 없는 문자가 있습니다 (숫자, - , * # W P T 만 됩니다): " +
                            std::string(number);
            return clean;
        }
        if (c == '+')
            clean.digits += kSixCommas;
        else
            clean.digits += c;
    }
    return clean;
}

std::optional<std::string> dialString(const DialStringParts& parts, std::string& refusal)
{
    const std::string number = text::trim(parts.number);
    if (number.empty()) {
        refusal = "걸 전화번호가 없습니다.";
        return std::nullopt;
    }
    const CleanNumber line = dialable(text::trim(parts.outsideLine), "외부 회선 번호");
    const CleanNumber dialled = dialable(number, "전화번호");
    const CleanNumber callBack = dialable(text::trim(parts.callBack), "호출받을 전화번호");
    // The first refused part in this order supplies the message. The call-back number is checked
    // in each mode, even though only pager calls send it.
    for (const CleanNumber* c : {&line, &dialled, &callBack})
        if (!c->refusal.empty()) {
            refusal = c->refusal;
            return std::nullopt;
        }
    // Outside line "9" and number "123" give "ATDT9,123\r". A pager call to "123" with mailbox and
    // call-back "456" gives "ATDT123,,,,,1,456*,*\r".
    std::string out = "ATDT";
    if (!line.digits.empty())
        out += line.digits + ",";
    out += dialled.digits;
    if (parts.mode == DialMode::Pager) {
        out += ",,,,,";
        if (parts.voiceMailbox)
            out += "1,";
        out += callBack.digits + "*,*";
    }
    out += '\r';
    return out;
}

// Parts are neither trimmed nor skipped: "1,,2" gives "1", "" and "2", and an empty text gives one
// empty string.
std::vector<std::string> numbersOf(std::string_view tel)
{
    std::vector<std::string> numbers;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = tel.find(',', from);
        numbers.emplace_back(tel.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos)
            return numbers;
        from = comma + 1;
    }
}

// Unlike dialable() this drops what it does not know instead of refusing it: "(02) 123-4567"
// becomes "02123-4567". "*", "#", "W", "P" and "T" are dropped as well.
std::string pickedNumber(std::string_view row)
{
    std::string out;
    for (char c : text::trim(row)) {
        if ((c >= '0' && c <= '9') || c == '-')
            out += c;
        else if (c == '+')
            out += kSixCommas;
    }
    return out;
}

} // namespace phonebook
