#include "slips/screens/views/slip_screens.h"

// The slip entry form
#include "slips/entry_form/views/slip_entry_screen.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    (void)catalogue;
    // The slip entry form
    catalogue.declare(slipEntryScreen());
}

} // namespace slips
