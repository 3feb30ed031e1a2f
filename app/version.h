// The program's version and release date, as the build gives them.
#pragma once

namespace orvanta::app {

const char* ProgramVersion();
const char* ReleaseDate();

}  // namespace orvanta::app
