/*
 * Copies fields between two records whose structures may differ, matching them by name. Both
 * public functions find the field's index in each record and leave the copying itself to
 * copyField.
 */
#include "slips/actions/slip_records.h"

#include "core/records/day_file_layouts.h"

#include <string>
#include <vector>

namespace slips {
namespace {

void copyField(const dbf::Record& from, int source, dbf::Record& to, int target)
{
    const dbf::FieldDef& a = from.structure().field(source);
    const dbf::FieldDef& b = to.structure().field(target);
    // Raw bytes fit only a field of the same shape: a number six wide going into one eight wide
    // takes the value path instead.
    if (a.type == b.type && a.width == b.width && a.decimals == b.decimals)
        to.setFieldBytes(target, from.fieldBytes(source));
    else
        to.setValue(target, from.value(source));
}

} // namespace

void copyFieldsByName(const dbf::Record& from, dbf::Record& to)
{
    for (int target = 0; target < to.structure().fieldCount(); ++target) {
        const int source = from.structure().indexOf(to.structure().field(target).name);
        // A negative index means the source lacks the field; the target then keeps what it held.
        if (source >= 0)
            copyField(from, source, to, target);
    }
}

void copySlipLayoutFields(const dbf::Record& from, dbf::Record& to)
{
    // Built on the first call and kept for later ones.
    static const std::vector<dbf::FieldDef> layout = core::slipLayout();
    for (const dbf::FieldDef& field : layout) {
        const int source = from.structure().indexOf(field.name);
        const int target = to.structure().indexOf(field.name);
        if (source >= 0 && target >= 0)
            copyField(from, source, to, target);
    }
}

} // namespace slips
