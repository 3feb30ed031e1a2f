#include <cstdio>
#include <string>

#include "orvanta/transfer.h"

namespace orvanta::transfer {

std::string FormatRecordCursor(int recordCursor) {
    // A precision of five gives at least five digits, zero-filled, with the sign in front of them.
    char text[16];
    std::snprintf(text, sizeof text, "%.5d", recordCursor);
    return text;
}

}  // namespace orvanta::transfer
