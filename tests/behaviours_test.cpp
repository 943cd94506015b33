// The scenarios of behaviours.json, which the page's tests run too, driven
// into the shown window with real clicks and keys. Clicks go through the
// window system, as a person's do, so a report up blocks the window.
#include "shared_scenario.h"
#include "url_recorder.h"
#include "window_fixture.h"

#include "figures/number_text.h"
#include "window/month_grid.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

#include <functional>
#include <map>
#include <utility>

namespace zentrel::test {
namespace {

QJsonArray Scenarios() { return BehavioursTable().value("scenarios").toArray(); }
QJsonObject Holds() { return BehavioursTable().value("holds").toObject(); }

// Whether the steps look for a report: one answered, up, or shown.
bool BringsReports(const QJsonArray &steps) {
  for (const QJsonValue step : steps) {
    const QJsonObject expected = step["expect"].toObject();
    if (step.toObject().contains("answer") || expected.contains("report") ||
        !expected.value("reports").toArray().isEmpty())
      return true;
  }
  return false;
}

// A text as the table writes it: a string, or a list of pieces, a piece
// [TEXT, N] standing for TEXT N times.
QString Spelled(const QJsonValue &value) {
  if (!value.isArray()) return value.toString();
  QString text;
  for (const QJsonValue piece : value.toArray()) {
    if (piece.isArray())
      text += piece[0].toString().repeated(piece[1].toInt());
    else
      text += piece.toString();
  }
  return text;
}

// The keys a step may name, as QtTest sends them.
const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> kKeys = {
    {"Tab", {Qt::Key_Tab, {}}},
    {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
    {"Enter", {Qt::Key_Return, {}}},
    {"Escape", {Qt::Key_Escape, {}}},
    {"Space", {Qt::Key_Space, {}}},
    {"ArrowLeft", {Qt::Key_Left, {}}},
    {"ArrowRight", {Qt::Key_Right, {}}},
    {"ArrowUp", {Qt::Key_Up, {}}},
    {"ArrowDown", {Qt::Key_Down, {}}},
    {"Home", {Qt::Key_Home, {}}},
    {"End", {Qt::Key_End, {}}},
    {"PageUp", {Qt::Key_PageUp, {}}},
    {"PageDown", {Qt::Key_PageDown, {}}},
    {"Delete", {Qt::Key_Delete, {}}},
    {"Backspace", {Qt::Key_Backspace, {}}},
};

class BehaviourTest : public WindowTest {
protected:
  void SetUp() override {
    systemMark_ = DecimalMark();
    SetDecimalMark('.');
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    SetDecimalMark(systemMark_);
  }

  void start(const QJsonObject &scenario) {
    reports.expected = BringsReports(scenario.value("steps").toArray());
    if (scenario.contains("today"))
      calendar()->setDate(QDate::fromString(scenario.value("today").toString(), Qt::ISODate));
  }

  void run(const QJsonObject &step) {
    if (!step.contains("answer")) return act(step);
    // The first report the step brings is answered from inside its own
    // event loop, as a person answers it.
    bool answered = false;
    reports.whileShown = [&](QMessageBox *box) {
      if (std::exchange(answered, true)) return;
      // As a person does, it waits for the report to take the keys.
      EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
      report_ = box;
      for (const QJsonValue answer : step.value("answer").toArray()) act(answer.toObject());
      EXPECT_FALSE(box->isVisible()) << "the answer leaves the report up";
      report_ = nullptr;
    };
    act(step);
    reports.whileShown = nullptr;
    EXPECT_TRUE(answered) << "no report came to answer";
  }

private:
  MonthGrid *calendar() { return control<MonthGrid>("Calendar1"); }

  // A control of the window, or while a report is up, of the report.
  QWidget *named(const QString &name) {
    if (report_ != nullptr && name == "reportText")
      return report_->findChild<QLabel *>("qt_msgbox_label");
    if (report_ != nullptr && name == "reportOk") return report_->button(QMessageBox::Ok);
    return window().findChild<QWidget *>(name);
  }
  QString focused() const {
    if (report_ != nullptr && QApplication::focusWidget() == report_->button(QMessageBox::Ok))
      return "reportOk";
    return focusName();
  }

  // Where a step points, in its top-level window: the middle of a control,
  // 4 points from its right edge, or a cell of the calendar.
  std::pair<QWindow *, QPoint> pointOf(const QJsonObject &step, const QString &name) {
    QWidget *target = named(name);
    EXPECT_NE(target, nullptr) << name.toStdString();
    if (target == nullptr) return {nullptr, {}};
    QPoint at = target->rect().center();
    if (step.value("at") == "right") at.setX(target->width() - 4);
    if (step.contains("cell")) {
      const QJsonArray cell = step.value("cell").toArray();
      at = calendar()->cellRect(cell[0].toInt(), cell[1].toInt()).center();
    }
    return {target->window()->windowHandle(), target->mapTo(target->window(), at)};
  }

  // Between keys the window gets its events, as between a person's keystrokes.
  void keys(const QString &typed) {
    for (const QChar key : typed) {
      QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
      QCoreApplication::processEvents();
    }
  }
  void press(const QString &name) {
    const auto key = kKeys.find(name);
    ASSERT_NE(key, kKeys.end()) << name.toStdString();
    QTest::keyClick(QApplication::focusWidget(), key->second.first, key->second.second);
    QCoreApplication::processEvents();
  }

  void act(const QJsonObject &step) {
    for (const auto &[name, perform] : steps_)
      if (step.contains(name)) return perform(step);
    ADD_FAILURE() << "no step in " << step.keys().join(", ").toStdString();
  }

  // A field named by a check's key.
  QLineEdit *fieldNamed(const QString &name) { return field(name.toLatin1().constData()); }
  // Checks what SEEN gives of each field an {FIELD: TEXT or N} names.
  template <typename Seen> void checkEach(const QJsonValue &expected, const char *what, Seen seen) {
    const QJsonObject each = expected.toObject();
    for (auto it = each.begin(); it != each.end(); ++it) {
      const QJsonValue value = it.value();
      EXPECT_EQ(seen(fieldNamed(it.key())),
                value.isString() ? value.toString() : QString::number(value.toInt()))
          << what << ' ' << it.key().toStdString();
    }
  }

  void check(const QJsonObject &expected) {
    for (auto it = expected.begin(); it != expected.end(); ++it) checks_.at(it.key())(it.value());
  }

protected:
  // What the runner does of each step and each check of the table, by name.
  const std::map<QString, std::function<void(const QJsonObject &)>> steps_ = {
      {"type",
       [this](const QJsonObject &step) {
         typeInto(step.value("type").toString().toLatin1().constData(),
                  step.value("text").toString());
       }},
      {"append",
       [this](const QJsonObject &step) {
         const auto [screen, at] = pointOf(step, step.value("append").toString());
         QTest::mouseClick(screen, Qt::LeftButton, {}, at);
         press("End");
         keys(step.value("text").toString());
       }},
      {"paste",
       [this](const QJsonObject &step) {
         const QString name = step.value("paste").toString();
         const auto [screen, at] = pointOf(step, name);
         QTest::mouseClick(screen, Qt::LeftButton, {}, at);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
         fieldNamed(name)->insert(Spelled(step.value("text"))); // one edit
         QCoreApplication::processEvents();
       }},
      {"click",
       [this](const QJsonObject &step) {
         const auto [screen, at] = pointOf(step, step.value("click").toString());
         if (step.value("count").toInt(1) == 2)
           QTest::mouseDClick(screen, Qt::LeftButton, {}, at);
         else
           QTest::mouseClick(screen, Qt::LeftButton, {}, at);
         QCoreApplication::processEvents();
       }},
      {"drag",
       [this](const QJsonObject &step) {
         const auto [screen, middle] = pointOf(step, step.value("drag").toString());
         const bool off = step.contains("by");
         const QJsonArray offset = step.value(off ? "by" : "from").toArray();
         const QPoint away = middle + QPoint(offset[0].toInt(), offset[1].toInt());
         const QPoint from = off ? middle : away, to = off ? away : middle;
         QTest::mousePress(screen, Qt::LeftButton, {}, from);
         QTest::mouseMove(screen, to);
         QTest::mouseRelease(screen, Qt::LeftButton, {}, to);
       }},
      {"keys", [this](const QJsonObject &step) { keys(step.value("keys").toString()); }},
      {"press", [this](const QJsonObject &step) { press(step.value("press").toString()); }},
      {"expect", [this](const QJsonObject &step) { check(step.value("expect").toObject()); }},
  };
  const std::map<QString, std::function<void(const QJsonValue &)>> checks_ = {
      {"texts",
       [this](const QJsonValue &expected) {
         checkEach(expected, "text of", [](QLineEdit *field) { return field->text(); });
       }},
      {"lengths",
       [this](const QJsonValue &expected) {
         checkEach(expected, "length of",
                   [](QLineEdit *field) { return QString::number(field->text().size()); });
       }},
      {"focus", [this](const QJsonValue &expected) { EXPECT_EQ(focused(), expected.toString()); }},
      {"selected",
       [this](const QJsonValue &expected) {
         checkEach(expected, "selected in", [](QLineEdit *field) { return field->selectedText(); });
       }},
      {"tooltips",
       [this](const QJsonValue &expected) {
         checkEach(expected, "tooltip of", [](QLineEdit *field) { return field->toolTip(); });
       }},
      {"day",
       [this](const QJsonValue &expected) {
         EXPECT_EQ(calendar()->date().day(), expected.toInt());
       }},
      {"opened",
       [this](const QJsonValue &expected) { EXPECT_EQ(browser_.opened.size(), expected.toInt()); }},
      {"report",
       [this](const QJsonValue &expected) {
         const QJsonObject report = expected.toObject();
         ASSERT_NE(report_, nullptr) << "no report is up";
         EXPECT_EQ(report_->windowTitle(), report.value("caption").toString());
         EXPECT_EQ(report_->text(), report.value("text").toString());
         EXPECT_EQ(report_->windowModality(), Qt::ApplicationModal);
       }},
      {"reports",
       [this](const QJsonValue &expected) {
         QStringList shown;
         for (const QJsonValue report : expected.toArray()) shown << Spelled(report);
         EXPECT_EQ(reports.texts(), shown);
       }},
  };

private:
  char systemMark_ = '.';
  QMessageBox *report_ = nullptr; // the report being answered
  UrlRecorder browser_;
};

TEST_F(BehaviourTest, TheTableIsThere) { EXPECT_FALSE(Scenarios().isEmpty()); }

// The runner knows every step and check the table may hold, and no other.
TEST_F(BehaviourTest, RunsAllTheTableHolds) {
  QStringList steps, checks;
  for (const auto &step : steps_) steps << step.first;
  for (const auto &check : checks_) checks << check.first;
  const auto sorted = [](QStringList names) {
    names.sort();
    return names;
  };
  EXPECT_EQ(steps, sorted(Holds().value("steps").toObject().keys()));
  EXPECT_EQ(checks, sorted(Holds().value("checks").toObject().keys()));
}

// One window for each scenario.
class Scenario : public BehaviourTest, public ::testing::WithParamInterface<int> {};

TEST_P(Scenario, RunsAsWritten) {
  const QJsonObject scenario = Scenarios().at(GetParam()).toObject();
  SCOPED_TRACE(scenario.value("name").toString().toStdString());
  start(scenario);
  int number = 0;
  for (const QJsonValue step : scenario.value("steps").toArray()) {
    SCOPED_TRACE("step " + std::to_string(++number));
    run(step.toObject());
  }
}

INSTANTIATE_TEST_SUITE_P(Behaviours, Scenario,
                         ::testing::Range(0, static_cast<int>(Scenarios().size())));

} // namespace
} // namespace zentrel::test
