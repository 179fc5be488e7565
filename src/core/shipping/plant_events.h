// Where the shipping-office console hands a unit's pending plant events to queue handling:
// prt_chk (unit 1) or prt_chk2 (unit 2), with the console as vonta.
#pragma once

namespace core {

class Session;
class ShippingConsole;

void runPlantEventHandler(Session& session, ShippingConsole& console, int unit);

} // namespace core
