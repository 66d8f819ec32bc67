// The start of the main program's module, here in the shell because it knows the windows:
// it closes those of an earlier start and hands the module the registry that keeps them.
#pragma once

#include "platform/platform_services.h"

class ColorPicker;

namespace quillmere {

// Starts the module afresh with these services: a new solunar state with the regional AM
// and PM symbols, every shared value back to its start and none of the program's windows
// (quillmere/windows.h) left. The program calls it once at its start; each test calls it
// before it builds a window.
void startMainModule(const PlatformServices &services, ColorPicker *colorPicker);

} // namespace quillmere
