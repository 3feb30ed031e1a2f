/*
 * Lays the grid's fixed row, fixed column and corner over Qt's two headers and corner button, so
 * grid column c is Qt column c - 1. The size asked for stays in wanted_, while the widget's real
 * size is cut down to the page whenever SetSize runs or the page is resized. One event filter
 * serves both the corner button's painting and the parent's resizes.
 */
#include "app/byte_grid_view.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace orvanta::app {

namespace {
// The width a column gets until the resize rules give it another.
constexpr int kDefaultColumnWidth = 64;
}  // namespace

ByteGridView::ByteGridView(ByteGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setModel(model_);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);

    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Only the sections on screen are measured, so a grid of ten thousand rows stays quick.
    rows->setResizeContentsPrecision(0);
    rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->setHighlightSections(false);
    rows->setFixedWidth(kDefaultColumnWidth);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultSectionSize(kDefaultColumnWidth);
    // Lets a column be narrower than the style's own minimum, down to no width at all.
    columns->setMinimumSectionSize(0);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);

    // The corner button stands where the fixed row meets the fixed column; it shows that cell.
    corner_ = findChild<QAbstractButton*>();
    // The button knows nothing of the model, so eventFilter takes over its painting and a header
    // change has to ask for a repaint.
    if (corner_ != nullptr) corner_->installEventFilter(this);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, [this] {
        if (corner_ != nullptr) corner_->update();
    });
    if (parent != nullptr) parent->installEventFilter(this);
}

void ByteGridView::SetSize(int width, int height) {
    wanted_ = QSize(width, height);
    FitToParent();
}

// Starts from wanted_ and not from the present size, so the view gets its width back when the page
// grows. At x 20 with 500 wanted, a page 400 wide gives 380 and a page 600 wide gives 500. The
// position is read here, so place the view before calling SetSize.
void ByteGridView::FitToParent() {
    QWidget* page = parentWidget();
    int width = wanted_.width();
    int height = wanted_.height();
    // A page not laid out yet has no size to keep to.
    if (page != nullptr && page->width() > 0 && page->height() > 0) {
        // A view placed past the page's edge gets 0 instead of a negative size.
        width = std::min(width, std::max(0, page->width() - x()));
        height = std::min(height, std::max(0, page->height() - y()));
    }
    resize(width, height);
}

int ByteGridView::ColumnWidth(int column) const {
    if (column == 0) return verticalHeader()->width();
    return columnWidth(column - 1);
}

void ByteGridView::SetColumnWidth(int column, int width) {
    if (column == 0) {
        verticalHeader()->setFixedWidth(width);
    } else if (column > 0) {
        setColumnWidth(column - 1, width);
    }
}

void ByteGridView::SetRowHeight(int height) {
    // The minimum follows the height, so that the header's own minimum does not stand in the way
    // of low rows. The horizontal header gets the same height, as it is the grid's row 0.
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void ByteGridView::SetEditable(bool editable) {
    // Both sides change together: the model's flag makes setData refuse, and the triggers decide
    // whether a click or key opens an editor.
    model_->SetEditable(editable);
    setEditTriggers(editable ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked)
                             : QAbstractItemView::NoEditTriggers);
}

bool ByteGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner(corner_);
        // Stops the event here, so the button does not also draw its own face.
        return true;
    }
    if (watched == parentWidget() && event->type() == QEvent::Resize) FitToParent();
    return QTableView::eventFilter(watched, event);
}

// Must run inside the corner's paint event, as Qt requires of a painter on a widget. Drawing it as
// a single header section gives it the look of the headers beside it.
void ByteGridView::PaintCorner(QWidget* corner) {
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.text = model_->CellText(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

}  // namespace orvanta::app
