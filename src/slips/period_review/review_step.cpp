/*
 * Runs one period review from script words, without building a window. The verb's check settles
 * the number of words and the shape of both dates; its run relies on that, tests the range with
 * checkRange, has a StatusPeriodReview load it and writes the totals on one line. A refused range
 * or a failed load returns false before that line is written.
 */
#include "slips/period_review/review_step.h"

#include "platform/text/bytes.h"
#include "slips/period_review/period_review.h"

#include <cctype>
#include <ostream>
#include <variant>

namespace slips {
namespace {

constexpr const char* kUsage = "review 시작일자 끝일자 (yyyy.mm.dd)";

// Indexes word[from] to word[from + count - 1] without a length test, so the caller must check the
// length first.
bool digits(const std::string& word, std::size_t from, std::size_t count)
{
    // isdigit is undefined for negative values, which the bytes of Korean text are where char is
    // signed; hence the cast.
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

} // namespace

std::optional<DateBoxes> dateWordBoxes(const std::string& word)
{
    // The length test must stay first: it ends the || chain before a short word is indexed.
    // "2026.1.5" stops here with its 8 characters.
    if (word.size() != 10 || word[4] != '.' || word[7] != '.' || !digits(word, 0, 4) || !digits(word, 5, 2)
        || !digits(word, 8, 2))
        return std::nullopt;
    return DateBoxes{word.substr(0, 4), word.substr(5, 2), word.substr(8, 2)};
}

core::ScriptVerb reviewVerb()
{
    core::ScriptVerb verb;
    verb.verb = "review";
    verb.onShippingConsole = false;
    verb.check = [](const std::vector<std::string>& words) -> std::optional<std::string> {
        // words[0] is the verb itself, so two dates make three words.
        if (words.size() != 3)
            return std::string("단계의 형식: ") + kUsage;
        for (std::size_t i = 1; i < 3; ++i)
            if (!dateWordBoxes(words[i]))
                return "일자는 yyyy.mm.dd 형식입니다: " + words[i];
        return std::nullopt;
    };
    verb.run = [](core::Session& session, ui::ScreenHost& screens, const std::vector<std::string>& words,
                  std::ostream& out) {
        // Dereferenced without a test because check has already accepted both words.
        const DateBoxes from = *dateWordBoxes(words[1]), to = *dateWordBoxes(words[2]);
        // The review's own refusal, written where the run's lines go.
        const auto checked = checkRange(from, to);
        if (const auto* refused = std::get_if<std::string>(&checked)) {
            out << words[1] << ' ' << words[2] << ": " << *refused << '\n';
            return false;
        }
        StatusPeriodReview review(session, screens);
        if (!review.loadBoxes({from.year, from.month, from.day, to.year, to.month, to.day}))
            return false;
        const PeriodTotals& totals = review.totals();
        out << "review " << words[1] << ' ' << words[2] << " planned " << text::trim(totals.plannedText())
            << " shipped " << text::trim(totals.shippedText()) << " remaining " << text::trim(totals.remainingText())
            << " rate " << text::trim(totals.rateText()) << '\n';
        return true;
    };
    return verb;
}

} // namespace slips
