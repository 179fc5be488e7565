#include "plant/batch_sheet/batch_sheet_text.h"

namespace plant {

BatchSheetText::BatchSheetText(int linesPerPage, int startPage) : linesPerPage_(linesPerPage), page_(startPage) {}

void BatchSheetText::addLoad(const SheetLoad&) {}

void BatchSheetText::addRefusedLoad(const std::string&) {}

void BatchSheetText::addDailyReport(const text::Date&, const SheetDayTotals&) {}

} // namespace plant
