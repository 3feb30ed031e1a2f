// What the tests and fuzz targets see of a RegisterLink besides its public operations: the
// attention and identify steps alone, the text of the last status or write answer, and the open
// flag. Private to the core.
#pragma once

#include <string>

#include "orvanta/link.h"

namespace orvanta::link {

struct RegisterLinkAccess {
    static int Attention(RegisterLink& link) { return link.Attention(); }
    static int Identify(RegisterLink& link) { return link.Identify(); }
    static const std::string& ReceiveBuffer(const RegisterLink& link) { return link.receive_; }
    // 1 while the port is open and configured, -1 otherwise.
    static int OpenFlag(const RegisterLink& link) { return link.openFlag_; }
};

}  // namespace orvanta::link
