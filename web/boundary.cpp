/*
 * Offers the figures to a caller outside the module through plain C functions and two shared text
 * buffers. The caller asks zentrel_input for room, writes its texts there end to end, and passes
 * their lengths to one of the functions. The answer is left in output and its size returned, to be
 * read through zentrel_output before the next call replaces it.
 */
#include "web/boundary.h"

#include "figures/faults.h"
#include "figures/number_text.h"
#include "figures/pace.h"
#include "figures/report_text.h"
#include "figures/workout.h"

#include <exception>
#include <string>
#include <string_view>

namespace {

// A resize or a new answer may move the characters, so a pointer handed out earlier must be
// fetched again after it.
std::string input, output;

// Arguments a figure does not need are ignored. A number outside 0 to 3 throws, which
// zentrel_figure turns into a fault answer.
std::string Figure(int figure, std::string_view a, std::string_view b, std::string_view c,
                   std::string_view d) {
  using namespace zentrel;
  switch (figure) {
  case 0: return CalcKmh(a, b, c, d);
  case 1: return CalcMtsec(a);
  case 2: return CalcGrassi(a, b);
  case 3: return CalcCal(a, b);
  }
  throw Exception("no such figure");
}

} // namespace

extern "C" {

char *zentrel_input(std::size_t size) {
  input.resize(size);
  return input.data();
}

void zentrel_set_decimal_separator(std::size_t size) {
  zentrel::SetDecimalMark(
      zentrel::DecimalMarkFromSeparator(std::string_view(input).substr(0, size)));
}

// The lengths cut input into up to four texts: "100550" with 2, 1, 2, 1 reads as "10", "0", "55",
// "0". The first character of the answer tells the outcome: '=' before a result, '!' before a
// class name, a tab and the message.
std::size_t zentrel_figure(int figure, std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
  const std::string_view all(input);
  // Any fault is reported with a message, as the desktop's guard does, not
  // only the figures' own: an exception out of the module would carry none.
  const auto fault = [](const char *class_name, std::string_view message) {
    output.assign(1, '!');
    output += class_name;
    output += '\t';
    output += message;
  };
  try {
    // The cutting stays inside the try because substr throws when a start lies past the end of
    // input.
    const std::string text = Figure(figure, all.substr(0, a), all.substr(a, b),
                                    all.substr(a + b, c), all.substr(a + b + c, d));
    output.assign(1, '=');
    output += text;
  } catch (const zentrel::Exception &own) {
    // This handler has to come before the one for std::exception, which would also catch these
    // faults and lose their class name.
    fault(own.ClassName(), own.message());
  } catch (const std::exception &other) {
    fault("Exception", other.what());
  } catch (...) {
    fault("Exception", zentrel::kUnknownFault);
  }
  return output.size();
}

std::size_t zentrel_pace(std::size_t kmh) {
  // When there is no pace to show, the answer is empty and the returned size 0.
  output = zentrel::CalcPasso(std::string_view(input).substr(0, kmh)).value_or("");
  return output.size();
}

std::size_t zentrel_unknown_fault() {
  output = zentrel::kUnknownFault;
  return output.size();
}

std::size_t zentrel_report(std::size_t message) {
  output = zentrel::ReportText(std::string_view(input).substr(0, message));
  return output.size();
}

const char *zentrel_output() { return output.data(); }
}
