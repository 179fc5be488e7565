/*
 * Adds the sales procedures to a context menu, maps a chosen action back to its procedure, and
 * opens the result windows.
 */
#include "core/sales/views/sales_menu.h"

#include "platform/ui/qt/table_browse_window.h"

#include <QMenu>

namespace core::sales {

void QtSalesTools::showResult(const dbf::RecordSource& result, const std::string& title,
                              const std::vector<ShownColumn>& columns)
{
    std::vector<ui::Column> shown;
    for (const ShownColumn& c : columns) {
        ui::Column column;
        column.caption = c.caption;
        column.field = c.field;
        column.mask = c.mask;
        shown.push_back(std::move(column));
    }
    ui::browseReadOnly(result, QString::fromStdString(title), std::move(shown), parent_);
}

SalesMenu::SalesMenu(QMenu& menu, const Session& session)
{
    // Tested before the separator is added, so a station without the configuration gets no stray
    // line and entries_ stays empty.
    if (!SalesProcedures::offered(session))
        return;
    menu.addSeparator();
    // The menu owns the actions; the map keeps their addresses only as keys.
    for (const SalesProcedure procedure : kSalesProcedures)
        entries_[menu.addAction(QString::fromUtf8(captionOf(procedure)))] = procedure;
}

std::optional<SalesProcedure> SalesMenu::procedureOf(const QAction* chosen) const
{
    // A null action, as when the menu is dismissed, is not in the map and gives nothing.
    const auto found = entries_.find(chosen);
    if (found == entries_.end())
        return std::nullopt;
    return found->second;
}

} // namespace core::sales
