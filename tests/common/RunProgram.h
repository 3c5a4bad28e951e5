#include "../support/RunProgram.h"  // moved to tests/support
