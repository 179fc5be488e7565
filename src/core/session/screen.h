// An open screen's controller, as the program-wide variables refer to it (mave, form_chk,
// ED_name and the other reference names).
#pragma once

#include <string_view>

namespace core {

class Screen {
public:
    virtual ~Screen() = default;
    // The screen's form name ("mave", "o_mave", "car").
    virtual std::string_view formName() const = 0;
};

} // namespace core
