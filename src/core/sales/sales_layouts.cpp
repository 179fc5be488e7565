/*
 * Builds the field lists of the sales program's tables from one shared block of code and name
 * fields, so those fields have the same widths in the sales, collection and allocation layouts.
 */
#include "core/sales/sales_layouts.h"

namespace core::sales {

namespace {

// Character widths count bytes. A Korean character takes two in code page 949, so a 30-byte name
// holds 15 of them.
std::vector<dbf::FieldDef> codesAndNames()
{
    return {dbf::C("D11_CODE", 8), dbf::C("D11_CNAME", 30), dbf::C("D16_CODE", 8), dbf::C("D16_CNAME", 30),
            dbf::C("D14_CODE", 6), dbf::C("D14_NAME", 20), dbf::C("D15_CODE", 4), dbf::C("D15_NAME", 20)};
}

// Both lists arrive by value, so appending to the first leaves the caller's own list alone. Nested
// calls keep the written order: salesLayout gives the date, eight code and name fields, then three
// numbers.
std::vector<dbf::FieldDef> with(std::vector<dbf::FieldDef> first, std::vector<dbf::FieldDef> then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace

std::vector<dbf::FieldDef> salesLayout()
{
    return with({dbf::D("D31_DATE")},
                with(codesAndNames(), {dbf::N("D31_QTY", 10, 2), dbf::N("D31_AMT", 12), dbf::N("D31_VAT", 12)}));
}

std::vector<dbf::FieldDef> collectionLayout()
{
    return with({dbf::D("D32_DATE")},
                with(codesAndNames(), {dbf::N("D32_AMT", 12), dbf::N("D32_VAT", 12), dbf::N("D31_DC", 12)}));
}

std::vector<dbf::FieldDef> carriedOverLayout()
{
    return {dbf::C("D11_CODE", 8), dbf::C("D16_CODE", 8), dbf::N("D_AMT000", 14)};
}

std::vector<dbf::FieldDef> allocationLayout()
{
    return with(codesAndNames(), {dbf::N("D18_QTY", 10, 2), dbf::D("D18_FSTDAY"), dbf::D("D18_NAPDAY")});
}

std::vector<dbf::FieldDef> driveTableLayout()
{
    // DRIVE holds the letter alone; the copy adds the colon when it reads the row.
    return {dbf::C("종류", 10), dbf::C("DRIVE", 1), dbf::C("이름", 20), dbf::C("DRIVE1", 20)};
}

} // namespace core::sales
