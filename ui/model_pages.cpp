/*
 * Turns one table of marks into the page states for connecting to a model or for disconnecting.
 * Both public functions only pick a column and pass it to PageSet, which reads that column row by
 * row and stores each state at the page's index, so the rows may stand in another order.
 */
#include "ui/model_pages.h"

namespace orvanta::ui {

namespace {

// Page sets by page name: "+" shown, "-" hidden, "=" kept. Columns: models 0 to 2, model 3,
// model 4, disconnection.
struct PageRow {
    const char* page;
    const char* states;
};
constexpr PageRow kPageSets[] = {
    {"TabSheet1", "+++" "+"},  {"TabSheet2", "+++" "+"},  {"TabSheet3", "+-+" "+"},  {"TabSheet4", "+-+" "+"},
    {"TabSheet5", "+-=" "+"},  {"TabSheet6", "+-+" "+"},  {"TabSheet7", "+--" "+"},  {"TabSheet8", "+--" "+"},
    {"TabSheet9", "+-+" "+"},  {"TabSheet10", "+-+" "+"}, {"TabSheet11", "---" "-"}, {"TabSheet12", "-+-" "-"},
    {"TabSheet13", "-+-" "-"}, {"TabSheet14", "-+-" "-"}, {"TabSheet15", "-+-" "-"}, {"TabSheet16", "--+" "="},
    {"TabSheet17", "--+" "="}, {"TabSheet18", "--+" "="}, {"TabSheet19", "--+" "="}, {"TabSheet20", "--+" "="},
    {"TabSheet21", "--+" "="}, {"TabSheet22", "--+" "="}, {"TabSheet23", "--+" "="}, {"TabSheet24", "=+-" "="},
};

std::array<PageState, kPageCount> PageSet(int column) {
    // Value-initialised entries equal Shown, so a page without a row in the table would come out
    // shown, not kept.
    std::array<PageState, kPageCount> states{};
    for (const PageRow& row : kPageSets) {
        const int index = PageIndexOf(row.page);
        const char mark = row.states[column];
        states[static_cast<std::size_t>(index)] =
            mark == '+' ? PageState::Shown : mark == '-' ? PageState::Hidden : PageState::Kept;
    }
    return states;
}

}  // namespace

std::array<PageState, kPageCount> ConnectedPages(int model) {
    // Models 0 to 2 share column 0, model 3 takes column 1 and model 4 column 2. A 5 would read
    // the disconnection column, so the model must not exceed 4.
    return PageSet(model <= 2 ? 0 : model - 2);
}

std::array<PageState, kPageCount> DisconnectedPages() { return PageSet(3); }

}  // namespace orvanta::ui
