// A Decimal from its text, for test tables.
#pragma once

#include "platform/text/decimal.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace text::testing {

inline Decimal dec(std::string_view s)
{
    auto d = Decimal::parse(s);
    if (!d)
        throw std::runtime_error("bad test number: " + std::string(s));
    return *d;
}

} // namespace text::testing
