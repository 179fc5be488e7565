// Small record tools the slip actions and the correction screen share.
#pragma once

#include "platform/dbf/record.h"
#include "platform/dbf/work_area.h"

#include <cstdint>

namespace slips {

// Every field of `to` that `from` has too, by name: the bytes where both fields are alike,
// the value otherwise.
void copyFieldsByName(const dbf::Record& from, dbf::Record& to);

// Only the fields of the slip layout (core::slipLayout()) that both records have: what a print
// buffer takes from a slip, its own fields (F_CARNO, GNO, SNO) left as they are.
void copySlipLayoutFields(const dbf::Record& from, dbf::Record& to);

// Puts a work area's cursor back where it stood, however the scope is left.
class CursorKept {
public:
    explicit CursorKept(dbf::WorkArea& area) : area_(area), recno_(area.recno()), eof_(area.eof()) {}
    ~CursorKept()
    {
        if (eof_)
            area_.go(area_.recordCount() + 1);
        else
            area_.go(recno_);
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    dbf::WorkArea& area_;
    std::uint32_t recno_;
    bool eof_;
};

} // namespace slips
