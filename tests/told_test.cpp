// What the window tells a screen reader, as the toolkit's bridge would pass
// it on: accessibility on, on a real display, with every event recorded
// where the bridge would have sent it (tests/e2e/told_e2e.sh). Orca's own
// speech is checked in tests/e2e/screen_reader_e2e.sh; here, exactly what it
// is given.
#include "shared_scenario.h"
#include "window/conv.h"
#include "window/month_grid.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace zentrel::test {
namespace {

struct Told {
  QAccessible::Event type;
  QString object; // the object's name, or its interface's
  int child;
  QString text; // an announcement's or a shown notification's
  QAccessible::Id notification = 0;
  qint64 at = 0; // ms since the recording began
};

// Everything told from its making to its end.
class Recorder {
public:
  Recorder() {
    clock_.start();
    current_ = this;
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~Recorder() {
    QAccessible::installUpdateHandler(previous_);
    current_ = nullptr;
  }
  std::vector<Told> told;
  QStringList announcements() const {
    QStringList texts;
    for (const Told &t : told)
      if (!t.text.isEmpty()) texts << t.text;
    return texts;
  }
  std::vector<Told> of(QAccessible::Event type, const QString &object) const {
    std::vector<Told> found;
    for (const Told &t : told)
      if (t.type == type && t.object == object) found.push_back(t);
    return found;
  }

private:
  static void Record(QAccessibleEvent *event) {
    Told t{event->type(), {}, event->child(), {}};
    t.at = current_->clock_.elapsed();
    if (QObject *object = event->object()) t.object = object->objectName();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
      t.text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    if (event->type() == QAccessible::ObjectShow) {
      QAccessibleInterface *shown = event->accessibleInterface();
      if (shown != nullptr && shown->role() == QAccessible::Notification) {
        t.text = shown->text(QAccessible::Name);
        t.notification = QAccessible::uniqueId(shown);
      }
    }
    current_->told.push_back(t);
  }
  static inline Recorder *current_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
  QElapsedTimer clock_;
};

class ToldTest : public WindowTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "no accessibility bridge here";
    recorder = std::make_unique<Recorder>();
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    recorder.reset();
  }
  // Waits for the Nth announcement since the recording began, as long as a
  // busy machine may take to make it, and then a while longer, for any
  // that would come too many.
  bool announced(qsizetype count) {
    const bool came =
        QTest::qWaitFor([&] { return recorder->announcements().size() >= count; }, 10000);
    QTest::qWait(700); // longer than the typing's pause
    return came;
  }
  MonthGrid *calendar() { return control<MonthGrid>("Calendar1"); }

  std::unique_ptr<Recorder> recorder;
};

TEST_F(ToldTest, TheInstructionOnceWithTheWindow) {
  const QString instruction = control<QWidget>("Label8")->property("text").toString();
  ASSERT_TRUE(announced(1));
  EXPECT_EQ(recorder->announcements(), QStringList{instruction});
  // Away and back: not again.
  window().hide();
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QTest::qWait(700);
  EXPECT_EQ(recorder->announcements(), QStringList{instruction});
}

// The workout told: what a shared scenario types and shows.
const SharedScenario &Workout() {
  static const SharedScenario workout("an hour for 12 km and 70 kg: the m/s a recurring decimal");
  return workout;
}
// What is told of the speeds: the km/h as its tooltip has it, the pace on a
// line of its own, and the m/s; and of fat and calories.
QString SpeedsTold() {
  return "Km/h " + Workout().expected("tooltips", "etKmh").replace('\n', ", ") + ". mt/sec " +
         Workout().expected("texts", "etMtsec");
}
QString BurnedTold() {
  return "Grassi gr. " + Workout().expected("texts", "etGrassi") + ". Calorie " +
         Workout().expected("texts", "etCal");
}

// One message for the latest figures, of the results that changed, under
// their captions, with the pace.
TEST_F(ToldTest, TheResultsOnceTheTypingPauses) {
  ASSERT_TRUE(Workout().found());
  ASSERT_TRUE(announced(1)); // the instruction
  recorder->told.clear();
  typeInto("etOre", Workout().typed("etOre"));
  typeInto("etKm", Workout().typed("etKm")); // changes of the speeds, close together
  ASSERT_GT(Workout().typed("etKm").size(), 1);
  ASSERT_TRUE(announced(1));
  EXPECT_EQ(recorder->announcements(), QStringList{SpeedsTold()});
  typeInto("etPeso", Workout().typed("etPeso"));
  ASSERT_TRUE(announced(2));
  EXPECT_EQ(recorder->announcements().last(), BurnedTold());
}

// Held back while a report is up, and told once it is dismissed: a whole
// pause after the focus is back in the field, for the reader to say that
// first.
TEST_F(ToldTest, ResultsWaitForTheReport) {
  ASSERT_TRUE(announced(1)); // the instruction
  typeInto("etOre", Workout().typed("etOre"));
  typeInto("etKm", Workout().typed("etKm"));
  ASSERT_TRUE(announced(2));
  recorder->told.clear();
  reports.expected = true;
  QStringList toldUnderTheReport;
  reports.whileShown = [&](QMessageBox *) {
    QTest::qWait(1000); // twice the typing's pause
    toldUnderTheReport = recorder->announcements();
  };
  typeInto("etPeso", Workout().typed("etPeso") + "a"); // the fault before its results are told
  EXPECT_TRUE(toldUnderTheReport.isEmpty()) << toldUnderTheReport.join(" | ").toStdString();
  ASSERT_TRUE(announced(1));
  EXPECT_EQ(recorder->announcements(), QStringList{BurnedTold()});
  const std::vector<Told> focusBack = recorder->of(QAccessible::Focus, QStringLiteral("etPeso"));
  ASSERT_FALSE(focusBack.empty());
  const auto news = std::find_if(recorder->told.begin(), recorder->told.end(),
                                 [](const Told &t) { return !t.text.isEmpty(); });
  ASSERT_NE(news, recorder->told.end());
  constexpr qint64 kPauseMs = 500, kTimerSlackMs = 50; // the typing's pause; a coarse timer's slack
  EXPECT_GE(news->at - focusBack.back().at, kPauseMs - kTimerSlackMs);
}

// Tabbed into, the calendar moves the reader onto its chosen day; a move
// of the day moves it again and says that the new day is the one selected;
// a click on the day already chosen tells nothing.
TEST_F(ToldTest, TheCalendarsDay) {
  calendar()->setDate(QDate(2026, 8, 15));
  calendar()->setFocus(Qt::TabFocusReason);
  const int fifteenth = 3 * MonthGrid::kColumns + 6;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const auto told = recorder->of(QAccessible::Focus, "Calendar1");
    return !told.empty() && told.back().child == fifteenth;
  }));
  auto focus = recorder->of(QAccessible::Focus, "Calendar1");
  EXPECT_EQ(focus.back().child, fifteenth);
  recorder->told.clear();
  QTest::keyClick(calendar(), Qt::Key_Left);
  focus = recorder->of(QAccessible::Focus, "Calendar1");
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus.front().child, fifteenth - 1);
  const auto selected = recorder->of(QAccessible::SelectionAdd, "Calendar1");
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected.front().child, fifteenth - 1);
  recorder->told.clear();
  QTest::mouseClick(calendar(), Qt::LeftButton, {}, calendar()->cellRect(3, 5).center());
  EXPECT_TRUE(recorder->of(QAccessible::Focus, "Calendar1").empty());
  EXPECT_TRUE(recorder->of(QAccessible::SelectionAdd, "Calendar1").empty());
}

// Where the toolkit has no announcements, the window's notification is an
// interface of its own; like Qt's own, it is invalid once the window is
// being destroyed, and goes with it.
TEST_F(ToldTest, TheNotificationEndsWithItsWindow) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  GTEST_SKIP() << "Qt " << qVersion() << " announces, with no notification of ours";
#endif
  auto *form = new TfmConverti;
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QAccessible::Id notification = 0;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (const Told &t : recorder->told)
      if (t.notification != 0) notification = t.notification;
    return notification != 0;
  })) << "no notification shown";
  ASSERT_TRUE(QAccessible::accessibleInterface(notification)->isValid());
  bool asked = false;
  QObject::connect(form, &QObject::destroyed, [&] {
    QAccessibleInterface *shown = QAccessible::accessibleInterface(notification);
    if (shown == nullptr) return;
    asked = true;
    EXPECT_FALSE(shown->isValid());
    EXPECT_EQ(shown->window(), nullptr);
  });
  delete form;
  EXPECT_TRUE(asked);
  EXPECT_EQ(QAccessible::accessibleInterface(notification), nullptr);
}

} // namespace
} // namespace zentrel::test
