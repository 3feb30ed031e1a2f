#include "ui/transfer_prompt.h"

#include "orvanta/transfer.h"
#include "orvanta/catalog.h"

namespace orvanta::ui {

namespace {

constexpr const char* kForm = "TForm3";

// The window was designed as 398 x 110 pixels with its frame; its client area is that less a
// 4-pixel border on each side and a 19-pixel title bar.
constexpr int kClientWidth = 398 - 2 * 4;
constexpr int kClientHeight = 110 - 19 - 2 * 4;

}  // namespace

ControlList TransferPromptControls() {
    ControlList list;
    Control form = MakeControl(ControlKind::Form, kForm, "", std::string(catalog::Say(catalog::kPromptCaption)), 233,
                               231, kClientWidth, kClientHeight);
    form.fontHeight = 11;
    list.push_back(form);

    // The message is the same whatever failed; it is set in italics by the window.
    Control message = MakeControl(ControlKind::Label, "Label1", kForm, std::string(catalog::Say(catalog::kPromptText)),
                                  1, 16, 386, 16);
    message.fontHeight = 15;
    list.push_back(message);
    list.push_back(MakeControl(ControlKind::Button, "Button1", kForm,
                               std::string(transfer::PromptChoiceCaption(transfer::PromptChoice::Skip)), 80, 48, 75,
                               25));
    list.push_back(MakeControl(ControlKind::Button, "Button3", kForm,
                               std::string(transfer::PromptChoiceCaption(transfer::PromptChoice::Retry)), 160, 48, 75,
                               25));
    list.push_back(MakeControl(ControlKind::Button, "Button2", kForm,
                               std::string(transfer::PromptChoiceCaption(transfer::PromptChoice::Finish)), 248, 48, 139,
                               25));
    return list;
}

}  // namespace orvanta::ui
