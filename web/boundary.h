// The figures as the page calls them, one call a figure: field texts in,
// and out the text to show or the fault that stopped it. Texts are UTF-8
// bytes with their sizes, in one buffer, so that any text a field can hold
// passes as it is and the WebAssembly module needs no binding library.
#pragma once

#include <cstddef>

extern "C" {

// Room for SIZE bytes of texts, which the page writes one after the other.
// Valid until the next call.
char *zentrel_input(std::size_t size);

// The decimal separator of the browser's locale, the input's first SIZE bytes.
void zentrel_set_decimal_separator(std::size_t size);

// One figure, as the window's handlers compute it, of the texts in the
// input, whose sizes follow: 0 km/h (km, hours, minutes, seconds), 1 m/s
// (km/h), 2 fat (km, kg), 3 calories (km, kg); sizes past what a figure
// takes are 0. The output is "=" and the text to show, or "!", the fault's
// class, a tab and its message. Returns the output's size.
std::size_t zentrel_figure(int figure, std::size_t a, std::size_t b, std::size_t c, std::size_t d);

// The pace line of the km/h text in the input ("Passo: 5:00 /km"), or
// nothing where there is none. Returns the output's size.
std::size_t zentrel_pace(std::size_t kmh);

// What the error report shows of the fault message in the input: with its
// full stop, shortened in the middle when long. Returns the output's size.
std::size_t zentrel_report(std::size_t message);

// What a report says of a fault that carries no message. Returns the
// output's size.
std::size_t zentrel_unknown_fault();

// The last output. Valid until the next call.
const char *zentrel_output();
}
