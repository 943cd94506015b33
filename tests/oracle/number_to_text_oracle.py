#!/usr/bin/python3
"""Exact model of NumberToText (rational arithmetic, each step rounded to a
64-bit significand as Extended rounds it) that printed the table of
NumberToText.RoundingStepsDecideTheDigits in number_to_text_test.cpp: values
whose digits one step of the method decides, each shown with the text that
the step gives and the one it would give taken any other way."""
from fractions import Fraction
import sys

sys.set_int_max_str_digits(0)


def round64(x):
    if x == 0:
        return Fraction(0)
    e = x.numerator.bit_length() - x.denominator.bit_length() - 64
    while x / Fraction(2) ** e >= 2 ** 64:
        e += 1
    while x / Fraction(2) ** e < 2 ** 63:
        e -= 1
    q = x / Fraction(2) ** e
    n, r = divmod(q.numerator, q.denominator)
    if 2 * r > q.denominator or (2 * r == q.denominator and n % 2 == 1):
        n += 1
    return Fraction(n) * Fraction(2) ** e


def power(k):
    return round64(Fraction(10) ** k)


def scaled(v, n):
    """The power-of-ten method: |n| = 512a + 32b + c, at most three steps."""
    m = abs(n)
    for k, step in ((m % 32, True), (32 * (m // 32 % 16), m // 32 % 16 > 0), (512 * (m // 512), m >= 512)):
        if step:
            v = round64(v * power(k)) if n > 0 else round64(v / power(k))
    return v


def nearest_integer(x, ties='even'):
    n, r = divmod(x.numerator, x.denominator)
    if 2 * r > x.denominator or (2 * r == x.denominator and (ties == 'up' or (ties == 'even' and n % 2))):
        n += 1
    return n


def text(v, ties_of_s='even', ties_of_tenth='even', estimate=19728, plus=1):
    """The text of v > 0; the keywords take a step another way."""
    p = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** p > v:
        p -= 1
    e = (p * estimate >> 16) + plus
    while True:
        s = nearest_integer(scaled(v, 18 - e), ties_of_s)
        if s >= 10 ** 17:
            break
        e -= 1
    if s >= 10 ** 18:
        s = nearest_integer(round64(Fraction(s, 10)), ties_of_tenth)
        e += 1
    digits = str(s)
    shown = int(digits[:15]) + (digits[15] >= '5')
    if shown == 10 ** 15:
        shown //= 10
        e += 1
    d = str(shown).rstrip('0')
    if -3 <= e <= 15:
        if e >= 1:
            return d[:e].ljust(e, '0') + ('.' + d[e:] if len(d) > e else '')
        return '0.' + '0' * -e + d
    return d[0] + ('.' + d[1:] if len(d) > 1 else '') + 'E' + str(e - 1)


def unit(v):
    """The exponent of the last place of v's significand."""
    e = v.numerator.bit_length() - v.denominator.bit_length() - 64
    while v / Fraction(2) ** e >= 2 ** 64:
        e += 1
    while v / Fraction(2) ** e < 2 ** 63:
        e -= 1
    return e


def hex_form(v):
    e = unit(v)
    significand = v / Fraction(2) ** e
    assert significand.denominator == 1
    return f'Extended::Hex(0x{significand.numerator:016X}, {e})'


headed = set()


def case(v, why, other):
    shown = text(v)
    assert other != shown, (hex_form(v), why)
    if why not in headed:
        print(f'      // {why}')
        headed.add(why)
    print(f'      {{{hex_form(v)}, "{shown}"}}, // not {other}')


# Exact halves of the form: an 18-digit form's tie to even takes an odd ...499
# up; a 19-digit one (the estimate one short), to even, keeps an even ...4994,
# and its division by ten, to even, takes ...4995 up.
v = Fraction(200000000000000499) + Fraction(1, 2)
case(v, 'An 18-digit form and a half, to even', text(v, ties_of_s='down'))
v = Fraction(1000000000000004994) + Fraction(1, 2)
case(v, 'A 19-digit form and a half, to even', text(v, ties_of_s='up'))
v = Fraction(1000000000000004995, 10)
case(v, 'A 19-digit form ending in 5, its tenth to even', text(v, ties_of_tenth='down'))
# The first estimate of the exponent, one short just above a power of ten:
# the 19-digit form, then its tenth, round twice. Near 10^(E-1) across the
# range, and where a slightly larger estimate would not have been short.
wanted = {'The estimate one short, so rounded twice': 4,
          'The estimate one short, where a slightly larger one would not be': 4}
# Exponents taken in a spread order, so that the cases fall across the range.
for e in sorted(range(-4930, 4933, 7), key=lambda e: e * 7919 % 1409):
    base = round64(Fraction(1000000000000004995) * Fraction(10) ** (e - 19))
    for offset in range(-40, 41):
        v = base + offset * Fraction(2) ** unit(base)
        for why, other in (('The estimate one short, where a slightly larger one would not be',
                            text(v, estimate=19729)),
                           ('The estimate one short, so rounded twice', text(v, plus=2))):
            if wanted[why] and other != text(v):
                case(v, why, other)
                wanted[why] -= 1
                break
        else:
            continue
        break
    if not any(wanted.values()):
        break
