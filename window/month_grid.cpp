#include "window/month_grid.h"

#include "window/fault_guard.h"
#include "window/month_grid_accessible.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <qdrawutil.h>

namespace zentrel {
namespace {
constexpr int kBorder = 2; // the sunken edge
const char *const kDefaultDayNames[MonthGrid::kColumns] = {"Sun", "Mon", "Tue", "Wed",
                                                           "Thu", "Fri", "Sat"};
} // namespace

MonthGrid::MonthGrid(QWidget *parent) : QWidget(parent), date_(clock()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallMonthGridAccessibility();
  readDayNames();
}

void MonthGrid::setDate(QDate date) {
  if (!date.isValid() || date == date_) return;
  date_ = date;
  update();
  AnnounceSelectedDay(this);
}

void MonthGrid::readDayNames() {
  const QLocale names = locale();
  for (int column = 0; column < kColumns; ++column) {
    const QString name = names.dayName(weekdayOf(column), QLocale::ShortFormat);
    dayNames_[static_cast<std::size_t>(column)] =
        name.isEmpty() ? QString::fromLatin1(kDefaultDayNames[column]) : name;
  }
  update();
}

int MonthGrid::leadingBlanks() const {
  return QDate(date_.year(), date_.month(), 1).dayOfWeek() % 7;
}

int MonthGrid::dayAt(int row, int column) const {
  if (row < 1 || row >= kRows || column < 0 || column >= kColumns) return 0;
  const int day = (row - 1) * kColumns + column - leadingBlanks() + 1;
  return day >= 1 && day <= date_.daysInMonth() ? day : 0;
}

int MonthGrid::selectedRow() const { return 1 + (date_.day() - 1 + leadingBlanks()) / kColumns; }
int MonthGrid::selectedColumn() const { return (date_.day() - 1 + leadingBlanks()) % kColumns; }

QRect MonthGrid::cellRect(int row, int column) const {
  const int width = (this->width() - 2 * kBorder) / kColumns;
  const int height = (this->height() - 2 * kBorder) / kRows;
  return QRect(kBorder + column * width, kBorder + row * height, width, height);
}

void MonthGrid::selectCell(int row, int column) {
  if (const int day = dayAt(row, column); day != 0)
    setDate(QDate(date_.year(), date_.month(), day));
}

// The furthest day from the cell in one direction, within its row or column.
void MonthGrid::selectFurthestDay(int row, int column, int rowStep, int columnStep) {
  int bestRow = row, bestColumn = column;
  for (int r = row + rowStep, c = column + columnStep;
       r >= 1 && r < kRows && c >= 0 && c < kColumns; r += rowStep, c += columnStep)
    if (dayAt(r, c) != 0) bestRow = r, bestColumn = c;
  selectCell(bestRow, bestColumn);
}

void MonthGrid::selectAt(QPoint position) {
  for (int row = 1; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (cellRect(row, column).contains(position)) return selectCell(row, column);
}

void MonthGrid::paintEvent(QPaintEvent *) {
  Guarded([this] { paint(); });
}

void MonthGrid::paint() {
  QPainter painter(this);
  const QPalette &colours = palette();
  painter.fillRect(rect(), colours.base());
  qDrawShadePanel(&painter, rect(), colours, true, kBorder);
  const int selected = date_.day();
  for (int column = 0; column < kColumns; ++column) {
    const QRect header = cellRect(0, column);
    painter.fillRect(header, colours.button());
    painter.setPen(colours.buttonText().color());
    painter.drawText(header, Qt::AlignCenter, dayNames_[static_cast<std::size_t>(column)]);
    for (int row = 1; row < kRows; ++row) {
      const int day = dayAt(row, column);
      if (day == 0) continue;
      const QRect cell = cellRect(row, column);
      if (day == selected) {
        painter.fillRect(cell, colours.highlight());
        painter.setPen(colours.highlightedText().color());
      } else {
        painter.setPen(colours.text().color());
      }
      painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    }
  }
  // The focus as a dotted frame just inside the chosen day, in its text's
  // colour, which the theme makes readable on the highlight: a style's own
  // frame can be lost on it.
  if (hasFocus()) {
    painter.setPen(QPen(colours.highlightedText().color(), 1, Qt::DotLine));
    painter.drawRect(cellRect(selectedRow(), selectedColumn()).adjusted(1, 1, -2, -2));
  }
}

// Keys move within the grid and never wrap into another row; a move onto a
// blank or header cell does nothing. Home and End go to the row's first and
// last day, Page Up and Page Down to the column's.
void MonthGrid::keyPressEvent(QKeyEvent *event) {
  Guarded([this, event] { moveSelection(event); });
}

void MonthGrid::moveSelection(QKeyEvent *event) {
  const int row = selectedRow(), column = selectedColumn();
  switch (event->key()) {
  case Qt::Key_Left: selectCell(row, column - 1); break;
  case Qt::Key_Right: selectCell(row, column + 1); break;
  case Qt::Key_Up: selectCell(row - 1, column); break;
  case Qt::Key_Down: selectCell(row + 1, column); break;
  case Qt::Key_Home: selectFurthestDay(row, column, 0, -1); break;
  case Qt::Key_End: selectFurthestDay(row, column, 0, +1); break;
  case Qt::Key_PageUp: selectFurthestDay(row, column, -1, 0); break;
  case Qt::Key_PageDown: selectFurthestDay(row, column, +1, 0); break;
  default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void MonthGrid::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton)
    Guarded([this, event] { selectAt(event->position().toPoint()); });
}

void MonthGrid::mouseMoveEvent(QMouseEvent *event) {
  if (event->buttons() & Qt::LeftButton)
    Guarded([this, event] { selectAt(event->position().toPoint()); });
}

// Screen readers move on from the grid to its chosen day, once told that the
// grid has the focus, which Qt does after this.
void MonthGrid::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) Guarded([this] { AnnounceSelectedDay(this); });
  });
}

void MonthGrid::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LocaleChange) Guarded([this] { readDayNames(); });
  QWidget::changeEvent(event);
}

} // namespace zentrel
