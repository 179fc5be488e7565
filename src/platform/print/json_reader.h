// A small JSON reader for report layouts: objects, arrays, strings, numbers, true, false, null.
// Each value keeps the line and column where it starts, so that a layout's errors can say where.
// Duplicate keys, nesting deeper than 64 levels and texts that are not UTF-8 are refused.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace print {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;                                    // UTF-8
    std::vector<JsonValue> items;                          // Array
    std::vector<JsonMember> members;                       // Object, in file order
    int line = 1;
    int column = 1;

    // The member named `key`, or nullptr.
    const JsonValue* find(std::string_view key) const;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

// Throws print::Error: "<sourceName> <line>번째 줄 <column>번째 글자: <why>".
JsonValue parseJson(std::string_view text, std::string_view sourceName);

// The name of a JSON kind as a message says it ("숫자", "문자열", ...).
const char* jsonKindName(JsonValue::Kind kind);

} // namespace print
