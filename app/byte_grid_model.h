// The cells of one grid as bytes. The grid is addressed as the window numbers it: row 0 is the
// fixed header row and column 0 the fixed label column, data starts at row 1, column 1. Qt sees
// the fixed row and column as the view's headers and the rest as its items, and text is converted
// only to show a cell and to take an edit.
//
// A smaller row or column count hides cells but keeps their bytes: they can still be read by
// their row number and come back when the grid grows again. Changing the shape therefore touches
// no cell unless the grid grows beyond every shape it had before.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace orvanta::app {

class ByteGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ByteGridModel(int rows, int columns, QObject* parent = nullptr);

    // Rows and columns with the fixed row and column included.
    int RowCount() const { return rows_; }
    int ColumnCount() const { return columns_; }
    void SetRowCount(int rows);
    void SetColumnCount(int columns);

    // The bytes of a cell; empty for a cell never written or outside every shape the grid had.
    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, std::string bytes);
    QString CellText(int row, int column) const;
    // Stores the Windows-1251 bytes of `text`; false, with the cell unchanged and `refusal` set,
    // when a character has no byte.
    bool SetCellText(int row, int column, const QString& text, QString* refusal = nullptr);

    // Whether the user may edit the data cells.
    bool IsEditable() const { return editable_; }
    void SetEditable(bool editable);

    // Qt's side: the data cells only.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // An edit was refused because a character has no Windows-1251 byte.
    void editRefused(const QString& message);

private:
    void Reserve(int rows, int columns);

    int rows_ = 0;
    int columns_ = 0;
    // Column-major: cells_[column][row]. Every stored column holds the same number of rows, the
    // largest row count the grid has had.
    std::vector<std::vector<std::string>> cells_;
    bool editable_ = true;
};

}  // namespace orvanta::app
