// A page control whose tabs wrap onto as many rows as they need, so every page's caption shows in
// full. Pages keep their index whether their tab is shown or not: the index is the place of the
// page among all pages, which is what the window's rules test.
#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QStackedWidget;

namespace orvanta::app {

class PageControl : public QWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    int AddPage(QWidget* page, const QString& caption);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    QWidget* Page(int index) const;
    int IndexOf(const QWidget* page) const;
    QString PageCaption(int index) const;

    bool IsPageVisible(int index) const;
    // Shows or hides a page's tab. Hiding the active page activates the next shown page, or the
    // one before it; this is the program's doing and is not announced as a user's page change.
    void SetPageVisible(int index, bool visible);

    // The index of the active page, or -1 when no page is shown.
    int ActivePageIndex() const { return active_; }
    // Makes a page active from the program: no pageSelected signal.
    void SetActivePageIndex(int index);
    // Makes a page active as the user does by clicking its tab: pageSelected follows. Every way the
    // user picks a page (a click, the keyboard, an accessibility action on a tab) comes here.
    void SelectPage(int index);

    // The area of the pages in this widget's coordinates, below the tab rows.
    QRect PageArea() const;

signals:
    // The user selected another page.
    void pageSelected(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Tab;
    struct Entry {
        QWidget* page;
        Tab* tab;
        bool visible;
    };

    void Activate(int index);
    // A tab's checked state changed, by the user or by Activate().
    void TabToggled(int index, bool checked);
    // Selects the next shown page after `from` in the direction of `step` (1 or -1), if any, and
    // gives its tab the focus.
    void SelectNeighbour(int from, int step);
    // Ctrl+Tab (`step` 1) and Ctrl+Shift+Tab (-1): selects the next shown page in that direction,
    // going round from the last to the first.
    void TurnPage(int step);
    void Relayout();
    int NextShown(int from, int step) const;

    std::vector<Entry> pages_;
    QStackedWidget* stack_;
    int active_ = -1;
    int tabsHeight_ = 0;
};

}  // namespace orvanta::app
