#include "figures/pace.h"
#include "mark_fixture.h"

namespace zentrel {
namespace {

class PaceTest : public test::EachMark {};
ZENTREL_FOR_EACH_MARK(PaceTest);

TEST_P(PaceTest, FromTheSpeedAsShown) {
  const struct {
    const char *kmh;
    const char *line; // nullptr: no pace line
  } cases[] = {
      {"12", "Passo: 5:00 /km"},
      {"3.6", "Passo: 16:40 /km"},
      {"11.99", "Passo: 5:00 /km"},            // 5:00.3
      {"12.05", "Passo: 4:59 /km"},            // 4:58.8
      {"12.0557142857143", "Passo: 4:59 /km"}, // a marathon in 3:30
      {"12.0804", "Passo: 4:58 /km"},          // 4:58.0
      {"12.016", "Passo: 5:00 /km"},           // 4:59.6: never ":60"
      {"800", "Passo: 0:05 /km"},              // exactly 4.5 s, half up
      {"900", "Passo: 0:04 /km"},
      {"7200", "Passo: 0:01 /km"}, // 0.5 s
      {"7201", nullptr},           // just under half a second
      {"3.6E5", nullptr},          // 0.01 s
      {"1", "Passo: 1:00:00 /km"},
      {"0.9664", "Passo: 1:02:05 /km"}, // 3725.17 s
      {"0.0101010101010101", "Passo: 99:00:00 /km"},
      {"0.0101", nullptr}, // 35.6 s over 99 hours
      {"0", nullptr},
      {"-0", nullptr},
      {"-5", nullptr},
      {"1E-5", nullptr},
      {"1E-4940", nullptr}, // a denormal speed: the pace overflows
      {"12a", nullptr},
      {"", nullptr},
      {"1.5.", nullptr},
  };
  for (const auto &c : cases) {
    const std::optional<std::string> line = CalcPasso(Marked(c.kmh));
    if (c.line == nullptr)
      EXPECT_FALSE(line.has_value()) << c.kmh << " gave " << line.value_or("");
    else
      EXPECT_EQ(line.value_or("<none>"), c.line) << c.kmh;
  }
}

} // namespace
} // namespace zentrel
