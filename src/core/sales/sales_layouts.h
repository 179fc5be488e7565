// The layouts of the sales program's tables as this station reads them: the fields it uses,
// with widths of our choosing. The sample installation and the tests make tables with them;
// a plant's own files keep the widths that program gave them.
#pragma once

#include "platform/dbf/field.h"

#include <vector>

namespace core::sales {

std::vector<dbf::FieldDef> salesLayout();        // NUGE
std::vector<dbf::FieldDef> collectionLayout();   // K32_NUGE
std::vector<dbf::FieldDef> carriedOverLayout();  // BELN<yyyy>
std::vector<dbf::FieldDef> allocationLayout();   // K18A
std::vector<dbf::FieldDef> driveTableLayout();   // TDBF\DRIVE: 종류, DRIVE, 이름, DRIVE1

} // namespace core::sales
