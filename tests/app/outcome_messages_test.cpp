// The window, not the core, chooses how a message is shown: its icon and its buttons follow from
// the result the message tells of, as the engineers have always seen them.
#include <gtest/gtest.h>

#include "app/outcome_messages.h"
#include "orvanta/files.h"
#include "orvanta/status.h"

namespace orvanta::app {
namespace {

// Builds an outcome from just the fields these cases vary; the rest keep their defaults. The
// default arguments describe a run that nothing stopped and that had no failure code.
Outcome Ended(Status status, RunStop stop = RunStop::None, int lastFailure = 0) {
    Outcome outcome;
    outcome.status = status;
    outcome.stop = stop;
    outcome.lastFailure = lastFailure;
    return outcome;
}

TEST(OutcomeMessages, IconsAndButtonsFollowTheResultTheMessageTellsOf) {
    const struct {
        const char* what;
        // Held by value: front() refers into the list Describe() returns for an outcome, and the
        // copy stays usable after that list is gone. The list must not be empty.
        Message message;
        // Status alone doesn't settle the icon: TableStopped expects None when the user stopped
        // the run, but Error when the link failed.
        MessageIcon icon;
        MessageButtons buttons;
    } cases[] = {
        {"done", Describe(Ended(Status::TableDone)).front(), MessageIcon::None, MessageButtons::Ok},
        {"stopped by the user", Describe(Ended(Status::TableStopped, RunStop::User)).front(), MessageIcon::None,
         MessageButtons::Ok},
        {"stopped by the link", Describe(Ended(Status::TableStopped, RunStop::LinkFailed, -1)).front(),
         MessageIcon::Error, MessageButtons::Ok},
        {"clear incomplete", Describe(Ended(Status::ClearIncomplete)).front(), MessageIcon::Warning,
         MessageButtons::Ok},
        {"bad password", Describe(Ended(Status::BadPassword)).front(), MessageIcon::Warning, MessageButtons::Ok},
        {"not connected", Describe(Ended(Status::NotConnected)).front(), MessageIcon::None, MessageButtons::Ok},
        {"file not opened", Describe(files::OpenFailure()), MessageIcon::Error, MessageButtons::Ok},
        {"file not created", Describe(files::CreateFailure()), MessageIcon::Error, MessageButtons::OkCancel},
        {"file not written", Describe(files::WriteFailure()), MessageIcon::Error, MessageButtons::OkCancel},
        {"report file not created", Describe(Ended(Status::ReportFileNotCreated)).front(), MessageIcon::Error,
         MessageButtons::OkCancel},
    };
    for (const auto& c : cases) {
        // Only `about` goes into the two lookups, so the wording of a message can change without
        // affecting its icon or buttons. EXPECT lets the remaining rows run after a mismatch, and
        // `what` names the row that failed.
        EXPECT_EQ(IconFor(c.message.about), c.icon) << c.what;
        EXPECT_EQ(ButtonsFor(c.message.about), c.buttons) << c.what;
    }
}

}  // namespace
}  // namespace orvanta::app
