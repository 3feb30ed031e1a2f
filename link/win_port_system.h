// The Windows port's settings and its reading of system errors, apart from the handle, so that
// tests check them field by field without a port. Windows only; private to the core.
#pragma once

#include <windows.h>

#include <string>

namespace orvanta::link {

// The line as the link needs it, applied to the DCB the driver reported: the speed exactly as
// given (57700 among them), 8 data bits, no parity, two stop bits, binary mode, DTR on, RTS off, no
// flow control of either kind, no character replacement, and no stop of the line on an error.
void SetLineSettings(DCB& dcb, int speed);

// One-byte reads that wait at most kByteTimeoutMs for their byte, and writes given up when the
// bytes of a full output buffer at the speed, and two seconds more, have not gone out.
COMMTIMEOUTS PortTimeouts(int speed);

// The errno that the link's messages understand for a system error of opening a port: EBUSY for
// a port another program holds (the system says "access denied" for a port opened elsewhere),
// ENOENT for a port that does not exist, EACCES for one the user may not open, EIO otherwise.
int ErrnoOfPortError(DWORD error);

}  // namespace orvanta::link
