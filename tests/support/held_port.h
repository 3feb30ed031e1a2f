// A pseudo-terminal whose device side another descriptor of this program holds open and locked:
// to the link it looks like a port held by another program, and /proc names this program.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace orvanta::testing {

class HeldPort {
public:
    HeldPort() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        path_ = ptsname(master_);
        holder_ = open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (holder_ >= 0 && flock(holder_, LOCK_EX | LOCK_NB) != 0) {
            close(holder_);
            holder_ = -1;
        }
    }
    ~HeldPort() {
        if (holder_ >= 0) close(holder_);
        if (master_ >= 0) close(master_);
    }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    // Whether the terminal was made and its device side is held.
    bool Ok() const { return holder_ >= 0; }
    // The device side's path, such as /dev/pts/3.
    const std::string& Path() const { return path_; }

private:
    int master_ = -1;
    int holder_ = -1;
    std::string path_;
};

}  // namespace orvanta::testing
