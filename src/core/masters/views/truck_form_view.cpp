/*
 * Adapts the base window to the truck form by replacing the search signal and adding to the sort
 * mark.
 */
#include "core/masters/views/truck_form_view.h"

#include "platform/ui/qt/record_grid.h"

#include <QLineEdit>

#include <string>

namespace core {

TruckFormView::TruckFormView(std::unique_ptr<TruckForm> form, Session& session)
    : MasterFormView(std::move(form), session)
{
    QLineEdit* text1 = codeSearchBox();
    // Drops the base's codeSearch on leaving the box; placed after the connect, it would drop the
    // new search as well.
    disconnect(text1, &QLineEdit::editingFinished, this, nullptr);
    connect(text1, &QLineEdit::editingFinished, this, [this, text1] {
        const std::string typed = text1->text().toStdString();
        truck().handle("Text1.LostFocus", [this, typed] { truck().truckNumberSearch(typed); });
    });
}

TruckForm& TruckFormView::truck()
{
    return static_cast<TruckForm&>(form());
}

void TruckFormView::changed(MasterChange change)
{
    // The base marks the header only, so the stronger mark has to come second.
    MasterFormView::changed(change);
    if (change == MasterChange::SortMark)
        model()->markSortColumn(form().sortColumn(), ui::SortMark::ColumnAndHeader);
}

} // namespace core
