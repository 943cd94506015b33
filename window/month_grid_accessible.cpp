#include "window/month_grid_accessible.h"

#include "window/month_grid.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QtGlobal>

#include <vector>

namespace zentrel {
namespace {

constexpr int kWeeks = MonthGrid::kRows - 1; // the table's rows, below the header row

class GridAccessible;

// A cell lives as long as the grid's interface, which makes and deletes it,
// and is valid only while that is: while the grid lives and is not being
// destroyed.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
  CellAccessible(GridAccessible *table, int row, int column)
      : table_(table), row_(row), column_(column) {}

  bool isValid() const override;
  QObject *object() const override { return nullptr; }
  QWindow *window() const override;
  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int) const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString &) override {}
  void *interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface && row_ > 0
               ? static_cast<QAccessibleTableCellInterface *>(this)
               : nullptr;
  }

  QString text(QAccessible::Text kind) const override;
  QRect rect() const override;
  QAccessible::Role role() const override {
    return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override;

  bool isSelected() const override;
  QList<QAccessibleInterface *> columnHeaderCells() const override;
  QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override { return parent(); }

  int index() const { return row_ * MonthGrid::kColumns + column_; }
  const GridAccessible *owner() const { return table_; }

private:
  const MonthGrid *grid() const;
  GridAccessible *table_;
  int row_, column_;
};

class GridAccessible : public QAccessibleWidget,
                       public QAccessibleTableInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                       public QAccessibleSelectionInterface
#endif
{
public:
  explicit GridAccessible(MonthGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {
    for (int row = 0; row < MonthGrid::kRows; ++row)
      for (int column = 0; column < MonthGrid::kColumns; ++column)
        cells_.push_back(
            QAccessible::registerAccessibleInterface(new CellAccessible(this, row, column)));
  }
  ~GridAccessible() override {
    for (QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (type == QAccessible::SelectionInterface)
      return static_cast<QAccessibleSelectionInterface *>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return static_cast<int>(cells_.size()); }
  QAccessibleInterface *child(int index) const override {
    return index >= 0 && index < childCount()
               ? QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(index)])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    const auto *cell = dynamic_cast<const CellAccessible *>(child);
    return cell != nullptr && cell->owner() == this ? cell->index() : -1;
  }
  QAccessibleInterface *focusChild() const override {
    return isValid() && grid()->hasFocus() ? selectedCell() : nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value && isValid())
      return grid()->locale().toString(grid()->date(), QLocale::LongFormat);
    return QAccessibleWidget::text(kind);
  }

  // The table.
  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  QAccessibleInterface *cellAt(int row, int column) const override {
    if (row < 0 || row >= kWeeks || column < 0 || column >= MonthGrid::kColumns) return nullptr;
    return child((row + 1) * MonthGrid::kColumns + column);
  }
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface *> selectedCells() const override { return {selectedCell()}; }
  QString columnDescription(int column) const override {
    return isValid() ? grid()->locale().dayName(MonthGrid::weekdayOf(column), QLocale::LongFormat)
                     : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return MonthGrid::kColumns; }
  int rowCount() const override { return kWeeks; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Only one day at a time is chosen, and only by the user's own keys or mouse.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent *) override {}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  // The selection, read-only for the same reason.
  int selectedItemCount() const override { return 1; }
  QList<QAccessibleInterface *> selectedItems() const override { return {selectedCell()}; }
  bool isSelected(QAccessibleInterface *item) const override { return item == selectedCell(); }
  bool select(QAccessibleInterface *) override { return false; }
  bool unselect(QAccessibleInterface *) override { return false; }
  bool selectAll() override { return false; }
  bool clear() override { return false; }
#endif

  int selectedIndex() const {
    return grid()->selectedRow() * MonthGrid::kColumns + grid()->selectedColumn();
  }
  QAccessibleInterface *selectedCell() const {
    return isValid() ? child(selectedIndex()) : nullptr;
  }

  // Screen readers move to a cell told to have the focus, and say it is
  // selected when told that the selection has moved onto it.
  void announce() {
    const int selected = selectedIndex();
    if (grid()->hasFocus()) {
      QAccessibleEvent focus(object(), QAccessible::Focus);
      focus.setChild(selected);
      QAccessible::updateAccessibility(&focus);
    }
    if (selected == announced_) return;
    announced_ = selected;
    QAccessibleEvent changed(object(), QAccessible::SelectionAdd);
    changed.setChild(selected);
    QAccessible::updateAccessibility(&changed);
  }

  const MonthGrid *grid() const { return static_cast<const MonthGrid *>(object()); }

private:
  std::vector<QAccessible::Id> cells_;
  int announced_ = -1;
};

// Qt's own widget interface is invalid once the widget is being destroyed.
bool CellAccessible::isValid() const { return table_->isValid(); }
const MonthGrid *CellAccessible::grid() const { return table_->grid(); }
QWindow *CellAccessible::window() const { return table_->window(); }
QAccessibleInterface *CellAccessible::parent() const { return table_; }

QString CellAccessible::text(QAccessible::Text kind) const {
  if (!isValid()) return {};
  const QString weekday =
      grid()->locale().dayName(MonthGrid::weekdayOf(column_), QLocale::LongFormat);
  if (row_ == 0) {
    if (kind == QAccessible::Name) return grid()->dayName(column_);
    return kind == QAccessible::Description ? weekday : QString();
  }
  const int day = grid()->dayAt(row_, column_);
  if (kind != QAccessible::Name || day == 0) return {};
  return weekday + QLatin1Char(' ') + QString::number(day);
}

QRect CellAccessible::rect() const {
  if (!isValid()) return {};
  const QRect cell = grid()->cellRect(row_, column_);
  return QRect(grid()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  const bool day = grid()->dayAt(row_, column_) != 0;
  state.selectable = day;
  state.focusable = day;
  state.selected = isSelected();
  state.focused = state.selected && grid()->hasFocus();
  state.invisible = !grid()->isVisible();
  return state;
}

bool CellAccessible::isSelected() const {
  return isValid() && row_ == grid()->selectedRow() && column_ == grid()->selectedColumn();
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const {
  return {table_->child(column_)};
}

QAccessibleInterface *MonthGridFactory(const QString &className, QObject *object) {
  if (className == QLatin1String("zentrel::MonthGrid") && object->isWidgetType())
    return new GridAccessible(static_cast<MonthGrid *>(object));
  return nullptr;
}

} // namespace

void InstallMonthGridAccessibility() {
  static const bool installed = (QAccessible::installFactory(MonthGridFactory), true);
  (void)installed;
}

void AnnounceSelectedDay(MonthGrid *grid) {
  if (!QAccessible::isActive()) return; // nobody to tell: no table to make
  if (auto *table = dynamic_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(grid)))
    table->announce();
}

} // namespace zentrel
