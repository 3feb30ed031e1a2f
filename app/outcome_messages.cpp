#include "app/outcome_messages.h"

#include "app/text_codec.h"

namespace orvanta::app {

MessageIcon IconFor(Status about) {
    const int number = static_cast<int>(about);
    switch (about) {
        case Status::ClearIncomplete:
        case Status::BadPassword: return MessageIcon::Warning;
        case Status::BadData: return MessageIcon::Error;
        case Status::LinkDone:
        case Status::Connected: return MessageIcon::None;
        default: break;
    }
    // A failure of the link or of a file is an error whichever it is.
    const bool link = number >= 100 && number < 150;
    const bool file = number >= 150 && number < 200;
    return link || file ? MessageIcon::Error : MessageIcon::None;
}

MessageButtons ButtonsFor(Status about) {
    // A failed save offers OK and Cancel, as the engineers know it; the answer is not used, the
    // command has stopped either way.
    const bool save = about == Status::FileNotCreated || about == Status::FileNotWritten;
    return save ? MessageButtons::OkCancel : MessageButtons::Ok;
}

void ShowMessage(Interaction& interaction, const Message& message) {
    MessageRequest request;
    request.caption = FromUtf8(message.caption);
    request.text = FromUtf8(message.text);
    request.icon = IconFor(message.about);
    request.buttons = ButtonsFor(message.about);
    interaction.Message(request);
}

void ShowOutcome(Interaction& interaction, const Outcome& outcome) {
    for (const Message& message : Describe(outcome)) ShowMessage(interaction, message);
}

}  // namespace orvanta::app
