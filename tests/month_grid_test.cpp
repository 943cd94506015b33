#include "window/month_grid.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>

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
  // Across a midnight, the day read may be the one before or after.
  const QDate before = QDate::currentDate();
  const QDate read = MonthGrid().date();
  EXPECT_TRUE(read == before || read == QDate::currentDate()) << read.toString().toStdString();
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
  EXPECT_FALSE(grid->text(QAccessible::Name).contains("2026")); // the day is its value alone
}

// What else a screen reader may ask of the table: each cell one row and one
// column, none beyond the weeks, no other interface; a day chosen, never a
// row or a column, and nothing chosen by the reader; the chosen day focused
// while the grid has the focus, and no other.
TEST_F(MonthGridTest, ScreenReadersAskNothingTheTableDoesNotHave) {
  grid->setDate(QDate(2026, 8, 15));
  QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this->grid);
  ASSERT_NE(grid, nullptr);
  QAccessibleTableInterface *table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  for (const auto &[row, column] : {std::pair{-1, 0}, {table->rowCount(), 0}, {0, -1}, {0, 7}})
    EXPECT_EQ(table->cellAt(row, column), nullptr) << row << ", " << column;
  QAccessibleInterface *chosen = table->cellAt(2, 6), *other = table->cellAt(2, 5);
  ASSERT_NE(chosen, nullptr);
  ASSERT_NE(other, nullptr);
  QAccessibleTableCellInterface *place = chosen->tableCellInterface();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->rowExtent(), 1);
  EXPECT_EQ(place->columnExtent(), 1);
  EXPECT_EQ(chosen->textInterface(), nullptr);
  EXPECT_EQ(chosen->indexOfChild(other), -1);
  EXPECT_EQ(grid->child(6)->tableCellInterface(), nullptr); // a column's header
  EXPECT_EQ(table->selectedRowCount(), 0);
  EXPECT_EQ(table->selectedColumnCount(), 0);
  EXPECT_FALSE(table->selectRow(2));
  EXPECT_FALSE(table->unselectColumn(6));
  EXPECT_EQ(this->grid->date(), QDate(2026, 8, 15));

  this->grid->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return this->grid->hasFocus(); }));
  EXPECT_TRUE(chosen->state().focused);
  EXPECT_FALSE(other->state().focused);
  control<QLineEdit>("etOre")->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !this->grid->hasFocus(); }));
  EXPECT_FALSE(chosen->state().focused);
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

namespace zentrel::test {
namespace {

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
  EventCounter(QObject *watched, QEvent::Type type, int *count) : type_(type), count_(count) {
    watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == type_) ++*count_;
    return false;
  }

private:
  QEvent::Type type_;
  int *count_;
};

// What the calendar paints, in colours no theme has, so that each role shows
// where it is drawn: against each cell drawn alone as it should look.
class MonthGridPainting : public ::testing::Test {
protected:
  void SetUp() override {
    colours.setColor(QPalette::Base, QColor(0xff, 0xff, 0xf0));
    colours.setColor(QPalette::Text, QColor(0x10, 0x20, 0x30));
    colours.setColor(QPalette::Button, QColor(0xc8, 0xd0, 0xe0));
    colours.setColor(QPalette::ButtonText, QColor(0x60, 0x00, 0x20));
    colours.setColor(QPalette::Highlight, QColor(0x00, 0x40, 0xa0));
    colours.setColor(QPalette::HighlightedText, QColor(0xff, 0xe0, 0x40));
    colours.setColor(QPalette::Light, QColor(0xf8, 0xf8, 0xf8));
    colours.setColor(QPalette::Dark, QColor(0x70, 0x70, 0x70));
    grid.setPalette(colours);
    grid.setLocale(QLocale::c());
    grid.resize(225, 97);             // as the window's description places it
    grid.setDate(QDate(2026, 8, 15)); // a Saturday the 1st: one day in the first week
  }
  QImage shot() { return grid.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // TEXT in INK on BACK, centred in a cell of SIZE.
  QImage drawn(QSize size, const QColor &back, const QColor &ink, const QString &text) {
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(back);
    QPainter painter(&cell);
    painter.setFont(grid.font());
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, text);
    return cell;
  }

  MonthGrid grid;
  QPalette colours;
};

TEST_F(MonthGridPainting, EachCellShowsItsDayTheHeaderItsNameTheChosenDayHighlighted) {
  const QImage painted = shot();
  const QStringList names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int row = 0; row < MonthGrid::kRows; ++row)
    for (int column = 0; column < MonthGrid::kColumns; ++column) {
      const QRect cell = grid.cellRect(row, column);
      // August 2026: the 1st under Saturday, the 31st under Monday of the sixth week.
      const int day = row == 0 ? 0 : (row - 1) * 7 + column - 5;
      const bool blank = row > 0 && (day < 1 || day > 31);
      QImage expected;
      if (row == 0)
        expected = drawn(cell.size(), colours.button().color(), colours.buttonText().color(),
                         names[column]);
      else if (day == 15)
        expected = drawn(cell.size(), colours.highlight().color(),
                         colours.highlightedText().color(), QStringLiteral("15"));
      else
        expected = drawn(cell.size(), colours.base().color(), colours.text().color(),
                         blank ? QString() : QString::number(day));
      EXPECT_EQ(painted.copy(cell), expected) << "row " << row << ", column " << column;
    }
}

// Seven equal columns and rows fill the grid inside its two-pixel sunken
// edge, dark above and to the left, light below and to the right; what the
// cells leave over is the field's colour. At the designed size, and at twice
// it, as on a screen scaled for a larger font.
TEST_F(MonthGridPainting, TheCellsFillTheGridInsideItsSunkenEdge) {
  const QRgb base = colours.base().color().rgb(), button = colours.button().color().rgb();
  const QRgb dark = colours.dark().color().rgb(), light = colours.light().color().rgb();
  for (const QSize size : {QSize(225, 97), QSize(450, 194)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    grid.resize(size);
    const QImage painted = shot();
    const int w = size.width(), h = size.height();
    const int width = (w - 4) / 7, height = (h - 4) / 7;
    for (int x = 2; x < 2 + 7 * width; ++x) EXPECT_EQ(painted.pixel(x, 2), button) << x;
    for (int x = 2 + 7 * width; x < w - 2; ++x) EXPECT_EQ(painted.pixel(x, 2), base) << x;
    EXPECT_EQ(painted.pixel(2, 1 + height), button);
    EXPECT_EQ(painted.pixel(2, 2 + height), base);
    for (int y = 2 + 7 * height; y < h - 2; ++y) EXPECT_EQ(painted.pixel(w / 4, y), base) << y;
    for (const int edge : {0, 1}) {
      EXPECT_EQ(painted.pixel(edge, h / 2), dark) << edge;
      EXPECT_EQ(painted.pixel(w / 2, edge), dark) << edge;
      EXPECT_EQ(painted.pixel(w - 1 - edge, h / 2), light) << edge;
      EXPECT_EQ(painted.pixel(w / 2, h - 1 - edge), light) << edge;
    }
  }
}

// The focus, come from the keyboard, shows as a frame just inside the
// chosen day's cell, and nowhere else, on the screen as in a grab.
TEST_F(MonthGridPainting, TheFocusFramesTheChosenDay) {
  grid.show();
  const QImage unfocused = shot();
  grid.setFocus(Qt::TabFocusReason);
  grid.setAttribute(Qt::WA_KeyboardFocusChange); // as Qt marks a window the keyboard moved in
  QApplication::setActiveWindow(&grid);
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
  const QImage focused = shot();
  const QRect chosen = grid.cellRect(3, 6); // the 15th
  QRect changed;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  EXPECT_EQ(changed, chosen.adjusted(1, 1, -1, -1));

  // On the screen too: the focus come back has the grid painted again.
  grid.clearFocus();
  QCoreApplication::processEvents();
  int paints = 0;
  EventCounter counter(&grid, QEvent::Paint, &paints);
  grid.setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 5000)) << "not painted again";
}

// Names read again when the locale changes are painted at once: the grid
// is painted again, with them.
TEST_F(MonthGridPainting, NewDayNamesArePainted) {
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  QCoreApplication::processEvents();
  int paints = 0;
  EventCounter counter(&grid, QEvent::Paint, &paints);
  grid.setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 1000));
  const QRect sunday = grid.cellRect(0, 0);
  EXPECT_EQ(shot().copy(sunday),
            drawn(sunday.size(), colours.button().color(), colours.buttonText().color(), "dom"));
}

} // namespace
} // namespace zentrel::test
