#include "window/month_grid_accessible.h"

#include "window/month_grid.h"

#include <QAccessibleWidget>
#include <QLocale>

#include <vector>

namespace zentrel {
namespace {

class CellAccessible : public QAccessibleInterface {
public:
  CellAccessible(MonthGrid *grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

  bool isValid() const override { return grid_ != nullptr; }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return parent()->window(); }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(grid_);
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString &) override {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return {};
    if (row_ == 0) return grid_->dayName(column_);
    const int day = grid_->dayAt(row_, column_);
    return day == 0 ? QString() : QString::number(day);
  }
  QRect rect() const override {
    const QRect cell = grid_->cellRect(row_, column_);
    return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override {
    return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    const int day = grid_->dayAt(row_, column_);
    state.selectable = day != 0;
    state.selected = day != 0 && day == grid_->date().day();
    state.focused = state.selected && grid_->hasFocus();
    return state;
  }

private:
  MonthGrid *grid_;
  int row_, column_;
};

class GridAccessible : public QAccessibleWidget {
public:
  explicit GridAccessible(MonthGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {
    for (int row = 0; row < MonthGrid::kRows; ++row)
      for (int column = 0; column < MonthGrid::kColumns; ++column)
        cells_.push_back(
            QAccessible::registerAccessibleInterface(new CellAccessible(grid, row, column)));
  }
  ~GridAccessible() override {
    for (QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(cells_.size()); }
  QAccessibleInterface *child(int index) const override {
    return index >= 0 && index < childCount()
               ? QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(index)])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(i)]) == child) return i;
    return -1;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value)
      return grid()->locale().toString(grid()->date(), QLocale::LongFormat);
    return QAccessibleWidget::text(kind);
  }

private:
  const MonthGrid *grid() const { return static_cast<const MonthGrid *>(object()); }
  std::vector<QAccessible::Id> cells_;
};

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

} // namespace zentrel
