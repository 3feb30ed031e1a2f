// Compiled by the layout check for each program's library, with that library's include path: a
// program sees the public headers, and a header private to the core must not be found.
#include "orvanta/files.h"
#include "files/file_system.h"
