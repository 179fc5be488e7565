#include "slips/screens/views/slip_screens.h"

#include "slips/correction/views/slip_correction_screen.h"

namespace slips {

void declareScreens(core::ScreenCatalogue& catalogue)
{
    (void)catalogue;
    catalogue.declare(slipCorrectionScreen()); // sujung, the slip correction screen
}

} // namespace slips
