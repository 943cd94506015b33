// Our conversions against glibc's on realistic field texts and figures, plus
// one whole speed chain. Prints how many times faster ours is.
#include "figures/number_text.h"
#include "figures/workout.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using zentrel::Extended;

// What runners type: distances, times, weights, and the speeds shown back.
const std::vector<std::string> kFieldTexts = {"10",
                                              "42.195",
                                              "21.0975",
                                              "5",
                                              "0",
                                              "55",
                                              "30",
                                              "1",
                                              "70",
                                              "58.5",
                                              "3",
                                              "25",
                                              "0.5",
                                              "12.5",
                                              "100",
                                              "68.25",
                                              "45",
                                              "59",
                                              "2",
                                              "15",
                                              "7.35",
                                              "13.1",
                                              "36",
                                              "0",
                                              "1.609",
                                              "10.9090909090909",
                                              "12.0557142857143",
                                              "3.34880952380953",
                                              "2.77777777777778",
                                              "11.7647058823529"};

std::vector<Extended> FiguresToFormat() {
  std::vector<Extended> values;
  for (const auto &t : kFieldTexts) {
    const Extended v = zentrel::TextToNumber(t);
    values.push_back(v * 3600 / 3300);    // speeds
    values.push_back(v * 1000 / 60 / 60); // metres per second
    values.push_back(v / 20 * 10);        // fat
    values.push_back(v * 0.9L * 42.195L); // calories
  }
  return values;
}

void BM_TextToNumber(benchmark::State &state) {
  for (auto _ : state)
    for (const auto &t : kFieldTexts) benchmark::DoNotOptimize(zentrel::TextToNumber(t));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}

void BM_strtold(benchmark::State &state) {
  for (auto _ : state)
    for (const auto &t : kFieldTexts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}

void BM_NumberToText(benchmark::State &state) {
  const auto values = FiguresToFormat();
  for (auto _ : state)
    for (Extended v : values) benchmark::DoNotOptimize(zentrel::NumberToText(v));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void BM_snprintf(benchmark::State &state) {
  const auto values = FiguresToFormat();
  char buffer[64];
  for (auto _ : state)
    for (Extended v : values) {
      std::snprintf(buffer, sizeof buffer, "%.15Lg", v);
      benchmark::DoNotOptimize(std::string(buffer));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void BM_SpeedChain(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zentrel::CalcMtsec(zentrel::CalcKmh("42.195", "3", "30", "0")));
}

BENCHMARK(BM_TextToNumber);
BENCHMARK(BM_strtold);
BENCHMARK(BM_NumberToText);
BENCHMARK(BM_snprintf);
BENCHMARK(BM_SpeedChain);

// Keeps each run's time per item so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const auto &run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char *what, const std::string &ours, const std::string &theirs) const {
    const auto a = nanoseconds_.find(ours), b = nanoseconds_.find(theirs);
    if (a != nanoseconds_.end() && b != nanoseconds_.end())
      std::printf("%s is %.1fx as fast as %s (goal: 3x)\n", what, b->second / a->second,
                  theirs.c_str());
  }

private:
  std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char **argv) {
  zentrel::LoadFloatEnvironment();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("TextToNumber", "BM_TextToNumber", "BM_strtold");
  reporter.PrintRatio("NumberToText", "BM_NumberToText", "BM_snprintf");
  benchmark::Shutdown();
}
