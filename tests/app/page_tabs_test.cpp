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
#include <QtTest/qtestspontaneevent.h>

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

// Where the focus is when Ctrl+Tab or Ctrl+Shift+Tab is pressed.
enum class Focus { Tab, Grid, GridEditor, PortBox };

struct PickCase {
    const char* what;
    Way way;
    int from;                    // the page on screen before
    int to;                      // the page picked
    bool hiddenBetween = false;  // the pages between the two are hidden
    Focus focus = Focus::Tab;    // for the keyboard shortcuts
};

// Gives the focus to a control of the window as the engineer would, and returns the widget that
// has it: the tab of the page on screen, the goods grid, a goods cell being edited, the port box.
QWidget* FocusOn(WindowHarness& h, Focus focus, QAbstractButton* tab) {
    QWidget* target = tab;
    switch (focus) {
        case Focus::Tab: break;
        case Focus::Grid: target = &h.View("StringGrid1"); break;
        case Focus::GridEditor: {
            ByteGridView& grid = h.View("StringGrid1");
            const QModelIndex cell = grid.model()->index(1, 2);
            grid.setCurrentIndex(cell);
            grid.edit(cell);
            target = grid.indexWidget(cell) != nullptr ? grid.indexWidget(cell) : QApplication::focusWidget();
            break;
        }
        case Focus::PortBox: target = h.Box("ComboBox1"); break;
    }
    target->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget();
}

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
            QWidget* focused = FocusOn(h, c.focus, from);
            ASSERT_NE(focused, nullptr);
            const bool back = c.way == Way::CtrlShiftTab;
            const Qt::KeyboardModifiers modifiers =
                back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            // A key press that the system did not send is offered to the shortcuts first, as a
            // real one is.
            Press(focused, back ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            // A turn from a tab leaves the focus on the tab of the page it turned to.
            if (c.focus == Focus::Tab) {
                EXPECT_TRUE(HandleEventsUntil([&] { return to->hasFocus(); })) << "the focus stayed behind";
            }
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
                      PickCase{"Ctrl+Tab", Way::CtrlTab, 0, 1}, PickCase{"Ctrl+Shift+Tab", Way::CtrlShiftTab, 2, 1},
                      PickCase{"Ctrl+Tab from inside the goods grid", Way::CtrlTab, 0, 1, false, Focus::Grid},
                      PickCase{"Ctrl+Shift+Tab from inside the goods grid", Way::CtrlShiftTab, 0, 23, true,
                               Focus::Grid},
                      PickCase{"Ctrl+Tab from a goods cell being edited", Way::CtrlTab, 0, 1, false, Focus::GridEditor},
                      PickCase{"Ctrl+Tab from the port box", Way::CtrlTab, 3, 4, false, Focus::PortBox},
                      PickCase{"Ctrl+Shift+Tab from the port box", Way::CtrlShiftTab, 4, 3, false, Focus::PortBox},
                      PickCase{"Ctrl+Tab passes over hidden pages", Way::CtrlTab, 8, 22, true},
                      PickCase{"Ctrl+Tab goes round from the last page", Way::CtrlTab, 23, 0, true},
                      PickCase{"Ctrl+Shift+Tab goes round from the first page", Way::CtrlShiftTab, 0, 23, true}));

// A tab clicked with the mouse takes the focus, so that the arrow keys then go on from its page.
TEST(PickPageEdges, AClickedTabTakesTheFocus) {
    WindowHarness h;
    h.window->show();
    h.window->activateWindow();
    ASSERT_TRUE(HandleEventsUntil([&] { return QApplication::activeWindow() == h.window.get(); }));
    PageControl& pages = *h.window->Pages();
    QAbstractButton* operators = TabOf(pages, 1);
    ASSERT_NE(operators, nullptr);
    h.Box("ComboBox1")->setFocus();
    // Only a click that comes from the system gives the focus, as the window system's clicks do.
    const QPointF at = QPointF(operators->rect().center());
    const QPointF global = QPointF(operators->mapToGlobal(operators->rect().center()));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&press);
    QSpontaneKeyEvent::setSpontaneous(&release);
    // sendEvent() would take the mark off again: the events go to the application as the system's do.
    QCoreApplication::instance()->notify(operators, &press);
    QCoreApplication::instance()->notify(operators, &release);
    EXPECT_EQ(pages.ActivePageIndex(), 1);
    EXPECT_TRUE(operators->hasFocus());
    Press(operators, Qt::Key_Right);
    EXPECT_EQ(pages.ActivePageIndex(), 2);
}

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
