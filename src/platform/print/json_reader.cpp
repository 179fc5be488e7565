/*
 * Parses JSON text by recursive descent into a tree of JsonValue nodes and stops with print::Error
 * at the first fault. parseJson builds a Reader over the text; document() strips a byte order mark
 * and calls parseValue, which picks a parser by the next character and is called again by
 * parseObject and parseArray for nested values. They share one cursor, which after the mark moves
 * only through advance(), so that line and column stay in step with the byte position. The Reader
 * keeps views only, so text and source name must outlive it, while the returned tree owns its
 * strings.
 */
#include "platform/print/json_reader.h"

#include "platform/print/error.h"

#include <charconv>
#include <cstdint>

namespace print {
namespace {

// The outermost value has depth 0, so a value inside 64 containers passes and one inside 65 is
// refused. The limit bounds the recursion, and so the stack.
constexpr int kMaxDepth = 64;

class Reader {
public:
    Reader(std::string_view text, std::string_view sourceName) : text_(text), source_(sourceName) {}

    JsonValue document()
    {
        // The mark is skipped by setting pos_ directly, so the first visible character is still
        // column 1.
        constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
        if (text_.substr(0, utf8Bom.size()) == utf8Bom)
            pos_ = utf8Bom.size();
        skipBlanks();
        JsonValue value = parseValue(0);
        skipBlanks();
        // A text holds one value; "{} {}" fails here at the second opening brace.
        if (pos_ < text_.size())
            fail("값 뒤에 다른 글자가 있습니다");
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view why) const { failAt(line_, column_, why); }
    // Takes the position as arguments for faults noticed after the cursor has moved on, such as a
    // repeated key.
    [[noreturn]] void failAt(int line, int column, std::string_view why) const
    {
        throw Error(std::string(source_) + " " + std::to_string(line) + "번째 줄 " + std::to_string(column) +
                    "번째 글자: " + std::string(why));
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The zero byte returned at the end matches no token, so callers can compare without an end
    // check first; where a real zero byte in the text matters, atEnd() tells the two apart.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    // Needs a byte left to read; callers look before they call. Continuation bytes (10xxxxxx)
    // leave the column alone, so a three-byte Hangul syllable moves it by one.
    void advance()
    {
        const auto byte = static_cast<unsigned char>(text_[pos_++]);
        if (byte == '\n') {
            ++line_;
            column_ = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column_;
        }
    }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            advance();
    }

    void expect(char c, std::string_view why)
    {
        if (peek() != c)
            fail(why);
        advance();
    }

    // Expects the cursor on the value's first character, blanks already skipped, because the
    // position is recorded before anything is consumed.
    JsonValue parseValue(int depth)
    {
        if (depth > kMaxDepth)
            fail("중첩이 너무 깊습니다");
        JsonValue value;
        value.line = line_;
        value.column = column_;
        if (atEnd())
            fail("값이 있어야 할 곳에서 파일이 끝났습니다");
        switch (peek()) {
        case '{':
            parseObject(value, depth);
            break;
        case '[':
            parseArray(value, depth);
            break;
        case '"':
            value.kind = JsonValue::Kind::String;
            value.string = parseString();
            break;
        case 't':
            word("true");
            value.kind = JsonValue::Kind::Boolean;
            value.boolean = true;
            break;
        case 'f':
            word("false");
            value.kind = JsonValue::Kind::Boolean;
            break;
        case 'n':
            word("null");
            break;
        default:
            value.kind = JsonValue::Kind::Number;
            value.number = parseNumber();
            break;
        }
        return value;
    }

    void word(std::string_view w)
    {
        // Only the prefix is compared: "truex" passes here, and the leftover x fails in the
        // caller, which wants a comma, a closing bracket or the end.
        if (text_.substr(pos_, w.size()) != w)
            fail("알 수 없는 값입니다");
        for (std::size_t i = 0; i < w.size(); ++i)
            advance();
    }

    void parseObject(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Object;
        advance();
        skipBlanks();
        if (peek() == '}') {
            advance();
            return;
        }
        for (;;) {
            skipBlanks();
            // This also refuses a trailing comma: after {"a":1, the loop comes back and finds '}'
            // instead of a quote.
            if (peek() != '"')
                fail("항목 이름은 따옴표로 묶은 문자열이어야 합니다");
            // Kept because parseString leaves the cursor past the key, while the message should
            // point at its start.
            const int keyLine = line_, keyColumn = column_;
            std::string key = parseString();
            if (value.find(key))
                failAt(keyLine, keyColumn, "항목 '" + key + "'이(가) 두 번 있습니다");
            skipBlanks();
            expect(':', "항목 이름 뒤에 ':'가 있어야 합니다");
            skipBlanks();
            JsonValue member = parseValue(depth + 1);
            value.members.push_back({std::move(key), std::move(member)});
            skipBlanks();
            if (peek() == ',') {
                advance();
                continue;
            }
            expect('}', "',' 또는 '}'가 있어야 합니다");
            return;
        }
    }

    void parseArray(JsonValue& value, int depth)
    {
        value.kind = JsonValue::Kind::Array;
        advance();
        skipBlanks();
        if (peek() == ']') {
            advance();
            return;
        }
        for (;;) {
            skipBlanks();
            // A trailing comma leaves ']' here, which parseValue hands to parseNumber, and that
            // refuses it.
            value.items.push_back(parseValue(depth + 1));
            skipBlanks();
            if (peek() == ',') {
                advance();
                continue;
            }
            expect(']', "',' 또는 ']'가 있어야 합니다");
            return;
        }
    }

    // Reads exactly four digits, most significant first: 00e9 gives 14 * 16 + 9 = 233. The end of
    // the text fails too, since peek() then gives no digit.
    unsigned hex4()
    {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                fail("\\u 뒤에 16진수 네 자리가 있어야 합니다");
            code = code * 16 + digit;
            advance();
        }
        return code;
    }

    // The code must not be a surrogate; parseString has paired or refused those before calling.
    // U+AC00 takes the third branch and becomes EA B0 80.
    static void appendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // One UTF-8 character copied as it is; a broken sequence is refused.
    void copyUtf8Char(std::string& out)
    {
        const auto lead = static_cast<unsigned char>(peek());
        int extra = 0;
        unsigned code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            fail("UTF-8이 아닌 글자가 있습니다");
        }
        // The last byte of the sequence must lie inside the text, because the loop below indexes
        // text_ directly.
        if (pos_ + static_cast<std::size_t>(extra) >= text_.size())
            fail("UTF-8이 아닌 글자가 있습니다");
        for (int i = 1; i <= extra; ++i) {
            const auto next = static_cast<unsigned char>(text_[pos_ + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80)
                fail("UTF-8이 아닌 글자가 있습니다");
            code = code << 6 | (next & 0x3F);
        }
        // Two-byte sequences need no overlong test, since leads C0 and C1 were refused above. E0
        // 80 80 gives code 0 in three bytes and is refused here; F4 90 80 80 gives 0x110000, past
        // the last code point.
        const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("UTF-8이 아닌 글자가 있습니다");
        out.append(text_.substr(pos_, static_cast<std::size_t>(extra) + 1));
        for (int i = 0; i <= extra; ++i)
            advance();
    }

    std::string parseString()
    {
        advance(); // opening quote
        std::string out;
        for (;;) {
            if (atEnd())
                fail("문자열이 닫히지 않았습니다");
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                advance();
                return out;
            }
            // Raw line breaks and tabs are refused too; a string has to write them as \n and \t.
            if (c < 0x20)
                fail("문자열 안에 제어 문자가 있습니다");
            if (c >= 0x80) {
                copyUtf8Char(out);
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                advance();
                continue;
            }
            advance();
            const char e = peek();
            if (atEnd())
                fail("문자열이 닫히지 않았습니다");
            advance();
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned code = hex4();
                if (code >= 0xDC00 && code <= 0xDFFF)
                    fail("짝이 없는 UTF-16 대리 문자입니다");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (peek() != '\\')
                        fail("짝이 없는 UTF-16 대리 문자입니다");
                    advance();
                    if (peek() != 'u')
                        fail("짝이 없는 UTF-16 대리 문자입니다");
                    advance();
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        fail("짝이 없는 UTF-16 대리 문자입니다");
                    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                fail("알 수 없는 '\\' 표시입니다");
            }
        }
    }

    // Walks the JSON number grammar first and converts afterwards, because from_chars alone would
    // take forms that JSON forbids, such as 01 or .5.
    double parseNumber()
    {
        const std::size_t start = pos_;
        auto digits = [this] {
            std::size_t n = 0;
            while (peek() >= '0' && peek() <= '9') {
                advance();
                ++n;
            }
            return n;
        };
        if (peek() == '-')
            advance();
        // A leading zero stands alone: 012 yields 0 here and the leftover 12 fails in the caller.
        if (peek() == '0')
            advance();
        else if (digits() == 0)
            fail("알 수 없는 값입니다");
        if (peek() == '.') {
            advance();
            if (digits() == 0)
                fail("소수점 뒤에 숫자가 있어야 합니다");
        }
        if (peek() == 'e' || peek() == 'E') {
            advance();
            if (peek() == '+' || peek() == '-')
                advance();
            if (digits() == 0)
                fail("지수에 숫자가 있어야 합니다");
        }
        double value = 0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        // from_chars ignores the locale, so the decimal sign is the point everywhere. 1e999 comes
        // back as out of range and is refused.
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || end != last)
            fail("숫자가 너무 큽니다");
        return value;
    }

    std::string_view text_;
    std::string_view source_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

} // namespace

// Values other than objects have no members and give nullptr. The pointer goes into this value's
// own vector and lasts until that changes or is destroyed.
const JsonValue* JsonValue::find(std::string_view key) const
{
    for (const auto& [name, value] : members) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

JsonValue parseJson(std::string_view text, std::string_view sourceName)
{
    return Reader(text, sourceName).document();
}

const char* jsonKindName(JsonValue::Kind kind)
{
    switch (kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return "true 또는 false";
    case JsonValue::Kind::Number: return "숫자";
    case JsonValue::Kind::String: return "문자열";
    case JsonValue::Kind::Array: return "목록([ ])";
    case JsonValue::Kind::Object: return "묶음({ })";
    }
    return "";
}

} // namespace print
