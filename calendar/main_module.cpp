/*
 * Holds the program's one shared module, built at first use.
 */
#include "calendar/main_module.h"

namespace quillmere {

MainModule &mainModule() {
  static MainModule module;
  return module;
}

} // namespace quillmere
