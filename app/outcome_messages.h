// Shows what the core words: the messages that close a run, and a failed file command, each as
// one message box through the window's interaction.
#pragma once

#include "app/interaction.h"
#include "orvanta/status.h"

namespace orvanta::app {

// How the window shows a message about a result: an error icon for a failure of the link or of a
// file and for data refused before a run, a warning for a clear that passed records over and for a
// bad clear password, none otherwise; OK and Cancel for a failed save, OK otherwise.
MessageIcon IconFor(Status about);
MessageButtons ButtonsFor(Status about);

// One box for a message of the core.
void ShowMessage(Interaction& interaction, const Message& message);

// The boxes that close a run with this outcome, in order; none for a run that ends silently.
void ShowOutcome(Interaction& interaction, const Outcome& outcome);

}  // namespace orvanta::app
