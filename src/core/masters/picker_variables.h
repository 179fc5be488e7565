// The picker protocol's variables as they stood before a screen asked a master form to open,
// put back when the form did not open: a screen that could not open changes nothing.
#pragma once

#include "core/session/globals.h"

#include <cstdint>
#include <string>

namespace core {

class PickerVariables {
public:
    explicit PickerVariables(Globals& g)
        : g_(g), head_(g.HEAD), look_(g.LOOK_CODE), caller_(g.form_chk), recpos_(g.RECPOS), editing_(g.isEditing)
    {
    }
    void restore()
    {
        g_.HEAD = head_;
        g_.LOOK_CODE = look_;
        g_.form_chk = caller_;
        g_.RECPOS = recpos_;
        g_.isEditing = editing_;
    }

protected:
    Globals& g_;

private:
    int head_;
    std::string look_;
    FormCheck caller_;
    std::uint32_t recpos_;
    bool editing_;
};

} // namespace core
