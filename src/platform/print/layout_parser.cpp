#include "platform/print/layout_parser.h"

#include "platform/print/error.h"
#include "platform/print/json_reader.h"
#include "platform/print/report_values.h"

#include <cmath>
#include <initializer_list>

namespace print {
namespace {

using Kind = JsonValue::Kind;

constexpr double kMaxPaper = 2000;   // mm
// Counted in UTF-8 bytes: a Hangul syllable takes three, so 21 of them fit.
constexpr std::size_t kMaxName = 64; // bytes of a field or value name, a mask

class Parser {
public:
    Parser(std::string_view layoutName, const ValueNames& valueNames) : name_(layoutName), valueNames_(valueNames) {}

    // For a missing member there is no value to point at, so require() passes the enclosing object
    // and the line is where that object starts.
    [[noreturn]] void fail(const JsonValue& at, std::string_view where, std::string_view why) const
    {
        std::string message = "보고서 양식 " + std::string(name_) + ": ";
        if (!where.empty())
            message += std::string(where) + " ";
        message += "(" + std::to_string(at.line) + "번째 줄): " + std::string(why);
        throw Error(message);
    }

    // Refuses the first unknown member in file order, so that a misspelt optional key stops the
    // layout instead of quietly leaving its default in force.
    void onlyKeys(const JsonValue& object, std::string_view where, std::initializer_list<std::string_view> allowed) const
    {
        for (const auto& [key, value] : object.members) {
            bool known = false;
            for (const auto a : allowed)
                known = known || a == key;
            if (!known)
                fail(value, where, "알 수 없는 항목 '" + key + "'이(가) 있습니다");
        }
    }

    const JsonValue& require(const JsonValue& object, std::string_view where, std::string_view key) const
    {
        const JsonValue* value = object.find(key);
        if (!value)
            fail(object, where, "'" + std::string(key) + "' 항목이 있어야 합니다");
        return *value;
    }

    void kindOf(const JsonValue& value, std::string_view where, std::string_view key, Kind kind) const
    {
        if (value.kind != kind)
            fail(value, where, "'" + std::string(key) + "' 항목은 " + jsonKindName(kind) + "이어야 합니다");
    }

    // Both limits are included. A missing optional member gives `otherwise` without a range check;
    // with `required` set, a missing one throws and `otherwise` is never used, which is why
    // required calls can pass 0.
    double number(const JsonValue& object, std::string_view where, std::string_view key, double otherwise,
                  double min, double max, bool required = false) const
    {
        const JsonValue* value = required ? &require(object, where, key) : object.find(key);
        if (!value)
            return otherwise;
        kindOf(*value, where, key, Kind::Number);
        if (!std::isfinite(value->number) || value->number < min || value->number > max)
            fail(*value, where, "'" + std::string(key) + "' 값 " + trimNumber(value->number) + "이(가) " +
                                    trimNumber(min) + "부터 " + trimNumber(max) + "까지의 범위를 벗어났습니다");
        return value->number;
    }

    std::string string(const JsonValue& object, std::string_view where, std::string_view key,
                       bool required = false) const
    {
        const JsonValue* value = required ? &require(object, where, key) : object.find(key);
        if (!value)
            return {};
        kindOf(*value, where, key, Kind::String);
        return value->string;
    }

    std::string name(const JsonValue& object, std::string_view where, std::string_view key, bool required) const
    {
        std::string text = string(object, where, key, required);
        // Looked up again because string() gives empty text both for a missing member and for "";
        // an optional name may be missing, but one that is present may not be empty.
        const JsonValue* value = object.find(key);
        if (value && (text.empty() || text.size() > kMaxName || text.find_first_of(" \t\r\n") != std::string::npos))
            fail(*value, where, "'" + std::string(key) + "' 항목의 이름 '" + text + "'을(를) 쓸 수 없습니다");
        return text;
    }

    // std::to_string writes six decimals, so 210 comes as 210.000000 and leaves as 210, and 215.9
    // as 215.9. The point stops the first loop, so the zero of 210 itself survives.
    static std::string trimNumber(double n)
    {
        std::string s = std::to_string(n);
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        return s;
    }

    // `base` is a copy that each present member overrides, so {"bold": true} keeps the family and
    // size inherited from it.
    Font font(const JsonValue& object, std::string_view where, Font base) const
    {
        const JsonValue* value = object.find("font");
        if (!value)
            return base;
        const std::string at = std::string(where) + (where.empty() ? "font" : ".font");
        kindOf(*value, where, "font", Kind::Object);
        onlyKeys(*value, at, {"family", "size_pt", "bold"});
        if (value->find("family"))
            base.family = name(*value, at, "family", true);
        base.sizePt = number(*value, at, "size_pt", base.sizePt, 1, 200);
        if (const JsonValue* bold = value->find("bold")) {
            kindOf(*bold, at, "bold", Kind::Boolean);
            base.bold = bold->boolean;
        }
        return base;
    }

    // Leaves both numbers untouched when the member is absent; their initial 0 stands for the
    // whole field. [3, 2] means two bytes from the third, so bytes 3 and 4.
    void byteRange(const JsonValue& object, std::string_view where, int& from, int& count) const
    {
        const JsonValue* value = object.find("bytes");
        if (!value)
            return;
        kindOf(*value, where, "bytes", Kind::Array);
        if (value->items.size() != 2)
            fail(*value, where, "'bytes' 항목은 [시작 바이트, 바이트 수] 두 숫자여야 합니다");
        for (const auto& item : value->items) {
            // Whole numbers from 1 to 1000 only, checked before the casts to int below, which
            // would cut off a fraction without notice.
            if (item.kind != Kind::Number || item.number < 1 || item.number > 1000 ||
                item.number != std::floor(item.number))
                fail(item, where, "'bytes' 항목은 [시작 바이트, 바이트 수] 두 숫자(1 이상의 정수)여야 합니다");
        }
        from = static_cast<int>(value->items[0].number);
        count = static_cast<int>(value->items[1].number);
    }

    Condition condition(const JsonValue& value, const std::string& where) const
    {
        if (value.kind != Kind::Object)
            fail(value, where, "조건은 묶음({ })이어야 합니다");
        onlyKeys(value, where, {"field", "bytes", "blank", "one_of", "below", "at_least", "equals"});
        Condition c;
        c.field = name(value, where, "field", true);
        byteRange(value, where, c.fromByte, c.byteCount);
        // Counts the test keys found, because a Condition holds one test and a later key would
        // overwrite an earlier one. {"field": "A", "below": 5, "equals": 3} ends at 2 and a bare
        // field at 0; both are refused.
        int tests = 0;
        if (const JsonValue* blank = value.find("blank")) {
            kindOf(*blank, where, "blank", Kind::Boolean);
            // false is a test of its own: the field must not be blank.
            c.test = blank->boolean ? Condition::Test::Blank : Condition::Test::NotBlank;
            ++tests;
        }
        if (const JsonValue* oneOf = value.find("one_of")) {
            kindOf(*oneOf, where, "one_of", Kind::Array);
            for (const auto& item : oneOf->items) {
                if (item.kind != Kind::String)
                    fail(item, where, "'one_of' 항목은 문자열의 목록이어야 합니다");
                c.texts.push_back(item.string);
            }
            c.test = Condition::Test::OneOf;
            ++tests;
        }
        const std::pair<const char*, Condition::Test> comparisons[] = {
            {"below", Condition::Test::Below}, {"at_least", Condition::Test::AtLeast}, {"equals", Condition::Test::Equals}};
        for (const auto& [key, test] : comparisons) {
            if (value.find(key)) {
                c.number = number(value, where, key, 0, -1e9, 1e9);
                c.test = test;
                ++tests;
            }
        }
        if (tests != 1)
            fail(value, where, "조건에는 blank, one_of, below, at_least, equals 중 하나만 있어야 합니다");
        return c;
    }

    Element element(const JsonValue& value, const std::string& where, const Layout& layout) const
    {
        if (value.kind != Kind::Object)
            fail(value, where, "요소는 묶음({ })이어야 합니다");
        const std::string type = string(value, where, "type", true);
        Element e;
        std::vector<std::string_view> own;
        if (type == "label") {
            e.kind = Element::Kind::Label;
            own = {"text"};
            e.text = string(value, where, "text", true);
        } else if (type == "field") {
            e.kind = Element::Kind::Field;
            own = {"field", "else_field", "bytes", "mask", "divide_by"};
            e.field = name(value, where, "field", true);
            e.otherField = name(value, where, "else_field", false);
            byteRange(value, where, e.fromByte, e.byteCount);
            e.divideBy = number(value, where, "divide_by", 1, 0.001, 1e6);
        } else if (type == "value") {
            e.kind = Element::Kind::Value;
            own = {"name", "mask"};
            e.value = name(value, where, "name", true);
            if (!valueNames_.contains(e.value))
                fail(value, where, "값 '" + e.value + "'은(는) 보고서 양식에서 쓸 수 있는 값이 아닙니다");
        } else if (type == "total") {
            e.kind = Element::Kind::Total;
            own = {"field", "count", "mask"};
            const JsonValue* count = value.find("count");
            if (count) {
                kindOf(*count, where, "count", Kind::Boolean);
                if (!count->boolean || value.find("field"))
                    fail(value, where, "합계는 'field'(합) 또는 \"count\": true(건수) 중 하나여야 합니다");
                e.sum = Element::Sum::Count;
            } else {
                e.field = name(value, where, "field", true);
            }
        } else if (type == "line") {
            e.kind = Element::Kind::Line;
        } else if (type == "box") {
            e.kind = Element::Kind::Box;
        } else if (type == "picture") {
            e.kind = Element::Kind::Picture;
            own = {"name"};
            e.value = name(value, where, "name", true);
        } else if (type == "sign_off") {
            e.kind = Element::Kind::SignOff;
            own = {"caption", "title_height_mm"};
            e.text = string(value, where, "caption");
        } else {
            fail(value, where,
                 "알 수 없는 요소 종류 '" + type
                     + "'입니다 (label, field, value, total, line, box, sign_off, picture)");
        }

        std::vector<std::string_view> allowed = {"type", "x_mm", "y_mm", "width_mm", "height_mm", "font",
                                                 "align", "line_width_mm", "only_if"};
        allowed.insert(allowed.end(), own.begin(), own.end());
        for (const auto& [key, member] : value.members) {
            bool known = false;
            for (const auto a : allowed)
                known = known || a == key;
            if (!known)
                fail(member, where, "알 수 없는 항목 '" + key + "'이(가) 있습니다");
        }

        if (value.find("mask")) {
            e.mask = string(value, where, "mask");
            if (e.mask.empty() || e.mask.size() > kMaxName)
                fail(*value.find("mask"), where, "'mask' 항목의 표시 형식을 쓸 수 없습니다");
        }
        const bool drawn = e.kind == Element::Kind::Line;
        e.x = number(value, where, "x_mm", 0, 0, kMaxPaper, true);
        e.y = number(value, where, "y_mm", 0, 0, kMaxPaper, true);
        e.width = number(value, where, "width_mm", 0, 0, kMaxPaper, !drawn);
        e.height = number(value, where, "height_mm", 0, 0, kMaxPaper, !drawn);
        if (e.kind == Element::Kind::SignOff) {
            e.titleHeight = number(value, where, "title_height_mm", e.height / 3, 0, e.height);
            if (e.width <= 0 || e.height <= 0)
                fail(value, where, "결재란의 너비와 높이는 0보다 커야 합니다");
        }
        e.font = font(value, where, layout.font);
        e.lineWidth = number(value, where, "line_width_mm", 0.3, 0.05, 10);
        if (value.find("align")) {
            const std::string align = string(value, where, "align");
            if (align == "left")
                e.align = Align::Left;
            else if (align == "center")
                e.align = Align::Center;
            else if (align == "right")
                e.align = Align::Right;
            else
                fail(*value.find("align"), where, "'align' 항목은 left, center, right 중 하나여야 합니다");
        }
        if (const JsonValue* onlyIf = value.find("only_if")) {
            kindOf(*onlyIf, where, "only_if", Kind::Array);
            for (std::size_t i = 0; i < onlyIf->items.size(); ++i)
                e.onlyIf.push_back(condition(onlyIf->items[i], where + ".only_if[" + std::to_string(i) + "]"));
        }
        return e;
    }

    // An absent band comes back as nullopt, which stays distinct from a band that has a height but
    // no elements. The printable height has to be final by now, so layout() reads paper,
    // orientation and margins first.
    std::optional<Band> band(const JsonValue& root, std::string_view key, const Layout& layout) const
    {
        const JsonValue* value = root.find(key);
        if (!value)
            return std::nullopt;
        const std::string where(key);
        kindOf(*value, "", key, Kind::Object);
        onlyKeys(*value, where, {"height_mm", "elements"});
        Band b;
        b.height = number(*value, where, "height_mm", 0, 0, kMaxPaper, true);
        if (b.height <= 0 || b.height > layout.printableHeight())
            fail(*value, where, "띠의 높이는 0보다 크고 여백 안의 쪽 높이(" + trimNumber(layout.printableHeight()) +
                                    "mm)를 넘지 않아야 합니다");
        if (const JsonValue* elements = value->find("elements")) {
            kindOf(*elements, where, "elements", Kind::Array);
            for (std::size_t i = 0; i < elements->items.size(); ++i)
                b.elements.push_back(element(elements->items[i], where + ".elements[" + std::to_string(i) + "]", layout));
        }
        return b;
    }

    // Sets the sheet before orientation is applied; a missing member keeps the defaults of Layout.
    // Names match exactly, so "a4" is refused.
    void paper(const JsonValue& root, Layout& layout) const
    {
        const JsonValue* value = root.find("paper");
        if (!value)
            return;
        if (value->kind == Kind::String) {
            struct Size {
                const char* name;
                double width, height;
            };
            constexpr Size sizes[] = {{"A4", 210, 297}, {"A5", 148, 210}, {"B5", 182, 257}, {"Letter", 215.9, 279.4}};
            for (const auto& size : sizes) {
                if (value->string == size.name) {
                    layout.paperWidth = size.width;
                    layout.paperHeight = size.height;
                    return;
                }
            }
            fail(*value, "paper", "알 수 없는 용지 '" + value->string + "'입니다 (A4, A5, B5, Letter 또는 크기)");
        }
        kindOf(*value, "", "paper", Kind::Object);
        onlyKeys(*value, "paper", {"width_mm", "height_mm"});
        layout.paperWidth = number(*value, "paper", "width_mm", 0, 10, kMaxPaper, true);
        layout.paperHeight = number(*value, "paper", "height_mm", 0, 10, kMaxPaper, true);
    }

    Layout layout(const JsonValue& root) const
    {
        if (root.kind != Kind::Object)
            fail(root, "", "양식 파일은 묶음({ })이어야 합니다");
        onlyKeys(root, "", {"paper", "orientation", "margins_mm", "font", "title", "page_header", "detail", "summary"});
        Layout layout;
        layout.name = std::string(name_);
        paper(root, layout);
        if (const JsonValue* orientation = root.find("orientation")) {
            const std::string o = string(root, "", "orientation");
            if (o == "portrait")
                layout.orientation = Orientation::Portrait;
            else if (o == "landscape")
                layout.orientation = Orientation::Landscape;
            else
                fail(*orientation, "", "'orientation' 항목은 portrait 또는 landscape여야 합니다");
        }
        if (const JsonValue* margins = root.find("margins_mm")) {
            kindOf(*margins, "", "margins_mm", Kind::Object);
            onlyKeys(*margins, "margins_mm", {"left", "top", "right", "bottom"});
            // A side left out gets 10 mm even when the others are given.
            layout.marginLeft = number(*margins, "margins_mm", "left", 10, 0, kMaxPaper);
            layout.marginTop = number(*margins, "margins_mm", "top", 10, 0, kMaxPaper);
            layout.marginRight = number(*margins, "margins_mm", "right", 10, 0, kMaxPaper);
            layout.marginBottom = number(*margins, "margins_mm", "bottom", 10, 0, kMaxPaper);
            // Orientation is already applied: left and right margins of 110 each leave 210 - 220 =
            // -10 mm on portrait A4 and are refused, while landscape leaves 77.
            if (layout.printableWidth() <= 0 || layout.printableHeight() <= 0)
                fail(*margins, "margins_mm", "여백이 용지보다 큽니다");
        }
        // Has to come before the bands, whose elements start from this font.
        layout.font = font(root, "", layout.font);
        layout.title = band(root, "title", layout);
        layout.pageHeader = band(root, "page_header", layout);
        layout.detail = band(root, "detail", layout);
        layout.summary = band(root, "summary", layout);
        // The first page has to hold title, page header and one detail row. Portrait A4 with 10 mm
        // margins has 277 mm, so heights of 200, 50 and 30 are refused at 280, while a detail row
        // of 27 just fits.
        const double fixed = (layout.title ? layout.title->height : 0) + (layout.pageHeader ? layout.pageHeader->height : 0);
        if (layout.detail && fixed + layout.detail->height > layout.printableHeight())
            fail(root, "", "첫 쪽에 제목, 쪽 머리와 내용 한 줄이 함께 들어가지 않습니다");
        if (layout.pageHeader && layout.detail && layout.pageHeader->height + layout.detail->height > layout.printableHeight())
            fail(root, "", "한 쪽에 쪽 머리와 내용 한 줄이 함께 들어가지 않습니다");
        return layout;
    }

private:
    std::string_view name_;
    const ValueNames& valueNames_;
};

} // namespace

Layout parseLayout(std::string_view json, std::string_view layoutName, const ValueNames& valueNames)
{
    const JsonValue root = parseJson(json, "보고서 양식 " + std::string(layoutName) + ":");
    return Parser(layoutName, valueNames).layout(root);
}

} // namespace print
