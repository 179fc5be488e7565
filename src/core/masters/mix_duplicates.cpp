/*
 * Counts the live rows that carry one mix code and, while there are at least two, asks whether to
 * delete the first. Every round counts the table again, so the number and the row named in the
 * question stay current after a deletion.
 */
#include "core/masters/mix_duplicates.h"

#include "platform/dbf/work_areas.h"
#include "platform/text/bytes.h"
#include "platform/text/cp949.h"

#include <cstdio>

namespace core {

SameCodeRows sameCodeRows(dbf::WorkArea& mixes, std::string_view code)
{
    // 0 can mark "no current row" because record numbers start at 1.
    const std::uint32_t was = mixes.eof() ? 0 : mixes.recno();
    const std::string wanted = text::rtrim(code);
    SameCodeRows rows;
    mixes.scan([&](const dbf::Record& r) {
        if (r.deleted() || text::rtrim(r.text("BCODE")) != wanted)
            return;
        // Only the first match sees a count of 0, so later matches leave `first` alone.
        if (rows.count++ == 0)
            rows.first = mixes.recno();
    });
    if (was != 0)
        mixes.go(was);
    return rows;
}

std::string duplicateCodeQuestion(std::string_view code, int count, const dbf::Record& first)
{
    char counted[16];
    std::snprintf(counted, sizeof counted, "%2d", count);
    return text::cp949ToUtf8(code) + "(" + counted + "개) 중복된 코드번호임!!!\r\r" + "삭제 해야합니다.\r" +
           "코드:" + text::cp949ToUtf8(first.text("BCODE")) + "\r" + "규격:" + text::cp949ToUtf8(first.text("TYPE")) +
           "\r" + "혼화제:" + text::cp949ToUtf8(first.text("HONHWA")) + "\r" + "삭제 하시겠습니까?";
}

void checkDuplicateMixCode(dbf::WorkAreas& areas, dbf::WorkArea& mixes, ui::Dialogs& dialogs, std::string_view code)
{
    // Three rows with one code take two Yes answers: the count goes 3, 2, 1 and the loop ends.
    for (SameCodeRows rows = sameCodeRows(mixes, code); rows.count >= 2; rows = sameCodeRows(mixes, code)) {
        const std::uint32_t was = mixes.eof() ? 0 : mixes.recno();
        mixes.go(rows.first);
        const std::string question = duplicateCodeQuestion(code, rows.count, mixes.current());
        // No keeps the rows and asks again: the cell is not left while two share the code.
        if (dialogs.confirm(question, "중복코드 삭제"))
            mixes.deleteCurrent();
        if (was != 0 && was != rows.first)
            mixes.go(was);
    }
    areas.setHideDeleted(true);
}

} // namespace core
