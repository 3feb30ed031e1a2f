// The button rules of a page the user selects, connected and not, with and without a logo.
#include <gtest/gtest.h>

#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// Expected states, one letter a control in the order of kControls: 'E' enabled, 'd' disabled,
// '.' not decided by this page (left as it was).
constexpr const char* kControls[] = {"GroupBox2", "Button16", "Button8",  "Button4",  "Button9", "Button3",
                                     "Button2",   "Button7",  "Button12", "Button11", "Button13"};

struct PageCase {
    int page;
    bool connected;
    bool logo;
    const char* states;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c) {
    return out << "page " << c.page << (c.connected ? " connected" : " disconnected") << (c.logo ? " logo" : "");
}

class PageRules : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageRules, EnableTheButtonsOfThePage) {
    const PageCase& c = GetParam();
    WindowHarness h;
    if (c.connected) h.ConnectAs(4);
    ASSERT_EQ(h.window->state.Connected, c.connected ? 1 : 0);
    h.window->state.LogoLoaded = c.logo ? 1 : 0;
    // The rules hold for every page whichever model's page set shows it.
    h.window->Pages()->SetPageVisible(c.page, true);
    // Start from the opposite of every expectation, so that each rule must act.
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        if (c.states[i] != '.') h.window->Find(kControls[i])->setEnabled(c.states[i] == 'd');
    }
    // Select through another page so that the selection is a change.
    h.window->Pages()->SelectPage(c.page == 0 ? 1 : 0);
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        if (c.states[i] != '.') h.window->Find(kControls[i])->setEnabled(c.states[i] == 'd');
    }
    h.window->Pages()->SelectPage(c.page);
    ASSERT_EQ(h.window->ActivePageIndex(), c.page);
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        if (c.states[i] == '.') continue;
        EXPECT_EQ(h.Enabled(kControls[i]), c.states[i] == 'E') << kControls[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageRules,
                         ::testing::Values(
                             //        GroupBox2 B16 B8 B4 B9 B3 B2 B7 B12 B11 B13
                             PageCase{0, false, false, "EEd.dEE...."}, PageCase{0, true, false, "EEEEEEE...."},
                             PageCase{4, true, false, "dEEEEEE...."}, PageCase{5, true, false, "dddEEEE...."},
                             PageCase{5, false, false, "ddd.dEE...."}, PageCase{8, false, false, "dddddddEEdd"},
                             PageCase{8, true, true, "dddddddEEEE"}, PageCase{10, true, false, "dddEEdd...."},
                             PageCase{12, true, false, "dEEEEEE...."}, PageCase{13, true, false, "dddEEEE...."},
                             PageCase{22, true, false, "dddEEEE...."}, PageCase{23, true, false, "ddddEdd...."}));

// Together with the cases above, every page in both connection states, and the logo page with
// and without a picture.
INSTANTIATE_TEST_SUITE_P(EveryOtherPage, PageRules,
                         ::testing::Values(
                             //        GroupBox2 B16 B8 B4 B9 B3 B2 B7 B12 B11 B13
                             PageCase{1, false, false, "dEd.dEE...."}, PageCase{1, true, false, "dEEEEEE...."},
                             PageCase{2, false, false, "dEd.dEE...."}, PageCase{2, true, false, "dEEEEEE...."},
                             PageCase{3, false, false, "dEd.dEE...."}, PageCase{3, true, false, "dEEEEEE...."},
                             PageCase{4, false, false, "dEd.dEE...."}, PageCase{6, false, false, "ddd.dEE...."},
                             PageCase{6, true, false, "dddEEEE...."}, PageCase{7, false, false, "ddd.dEE...."},
                             PageCase{7, true, false, "dddEEEE...."}, PageCase{8, false, true, "dddddddEEEE"},
                             PageCase{8, true, false, "dddddddEEdd"}, PageCase{9, false, false, "ddd.dEE...."},
                             PageCase{9, true, false, "dddEEEE...."}, PageCase{10, false, false, "ddd.ddd...."},
                             PageCase{11, false, false, "ddd.ddd...."}, PageCase{11, true, false, "dddEEdd...."},
                             PageCase{12, false, false, "dEd.dEE...."}, PageCase{13, false, false, "ddd.dEE...."},
                             PageCase{14, false, false, "ddd.dEE...."}, PageCase{14, true, false, "dddEEEE...."},
                             PageCase{15, false, false, "ddd.dEE...."}, PageCase{15, true, false, "dddEEEE...."},
                             PageCase{16, false, false, "ddd.dEE...."}, PageCase{16, true, false, "dddEEEE...."},
                             PageCase{17, false, false, "ddd.dEE...."}, PageCase{17, true, false, "dddEEEE...."},
                             PageCase{18, false, false, "ddd.dEE...."}, PageCase{18, true, false, "dddEEEE...."},
                             PageCase{19, false, false, "ddd.dEE...."}, PageCase{19, true, false, "dddEEEE...."},
                             PageCase{20, false, false, "ddd.dEE...."}, PageCase{20, true, false, "dddEEEE...."},
                             PageCase{21, false, false, "ddd.dEE...."}, PageCase{21, true, false, "dddEEEE...."},
                             PageCase{22, false, false, "ddd.dEE...."}, PageCase{23, false, false, "ddddddd...."}));

// A control the page does not decide keeps the state it had, enabled or disabled.
TEST_P(PageRules, LeaveTheOtherControlsAsTheyWere) {
    const PageCase& c = GetParam();
    WindowHarness h;
    if (c.connected) h.ConnectAs(4);
    h.window->state.LogoLoaded = c.logo ? 1 : 0;
    h.window->Pages()->SetPageVisible(c.page, true);
    for (const bool before : {false, true}) {
        h.window->Pages()->SelectPage(c.page == 0 ? 1 : 0);
        for (std::size_t i = 0; i < std::size(kControls); ++i) {
            if (c.states[i] == '.') h.window->Find(kControls[i])->setEnabled(before);
        }
        h.window->Pages()->SelectPage(c.page);
        for (std::size_t i = 0; i < std::size(kControls); ++i) {
            if (c.states[i] != '.') continue;
            EXPECT_EQ(h.Enabled(kControls[i]), before) << kControls[i] << (before ? " was enabled" : " was disabled");
        }
    }
}

// "Очистить" right after a connect, by the page active when connecting: offered on the first five
// pages only. The Datecs MP-50.43's header page, which "Очистить" serves once the user selects it,
// does not have it offered by the connect.
class ConnectOnPage : public ::testing::TestWithParam<int> {};

TEST_P(ConnectOnPage, OffersClearOnTheFirstFivePagesOnly) {
    // One letter a page, 0 to 23: 'E' offered, 'd' not.
    constexpr std::string_view kClearOffered = "EEEEEddddddddddddddddddd";
    const int page = GetParam();
    const bool offered = kClearOffered[static_cast<std::size_t>(page)] == 'E';
    WindowHarness h;
    h.window->Pages()->SetPageVisible(page, true);
    h.window->Pages()->SetActivePageIndex(page);
    h.window->Find("Button8")->setEnabled(!offered);
    h.ConnectAs(4);
    ASSERT_EQ(h.window->state.Connected, 1);
    EXPECT_EQ(h.Enabled("Button8"), offered);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ConnectOnPage, ::testing::Range(0, tables::kPageCount));

TEST(PageRulesEdges, ProgramSelectionRunsNoRules) {
    WindowHarness h;
    h.window->Pages()->SetActivePageIndex(8);
    EXPECT_TRUE(h.Enabled("Button3"));
    EXPECT_TRUE(h.Enabled("GroupBox2"));
}

TEST(PageRulesEdges, LeavingTheGoodsPageUnticksTheInterval) {
    WindowHarness h;
    h.window->Find<QCheckBox>("CheckBox1")->setChecked(true);
    h.window->Pages()->SelectPage(1);
    EXPECT_FALSE(h.window->Find<QCheckBox>("CheckBox1")->isChecked());
}

}  // namespace
}  // namespace orvanta::app::test
