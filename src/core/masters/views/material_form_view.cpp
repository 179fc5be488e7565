/*
 * Extends the base window by one connection: a double-click in the code column reaches the form's
 * codeCellDoubleClicked, other columns are ignored.
 */
#include "core/masters/views/material_form_view.h"

#include "platform/ui/qt/record_grid.h"

namespace core {

MaterialFormView::MaterialFormView(std::unique_ptr<MaterialForm> form, Session& session)
    : MasterFormView(std::move(form), session)
{
    connect(grid(), &ui::RecordGrid::cellDoubleClicked, this, [this](int row, int column) {
        (void)row;
        if (column != this->form().spec().codeColumn)
            return;
        // The cast holds because the constructor takes nothing but a MaterialForm.
        auto* material = static_cast<MaterialForm*>(&this->form());
        material->handle("Column1.DblClick", [material] { material->codeCellDoubleClicked(); });
    });
}

} // namespace core
