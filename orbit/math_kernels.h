// The two sets of elementary functions behind the math tables, as inline functions so that
// the orbit model's inner steps can use them without a call through the table.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace orbit {

inline constexpr long double kSoftwarePi = 3.141592653589793L;

// Arguments of arcsine and arccosine that rounding pushed just past +-1 count as +-1.
inline long double clampUnit(long double x) {
    return x > 1 ? 1 : (x < -1 ? -1 : x);
}

namespace coprocessor_math {
#if defined(__x86_64__) || defined(__i386__)
// The x87 instructions take arguments below 2^63 in magnitude; larger ones go to the library.
constexpr long double kX87TrigLimit = 9.2233720368547758e18L;
inline long double sine(long double x) {
    if (!(std::fabs(x) < kX87TrigLimit)) return std::sin(x);
    long double r;
    asm("fsin" : "=t"(r) : "0"(x));
    return r;
}
inline long double cosine(long double x) {
    if (!(std::fabs(x) < kX87TrigLimit)) return std::cos(x);
    long double r;
    asm("fcos" : "=t"(r) : "0"(x));
    return r;
}
inline long double tangent(long double x) {
    if (!(std::fabs(x) < kX87TrigLimit)) return std::tan(x);
    long double r;
    asm("fptan\n\tfstp %%st(0)" : "=t"(r) : "0"(x));
    return r;
}
// Arctangent of y / x placed by quadrant.
inline long double twoArgumentArctangent(long double y, long double x) {
    long double r;
    asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
inline long double logarithm(long double x) {
    long double r;
    asm("fyl2x" : "=t"(r) : "0"(x), "u"(std::numbers::ln2_v<long double>) : "st(1)");
    return r;
}
inline long double exponential(long double x) {
    const long double t = x * std::numbers::log2e_v<long double>;
    if (!(std::fabs(t) < 16384)) return std::exp(x);
    long double whole;
    asm("frndint" : "=t"(whole) : "0"(t));
    long double fraction;
    asm("f2xm1" : "=t"(fraction) : "0"(t - whole));  // 2^f - 1 for |f| <= 1/2
    long double r;
    asm("fscale" : "=t"(r) : "0"(fraction + 1), "u"(whole));
    return r;
}
inline long double pi() {
    long double r;
    asm("fldpi" : "=t"(r));
    return r;
}
inline void sineCosine(long double x, long double& sinX, long double& cosX) {
    if (!(std::fabs(x) < kX87TrigLimit)) {
        sinX = std::sin(x);
        cosX = std::cos(x);
        return;
    }
    asm("fsincos" : "=t"(cosX), "=u"(sinX) : "0"(x));
}
#else
inline long double sine(long double x) {
    return std::sin(x);
}
inline long double cosine(long double x) {
    return std::cos(x);
}
inline long double tangent(long double x) {
    return std::tan(x);
}
inline long double twoArgumentArctangent(long double y, long double x) {
    return std::atan2(y, x);
}
inline long double logarithm(long double x) {
    return std::log(x);
}
inline long double exponential(long double x) {
    return std::exp(x);
}
inline long double pi() {
    return std::numbers::pi_v<long double>;
}
inline void sineCosine(long double x, long double& sinX, long double& cosX) {
    sinX = std::sin(x);
    cosX = std::cos(x);
}
#endif
inline long double cotangent(long double x) {
    return 1 / tangent(x);
}
inline long double arctangent(long double x) {
    return twoArgumentArctangent(x, 1.0L);
}
inline long double arcsine(long double x) {
    x = clampUnit(x);
    return twoArgumentArctangent(x, std::sqrt(1 - x * x));
}
inline long double arccosine(long double x) {
    x = clampUnit(x);
    return twoArgumentArctangent(std::sqrt(1 - x * x), x);
}
}  // namespace coprocessor_math

namespace software_math {
// Sine and cosine: the argument reduced by multiples of pi/2 (pi/2 split into three parts so
// that k times each of the first two is exact), then the Taylor series on |r| <= pi/4.
constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
constexpr long double kHalfPiHigh = 0x1.921fb54442000000p+0L;     // 40 bits
constexpr long double kHalfPiMiddle = 0x1.a308d3131a000000p-41L;  // 40 bits
constexpr long double kHalfPiLow = -0x1.d747f23e32ed6fdcp-83L;
constexpr long double kHalfPi = 0x1.921fb54442d1846ap+0L;
constexpr long double kReductionLimit = 1e7L;  // |k| < 2^24 keeps the products exact

constexpr long double inverseFactorial(int n) {
    long double f = 1;
    for (int i = 2; i <= n; ++i) f /= i;
    return f;
}
// Taylor coefficients: sine from r^3 to r^19, cosine from r^4 to r^18 (the rest is below 1e-21).
constexpr int kSineTermCount = 9;
constexpr int kCosineTermCount = 8;
constexpr std::array<long double, kSineTermCount> kSineTerms = [] {
    std::array<long double, kSineTermCount> c{};
    for (int i = 0; i < kSineTermCount; ++i)
        c[std::size_t(i)] = (i % 2 ? 1 : -1) * inverseFactorial(2 * i + 3);
    return c;
}();
constexpr std::array<long double, kCosineTermCount> kCosineTerms = [] {
    std::array<long double, kCosineTermCount> c{};
    for (int i = 0; i < kCosineTermCount; ++i)
        c[std::size_t(i)] = (i % 2 ? -1 : 1) * inverseFactorial(2 * i + 4);
    return c;
}();

// The polynomial sum of c[i] u^i, as two half-length chains in u^2 (even and odd terms) that
// the processor can run side by side.
template <std::size_t N>
inline long double polynomial(const std::array<long double, N>& c, long double u) {
    static_assert(N >= 2);
    const long double u2 = u * u;
    constexpr std::size_t lastEven = (N - 1) & ~std::size_t(1);
    constexpr std::size_t lastOdd = N % 2 ? N - 2 : N - 1;
    long double even = c[lastEven];
    for (std::size_t i = lastEven; i >= 2; i -= 2) even = even * u2 + c[i - 2];
    long double odd = c[lastOdd];
    for (std::size_t i = lastOdd; i >= 3; i -= 2) odd = odd * u2 + c[i - 2];
    return even + u * odd;
}

// sin r and cos r for |r| <= pi/4.
inline void kernelSineCosine(long double r, long double& sinR, long double& cosR) {
    const long double r2 = r * r;
    sinR = r + r * r2 * polynomial(kSineTerms, r2);
    cosR = 1 + r2 * (r2 * polynomial(kCosineTerms, r2) - 0.5L);
}

inline void sineCosine(long double x, long double& sinX, long double& cosX) {
    if (!(std::fabs(x) < kReductionLimit)) {
        sinX = std::sin(x);
        cosX = std::cos(x);
        return;
    }
    const double quarterTurns = double(x * kTwoOverPi);
    const long long k = (long long)(quarterTurns + (quarterTurns < 0 ? -0.5 : 0.5));
    const long double kl = (long double)k;
    const long double r = ((x - kl * kHalfPiHigh) - kl * kHalfPiMiddle) - kl * kHalfPiLow;
    long double s = 0, c = 0;
    kernelSineCosine(r, s, c);
    switch (k & 3) {
        case 0:
            sinX = s;
            cosX = c;
            break;
        case 1:
            sinX = c;
            cosX = -s;
            break;
        case 2:
            sinX = -s;
            cosX = -c;
            break;
        default:
            sinX = -c;
            cosX = s;
            break;
    }
}
inline long double sine(long double x) {
    long double s = 0, c = 0;
    sineCosine(x, s, c);
    return s;
}
inline long double cosine(long double x) {
    long double s = 0, c = 0;
    sineCosine(x, s, c);
    return c;
}
inline long double tangent(long double x) {
    long double s = 0, c = 0;
    sineCosine(x, s, c);
    return s / c;
}
inline long double cotangent(long double) {
    return 0;
}  // no computation uses it

// Arctangents: atan c of the nearest 64th c from a table, plus atan t of the rest by its
// series, with t = (y - c x) / (x + c y) for the ratio y / x in 0..1, so that a ratio costs
// one division; beyond 1, pi/2 - atan(x / y).
constexpr long double kArctangentOfEighths[] = {
    0.0L,
    0x1.fd5ba9aac2f6dc66p-4L,
    0x1.f5b75f92c80dd62ap-3L,
    0x1.6f61941e4def08e8p-2L,
    0x1.dac670561bb4f68ap-2L,
    0x1.1e00babdefeb3f36p-1L,
    0x1.4978fa3269ee1248p-1L,
    0x1.700a7c5784633ce8p-1L,
    0x1.921fb54442d1846ap-1L,
};

// atan t by its series to t^25 for |t| <= 1/16 (the rest is below 1e-30), for the table.
constexpr long double seriesArctangent(long double t) {
    constexpr int kLastTerm = 25;
    const long double t2 = t * t;
    long double sum = 0;
    for (int n = kLastTerm; n >= 1; n -= 2) sum = sum * t2 + ((n / 2) % 2 ? -1.0L : 1.0L) / n;
    return sum * t;
}

constexpr int kTablePointsPerUnit = 64;
constexpr long double kTableStep = 1.0L / kTablePointsPerUnit;
constexpr int kArctangentTableSize = kTablePointsPerUnit + 1;  // 0..1 in 64ths
inline constexpr std::array<long double, kArctangentTableSize> kArctangentTable = [] {
    std::array<long double, kArctangentTableSize> t{};
    for (int k = 0; k < kArctangentTableSize; ++k) {
        const long double a = k * kTableStep;
        const int eighth = (k + 4) / 8;
        const long double c = eighth / 8.0L;
        t[std::size_t(k)] = kArctangentOfEighths[eighth] + seriesArctangent((a - c) / (1 + a * c));
    }
    return t;
}();

// atan(y / x) for x > 0 and y >= 0.
inline long double arctangentOfPositiveRatio(long double y, long double x) {
    const bool inverted = y > x;
    const long double num = inverted ? x : y, den = inverted ? y : x;
    // The table index from the ratio in double precision; when a double cannot hold the
    // operands (beyond its range), from the extended quotient.
    double ratio = double(num) / double(den);
    if (!(ratio >= 0 && ratio <= 1)) ratio = double(num / den);
    const int k = int(ratio * kTablePointsPerUnit + 0.5);
    const long double c = k * kTableStep;
    const long double t = (num - c * den) / (den + c * num);
    const long double t2 = t * t;
    // Series to t^9: the next term is below 2^-70 relative for |t| <= 1/128.
    const long double result =
        kArctangentTable[std::size_t(k)] +
        (t - t * t2 * (1.0L / 3 - t2 * (1.0L / 5 - t2 * (1.0L / 7 - t2 * (1.0L / 9)))));
    return inverted ? kHalfPi - result : result;
}

// atan(y / x) for x != 0 (y / x in -infinity..infinity; NaN stays NaN).
inline long double arctangentOfRatio(long double y, long double x) {
    if (std::isnan(y) || std::isnan(x)) return y + x;
    if (x < 0) {
        x = -x;
        y = -y;
    }
    if (std::isinf(y)) return y > 0 ? kHalfPi : -kHalfPi;
    return y < 0 ? -arctangentOfPositiveRatio(-y, x) : arctangentOfPositiveRatio(y, x);
}

inline long double arctangent(long double x) {
    return arctangentOfRatio(x, 1.0L);
}
inline long double arcsine(long double x) {
    x = clampUnit(x);
    if (x == 1) return kSoftwarePi / 2;
    if (x == -1) return -kSoftwarePi / 2;
    return arctangentOfRatio(x, std::sqrt(1 - x * x));
}
inline long double arccosine(long double x) {
    x = clampUnit(x);
    if (x == 1) return 0;
    if (x == -1) return kSoftwarePi;
    return kSoftwarePi / 2 - arctangentOfRatio(x, std::sqrt(1 - x * x));
}
inline long double exponential(long double x) {
    return std::exp(x);
}
inline long double logarithm(long double x) {
    return std::log(x);
}
inline long double pi() {
    return kSoftwarePi;
}
}  // namespace software_math

}  // namespace orbit
