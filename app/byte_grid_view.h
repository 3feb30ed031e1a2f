// A grid on the window: a table view over a ByteGridModel that shows the fixed header row as the
// horizontal header, the fixed label column as the vertical header and the fixed corner cell on
// the corner button, with column widths addressed by the grid's own column numbers.
#pragma once

#include <QTableView>

#include "app/byte_grid_model.h"

namespace orvanta::app {

class ByteGridView : public QTableView {
    Q_OBJECT

public:
    ByteGridView(ByteGridModel* model, QWidget* parent = nullptr);

    ByteGridModel& Model() const { return *model_; }

    // The grid's own width and height, as the window's rules set them. The view itself never
    // reaches past its page: where the page is smaller it shows less and scrolls.
    int Width() const { return wanted_.width(); }
    int Height() const { return wanted_.height(); }
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, wanted_.height()); }

    // Width of a grid column; column 0 is the label column.
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    void SetRowHeight(int height);
    // Switches editing of the data cells on or off.
    void SetEditable(bool editable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintCorner(QWidget* corner);
    void FitToParent();

    ByteGridModel* model_;
    QWidget* corner_ = nullptr;
    QSize wanted_;
};

}  // namespace orvanta::app
