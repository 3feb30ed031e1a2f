// Every way the user picks a page: a click on its tab, the keyboard, and the accessibility actions
// a screen reader or an automation tool uses. Each one must bring the page on screen, run the page
// rules of a page change, and leave exactly the tab of that page selected.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <functional>

#include "window_harness.h"

namespace orvanta::app::test {
namespace {

// The tabs are the page control's buttons, made in the order of the pages (captions repeat, so
// they cannot tell the tabs apart).
QAbstractButton* TabOf(PageControl& pages, int index) {
    const auto tabs = pages.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    return index >= 0 && index < tabs.size() ? tabs[index] : nullptr;
}

// Handles events until `done` holds; false when it does not within a few seconds (a hang guard).
bool HandleEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void Click(QWidget* widget) {
    const QPointF at = QPointF(widget->rect().center());
    const QPointF global = QPointF(widget->mapToGlobal(widget->rect().center()));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void DoAccessibleAction(QWidget* widget, const QString& action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(action);
}

enum class Way { Click, SpaceKey, PressAction, ToggleAction, ArrowRight, ArrowLeft, CtrlTab, CtrlShiftTab };

struct PickCase {
    const char* what;
    Way way;
    int from;                    // the page on screen before
    int to;                      // the page picked
    bool hiddenBetween = false;  // the pages between the two are hidden
};

std::ostream& operator<<(std::ostream& out, const PickCase& c) { return out << c.what; }

class PickPage : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickPage, BringsThePageWithItsRulesAndOneSelectedTab) {
    const PickCase& c = GetParam();
    WindowHarness h;
    PageControl& pages = *h.window->Pages();
    for (int page = std::min(c.from, c.to) + 1; page < std::max(c.from, c.to); ++page) {
        if (c.hiddenBetween) pages.SetPageVisible(page, false);
    }
    pages.SetPageVisible(c.to, true);
    pages.SetActivePageIndex(c.from);
    ASSERT_EQ(pages.ActivePageIndex(), c.from);
    // The goods page's interval is ticked and its group enabled, so the rules of leaving the goods
    // page show whether they ran; on another page the group starts the other way round.
    h.window->Find<QCheckBox>("CheckBox1")->setChecked(c.from == 0);
    h.window->Find("GroupBox2")->setEnabled(c.from != 0);
    QAbstractButton* from = TabOf(pages, c.from);
    QAbstractButton* to = TabOf(pages, c.to);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);

    switch (c.way) {
        case Way::Click: Click(to); break;
        case Way::SpaceKey: Press(to, Qt::Key_Space); break;
        case Way::PressAction: DoAccessibleAction(to, QAccessibleActionInterface::pressAction()); break;
        case Way::ToggleAction: DoAccessibleAction(to, QAccessibleActionInterface::toggleAction()); break;
        case Way::ArrowRight: Press(from, Qt::Key_Right); break;
        case Way::ArrowLeft: Press(from, Qt::Key_Left); break;
        case Way::CtrlTab:
        case Way::CtrlShiftTab: {
            // A shortcut goes through the whole keyboard road, which needs a shown, active window.
            h.window->show();
            h.window->activateWindow();
            ASSERT_TRUE(HandleEventsUntil([&] { return QApplication::activeWindow() == h.window.get(); }));
            from->setFocus();
            const bool back = c.way == Way::CtrlShiftTab;
            const Qt::KeyboardModifiers modifiers =
                back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            // A key press that the system did not send is offered to the shortcuts first, as a
            // real one is.
            Press(from, back ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            break;
        }
    }
    // The press action is an animated click, which ends a moment later.
    ASSERT_TRUE(HandleEventsUntil([&] { return pages.ActivePageIndex() != c.from; })) << "the page did not change";

    EXPECT_EQ(pages.ActivePageIndex(), c.to);
    EXPECT_TRUE(pages.Page(c.to)->isVisibleTo(&pages));
    EXPECT_FALSE(pages.Page(c.from)->isVisibleTo(&pages));
    int selected = 0;
    for (int i = 0; i < pages.PageCount(); ++i) {
        if (TabOf(pages, i)->isChecked()) ++selected;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(to->isChecked());
    // The page rules ran: the interval group serves the goods page alone and is unticked elsewhere.
    EXPECT_EQ(h.Enabled("GroupBox2"), c.to == 0);
    if (c.to != 0) {
        EXPECT_FALSE(h.window->Find<QCheckBox>("CheckBox1")->isChecked());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PickPage,
    ::testing::Values(PickCase{"a click", Way::Click, 0, 3}, PickCase{"the space key on a tab", Way::SpaceKey, 0, 2},
                      PickCase{"the accessibility press action", Way::PressAction, 0, 4},
                      PickCase{"the accessibility toggle action", Way::ToggleAction, 0, 5},
                      PickCase{"the right arrow", Way::ArrowRight, 0, 1},
                      PickCase{"the left arrow", Way::ArrowLeft, 1, 0},
                      PickCase{"the right arrow passes over hidden pages", Way::ArrowRight, 8, 22, true},
                      PickCase{"Ctrl+Tab", Way::CtrlTab, 0, 1}, PickCase{"Ctrl+Shift+Tab", Way::CtrlShiftTab, 2, 1}));

// Picking the page already on screen changes nothing and keeps its tab selected.
TEST(PickPageEdges, TheActiveTabStaysSelected) {
    WindowHarness h;
    PageControl& pages = *h.window->Pages();
    QAbstractButton* goods = TabOf(pages, 0);
    ASSERT_NE(goods, nullptr);
    int changes = 0;
    QObject::connect(&pages, &PageControl::pageSelected, [&changes] { ++changes; });
    Click(goods);
    DoAccessibleAction(goods, QAccessibleActionInterface::toggleAction());
    Press(goods, Qt::Key_Left);  // no shown page before the first
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    EXPECT_TRUE(goods->isChecked());
    EXPECT_EQ(changes, 0);
}

// A tab whose page is hidden cannot be picked: it does not stay selected beside the active one.
TEST(PickPageEdges, AHiddenPagesTabIsNotLeftSelected) {
    WindowHarness h;
    PageControl& pages = *h.window->Pages();
    ASSERT_FALSE(pages.IsPageVisible(12));
    QAbstractButton* hidden = TabOf(pages, 12);
    ASSERT_NE(hidden, nullptr);
    hidden->setChecked(true);
    EXPECT_FALSE(hidden->isChecked());
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    EXPECT_TRUE(TabOf(pages, 0)->isChecked());
}

}  // namespace
}  // namespace orvanta::app::test
