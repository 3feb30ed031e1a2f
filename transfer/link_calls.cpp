#include "orvanta/transfer.h"

#include <utility>

namespace orvanta::transfer {

namespace {

// Every transfer passes mode 0; the link only validates it.
constexpr int kMode = 0;

}  // namespace

RegisterLinkCalls::RegisterLinkCalls(link::RegisterLink& registerLink, link::LinkPlatform& platform,
                                     std::function<LinkTarget()> shownTarget)
    : link_(registerLink), platform_(platform), shownTarget_(std::move(shownTarget)) {}

RegisterLinkCalls::RegisterLinkCalls(link::RegisterLink& registerLink, link::LinkPlatform& platform,
                                     const LinkTarget& target)
    : RegisterLinkCalls(registerLink, platform, [target] { return target; }) {}

int RegisterLinkCalls::ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) {
    return link_.ReadRecord(registerNumber, table, record, answer, kMode, translate);
}

int RegisterLinkCalls::WriteRecord(int registerNumber, int table, int record, std::string_view recordText,
                                   int translate) {
    return link_.WriteRecord(registerNumber, table, record, recordText, kMode, translate);
}

void RegisterLinkCalls::ReopenLink() {
    link_.CloseLink();
    const LinkTarget target = shownTarget_ ? shownTarget_() : LinkTarget{};
    link_.OpenLink(target.port, target.speed);
}

int RegisterLinkCalls::StopLink() { return link_.StopLink(); }

std::string RegisterLinkCalls::LostPort() const { return link_.PortVanished() ? link_.PortName() : std::string(); }

void RegisterLinkCalls::Pause(int milliseconds) { platform_.SleepMs(milliseconds); }

}  // namespace orvanta::transfer
