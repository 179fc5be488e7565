// The mix form's duplicate-code check, run when the code cell is left: while two or more live
// rows share the code, it offers to delete the first of them in the current order.
#pragma once

#include "platform/dbf/work_areas.h"
#include "platform/ui/dialogs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct SameCodeRows {
    int count = 0;              // rows not marked deleted whose code equals the code
    std::uint32_t first = 0;    // the first of them in the current order (0: none)
};

// Codes compare as stored bytes with trailing blanks ignored, so two blank codes are equal.
// The cursor is left where it was.
SameCodeRows sameCodeRows(dbf::WorkArea& mixes, std::string_view code);

// The question about `count` rows of `code`, naming the first row's code, TYPE and HONHWA.
std::string duplicateCodeQuestion(std::string_view code, int count, const dbf::Record& first);

// Asks under "중복코드 삭제" until fewer than two rows share the code; each Yes marks the first
// one deleted, No asks the same again. Then the rows marked deleted are hidden (program-wide).
void checkDuplicateMixCode(dbf::WorkAreas& areas, dbf::WorkArea& mixes, ui::Dialogs& dialogs, std::string_view code);

} // namespace core
