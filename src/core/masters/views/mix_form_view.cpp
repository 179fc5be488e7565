#include "core/masters/views/mix_form_view.h"

#include "platform/ui/qt/record_grid.h"

namespace core {

MixFormView::MixFormView(std::unique_ptr<MixForm> form, Session& session) : MasterFormView(std::move(form), session)
{
    connect(grid(), &ui::RecordGrid::headerClicked, this, [this](int column) {
        if (column != kMixStrengthColumn && column != kMixSlumpColumn)
            return;
        MasterForm* mix = &this->form();
        mix->handle("Header.Click", [mix] { mix->headerClicked(mix->spec().nameColumn); });
    });
}

} // namespace core
