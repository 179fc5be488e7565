// A step of the script mode that a subsystem adds to the shipping office's steps: its verb,
// how its words are checked when the script is read, and how it runs in the running session.
// The lists are the subsystems' (slips::scriptVerbs(), plant::scriptVerbs()); the script mode
// reads them all.
#pragma once

#include "core/session/session.h"
#include "platform/ui/screen_host.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct ScriptVerb {
    std::string verb;
    // The step needs the shipping-office console open (g.mave), and its status line is
    // written after it; otherwise it runs on any station and writes its own line.
    bool onShippingConsole = true;
    // The message (UTF-8) of a line this verb cannot take; words[0] is the verb.
    std::function<std::optional<std::string>(const std::vector<std::string>& words)> check;
    // Runs the step, every question answered Yes. False: refused; the refusal is in the
    // status line (or, off the console, written to `out`) and the run ends with 1.
    std::function<bool(Session& session, ui::ScreenHost& screens, const std::vector<std::string>& words,
                       std::ostream& out)>
        run;
};

using ScriptVerbs = std::vector<ScriptVerb>;

} // namespace core
