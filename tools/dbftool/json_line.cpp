/*
 * Builds one JSON object as a growing string: the typed adders encode their value and hand it to
 * add, which places comma, key and colon, and textValue takes the same path to give raw bytes both
 * as hex and as UTF-8.
 */
#include "json_line.h"

#include "platform/text/cp949.h"

#include <cstdio>

namespace dbftool {

std::string jsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Unsigned first, or a signed byte could index before the table: 0xb0 gives digits 11 and
        // 0, "b0".
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 0x0f];
    }
    return out;
}

std::string textValue(std::string_view cp949)
{
    return JsonObject().addString("hex", hex(cp949)).addString("text", text::cp949ToUtf8(cp949)).str();
}

JsonObject& JsonObject::add(std::string_view key, std::string_view json)
{
    // The body starts as a lone brace, so a longer one already holds a member and needs a comma
    // first.
    if (body_.size() > 1)
        body_ += ',';
    body_ += jsonString(key);
    body_ += ':';
    body_ += json;
    return *this;
}

JsonObject& JsonObject::addString(std::string_view key, std::string_view utf8)
{
    return add(key, jsonString(utf8));
}

JsonObject& JsonObject::addNumber(std::string_view key, long long value)
{
    return add(key, std::to_string(value));
}

JsonObject& JsonObject::addBool(std::string_view key, bool value)
{
    return add(key, value ? "true" : "false");
}

} // namespace dbftool
