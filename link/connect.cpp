#include "link/link_codes.h"
#include "orvanta/link.h"

namespace orvanta::link {

ConnectResult ConnectRegister(RegisterLink& link, const std::string& port, int speed, int registerNumber,
                              const std::function<void()>& portOpened) {
    ConnectResult result{Status::Connected, port, speed, registerNumber};
    switch (link.OpenLink(port, speed)) {
        case kBadSpeed: result.status = Status::PortBadSpeed; return result;
        case kSettingsRefused: result.status = Status::PortSettingsRefused; return result;
        case kOpenFailed: result.status = Status::PortNotOpened; return result;
        default: break;
    }
    if (portOpened) portOpened();
    if (link.CheckPresence(registerNumber) < 0) {
        // The port is given back at once: a connect that found nobody holds nothing open.
        link.CloseLink();
        result.status = Status::RegisterNotFound;
    }
    return result;
}

}  // namespace orvanta::link
