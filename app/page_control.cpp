#include "app/page_control.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>
#include <utility>

#include "app/window_language.h"

namespace orvanta::app {

namespace {
// The frame around the pages.
constexpr int kFrame = 2;
// Room above and below a tab's caption. The pages were laid out for tab rows of about 20 pixels:
// with the style's own, taller tabs, three rows of them would cut the bottom off the grids.
constexpr int kTabTextPadding = 8;
}  // namespace

// One tab: a checkable button drawn as a tab, so keyboard focus and screen readers reach it like
// any button and announce its caption.
class PageControl::Tab : public QAbstractButton {
public:
    Tab(const QString& caption, int index, PageControl* owner) : QAbstractButton(owner), index_(index), owner_(owner) {
        setText(caption);
        setCheckable(true);
        // A tab clicked with the mouse takes the focus, as a tab bar's does, so that the arrows
        // then move on from the page just picked.
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleDescription(Tr(ORVANTA_TR("Orvanta", "Вкладка")));
    }
    QSize sizeHint() const override {
        // Measured as a tab bar measures its tabs, so the style's own padding fits around the text.
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = text();
        const QFontMetrics metrics(font());
        const int hSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
        const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
        const QSize contents(metrics.horizontalAdvance(text()) + hSpace, metrics.height() + vSpace);
        const QSize styled = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
        return QSize(styled.width(), std::min(styled.height(), metrics.height() + kTabTextPadding));
    }

protected:
    // The arrows select the next or previous shown page, as on a tab bar, and keep the focus on
    // the tab of the page they selected.
    void keyPressEvent(QKeyEvent* event) override {
        int step = 0;
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: step = -1; break;
            case Qt::Key_Right:
            case Qt::Key_Down: step = 1; break;
            default: QAbstractButton::keyPressEvent(event); return;
        }
        if (layoutDirection() == Qt::RightToLeft && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
            step = -step;
        }
        owner_->SelectNeighbour(index_, step);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = text();
        option.rect = rect();
        option.position = QStyleOptionTab::Middle;
        if (isChecked()) option.state |= QStyle::State_Selected;
        if (hasFocus()) option.state |= QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }

private:
    int index_;
    PageControl* owner_;
};

PageControl::PageControl(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the window, whatever control
    // has the focus, as in any tabbed window.
    const std::pair<QKeySequence, int> turns[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}};
    for (const auto& [keys, step] : turns) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { TurnPage(step); });
    }
}

int PageControl::AddPage(QWidget* page, const QString& caption) {
    const int index = PageCount();
    auto* tab = new Tab(caption, index, this);
    connect(tab, &QAbstractButton::toggled, this, [this, index](bool checked) { TabToggled(index, checked); });
    stack_->addWidget(page);
    pages_.push_back({page, tab, true});
    if (active_ < 0) Activate(index);
    Relayout();
    return index;
}

QWidget* PageControl::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].page;
}

int PageControl::IndexOf(const QWidget* page) const {
    for (int i = 0; i < PageCount(); ++i) {
        if (pages_[static_cast<std::size_t>(i)].page == page) return i;
    }
    return -1;
}

QString PageControl::PageCaption(int index) const {
    if (index < 0 || index >= PageCount()) return {};
    return pages_[static_cast<std::size_t>(index)].tab->text();
}

bool PageControl::IsPageVisible(int index) const {
    return index >= 0 && index < PageCount() && pages_[static_cast<std::size_t>(index)].visible;
}

int PageControl::NextShown(int from, int step) const {
    for (int i = from; i >= 0 && i < PageCount(); i += step) {
        if (pages_[static_cast<std::size_t>(i)].visible) return i;
    }
    return -1;
}

void PageControl::SetPageVisible(int index, bool visible) {
    if (index < 0 || index >= PageCount()) return;
    Entry& entry = pages_[static_cast<std::size_t>(index)];
    if (entry.visible == visible) return;
    entry.visible = visible;
    if (!visible && index == active_) {
        int target = NextShown(index + 1, 1);
        if (target < 0) target = NextShown(index - 1, -1);
        Activate(target);
    } else if (visible && active_ < 0) {
        Activate(index);
    }
    Relayout();
}

void PageControl::SetActivePageIndex(int index) {
    if (!IsPageVisible(index)) return;
    Activate(index);
}

void PageControl::SelectPage(int index) {
    if (!IsPageVisible(index) || index == active_) return;
    Activate(index);
    emit pageSelected(index);
}

void PageControl::TabToggled(int index, bool checked) {
    // A tab is checked by a click, by the space key on it, or by an accessibility tool's press or
    // toggle action; each of them selects its page as a click does. Activate() sets the active
    // index before it checks a tab, so the program's own page changes find nothing to do here.
    if (checked && index != active_) SelectPage(index);
    // Only the tab of the page on screen is checked: one whose page could not be selected, or the
    // active one unchecked by a click on it, goes back.
    Tab* tab = pages_[static_cast<std::size_t>(index)].tab;
    if (tab->isChecked() != (index == active_)) tab->setChecked(index == active_);
}

void PageControl::SelectNeighbour(int from, int step) {
    const int target = NextShown(from + step, step);
    if (target < 0) return;
    SelectPage(target);
    pages_[static_cast<std::size_t>(target)].tab->setFocus(Qt::TabFocusReason);
}

void PageControl::TurnPage(int step) {
    // Past the last shown page the turn goes on from the first, and back past the first from the
    // last; hidden pages are passed over.
    int target = NextShown(active_ + step, step);
    if (target < 0) target = NextShown(step > 0 ? 0 : PageCount() - 1, step);
    if (target < 0 || target == active_) return;
    // The focus on a tab follows the turn to the tab of the new page; a control of the page that
    // goes out of sight hands the focus to the new page.
    bool onTab = false;
    for (const Entry& entry : pages_) onTab = onTab || entry.tab->hasFocus();
    SelectPage(target);
    if (onTab) pages_[static_cast<std::size_t>(target)].tab->setFocus(Qt::TabFocusReason);
}

void PageControl::Activate(int index) {
    active_ = index;
    for (int i = 0; i < PageCount(); ++i) pages_[static_cast<std::size_t>(i)].tab->setChecked(i == index);
    if (index >= 0) {
        stack_->setCurrentWidget(pages_[static_cast<std::size_t>(index)].page);
        stack_->show();
    } else {
        stack_->hide();
    }
}

QRect PageControl::PageArea() const {
    return QRect(kFrame, tabsHeight_ + kFrame, std::max(0, width() - 2 * kFrame),
                 std::max(0, height() - tabsHeight_ - 2 * kFrame));
}

void PageControl::Relayout() {
    // Tabs fill rows from left to right; when they need more than one row, every row is stretched
    // to the full width, as multi-row tab controls draw them.
    std::vector<std::vector<Tab*>> rows(1);
    int used = 0;
    const int available = std::max(1, width());
    for (const Entry& entry : pages_) {
        entry.tab->setVisible(entry.visible);
        if (!entry.visible) continue;
        const int w = entry.tab->sizeHint().width();
        if (used > 0 && used + w > available) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(entry.tab);
        used += w;
    }
    const int rowHeight = pages_.empty() ? 0 : pages_.front().tab->sizeHint().height();
    const bool stretch = rows.size() > 1;
    int y = 0;
    for (const auto& row : rows) {
        if (row.empty()) continue;
        int natural = 0;
        for (Tab* tab : row) natural += tab->sizeHint().width();
        const int extra = stretch ? std::max(0, available - natural) : 0;
        int x = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            int w = row[i]->sizeHint().width();
            // The spare width is shared out evenly; the last tab takes what rounding leaves.
            w += i + 1 == row.size() ? extra - static_cast<int>(extra / row.size()) * static_cast<int>(i)
                                     : extra / static_cast<int>(row.size());
            row[i]->setGeometry(x, y, w, rowHeight);
            x += w;
        }
        y += rowHeight;
    }
    tabsHeight_ = y;
    stack_->setGeometry(PageArea());
    update();
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void PageControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
}

void PageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, tabsHeight_, width(), height() - tabsHeight_);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace orvanta::app
