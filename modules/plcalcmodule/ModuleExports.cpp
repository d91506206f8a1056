// STUB-UNTIL-MERGED
// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
