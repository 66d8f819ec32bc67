// The start of the companion's module, here in the shell because it knows the windows: it
// closes those of an earlier start and hands the module the registry that keeps them.
#pragma once

#include "platform/platform_services.h"

#include <functional>

namespace quillwatch {

// Starts the module afresh with these services: no windows, a new solunar state with the
// regional AM and PM symbols, nothing read yet. The program calls it once at its start;
// each test calls it before it builds a window.
void startCompanionModule(const PlatformServices &services, std::function<void()> onEnd = {});

} // namespace quillwatch
