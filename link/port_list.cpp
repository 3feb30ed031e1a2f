// The port line both programs show, whichever system listed the port.
#include "orvanta/link.h"

namespace orvanta::link {

std::string FormatPortLine(const PortDescription& port) {
    std::string line = port.name;
    if (!port.description.empty()) line += "  " + port.description;
    if (!port.stableName.empty()) line += "  " + port.stableName;
    return line;
}

}  // namespace orvanta::link
