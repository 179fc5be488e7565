#include "plant/old_panel_text/old_panel_text.h"

namespace plant {

bool copyOldPanelText(core::Session&, const std::string&, PrintoutWindows&) { return false; }

} // namespace plant
