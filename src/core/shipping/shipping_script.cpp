/*
 * Turns a script text into checked steps and then runs them, against the shipping console or
 * without one. Parsing comes first: lines are split into words, and each becomes a ScriptStep or a
 * numbered error, so a bad line is known before a step has run. The console runner sends built-in
 * steps to console methods and added verbs to their own run function, all through the console's
 * failure handling. The station runner has no console and takes only verbs that don't need one.
 * Both stop at the first step that reports false.
 */
#include "core/shipping/shipping_script.h"

#include "core/records/master_layouts.h"
#include "core/shipping/shipping_office_console.h"
#include "platform/files/ascii_case.h"

#include <optional>
#include <ostream>
#include <stdexcept>

namespace core {
namespace {

// Words split at blanks; a word in double quotes may hold blanks (FIELD="a b" too).
std::optional<std::vector<std::string>> wordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        bool quoted = false;
        // Quotes only switch the splitting off and are dropped from the word: FIELD="a b" becomes
        // the one word FIELD=a b, and "" alone gives an empty word.
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"')
                quoted = !quoted;
            else
                word += line[i];
            ++i;
        }
        if (quoted)
            return std::nullopt;
        words.push_back(std::move(word));
    }
    return words;
}

// Digits only, so a sign or a blank is refused, while leading zeros pass: "02" gives 2.
std::optional<int> numberIn(const std::string& word, int low, int high)
{
    // Four digits at most keep value at 9999 or below, so the multiplication cannot overflow.
    if (word.empty() || word.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The queue layout's field of that name (any case), spelled as the layout spells it.
std::optional<std::string> queueField(std::string_view name)
{
    for (const dbf::FieldDef& field : loadQueueLayout())
        if (files::equalIgnoringAsciiCase(field.name, name))
            return field.name;
    return std::nullopt;
}

// Returns the error text, or nothing when the line is good. The words must not be empty, as w[0]
// is read at once. On an error the step may be half filled, and the caller drops it.
std::optional<std::string> parseLine(const std::vector<std::string>& w, ScriptStep& step, const ScriptVerbs& verbs)
{
    const std::string& verb = w[0];
    const auto unitOf = [&w]() { return w.size() > 1 ? numberIn(w[1], 1, 2) : std::nullopt; };
    if (verb == "queue") {
        step.kind = ScriptStep::Kind::Queue;
        const auto unit = unitOf();
        if (!unit)
            return "호기는 1 또는 2입니다.";
        const auto row = w.size() > 2 ? numberIn(w[2], 1, 5) : std::nullopt;
        if (!row)
            return "줄은 1에서 5까지입니다.";
        if (w.size() < 4)
            return "항목=값 이 하나는 있어야 합니다.";
        step.unit = *unit;
        step.row = *row;
        for (std::size_t i = 3; i < w.size(); ++i) {
            // The first '=' splits the word, so a value may hold further ones, and "CODE=" gives
            // an empty value. For "CODE=12" equals is 4: the name is the first four characters,
            // the value "12". An '=' at 0 means there is no name.
            const auto equals = w[i].find('=');
            if (equals == std::string::npos || equals == 0)
                return "항목=값 의 꼴이 아닙니다: " + w[i];
            const auto field = queueField(std::string_view(w[i]).substr(0, equals));
            if (!field)
                return "입력 자료에 없는 항목입니다: " + w[i].substr(0, equals);
            step.fields.emplace_back(*field, w[i].substr(equals + 1));
        }
        return std::nullopt;
    }
    if (verb == "link") {
        step.kind = ScriptStep::Kind::Link;
        const auto unit = unitOf();
        if (!unit)
            return "호기는 1 또는 2입니다.";
        if (w.size() != 3 || (w[2] != "on" && w[2] != "off"))
            return "link 호기 on|off 입니다.";
        step.unit = *unit;
        step.on = w[2] == "on";
        return std::nullopt;
    }
    if (verb == "event") {
        step.kind = ScriptStep::Kind::Event;
        const auto unit = unitOf();
        if (!unit)
            return "호기는 1 또는 2입니다.";
        if (w.size() != 3 || (w[2] != "print" && w[2] != "next"))
            return "event 호기 print|next 입니다.";
        step.unit = *unit;
        step.print = w[2] == "print";
        return std::nullopt;
    }
    if (verb == "check") {
        step.kind = ScriptStep::Kind::Check;
        if (w.size() != 1)
            return "check 뒤에는 아무것도 없어야 합니다.";
        return std::nullopt;
    }
    if (verb == "print-switch") {
        step.kind = ScriptStep::Kind::PrintSwitch;
        const auto value = w.size() == 2 ? numberIn(w[1], 0, 1) : std::nullopt;
        if (!value)
            return "print-switch 0|1 입니다.";
        step.value = *value;
        return std::nullopt;
    }
    // Reached only when no built-in word matched, so an added verb cannot replace one of those.
    for (const ScriptVerb& added : verbs)
        if (added.verb == verb) {
            step.kind = ScriptStep::Kind::Verb;
            // The step keeps a pointer into the caller's verbs, which must stay alive and in place
            // until the steps have run.
            step.verb = &added;
            step.words = w;
            // The check is optional; without one, any words are accepted here and left to the
            // verb's run.
            return added.check ? added.check(w) : std::nullopt;
        }
    return "알 수 없는 단계입니다: " + verb;
}

// False when the step was refused (the reason is in the status line).
bool runStep(ShippingOfficeConsole& console, const ScriptStep& step)
{
    switch (step.kind) {
    // The only built-in step that can be refused; the others return true.
    case ScriptStep::Kind::Queue: return console.setQueueFields(step.unit, step.row, step.fields);
    case ScriptStep::Kind::Link: console.setLink(step.unit, step.on); return true;
    case ScriptStep::Kind::Event:
        if (step.print)
            console.raisePrintRequest(step.unit);
        else
            console.raiseNextTruck(step.unit);
        return true;
    case ScriptStep::Kind::Check: console.runPendingHandlers(); return true;
    case ScriptStep::Kind::PrintSwitch: console.setPrintSwitch(step.value); return true;
    case ScriptStep::Kind::Verb: break; // runShippingScript runs it
    }
    return true;
}

// A verb's step with every question answered Yes, the answers put back however it ends.
bool runVerb(const ScriptRun& run, const ScriptStep& step, std::ostream& out)
{
    // The destructor takes the Yes answers back even when the verb throws. The callback may be
    // unset, and then nothing is switched.
    struct AnsweringYes {
        const ScriptRun& run;
        explicit AnsweringYes(const ScriptRun& r) : run(r)
        {
            if (run.answeringYes)
                run.answeringYes(true);
        }
        ~AnsweringYes()
        {
            if (run.answeringYes)
                run.answeringYes(false);
        }
    } yes(run);
    return step.verb->run(run.session, run.screens, step.words, out);
}

} // namespace

ParsedScript parseShippingScript(std::string_view utf8, const ScriptVerbs& verbs)
{
    constexpr std::string_view utf8Bom = "\xEF\xBB\xBF"; // as station.ini, a BOM at the start is skipped
    if (utf8.starts_with(utf8Bom))
        utf8.remove_prefix(utf8Bom.size());
    ParsedScript parsed;
    int number = 0;
    std::size_t start = 0;
    // With <=, a text ending in a line break gives one last empty line, which is skipped below.
    // The loop still ends, because a line without a break sets start to size + 1.
    while (start <= utf8.size()) {
        auto end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = wordsOf(line);
        if (!words) {
            // Errors are collected and parsing goes on, so one pass reports every bad line.
            parsed.errors.push_back({number, "따옴표가 닫히지 않았습니다."});
            continue;
        }
        if (words->empty() || (*words)[0].starts_with('#'))
            continue;
        ScriptStep step;
        step.line = number;
        step.text = std::string(line);
        if (auto error = parseLine(*words, step, verbs))
            parsed.errors.push_back({number, std::move(*error)});
        else
            parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

// One built-in step is enough for true; an empty script gives false.
bool needsShippingConsole(const std::vector<ScriptStep>& steps)
{
    for (const ScriptStep& step : steps)
        if (step.kind != ScriptStep::Kind::Verb || step.verb->onShippingConsole)
            return true;
    return false;
}

bool runShippingScript(ShippingOfficeConsole& console, const std::vector<ScriptStep>& steps, std::ostream& out,
                       const ScriptRun* verbs)
{
    for (const ScriptStep& step : steps) {
        // Stays true when the step throws: if the failure handler then chooses to go on, the step
        // doesn't count as refused and the next one runs.
        bool taken = true;
        const bool isVerb = step.kind == ScriptStep::Kind::Verb;
        if (!console.runScriptStep(step.line, step.text, [&] {
                if (!isVerb)
                    taken = runStep(console, step);
                else if (!verbs)
                    throw std::runtime_error("이 실행에서는 쓸 수 없는 단계입니다: " + step.words[0]);
                else
                    taken = runVerb(*verbs, step, out);
            }))
            return false;
        // Written before the refusal is acted on, so the output also shows the reason for a
        // refused value. Other verbs write to out themselves.
        if (!isVerb || step.verb->onShippingConsole)
            out << step.line << ": " << console.statusText() << '\n';
        out.flush();
        if (!taken)
            return false; // a refused value ends the run: no later step works without it
    }
    return true;
}

// There is no failure handler to ask here, so an exception ends the run, with its line number and
// message in err.
bool runStationScript(const ScriptRun& verbs, const std::vector<ScriptStep>& steps, std::ostream& out,
                      std::ostream& err)
{
    for (const ScriptStep& step : steps) {
        try {
            // Steps are checked one at a time, so those before an unsuitable one have already run.
            if (step.kind != ScriptStep::Kind::Verb || step.verb->onShippingConsole)
                throw std::runtime_error("출하실 설치에서만 쓸 수 있는 단계입니다.");
            const bool taken = runVerb(verbs, step, out);
            out.flush();
            if (!taken)
                return false;
        } catch (const std::exception& e) {
            // What the verb wrote before it failed goes out ahead of the error message.
            out.flush();
            err << step.line << ": " << e.what() << '\n';
            return false;
        }
    }
    return true;
}

} // namespace core
