// The link calls a transfer makes, behind a small interface so that the window, the command line
// and the tests can each supply their own: one record read or written, the link closed and opened
// again after the prompt's "Пропустить" or "Повторить", the release sent by "Стоп", and the pause
// a clear takes between two attempts at a record.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "link/link.h"
#include "link/platform.h"
#include "transfer/flags.h"

namespace orvanta::transfer {

class RecordLink {
public:
    virtual ~RecordLink() = default;
    // The link's own calls with mode 0; a result of 0 or more is success, anything negative one
    // failed attempt, whatever its code.
    virtual int ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) = 0;
    virtual int WriteRecord(int registerNumber, int table, int record, std::string_view recordText,
                            int translate) = 0;
    // Closes the link and opens it again with the port and speed the connection controls show at
    // this moment. Neither result is examined: when the port cannot be opened again, the next
    // attempts fail and the prompt comes back after ten of them.
    virtual void ReopenLink() = 0;
    virtual int StopLink() = 0;
    virtual void Pause(int milliseconds) = 0;
};

// Where ReopenLink opens the link again: the port name and the speed as the connection controls
// show them (an empty name when the port box is empty).
struct LinkTarget {
    std::string port;
    int speed = 0;
};

// The calls over a RegisterLink. `shownTarget` is asked at every reopen, because the window reopens
// with whatever its port and speed boxes show then, not with what the link was first opened with.
class RegisterLinkCalls final : public RecordLink {
public:
    RegisterLinkCalls(link::RegisterLink& registerLink, link::LinkPlatform& platform,
                      std::function<LinkTarget()> shownTarget);
    // The command line reopens with the port and speed of its options.
    RegisterLinkCalls(link::RegisterLink& registerLink, link::LinkPlatform& platform, LinkTarget target);

    int ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) override;
    int WriteRecord(int registerNumber, int table, int record, std::string_view recordText,
                    int translate) override;
    void ReopenLink() override;
    int StopLink() override;
    void Pause(int milliseconds) override;

private:
    link::RegisterLink& link_;
    link::LinkPlatform& platform_;
    std::function<LinkTarget()> shownTarget_;
};

// What "Стоп" does: the running transfer is told to end before its next record, and the register
// is released at once. The window calls this from its Stop handler, which runs while the engine
// processes events between two records; the command line may call it from its own event pump.
void PressStop(TransferFlags& flags, RecordLink& link);

}  // namespace orvanta::transfer
