#pragma once

// The toolkit's doors the adapters go through: the backend's side of a window or control, the
// windows still open, and the guard a case that ended the program leaves raised.
#include "AccessoDriver.h"
#include "Gestore.h"
