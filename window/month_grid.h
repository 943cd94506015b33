// The month calendar: a 7 × 7 grid of equal cells, a header row of the
// locale's short day names (Sunday first) above the days of one month. The
// month never changes; the user picks a day of it with mouse or keys.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>

namespace zentrel {

class MonthGrid : public QWidget {
  Q_OBJECT
public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 7; // the header and six week rows

  // Today's date, from the local clock: read once, when a grid is made.
  static inline QDate (*clock)() = &QDate::currentDate;

  explicit MonthGrid(QWidget *parent = nullptr);

  QDate date() const { return date_; }
  // Shows the month of the date with its day selected; the program sets it
  // once, at creation.
  void setDate(QDate date);

  // The day shown in a cell, 0 for a blank or header cell.
  int dayAt(int row, int column) const;
  QRect cellRect(int row, int column) const;
  QString dayName(int column) const { return dayNames_[static_cast<std::size_t>(column)]; }
  // Qt's number for the weekday of a column: Monday 1, Sunday (the first) 7.
  static int weekdayOf(int column) { return column == 0 ? 7 : column; }
  // The cell of the chosen day.
  int selectedRow() const;
  int selectedColumn() const;

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void paint();
  void moveSelection(QKeyEvent *event);
  void readDayNames();
  void selectCell(int row, int column); // ignored unless the cell holds a day
  void selectFurthestDay(int row, int column, int rowStep, int columnStep);
  void selectAt(QPoint position);
  int leadingBlanks() const;

  QDate date_;
  std::array<QString, kColumns> dayNames_;
};

} // namespace zentrel
