// One keystroke in the distance or the weight field, from the key event to
// both outputs set; painting is only scheduled, never done, so it is excluded.
#include "window/conv.h"
#include "window/startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

zentrel::TfmConverti *gWindow = nullptr;

QLineEdit *Field(const char *name) { return gWindow->findChild<QLineEdit *>(name); }

// Each keystroke turns "3" into "36": a changed speed (or fat), so the whole
// chain runs every time.
void Keystroke(benchmark::State &state, const char *name) {
  QLineEdit *field = Field(name);
  field->setFocus();
  for (auto _ : state) {
    state.PauseTiming();
    field->setText("3");
    state.ResumeTiming();
    QTest::keyClick(field, Qt::Key_6);
  }
  if (field->text() != "36") state.SkipWithError("the keystroke did not arrive");
}

void BM_KeystrokeInDistance(benchmark::State &state) { Keystroke(state, "etKm"); }
void BM_KeystrokeInWeight(benchmark::State &state) { Keystroke(state, "etPeso"); }

BENCHMARK(BM_KeystrokeInDistance)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_KeystrokeInWeight)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  zentrel::PrepareProcess();
  QApplication application(argc, argv);
  zentrel::PrepareApplication();
  zentrel::TfmConverti window;
  window.show();
  if (!QTest::qWaitForWindowActive(&window)) return 1;
  gWindow = &window;
  Field("etOre")->setText("1");
  Field("etKm")->setText("10");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
