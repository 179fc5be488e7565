/*
 * Translates between the stored slip codes and their meaning: status number to text, kind digit to
 * plant unit and mortar flag, buffer and form to a layout name. The functions keep no state, and
 * the two writers change only the record in memory, so the caller has to store it. Unknown values
 * read from a record give an empty or neutral result, whereas a bad unit, buffer or form argument
 * throws.
 */
#include "core/records/slip_status.h"

#include "platform/text/cp949.h"

#include <stdexcept>

namespace core {

std::optional<SlipStatus> slipStatusOf(int chek)
{
    // The range is checked before the cast, so a caller never gets an enum value without a name.
    if (chek < 0 || chek > 6)
        return std::nullopt;
    return static_cast<SlipStatus>(chek);
}

std::string slipStatusText(SlipStatus status)
{
    switch (status) {
    case SlipStatus::Normal: return {};
    case SlipStatus::Deleted: return text::utf8ToCp949("삭제");
    case SlipStatus::Reissued: return text::utf8ToCp949("재발");
    case SlipStatus::Corrected: return text::utf8ToCp949("수정");
    case SlipStatus::UnitSwapped: return text::utf8ToCp949("호기");
    case SlipStatus::ReturnLoad: return text::utf8ToCp949("회차");
    case SlipStatus::TripMark: return text::utf8ToCp949("탕수");
    }
    // Reached only by a value cast from outside the enumeration.
    return {};
}

std::string restoredStatusText(SlipCopy copy)
{
    return copy == SlipCopy::WorkCopy ? text::utf8ToCp949("복구") : std::string();
}

void writeSlipStatus(dbf::Record& slip, SlipStatus status)
{
    // The number and its text are written together so that they can't disagree.
    slip.setNumber("CHEK", static_cast<int>(status));
    slip.setText("CHEK_CONT", slipStatusText(status));
}

void writeRestoredStatus(dbf::Record& slip, SlipCopy copy)
{
    slip.setNumber("CHEK", static_cast<int>(SlipStatus::Normal));
    slip.setText("CHEK_CONT", restoredStatusText(copy));
}

bool isValidSlip(int chek)
{
    // Only 1 and 5 are excluded, so a number outside the enumeration counts as valid.
    return chek != static_cast<int>(SlipStatus::Deleted) && chek != static_cast<int>(SlipStatus::ReturnLoad);
}

bool countsAsTrip(int chek)
{
    return chek != static_cast<int>(SlipStatus::Deleted);
}

namespace {

// "1".."4" as 1..4, 0 otherwise; one blank around the digit is allowed.
int kindNumber(std::string_view bno)
{
    while (!bno.empty() && bno.front() == ' ')
        bno.remove_prefix(1);
    while (!bno.empty() && bno.back() == ' ')
        bno.remove_suffix(1);
    // After trimming exactly one character may be left: " 3 " gives 3, while "12", "5" and an
    // empty text give 0.
    if (bno.size() != 1 || bno[0] < '1' || bno[0] > '4')
        return 0;
    return bno[0] - '0';
}

} // namespace

std::optional<int> plantUnitOfKind(std::string_view bno)
{
    const int k = kindNumber(bno);
    if (k == 0)
        return std::nullopt;
    // Odd kinds belong to unit 1 and even ones to unit 2, so "3" gives 1 and "4" gives 2.
    return k % 2 == 1 ? 1 : 2;
}

bool isMortarKind(std::string_view bno)
{
    return kindNumber(bno) >= 3;
}

std::string slipKind(int unit, bool mortar)
{
    if (unit != 1 && unit != 2)
        throw std::invalid_argument("plant unit " + std::to_string(unit));
    // Mortar kinds lie two above the ordinary ones: unit 2 with mortar is 2 + 2, "4".
    return std::string(1, static_cast<char>('0' + unit + (mortar ? 2 : 0)));
}

std::string swappedKind(std::string_view bno)
{
    const int k = kindNumber(bno);
    if (k == 0)
        return std::string(bno);
    return std::string(1, static_cast<char>('0' + (k % 2 == 1 ? k + 1 : k - 1)));
}

std::string slipLayoutName(int buffer, int prt)
{
    // Both parts are held to a single digit, so the name always ends in exactly two: buffer 2 with
    // form 0 ends in "20".
    if (buffer < 1 || buffer > 3)
        throw std::invalid_argument("print buffer " + std::to_string(buffer));
    if (prt < 0 || prt > 9)
        throw std::invalid_argument("slip form " + std::to_string(prt));
    return "print\\SONG" + std::to_string(buffer) + std::to_string(prt);
}

} // namespace core
