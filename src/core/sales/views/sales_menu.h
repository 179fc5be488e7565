// The sales procedures in the status console's context menu, and their result windows.
#pragma once

#include "core/sales/sales_procedures.h"

#include <map>

class QAction;
class QMenu;
class QWidget;

namespace core::sales {

// The read-only result windows, over `parent`.
class QtSalesTools final : public SalesTools {
public:
    explicit QtSalesTools(QWidget* parent) : parent_(parent) {}
    void showResult(const dbf::RecordSource& result, const std::string& title,
                    const std::vector<ShownColumn>& columns) override;

private:
    QWidget* parent_;
};

// The entries added to a menu: none on a station without the sales program.
class SalesMenu {
public:
    SalesMenu(QMenu& menu, const Session& session);
    // The procedure of a chosen entry, or nothing.
    std::optional<SalesProcedure> procedureOf(const QAction* chosen) const;

private:
    std::map<const QAction*, SalesProcedure> entries_;
};

} // namespace core::sales
