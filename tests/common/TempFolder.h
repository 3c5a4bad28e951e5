#include "../support/TempFolder.h"  // moved to tests/support
