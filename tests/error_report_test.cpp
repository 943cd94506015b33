#include "figures/faults.h"
#include "window/error_report.h"
#include "window/fault_guard.h"
#include "window/startup.h"
#include "window_fixture.h"

namespace zentrel::test {
namespace {

class ErrorReportTest : public WindowTest {
protected:
  void SetUp() override {
    reports.expected = true;
    WindowTest::SetUp();
  }
};

// Its caption, text and modality, and the focus after it, are the shared
// scenarios' (behaviours.json); what is the desktop's own is here.
TEST_F(ErrorReportTest, AStopBoxWithOneButtonThatBlocksTheWindow) {
  bool mainWindowTookInput = true;
  reports.whileShown = [&](QMessageBox *) {
    // A key through the window system must not reach the blocked window.
    QTest::keyClick(window().windowHandle(), Qt::Key_9);
    mainWindowTookInput = text("etKm") != "";
  };
  typeInto("etKm", "");
  ASSERT_EQ(reports.reports().size(), 1u);
  const ShownReport &report = reports.reports().front();
  EXPECT_EQ(report.icon, QMessageBox::Critical);
  EXPECT_EQ(report.buttonCount, 1);
  EXPECT_FALSE(mainWindowTookInput);
}

TEST_F(ErrorReportTest, MarkupInAFieldIsShownAsText) {
  QTest::mouseClick(field("etKm"), Qt::LeftButton);
  QTest::keyClick(field("etKm"), Qt::Key_A, Qt::ControlModifier);
  field("etKm")->insert("<b>x</b>"); // pasted
  ASSERT_FALSE(reports.reports().empty());
  EXPECT_EQ(reports.reports().back().text, "'<b>x</b>' is not a valid floating point value.");
}

// A guard reports and returns normally, so an outer handler goes on.
TEST_F(ErrorReportTest, AGuardReportsOnceAndReturnsNormally) {
  bool outerWentOn = false;
  Guarded([&] {
    Guarded([] { throw EOverflow(); });
    outerWentOn = true;
  });
  EXPECT_TRUE(outerWentOn);
  EXPECT_EQ(reports.texts(), QStringList{"Floating point overflow."});
}

// A fault that is none of the figures' says what it is, or that it is unknown.
TEST_F(ErrorReportTest, AnyOtherFaultIsReportedToo) {
  Guarded([] { throw std::runtime_error("Out of paper"); });
  Guarded([] { throw 42; });
  EXPECT_EQ(reports.texts(), (QStringList{"Out of paper.", "Unknown fault."}));
}

} // namespace
} // namespace zentrel::test

namespace zentrel::test {
namespace {

TEST(StartupFault, NamesTheFaultsClassAndMessage) {
  ReportWatcher watcher;
  watcher.expected = true;
  ShowStartupFault(EOverflow());
  ASSERT_EQ(watcher.reports().size(), 1u);
  const ShownReport &report = watcher.reports().front();
  EXPECT_EQ(report.caption, "Application Error");
  EXPECT_EQ(report.icon, QMessageBox::Critical);
  EXPECT_TRUE(report.text.contains("Exception EOverflow in module zentrel."))
      << report.text.toStdString();
  EXPECT_TRUE(report.text.contains("Floating point overflow"));
  // Any other fault, by the language's name for its class.
  ShowStartupFault(std::length_error("too long"));
  ASSERT_EQ(watcher.reports().size(), 2u);
  EXPECT_TRUE(
      watcher.reports().back().text.contains("Exception std::length_error in module zentrel."))
      << watcher.reports().back().text.toStdString();
}

} // namespace
} // namespace zentrel::test
