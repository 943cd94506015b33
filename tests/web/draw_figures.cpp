// Draws field texts as a runner's typing, pasting and the figures' own
// results give them, works each figure out natively through the page's
// boundary, and prints one JSON line a case: the decimal separator, the
// figure, its texts and the output (for a speed, its pace too). The page's WebAssembly must give
// the same output for every line (differential.test.mjs).
//   draw_figures COUNT [SEED]
#include "figures/extended.h"
#include "figures/number_text.h"
#include "testing/extended_operands.h"
#include "web/boundary.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

class TextDrawer {
public:
  explicit TextDrawer(std::uint64_t seed) : random_(seed), operands_(seed) {}

  char Mark() { return Chance(2) ? ',' : '.'; }
  bool Chance(int oneIn) { return Uniform(1, oneIn) == 1; }

  // Zero as a field may hold it, for a workout of no time at all.
  std::string Zero(char mark) {
    static const char *const kZeros[] = {"0", "00", "-0", "+0", " 0 ", "0E5", "0e-9999"};
    std::string zero = kZeros[Uniform(0, std::size(kZeros) - 1)];
    if (Chance(3)) zero += std::string(1, mark) + "0";
    return zero;
  }

  std::string Text(char mark) {
    switch (Uniform(0, 9)) {
    case 0: return Junk(mark);
    case 1: return Scientific(mark);
    case 2:
    case 3: return Figure(mark);
    default: return Decimal(mark);
    }
  }

private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Uniform(0, 9));
    return digits;
  }

  // What a field holds nearly always: digits, perhaps a mark and more digits,
  // long enough at times to leave the fast path.
  std::string Decimal(char mark) {
    std::string text = Digits(Uniform(0, Chance(8) ? 30 : 4));
    if (Chance(2)) text += mark + Digits(Uniform(0, Chance(8) ? 30 : 4));
    return text;
  }

  // Signs, spaces and exponents, from underflow to overflow.
  std::string Scientific(char mark) {
    std::string text(Uniform(0, 1), ' ');
    if (Chance(3)) text += Chance(2) ? '-' : '+';
    text += Decimal(mark);
    text += Chance(2) ? 'E' : 'e';
    if (Chance(2)) text += Chance(2) ? '-' : '+';
    text += Digits(Uniform(0, 5));
    text += std::string(Uniform(0, 1), ' ');
    return text;
  }

  // A figure as NumberToText writes it, over the whole range and every
  // class, as the m/s field reads the km/h one back.
  std::string Figure(char mark) {
    const zentrel::Extended value = operands_.Any();
    zentrel::SetDecimalMark(mark);
    return zentrel::NumberToText(value);
  }

  // A decimal with something a number does not hold, ASCII or not.
  std::string Junk(char mark) {
    static const char *const kPieces[] = {"a",
                                          "%s",
                                          "%n",
                                          "'",
                                          "\"",
                                          "\\",
                                          "\t",
                                          ".",
                                          ",",
                                          "--",
                                          "0x1F",
                                          "inf",
                                          "nan",
                                          "é",
                                          "½",
                                          "٣",
                                          "１",
                                          "€",
                                          "\xF0\x9F\x8F\x83"};
    std::string text = Decimal(mark);
    const std::size_t at = Uniform(0, static_cast<int>(text.size()));
    text.insert(at, kPieces[Uniform(0, std::size(kPieces) - 1)]);
    return text;
  }

  std::mt19937_64 random_;
  zentrel::test::OperandGenerator operands_;
};

void PrintJsonString(const std::string &text) {
  std::putchar('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      std::putchar('\\');
      std::putchar(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::printf("\\u%04x", c);
    } else {
      std::putchar(c);
    }
  }
  std::putchar('"');
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: draw_figures COUNT [SEED]\n");
    return 64;
  }
  const long count = std::atol(argv[1]);
  TextDrawer drawer(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026);
  constexpr int kTexts[] = {4, 1, 2, 2}; // km/h, m/s, fat, calories
  for (long i = 0; i < count; ++i) {
    const char mark = drawer.Mark();
    const int figure = static_cast<int>(i % 4);
    std::vector<std::string> texts;
    for (int t = 0; t < kTexts[figure]; ++t) texts.push_back(drawer.Text(mark));
    if (figure == 0 && drawer.Chance(8)) // no time: a division by zero, or zero over zero
      for (int t = 1; t < 4; ++t) texts[t] = drawer.Zero(mark);
    if (drawer.Chance(16)) texts[0] = drawer.Zero(mark);
    std::string all;
    std::size_t sizes[4] = {};
    for (std::size_t t = 0; t < texts.size(); ++t) {
      all += texts[t];
      sizes[t] = texts[t].size();
    }
    const std::string separator(1, mark);
    std::memcpy(zentrel_input(1), separator.data(), 1);
    zentrel_set_decimal_separator(1);
    std::memcpy(zentrel_input(all.size()), all.data(), all.size());
    const std::size_t size = zentrel_figure(figure, sizes[0], sizes[1], sizes[2], sizes[3]);
    const std::string output(zentrel_output(), size);

    std::printf("{\"separator\":\"%c\",\"figure\":%d,\"texts\":[", mark, figure);
    for (std::size_t t = 0; t < texts.size(); ++t) {
      if (t > 0) std::putchar(',');
      PrintJsonString(texts[t]);
    }
    std::printf("],\"output\":");
    PrintJsonString(output);
    if (figure == 0 && output[0] == '=') { // the km/h tooltip's pace
      std::memcpy(zentrel_input(size - 1), output.data() + 1, size - 1);
      std::printf(",\"pace\":");
      PrintJsonString(std::string(zentrel_output(), zentrel_pace(size - 1)));
    }
    std::printf("}\n");
  }
}
