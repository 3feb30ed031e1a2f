// The layout rules of a size change: grid and column widths, the tops of the bottom controls, and
// the minimum size that is only enforced one change late.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// Checks the sizing rules of the main window both directly and through real Qt resizes. Most tests
// hand ApplySizeRules a width and a height by reference; the call may change the two numbers, and
// it lays out the grids and buttons, which the tests then read back by name. The last two tests
// show the window instead and let the event loop drive the layout. Each test builds its own
// harness, so no size carries over from one to the next.
TEST(Resize, WidthsAndTopsFollowTheNewSize) {
    WindowHarness h;
    int width = 1000;
    int height = 700;
    EXPECT_TRUE(h.window->ApplySizeRules(width, height));
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 700);

    // G1 = 1000 x 577 / 601 = 960; every width below is a whole-number share of it.
    const struct {
        const char* grid;
        int column;
        int width;
    } columns[] = {
        {"StringGrid1", 0, 49},  {"StringGrid1", 2, 223}, {"StringGrid1", 9, 39},  {"StringGrid1", 10, 115},
        {"StringGrid2", 2, 446}, {"StringGrid2", 3, 165}, {"StringGrid3", 3, 321}, {"StringGrid4", 1, 827},
        {"StringGrid5", 1, 744}, {"StringGrid6", 1, 633}, {"StringGrid7", 6, 142}, {"StringGrid8", 1, 888},
    };
    for (const auto& c : columns) {
        EXPECT_EQ(h.View(c.grid).ColumnWidth(c.column), c.width) << c.grid << " column " << c.column;
    }
    EXPECT_EQ(h.View("StringGrid1").Width(), 960);
    EXPECT_EQ(h.View("StringGrid5").Width(), 994);

    // Tops are counted up from the window's height: Button1 sits at 700 - 56 = 644.
    const struct {
        const char* control;
        int top;
    } tops[] = {{"Button6", 562},      {"Button9", 562},   {"Button14", 562},      {"Button15", 592},
                {"Button3", 592},      {"Button8", 592},   {"Button4", 592},       {"Button1", 644},
                {"Button2", 644},      {"Button16", 644},  {"Button10", 644},      {"Edit1", 560},
                {"ProgressBar1", 528}, {"GroupBox1", 523}, {"ProfileButton", 644}, {"FleetButton", 592}};
    for (const auto& t : tops) EXPECT_EQ(h.window->Find(t.control)->y(), t.top) << t.control;
}

TEST(Resize, MinimumIsEnforcedOneChangeLate) {
    WindowHarness h;
    int width = 500;
    int height = 300;
    h.window->ApplySizeRules(width, height);
    EXPECT_EQ(width, 500) << "the current size was large enough, so this change is allowed";
    EXPECT_EQ(height, 300);
    // The size left by the call before decides: 500 x 300 was already below 601 x 380, so this
    // change is raised to that minimum.
    width = 480;
    height = 290;
    h.window->ApplySizeRules(width, height);
    EXPECT_EQ(width, 601);
    EXPECT_EQ(height, 380);
}

TEST(Resize, HeaderGridTakesTheColumnsOfTheChosenModel) {
    WindowHarness h;
    h.Box("ComboBox4")->setCurrentIndex(4);
    int width = 1000;
    int height = 700;
    h.window->ApplySizeRules(width, height);
    EXPECT_EQ(h.Grid("StringGrid5").ColumnCount(), 3);
    // Multiplying before dividing matters in whole numbers: 960 * 380 / 580 gives 628, while 380 /
    // 580 first would give 0.
    EXPECT_EQ(h.View("StringGrid5").ColumnWidth(2), 960 * 380 / 580);

    h.Box("ComboBox4")->setCurrentIndex(3);
    // The 7 is a marker: a rule that still sized this column would overwrite it, as it does for
    // the starting model, where the same window width gives 165.
    h.View("StringGrid2").SetColumnWidth(3, 7);
    h.window->ApplySizeRules(width, height);
    EXPECT_EQ(h.Grid("StringGrid5").ColumnCount(), 2);
    EXPECT_EQ(h.View("StringGrid2").ColumnWidth(3), 7) << "model 3's operators grid has no column 3 to size";
    EXPECT_EQ(h.View("StringGrid9").ColumnWidth(1), 960 * 90 / 580);
}

TEST(Resize, ResizingTheWindowAppliesTheRulesToTheRealControls) {
    WindowHarness h;
    h.window->show();
    h.window->resize(900, 600);
    // Qt delivers the pending show and resize events here, so the layout is read only after they
    // are handled.
    QApplication::processEvents();
    // The rules see the window with its frame, 6 pixels wider and 23 higher than its inside.
    EXPECT_EQ(h.View("StringGrid1").Width(), 906 * 577 / 601);
    // The height with the frame is 600 + 23 = 623, and the button's top lies 56 above that.
    EXPECT_EQ(h.Button("Button1")->y(), 623 - 56);
    h.window->hide();
}

TEST(Resize, GridNeverReachesPastItsPage) {
    WindowHarness h;
    h.window->show();
    QApplication::processEvents();
    ByteGridView& header = h.View("StringGrid5");
    // Width() gives the grid's full width, beyond its page; without that excess the geometry check
    // below would prove nothing about the limit.
    EXPECT_GT(header.Width(), header.parentWidget()->width());
    EXPECT_LE(header.geometry().right(), header.parentWidget()->width());
    h.window->hide();
}

}  // namespace
}  // namespace orvanta::app::test
