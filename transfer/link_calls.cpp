/*
 * Passes a transfer's record calls on to a RegisterLink with the mode filled in, and assembles an
 * unattended transfer on top of them.
 */
#include "orvanta/transfer.h"

namespace orvanta::transfer {

namespace {

// Every transfer passes mode 0; the link only validates it.
constexpr int kMode = 0;

}  // namespace

// The link is held by reference, so it must outlive this object.
RegisterLinkCalls::RegisterLinkCalls(link::RegisterLink& registerLink) : link_(registerLink) {}

int RegisterLinkCalls::ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) {
    return link_.ReadRecord(registerNumber, table, record, answer, kMode, translate);
}

int RegisterLinkCalls::WriteRecord(int registerNumber, int table, int record, std::string_view recordText,
                                   int translate) {
    return link_.WriteRecord(registerNumber, table, record, recordText, kMode, translate);
}

void RegisterLinkCalls::ReopenLink() { link_.Reopen(); }

int RegisterLinkCalls::StopLink() { return link_.StopLink(); }

// Empty as long as the link does not report its port vanished.
std::string RegisterLinkCalls::LostPort() const { return link_.PortVanished() ? link_.PortName() : std::string(); }

void RegisterLinkCalls::Pause(int milliseconds) { link_.Pause(milliseconds); }

// The engine works over this object's own calls, prompt and flags; onError is handed to the prompt
// once, here.
UnattendedTransfer::UnattendedTransfer(link::RegisterLink& registerLink, PromptChoice onError)
    : calls_(registerLink), prompt_(onError), engine_(calls_, prompt_, yes_, flags_) {}

}  // namespace orvanta::transfer
