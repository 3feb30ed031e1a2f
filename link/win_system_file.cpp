#include <windows.h>

#include "link/system_file.h"
#include "text/win_utf16.h"

namespace orvanta::link {

// "N": the handle is not inherited by programs this one starts.
std::FILE* OpenFileForWriting(const std::string& path) { return _wfopen(text::WideFromUtf8(path).c_str(), L"wbN"); }

}  // namespace orvanta::link
