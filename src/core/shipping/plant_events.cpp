#include "core/shipping/plant_events.h"

namespace core {

// Queue handling is not built yet: the requests stay raised.
void runPlantEventHandler(Session&, ShippingConsole&, int)
{
}

} // namespace core
