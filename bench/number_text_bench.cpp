// Our conversions against glibc's on realistic field texts and figures, each
// Extended operation against the x87's own, the wide primitives portable
// against native, and one whole speed chain. Prints how many times faster
// ours is, for each pair that ran. Builds on every processor: what needs the
// x87 (its operations, glibc's printf of its type) runs only where there is
// one, and the native primitives where the compiler has a 128-bit integer.
#include "figures/number_text.h"
#include "figures/wide.h"
#include "figures/workout.h"
#include "testing/extended_operands.h"
#include "testing/wide_forms.h"
#include "testing/x87.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

// A baseline that only some processors have; nullptr elsewhere.
#ifdef ZENTREL_HAVE_X87
#define ZENTREL_ON_X87(baseline) baseline
#else
#define ZENTREL_ON_X87(baseline) nullptr
#endif
#ifdef __SIZEOF_INT128__
#define ZENTREL_WITH_INT128(baseline) baseline
#else
#define ZENTREL_WITH_INT128(baseline) nullptr
#endif

namespace {

using zentrel::Extended;

// Keep a result word by word, without timing a trip through memory: handed
// whole to DoNotOptimize, a two-word result is stored in halves and reloaded
// as one, a reload that waits on both stores.
void Keep(Extended value) {
  const zentrel::ExtendedBits bits = value.ToBits();
  benchmark::DoNotOptimize(bits.signAndExponent);
  benchmark::DoNotOptimize(bits.significand);
}
void Keep(zentrel::wide::U128 value) {
  benchmark::DoNotOptimize(value.high);
  benchmark::DoNotOptimize(value.low);
}
void Keep(zentrel::wide::U192 value) {
  Keep(value.top);
  benchmark::DoNotOptimize(value.low);
}
void Keep(zentrel::wide::Division value) {
  benchmark::DoNotOptimize(value.quotient);
  benchmark::DoNotOptimize(value.remainder);
}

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
    values.push_back(v * zentrel::TextToNumber("0.9") *
                     zentrel::TextToNumber("42.195")); // calories
  }
  return values;
}

// Too many texts for the branch predictor to learn, drawn as the window
// meets them: hours, minutes and weights as integers, seconds with a tenth,
// distances with one to three decimals, and the km/h figures (15 digits)
// that the m/s field reads back.
struct Workout {
  std::string km, hours, minutes, seconds, kg;
};

std::vector<Workout> DrawnWorkouts() {
  std::mt19937_64 random(2026);
  const auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<Workout> workouts(1024);
  for (Workout &w : workouts) {
    const int decimals = uniform(1, 3);
    const std::string fraction = std::to_string(uniform(1000, 1999)).substr(1, decimals);
    w.km = std::to_string(uniform(1, 50)) + "." + fraction;
    w.hours = std::to_string(uniform(0, 4));
    w.minutes = std::to_string(uniform(0, 59));
    w.seconds = std::to_string(uniform(1, 59)) + "." + std::to_string(uniform(0, 9));
    w.kg = std::to_string(uniform(45, 110));
  }
  return workouts;
}

std::vector<std::string> DrawnFieldTexts() {
  std::vector<std::string> texts;
  for (const Workout &w : DrawnWorkouts()) {
    for (const std::string *field : {&w.km, &w.hours, &w.minutes, &w.seconds, &w.kg})
      texts.push_back(*field);
    texts.push_back(zentrel::CalcKmh(w.km, w.hours, w.minutes, w.seconds));
  }
  std::shuffle(texts.begin(), texts.end(), std::mt19937_64(7));
  return texts;
}

// The four figures each drawn workout shows.
std::vector<Extended> DrawnFiguresToFormat() {
  using zentrel::TextToNumber;
  std::vector<Extended> values;
  for (const Workout &w : DrawnWorkouts()) {
    const Extended km = TextToNumber(w.km), kg = TextToNumber(w.kg);
    const Extended seconds =
        TextToNumber(w.hours) * 3600 + TextToNumber(w.minutes) * 60 + TextToNumber(w.seconds);
    const Extended kmh = km * 3600 / seconds;
    values.insert(values.end(), {kmh, TextToNumber(zentrel::NumberToText(kmh)) * 1000 / 60 / 60,
                                 kg / 20 * km, kg * TextToNumber("0.9") * km});
  }
  std::shuffle(values.begin(), values.end(), std::mt19937_64(8));
  return values;
}

enum class Corpus { kFixed, kDrawn };

const std::vector<std::string> &Texts(Corpus corpus) {
  static const std::vector<std::string> drawn = DrawnFieldTexts();
  return corpus == Corpus::kFixed ? kFieldTexts : drawn;
}
const std::vector<Extended> &Figures(Corpus corpus) {
  static const std::vector<Extended> fixed = FiguresToFormat(), drawn = DrawnFiguresToFormat();
  return corpus == Corpus::kFixed ? fixed : drawn;
}

template <Corpus kCorpus> void BM_TextToNumber(benchmark::State &state) {
  const auto &texts = Texts(kCorpus);
  for (auto _ : state)
    for (const auto &t : texts) Keep(zentrel::TextToNumber(t));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

template <Corpus kCorpus> void BM_strtold(benchmark::State &state) {
  const auto &texts = Texts(kCorpus);
  for (auto _ : state)
    for (const auto &t : texts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}

template <Corpus kCorpus> void BM_NumberToText(benchmark::State &state) {
  const auto &values = Figures(kCorpus);
  for (auto _ : state)
    for (Extended v : values) benchmark::DoNotOptimize(zentrel::NumberToText(v));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

#ifdef ZENTREL_HAVE_X87
using zentrel::test::ToX87;

template <Corpus kCorpus> void BM_snprintf(benchmark::State &state) {
  const auto &values = Figures(kCorpus);
  char buffer[64];
  for (auto _ : state)
    for (Extended v : values) {
      std::snprintf(buffer, sizeof buffer, "%.15Lg", ToX87(v));
      benchmark::DoNotOptimize(std::string(buffer));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
#endif

// Operands of every class, as the differential tests draw them.
template <zentrel::test::Operation kOperation>
std::vector<std::pair<Extended, Extended>> Operands() {
  zentrel::test::OperandGenerator generator(99);
  std::vector<std::pair<Extended, Extended>> pairs(1024);
  for (auto &pair : pairs) pair = generator.Pair(kOperation);
  return pairs;
}

// The same operation on Extended or on the x87's long double.
template <zentrel::test::Operation kOperation, typename Number> Number Apply(Number a, Number b) {
  using enum zentrel::test::Operation;
  if constexpr (kOperation == kAdd)
    return a + b;
  else if constexpr (kOperation == kSubtract)
    return a - b;
  else if constexpr (kOperation == kMultiply)
    return a * b;
  else if constexpr (kOperation == kDivide)
    return a / b;
  else
    return Number(a < b);
}

template <zentrel::test::Operation kOperation> void BM_Extended(benchmark::State &state) {
  const auto pairs = Operands<kOperation>();
  for (auto _ : state)
    for (const auto &[a, b] : pairs) Keep(Apply<kOperation>(a, b));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(pairs.size()));
}

#ifdef ZENTREL_HAVE_X87
template <zentrel::test::Operation kOperation> void BM_x87(benchmark::State &state) {
  std::vector<std::pair<long double, long double>> pairs;
  for (const auto &[a, b] : Operands<kOperation>()) pairs.emplace_back(ToX87(a), ToX87(b));
  for (auto _ : state)
    for (const auto &[a, b] : pairs) benchmark::DoNotOptimize(Apply<kOperation>(a, b));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(pairs.size()));
}
#endif

// The same as a runner meets them: finite, ordinary operands.
void BM_ExtendedFieldDivide(benchmark::State &state) {
  const auto values = FiguresToFormat();
  for (auto _ : state)
    for (Extended v : values) Keep(v / 3300);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
#ifdef ZENTREL_HAVE_X87
void BM_x87FieldDivide(benchmark::State &state) {
  std::vector<long double> values;
  for (Extended v : FiguresToFormat()) values.push_back(ToX87(v));
  for (auto _ : state)
    for (long double v : values) benchmark::DoNotOptimize(v / 3300);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
#endif

// The wide primitives, portable against the compiler's 128-bit integer, on
// operands of every width.
struct WideOperands {
  std::vector<zentrel::wide::U128> pairs;
  std::vector<std::uint64_t> words;
  WideOperands() {
    std::mt19937_64 random(3);
    for (int i = 0; i < 1024; ++i) {
      pairs.push_back({random() >> (random() % 64), random()});
      words.push_back(random() >> (random() % 64) | 1);
    }
  }
};

template <class Form> void BM_WideMultiply(benchmark::State &state) {
  static const WideOperands operands;
  for (auto _ : state)
    for (std::size_t i = 0; i < operands.words.size(); ++i)
      Keep(Form::Multiply(operands.words[i], operands.pairs[i].low));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(operands.words.size()));
}
template <class Form> void BM_WideMultiply192(benchmark::State &state) {
  static const WideOperands operands;
  for (auto _ : state)
    for (std::size_t i = 0; i < operands.words.size(); ++i)
      Keep(Form::Multiply(operands.words[i], operands.pairs[i]));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(operands.words.size()));
}
template <class Form> void BM_WideDivide(benchmark::State &state) {
  static const WideOperands operands;
  for (auto _ : state)
    for (std::size_t i = 0; i < operands.words.size(); ++i) {
      const std::uint64_t divisor = operands.words[i];
      Keep(Form::Divide(operands.pairs[i].high % divisor, operands.pairs[i].low, divisor));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(operands.words.size()));
}

void BM_SpeedChain(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(zentrel::CalcMtsec(zentrel::CalcKmh("42.195", "3", "30", "0")));
}

using Benchmark = void (*)(benchmark::State &);

// Each of ours and, where this processor has it, what it is measured
// against: the ratio of their medians is printed at the end.
struct Comparison {
  std::string ours, baseline, goal;
};
std::vector<Comparison> comparisons;

void Measure(const std::string &name, Benchmark run, const std::string &baselineName = "",
             Benchmark baseline = nullptr, const std::string &goal = "") {
  benchmark::RegisterBenchmark(name.c_str(), run);
  if (baseline == nullptr) return;
  benchmark::RegisterBenchmark(baselineName.c_str(), baseline);
  comparisons.push_back({name, baselineName, goal});
}

void RegisterBenchmarks() {
  using enum Corpus;
  const std::string goal = " (goal: 5x)";
  Measure("TextToNumber", BM_TextToNumber<kFixed>, "strtold", BM_strtold<kFixed>, goal);
  Measure("TextToNumber, drawn", BM_TextToNumber<kDrawn>, "strtold, drawn", BM_strtold<kDrawn>,
          goal);
  Measure("NumberToText", BM_NumberToText<kFixed>, "snprintf", ZENTREL_ON_X87(BM_snprintf<kFixed>),
          goal);
  Measure("NumberToText, drawn", BM_NumberToText<kDrawn>, "snprintf, drawn",
          ZENTREL_ON_X87(BM_snprintf<kDrawn>), goal);
  Measure("speed chain", BM_SpeedChain);

  using enum zentrel::test::Operation;
  Measure("Extended add", BM_Extended<kAdd>, "x87 add", ZENTREL_ON_X87(BM_x87<kAdd>));
  Measure("Extended subtract", BM_Extended<kSubtract>, "x87 subtract",
          ZENTREL_ON_X87(BM_x87<kSubtract>));
  Measure("Extended multiply", BM_Extended<kMultiply>, "x87 multiply",
          ZENTREL_ON_X87(BM_x87<kMultiply>));
  Measure("Extended divide", BM_Extended<kDivide>, "x87 divide", ZENTREL_ON_X87(BM_x87<kDivide>));
  Measure("Extended compare", BM_Extended<kCompare>, "x87 compare",
          ZENTREL_ON_X87(BM_x87<kCompare>));
  Measure("Extended divide, field values", BM_ExtendedFieldDivide, "x87 divide, field values",
          ZENTREL_ON_X87(BM_x87FieldDivide));

  using zentrel::wide::test::Portable;
  Measure("portable 64x64", BM_WideMultiply<Portable>, "native 64x64",
          ZENTREL_WITH_INT128(BM_WideMultiply<zentrel::wide::test::Native>));
  Measure("portable 64x128", BM_WideMultiply192<Portable>, "native 64x128",
          ZENTREL_WITH_INT128(BM_WideMultiply192<zentrel::wide::test::Native>));
  Measure("portable 128/64", BM_WideDivide<Portable>, "native 128/64",
          ZENTREL_WITH_INT128(BM_WideDivide<zentrel::wide::test::Native>));
}

// Keeps each benchmark's median time per item so the ratios can be printed at
// the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const auto &run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        nanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Only pairs that both ran: a filter on the command line may leave some out.
  void PrintRatios() const {
    for (const Comparison &c : comparisons) {
      const auto a = nanoseconds_.find(c.ours), b = nanoseconds_.find(c.baseline);
      if (a != nanoseconds_.end() && b != nanoseconds_.end())
        std::printf("%s is %.2fx as fast as %s%s\n", c.ours.c_str(), b->second / a->second,
                    c.baseline.c_str(), c.goal.c_str());
    }
  }

private:
  std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char **argv) {
  zentrel::LoadFloatEnvironment();
  // Shared machines are noisy: repetitions in random order, so that a slow
  // spell falls on both sides of a ratio, and the medians. Flags given on the
  // command line come later and win.
  std::vector<char *> args{argv[0]};
  char minTime[] = "--benchmark_min_time=0.1", repetitions[] = "--benchmark_repetitions=15",
       interleave[] = "--benchmark_enable_random_interleaving=true",
       aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.end(), {minTime, repetitions, interleave, aggregates});
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RegisterBenchmarks();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatios();
  benchmark::Shutdown();
}
