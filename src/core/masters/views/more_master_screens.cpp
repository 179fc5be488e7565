/*
 * Pairs four forms with their windows: mix and truck have a window class each, aggregate and
 * cement share MaterialFormView. The window's constructor takes a pointer to its form type, so the
 * controller named beside it must convert to that type.
 */
#include "core/masters/views/more_master_screens.h"

#include "core/masters/mix_form.h"
#include "core/masters/views/material_form_view.h"
#include "core/masters/views/mix_form_view.h"
#include "core/masters/views/truck_form_view.h"

namespace core {

ScreenDeclaration mixFormScreen()
{
    return ui::declareScreen<MixForm, MixFormView, Session>(kMixFormName);
}

ScreenDeclaration truckFormScreen()
{
    return ui::declareScreen<TruckForm, TruckFormView, Session>(kTruckFormName);
}

ScreenDeclaration aggregateFormScreen()
{
    return ui::declareScreen<AggregateForm, MaterialFormView, Session>(kAggregateFormName);
}

ScreenDeclaration cementFormScreen()
{
    return ui::declareScreen<CementForm, MaterialFormView, Session>(kCementFormName);
}

} // namespace core
