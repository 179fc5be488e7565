/*
 * Declares the site and customer screens by naming controller, window and session type to
 * ui::declareScreen; both use the plain MasterFormView.
 */
#include "core/masters/views/master_screens.h"

#include "core/masters/customer_form.h"
#include "core/masters/site_form.h"
#include "core/masters/views/master_form_view.h"

namespace core {

ScreenDeclaration siteFormScreen()
{
    return ui::declareScreen<SiteForm, MasterFormView, Session>(kSiteFormName);
}

ScreenDeclaration customerFormScreen()
{
    return ui::declareScreen<CustomerForm, MasterFormView, Session>(kCustomerFormName);
}

} // namespace core
