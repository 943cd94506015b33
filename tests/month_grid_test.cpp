#include "window/month_grid.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLocale>

#include <utility>
#include <vector>

namespace zentrel::test {
namespace {

// The grid as text: one string per row, "." for a blank cell.
QStringList Rows(const MonthGrid &grid) {
  QStringList rows;
  for (int row = 1; row < MonthGrid::kRows; ++row) {
    QStringList cells;
    for (int column = 0; column < MonthGrid::kColumns; ++column) {
      const int day = grid.dayAt(row, column);
      cells << (day == 0 ? QStringLiteral(".") : QString::number(day));
    }
    rows << cells.join(' ');
  }
  return rows;
}

// The calendar in the shown window, at the size its description gives it.
class MonthGridTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    grid = control<MonthGrid>("Calendar1");
    ASSERT_NE(grid, nullptr);
    grid->setLocale(QLocale::c());
  }
  void showDate(int year, int month, int day) { grid->setDate(QDate(year, month, day)); }
  QPoint centre(int row, int column) { return grid->cellRect(row, column).center(); }

  MonthGrid *grid = nullptr;
};

TEST_F(MonthGridTest, PlacesTheFirstUnderItsWeekday) {
  const struct {
    QDate month;
    QStringList rows;
  } cases[] = {
      // A common-year February starting on a Sunday fills exactly four rows.
      {QDate(2015, 2, 1),
       {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
        ". . . . . . .", ". . . . . . ."}},
      // A 31-day month starting on a Saturday uses the sixth row.
      {QDate(2026, 8, 1),
       {". . . . . . 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22",
        "23 24 25 26 27 28 29", "30 31 . . . . ."}},
      {QDate(2026, 12, 15),
       {". . 1 2 3 4 5", "6 7 8 9 10 11 12", "13 14 15 16 17 18 19", "20 21 22 23 24 25 26",
        "27 28 29 30 31 . .", ". . . . . . ."}},
  };
  for (const auto &c : cases) {
    grid->setDate(c.month);
    EXPECT_EQ(Rows(*grid), c.rows) << c.month.toString(Qt::ISODate).toStdString();
  }
}

// A clock that counts its reads, whose day has moved on since start-up.
class CountedClock {
public:
  CountedClock() : real_(std::exchange(MonthGrid::clock, &Read)) { reads = 0; }
  ~CountedClock() { MonthGrid::clock = real_; }
  static inline const QDate kToday{2027, 1, 1};
  static inline int reads = 0;

private:
  static QDate Read() {
    ++reads;
    return kToday;
  }
  QDate (*real_)();
};

TEST_F(MonthGridTest, StartsOnTodayAndNeverReadsTheClockAgain) {
  EXPECT_EQ(MonthGrid().date(), QDate::currentDate());
  const CountedClock clock;
  EXPECT_EQ(MonthGrid().date(), CountedClock::kToday);
  EXPECT_EQ(CountedClock::reads, 1);

  // An old start-up day stays selected through whatever a window left open
  // meets: repaints, new settings, hiding and showing, the focus.
  CountedClock::reads = 0;
  showDate(2026, 12, 31);
  for (const QEvent::Type type : {QEvent::LocaleChange, QEvent::PaletteChange, QEvent::StyleChange,
                                  QEvent::FontChange, QEvent::ApplicationPaletteChange}) {
    QEvent changed(type);
    QApplication::sendEvent(grid, &changed);
  }
  grid->repaint();
  window().hide();
  window().show();
  grid->setFocus();
  grid->grab();
  QCoreApplication::processEvents();
  EXPECT_EQ(CountedClock::reads, 0);
  EXPECT_EQ(grid->date(), QDate(2026, 12, 31));
}

// Clicks on days, blanks and the header, and the keys, are the shared
// scenarios' (behaviours.json); the other button and a drag are the desktop's.
TEST_F(MonthGridTest, ARightClickSelectsNothingAndADragEndsOnItsDay) {
  showDate(2026, 8, 15);
  QTest::mouseClick(grid, Qt::RightButton, {}, centre(2, 0));
  EXPECT_EQ(grid->date(), QDate(2026, 8, 15));
  QTest::mousePress(grid, Qt::LeftButton, {}, centre(2, 0));
  QMouseEvent drag(QEvent::MouseMove, QPointF(centre(2, 3)),
                   QPointF(grid->mapToGlobal(centre(2, 3))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(grid, &drag);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(2, 3));
  EXPECT_EQ(grid->date(), QDate(2026, 8, 5));
}

TEST_F(MonthGridTest, DayNamesComeFromTheLocale) {
  const QStringList english = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int column = 0; column < MonthGrid::kColumns; ++column)
    EXPECT_EQ(grid->dayName(column), english[column]);
  grid->setLocale(QLocale(QLocale::Italian, QLocale::Italy)); // announced as a locale change
  const QStringList italian = {"dom", "lun", "mar", "mer", "gio", "ven", "sab"};
  for (int column = 0; column < MonthGrid::kColumns; ++column)
    EXPECT_EQ(grid->dayName(column), italian[column]);
}

} // namespace
} // namespace zentrel::test

namespace zentrel::test {
namespace {

// August 2026 starts on a Saturday: its 1st is alone in the first week.
TEST_F(MonthGridTest, ScreenReadersSeeATableOfWeeks) {
  grid->setDate(QDate(2026, 8, 15));
  QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this->grid);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  QAccessibleTableInterface *table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), MonthGrid::kRows - 1);
  EXPECT_EQ(table->columnCount(), MonthGrid::kColumns);
  EXPECT_EQ(table->columnDescription(6), "Saturday");

  QAccessibleInterface *header = grid->child(6);
  EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(header->text(QAccessible::Name), "Sat");

  struct Cell {
    int row, column;
    const char *name;
    bool selected;
  };
  for (const Cell &expected : {Cell{0, 6, "Saturday 1", false}, Cell{2, 6, "Saturday 15", true},
                               Cell{1, 0, "Sunday 2", false}, Cell{5, 1, "Monday 31", false},
                               Cell{0, 0, "", false}, Cell{5, 2, "", false}}) {
    SCOPED_TRACE(testing::Message() << expected.row << ", " << expected.column);
    QAccessibleInterface *cell = table->cellAt(expected.row, expected.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), expected.name);
    EXPECT_EQ(cell->state().selected, expected.selected);
    const bool blank = *expected.name == '\0';
    EXPECT_EQ(cell->state().selectable, !blank); // a blank is no cell to move to
    EXPECT_EQ(cell->state().focusable, !blank);
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), expected.row);
    EXPECT_EQ(place->columnIndex(), expected.column);
    EXPECT_EQ(place->isSelected(), expected.selected);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells().first(), grid->child(expected.column));
  }
  ASSERT_EQ(table->selectedCellCount(), 1);
  EXPECT_EQ(table->selectedCells().first(), table->cellAt(2, 6));
  EXPECT_TRUE(grid->text(QAccessible::Value).contains("2026"));
}

} // namespace
} // namespace zentrel::test

namespace zentrel::test {
namespace {

// A screen reader may ask about the calendar while the window is being
// destroyed: from then on its cells are invalid, as Qt's own interfaces are,
// and read nothing of what is gone.
TEST(MonthGridAccessibility, CellsAreInvalidOnceTheGridIsBeingDestroyed) {
  auto *grid = new MonthGrid;
  std::vector<QAccessible::Id> cells;
  int asked = 0;
  // Before the grid's interface exists, so that this runs before the
  // interface is deleted with the grid.
  QObject::connect(grid, &QObject::destroyed, [&] {
    for (const QAccessible::Id id : cells) {
      QAccessibleInterface *cell = QAccessible::accessibleInterface(id);
      if (cell == nullptr) continue;
      ++asked;
      EXPECT_FALSE(cell->isValid());
      EXPECT_EQ(cell->text(QAccessible::Name), "");
      EXPECT_FALSE(cell->state().selected);
    }
  });
  QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
  ASSERT_NE(table, nullptr);
  for (int i = 0; i < table->childCount(); ++i) {
    QAccessibleInterface *cell = table->child(i);
    ASSERT_TRUE(cell->isValid());
    EXPECT_EQ(table->indexOfChild(cell), i);
    cells.push_back(QAccessible::uniqueId(cell));
  }
  EXPECT_EQ(table->indexOfChild(table), -1);
  delete grid;
  EXPECT_EQ(asked, MonthGrid::kRows * MonthGrid::kColumns);
  for (const QAccessible::Id id : cells) EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace
} // namespace zentrel::test
