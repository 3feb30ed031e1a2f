/*
 * Forwards record reads, record writes, stops and pauses to the link or platform of the main
 * window, asking the window for it at each call, so nothing is cached here across a reopen.
 * Results come back unchanged, and reopening goes through the window itself rather than the link.
 */
#include "app/window_record_link.h"

#include "app/main_window.h"
#include "orvanta/link.h"

namespace orvanta::app {

namespace {

// Every logo and report call passes mode 0; the link only checks it.
constexpr int kMode = 0;

}  // namespace

int WindowRecordLink::ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) {
    return window_.Link().ReadRecord(registerNumber, table, record, answer, kMode, translate);
}

int WindowRecordLink::WriteRecord(int registerNumber, int table, int record, std::string_view recordText,
                                  int translate) {
    return window_.Link().WriteRecord(registerNumber, table, record, recordText, kMode, translate);
}

void WindowRecordLink::ReopenLink() { window_.ReopenLink(); }

int WindowRecordLink::StopLink() { return window_.Link().StopLink(); }

void WindowRecordLink::Pause(int milliseconds) { window_.Platform().SleepMs(milliseconds); }

}  // namespace orvanta::app
