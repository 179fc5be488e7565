// Opening a master-data form by the picker protocol: the caller's variables set, the form
// opened, and every variable put back as it was when the form does not open (a screen that
// could not open changes nothing).
#pragma once

#include "core/session/globals.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {
class Screen;
} // namespace ui

namespace core {

// What a caller sets before a master form opens. form_chk is always the caller.
struct MasterFormCall {
    int head = 0;                        // HEAD
    std::string lookCode;                // LOOK_CODE
    bool editing = false;                // isEditing
    std::optional<std::uint32_t> recpos; // RECPOS, where the caller gives one
    // The caller's further variables (a queue row's unit and row, NO_RECNO), set last.
    std::function<void(Globals&)> alsoSet;

    // The maintenance screen: nothing looked for, in edit mode, HEAD 10.
    static MasterFormCall maintenance() { return {10, {}, true, std::nullopt, {}}; }
};

// Sets the call's variables and form_chk (`caller`), then opens `form` for `opener` (the
// caller's reference name) through the caller's host. When the form does not open, HEAD,
// LOOK_CODE, form_chk, RECPOS, isEditing, NO_RECNO, ip_pos, ip_pos2, HEAD1, BP1_SELE and
// BP2_SELE are as they were before; returns whether it opened.
bool openMasterForm(Globals& g, ui::Screen& caller, const std::string& form, const std::string& opener,
                    const MasterFormCall& call);

} // namespace core
