/*
 * Composes the fixed-width spec string and reads the mortar digit back out of it. The record
 * overload only gathers the fields, so the layout is decided in one place.
 */
#include "core/masters/mix_spec.h"

#include "platform/text/cp949.h"

namespace core {

std::string mixSpecString(std::string_view size, std::string_view strength, std::string_view slump,
                          std::string_view mixClass, std::string_view admixture)
{
    // Joined before cutting, so the admixture fills what a short class leaves free: a two-byte
    // class leaves one byte for it.
    std::string classAndAdmixture(mixClass);
    classAndAdmixture += admixture;
    // The widths add up to 2 + 1 + 3 + 1 + 2 + 3 = 12 bytes, which is kMixSpecBytes.
    std::string spec = text::fitBytes(size, 2);
    spec += '-';
    spec += text::fitBytes(strength, 3);
    spec += '-';
    spec += text::fitBytes(slump, 2);
    spec += text::fitBytes(classAndAdmixture, kMixSpecClassBytes);
    return spec;
}

std::string mixSpecString(const dbf::Record& mix)
{
    return mixSpecString(mix.text("BGMAX"), mix.text("BHCGD"), mix.text("BSLMP"), mix.text("REMK"), mix.text("HONH"));
}

std::string admixtureText(const dbf::Record& mix, std::size_t width)
{
    return text::fitBytes(mix.text("REMK") + mix.text("HONH"), width);
}

std::string mortarRatioDigit(std::string_view spec)
{
    const std::size_t colon = spec.find(':');
    if (colon == std::string_view::npos)
        return "9";
    // A colon as the last byte has nothing after it; a blank is returned instead of reading past
    // the end.
    if (colon + 1 >= spec.size())
        return " ";
    return std::string(1, spec[colon + 1]);
}

} // namespace core
