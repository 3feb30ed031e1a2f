/*
 * Hands out two build-time macros as functions, so callers need no macros.
 */
#include "app/version.h"

namespace orvanta::app {

const char* ProgramVersion() { return ORVANTA_VERSION; }
const char* ReleaseDate() { return ORVANTA_RELEASE_DATE; }

}  // namespace orvanta::app
