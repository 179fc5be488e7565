// The declarations of the master-data forms: each a MasterFormView over its controller. A form
// opens no screen itself, so it has no reference name.
#pragma once

#include "core/screens/views/core_screens.h"

namespace core {

ScreenDeclaration siteFormScreen();       // "hyun"
ScreenDeclaration customerFormScreen();   // "ger"

} // namespace core
