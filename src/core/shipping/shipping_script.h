// The script of the shipping office's routines, one step a line, for tests and demonstrations:
//
//     queue U ROW FIELD=VALUE ...   fill fields of a queue row (U 1 or 2, ROW 1 to 5); a value
//                                   with blanks in double quotes; CODE completes the row
//     link U on|off                 the unit's plant link
//     event U print|next            the plant raises a print or a next-truck request
//     check                         the pending plant events are handled
//     print-switch 0|1              0 a preview, 1 the printer
//     <verb> ...                    a step another subsystem adds (core/session/script_verb.h)
//
// Blank lines and lines beginning with '#' are skipped, and a UTF-8 BOM at the start. A script
// with a bad line runs no step. A queue step whose value is refused (queue_row_values.h) writes
// nothing and ends the run.
#pragma once

#include "core/session/script_verb.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class ShippingOfficeConsole;

struct ScriptStep {
    enum class Kind { Queue, Link, Event, Check, PrintSwitch, Verb };
    int line = 0;
    Kind kind = Kind::Check;
    int unit = 0;
    int row = 0;                                               // queue
    std::vector<std::pair<std::string, std::string>> fields;   // queue: field, value (UTF-8)
    bool on = false;                                           // link
    bool print = false;                                        // event: print, else next
    int value = 0;                                             // print-switch
    const ScriptVerb* verb = nullptr;                          // verb: its words, verb first
    std::vector<std::string> words;
    std::string text;                                          // the line as written
};

struct ScriptError {
    int line = 0;
    std::string message;   // UTF-8
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::vector<ScriptError> errors;   // every bad line, in order
};

// `verbs` are the steps the subsystems add; they outlive the steps parsed with them.
ParsedScript parseShippingScript(std::string_view utf8, const ScriptVerbs& verbs = {});

// What the subsystems' steps run in: the session, the screen host, and the switch that makes
// the dialogs answer Yes while such a step runs.
struct ScriptRun {
    Session& session;
    ui::ScreenHost& screens;
    std::function<void(bool yes)> answeringYes;
};

// True when a step needs the shipping-office console: one of its own, or a verb's that does.
bool needsShippingConsole(const std::vector<ScriptStep>& steps);

// Runs the steps on an open console and writes its status line to `out` after each, one line
// a step: the step's line number, ": ", the status line. False when a step was refused (its
// status line, the refusal, is the last line written) or a failure stopped the run (the
// failure handler said so).
// `verbs` runs the subsystems' steps; without it a script holding one is refused at that step.
bool runShippingScript(ShippingOfficeConsole& console, const std::vector<ScriptStep>& steps, std::ostream& out,
                       const ScriptRun* verbs = nullptr);

// Runs steps that need no console (needsShippingConsole false) on any station: a failure is
// written to `err` and ends the run with false, as a refusal does.
bool runStationScript(const ScriptRun& verbs, const std::vector<ScriptStep>& steps, std::ostream& out,
                      std::ostream& err);

} // namespace core
