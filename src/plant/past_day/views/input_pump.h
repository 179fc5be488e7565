// Letting a long routine's window repaint while it runs: the pump processes waiting events,
// swallowing the keyboard and mouse input meanwhile, except Esc, which it reports.
#pragma once

#include <functional>

namespace plant {

std::function<void()> inputPump(std::function<void()> onEsc);

} // namespace plant
