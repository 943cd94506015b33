// The scenarios of behaviours.json, which the page's tests run too, driven
// into the shown window with real clicks and keys.
#include "window_fixture.h"

#include "figures/number_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace zentrel::test {
namespace {

QJsonArray Scenarios() {
  QFile file(QStringLiteral(":/behaviours.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("scenarios").toArray();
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

  QWidget *named(const QString &name) { return window().findChild<QWidget *>(name); }

  // Between keys the window gets its events, as between a person's keystrokes.
  void keys(const QString &typed) {
    for (const QChar key : typed) {
      QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
      QCoreApplication::processEvents();
    }
  }

  void run(const QJsonObject &step) {
    const QString text = step.value("text").toString();
    if (step.contains("type")) {
      typeInto(step.value("type").toString().toLatin1().constData(), text);
    } else if (step.contains("append")) {
      QWidget *target = named(step.value("append").toString());
      QTest::mouseClick(target, Qt::LeftButton);
      QTest::keyClick(target, Qt::Key_End);
      keys(text);
    } else if (step.contains("click")) {
      QWidget *target = named(step.value("click").toString());
      ASSERT_NE(target, nullptr) << step.value("click").toString().toStdString();
      const QPoint middle = target->rect().center();
      const QPoint at =
          step.value("at") == "right" ? QPoint(target->width() - 4, middle.y()) : middle;
      QTest::mouseClick(target, Qt::LeftButton, {}, at);
    } else if (step.contains("keys")) {
      keys(step.value("keys").toString());
    } else if (step.contains("press")) {
      const auto key = kKeys.find(step.value("press").toString());
      ASSERT_NE(key, kKeys.end()) << step.value("press").toString().toStdString();
      QTest::keyClick(QApplication::focusWidget(), key->second.first, key->second.second);
      QCoreApplication::processEvents();
    } else {
      check(step.value("expect").toObject());
    }
  }

  char systemMark_ = '.';

  void check(const QJsonObject &expected) {
    const QJsonObject texts = expected.value("texts").toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
      EXPECT_EQ(text(it.key().toLatin1().constData()), it.value().toString())
          << it.key().toStdString();
    if (expected.contains("focus")) {
      EXPECT_EQ(focusName(), expected.value("focus").toString());
    }
    const QJsonObject selected = expected.value("selected").toObject();
    for (auto it = selected.begin(); it != selected.end(); ++it)
      EXPECT_EQ(field(it.key().toLatin1().constData())->selectedText(), it.value().toString())
          << it.key().toStdString();
    const QJsonObject tooltips = expected.value("tooltips").toObject();
    for (auto it = tooltips.begin(); it != tooltips.end(); ++it)
      EXPECT_EQ(field(it.key().toLatin1().constData())->toolTip(), it.value().toString())
          << it.key().toStdString();
    if (expected.contains("reports")) {
      QStringList shown;
      for (const QJsonValue report : expected.value("reports").toArray())
        shown << report.toString();
      EXPECT_EQ(reports.texts(), shown);
    }
  }
};

TEST_F(BehaviourTest, TheTableIsThere) { EXPECT_FALSE(Scenarios().isEmpty()); }

// One window for each scenario.
class Scenario : public BehaviourTest, public ::testing::WithParamInterface<int> {};

TEST_P(Scenario, RunsAsWritten) {
  const QJsonObject scenario = Scenarios().at(GetParam()).toObject();
  SCOPED_TRACE(scenario.value("name").toString().toStdString());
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
