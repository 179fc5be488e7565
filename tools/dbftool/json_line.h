// Just enough JSON for dbftool's output: one object per line.
#pragma once

#include <string>
#include <string_view>

namespace dbftool {

// A JSON string literal of UTF-8 text.
std::string jsonString(std::string_view utf8);
// Lower-case hex digits of bytes.
std::string hex(std::string_view bytes);
// {"hex": ..., "text": ...} of code page 949 bytes: what a text or memo field holds.
std::string textValue(std::string_view cp949);

class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view json);   // json: an encoded value
    JsonObject& addString(std::string_view key, std::string_view utf8);
    JsonObject& addNumber(std::string_view key, long long value);
    JsonObject& addBool(std::string_view key, bool value);
    std::string str() const { return body_ + "}"; }

private:
    std::string body_ = "{";
};

} // namespace dbftool
