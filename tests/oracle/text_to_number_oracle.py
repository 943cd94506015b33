#!/usr/bin/python3
"""Exact model of TextToNumber (rational arithmetic, each step rounded to a
64-bit significand) that printed the table in text_to_number_test.cpp.
Half its texts are ones where the result is not the nearest Extended."""
from fractions import Fraction
import random
def round64(x):
    if x == 0: return Fraction(0)
    neg = x < 0; x = abs(x)
    # find e with 2^63 <= x/2^e < 2^64
    e = x.numerator.bit_length() - x.denominator.bit_length() - 64
    while x / Fraction(2)**e >= 2**64: e += 1
    while x / Fraction(2)**e < 2**63: e -= 1
    q = x / Fraction(2)**e
    n = q.numerator // q.denominator; r = q - n
    if r > Fraction(1,2) or (r == Fraction(1,2) and n % 2 == 1): n += 1
    v = Fraction(n) * Fraction(2)**e
    return -v if neg else v
def P(k): return round64(Fraction(10)**k)
def ttn(digits, frac_digits, exp):
    acc = Fraction(0)
    for d in digits:
        acc = round64(acc * 10); acc = round64(acc + int(d))
    n = exp - frac_digits
    m = abs(n); c = m % 32; b = (m // 32) % 16; a = m // 512
    v = acc
    for k, cond in ((c, True), (32*b, b > 0), (512*a, a > 0)):
        if not cond: continue
        v = round64(v * P(k)) if n > 0 else round64(v / P(k))
    return v
def correct(digits, frac_digits, exp):
    return round64(Fraction(int(digits)) * Fraction(10)**(exp - frac_digits))
random.seed(7)
out = []
while len(out) < 24:
    nd = random.randint(20, 40)
    digits = str(random.randint(1, 9)) + ''.join(random.choice('0123456789') for _ in range(nd - 1))
    fd = random.randint(0, nd)
    exp = random.randint(-400, 400)
    v = ttn(digits, fd, exp)
    cr = correct(digits, fd, exp)
    want_diff = len(out) % 2 == 0
    if want_diff != (v != cr): continue
    text = digits[:nd-fd] + '.' + digits[nd-fd:] + f'e{exp}'
    # hex form
    e = v.numerator.bit_length() - v.denominator.bit_length() - 64
    while v / Fraction(2)**e >= 2**64: e += 1
    while v / Fraction(2)**e < 2**63: e -= 1
    sig = v / Fraction(2)**e
    assert sig.denominator == 1
    out.append((text, sig.numerator, e, v != cr))
for t, s, e, d in out:
    print(f'      {{"{t}", Extended::Hex(0x{s:016X}, {e})}},{" // not the nearest" if d else ""}')
