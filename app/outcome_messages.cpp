#include "app/outcome_messages.h"

#include "app/text_codec.h"

namespace orvanta::app {

namespace {

app::MessageIcon IconOf(orvanta::MessageIcon icon) {
    switch (icon) {
        case orvanta::MessageIcon::Information: return app::MessageIcon::Information;
        case orvanta::MessageIcon::Warning: return app::MessageIcon::Warning;
        case orvanta::MessageIcon::Error: return app::MessageIcon::Error;
        case orvanta::MessageIcon::None: break;
    }
    return app::MessageIcon::None;
}

}  // namespace

void ShowMessage(Interaction& interaction, const Message& message) {
    MessageRequest request;
    request.caption = FromUtf8(message.caption);
    request.text = FromUtf8(message.text);
    request.icon = IconOf(message.icon);
    // The answer of the OK and Cancel boxes is not used: the command has stopped either way.
    request.buttons = message.okCancel ? MessageButtons::OkCancel : MessageButtons::Ok;
    interaction.Message(request);
}

void ShowOutcome(Interaction& interaction, const Outcome& outcome) {
    for (const Message& message : Describe(outcome)) ShowMessage(interaction, message);
}

}  // namespace orvanta::app
