#include "plant/settings/cell_check.h"

#include "platform/text/cp949.h"
#include "platform/text/decimal.h"
#include "platform/text/bytes.h"

#include <cctype>

namespace plant {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Places before and after the point that a numeric mask or a field leaves.
struct NumberShape {
    int whole = 0;
    int decimals = 0;
    bool sign = false;
};

NumberShape maskShape(std::string_view mask)
{
    NumberShape shape;
    const auto point = mask.find('.');
    shape.whole = static_cast<int>(point == std::string_view::npos ? mask.size() : point);
    shape.decimals = point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    return shape;
}

NumberShape fieldShape(const dbf::FieldDef& field)
{
    NumberShape shape;
    shape.decimals = field.decimals;
    shape.whole = field.width - field.decimals - (field.decimals > 0 ? 1 : 0);
    shape.sign = true;
    return shape;
}

std::string formatOf(const NumberShape& shape)
{
    std::string f(static_cast<std::size_t>(shape.whole), '9');
    if (shape.decimals > 0)
        f += "." + std::string(static_cast<std::size_t>(shape.decimals), '9');
    return f;
}

// Whether `typed` (trimmed, not empty) is a number of that shape.
bool fits(std::string_view typed, const NumberShape& shape, bool& negative)
{
    std::size_t at = 0;
    negative = false;
    if (typed[at] == '-' || typed[at] == '+') {
        negative = typed[at] == '-';
        ++at;
    }
    int whole = 0, decimals = 0;
    bool point = false, digits = false;
    for (; at < typed.size(); ++at) {
        const char c = typed[at];
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digits = true;
            if (point)
                ++decimals;
            else if (whole > 0 || c != '0')
                ++whole;
        } else {
            return false;
        }
    }
    if (!digits || decimals > shape.decimals)
        return false;
    // A minus sign takes one place of the field.
    const int room = shape.whole - (negative ? 1 : 0);
    return whole <= room && (!negative || shape.sign);
}

} // namespace

std::variant<dbf::Value, std::string> checkCell(const dbf::FieldDef& field, std::string_view mask,
                                                std::string_view utf8)
{
    if (field.type == dbf::FieldType::Character) {
        const std::string bytes = text::utf8ToCp949(utf8);
        const std::string kept = text::rtrim(bytes);
        if (kept.size() > static_cast<std::size_t>(field.width))
            return "최대 " + std::to_string(field.width) + "바이트까지 입력할 수 있습니다.";
        if (!mask.empty()) {
            if (kept.size() > mask.size())
                return "입력 형식은 " + std::string(mask) + " 입니다.";
            for (std::size_t i = 0; i < kept.size(); ++i)
                if (mask[i] == '9' && kept[i] != ' ' && !isDigit(kept[i]))
                    return "입력 형식은 " + std::string(mask) + " 입니다. 숫자만 입력하십시오.";
        }
        return dbf::Value(kept);
    }
    if (field.type != dbf::FieldType::Numeric && field.type != dbf::FieldType::Float)
        return std::string("이 칸에는 입력할 수 없습니다.");

    const std::string typed = text::trim(utf8);
    if (typed.empty())
        return dbf::Value(text::Decimal(0));
    const NumberShape shape = mask.empty() ? fieldShape(field) : maskShape(mask);
    bool negative = false;
    const auto value = text::Decimal::parse(typed);
    if (!value || !fits(typed, shape, negative))
        return "입력 형식은 " + formatOf(shape) + " 입니다."
            + (negative && !shape.sign ? " 음수는 입력할 수 없습니다." : "");
    // The field must hold what the mask lets in.
    bool ignored = false;
    if (!fits(typed, fieldShape(field), ignored))
        return "입력 형식은 " + formatOf(fieldShape(field)) + " 입니다.";
    return dbf::Value(*value);
}

} // namespace plant
