// Shows what the core words: the messages that close a run, and a failed file command, each as
// one message box through the window's interaction.
#pragma once

#include "app/interaction.h"
#include "orvanta/status.h"

namespace orvanta::app {

// One box for a message of the core.
void ShowMessage(Interaction& interaction, const Message& message);

// The boxes that close a run with this outcome, in order; none for a run that ends silently.
void ShowOutcome(Interaction& interaction, const Outcome& outcome);

}  // namespace orvanta::app
