/*
 * Puts the mix form's own handlers on two controls that the base window has built. The name search
 * box is taken from the base's handler, and clicks on two further headers reach the controller as
 * clicks on the name column.
 */
#include "core/masters/views/mix_form_view.h"

#include "platform/ui/qt/record_grid.h"

#include <QLineEdit>

#include <string>

namespace core {

MixFormView::MixFormView(std::unique_ptr<MixForm> form, Session& session) : MasterFormView(std::move(form), session)
{
    QLineEdit* text2 = nameSearchBox();
    // The base's handler for this signal goes first, so that leaving the box runs specSearch
    // alone.
    disconnect(text2, &QLineEdit::editingFinished, this, nullptr);
    connect(text2, &QLineEdit::editingFinished, this, [this, text2] {
        const std::string typed = text2->text().toStdString();
        // The cast holds because the constructor takes nothing but a MixForm.
        auto* mix = static_cast<MixForm*>(&this->form());
        mix->handle("Text2.LostFocus", [mix, typed] { mix->specSearch(typed); });
    });
    connect(grid(), &ui::RecordGrid::headerClicked, this, [this](int column) {
        if (column != kMixStrengthColumn && column != kMixSlumpColumn)
            return;
        MasterForm* mix = &this->form();
        mix->handle("Header.Click", [mix] { mix->headerClicked(mix->spec().nameColumn); });
    });
}

void MixFormView::changed(MasterChange change)
{
    MasterFormView::changed(change);
    // The size, strength and slump headers sort by the spec string: all three are marked.
    if (change == MasterChange::SortMark && form().sortColumn() == form().spec().nameColumn)
        model()->markSortColumns({form().spec().nameColumn, kMixStrengthColumn, kMixSlumpColumn},
                                 ui::SortMark::HeaderOnly);
}

} // namespace core
