// What the link asks of the operating system besides the port: scheduling priority, keeping its
// memory resident, and a sleep. All of it is best effort; nothing here can make an exchange fail.
#pragma once

namespace orvanta::link {

class LinkPlatform {
public:
    virtual ~LinkPlatform() = default;
    // Saves the current scheduling of the process and thread and raises it as far as allowed.
    virtual void RaisePriority() = 0;
    // Puts back what the matching RaisePriority() saved.
    virtual void RestorePriority() = 0;
    // Asks that the process memory stays resident while the port is open, and ends that request.
    virtual void LockResident() = 0;
    virtual void UnlockResident() = 0;
    virtual void SleepMs(int milliseconds) = 0;
};

// The Linux implementation: real-time scheduling or the lowest nice value when permitted,
// mlockall, nanosleep.
LinkPlatform& SystemPlatform();

}  // namespace orvanta::link
