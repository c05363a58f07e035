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

// Arctangent: atan x = atan c + atan((x - c) / (1 + x c)) with c the nearest eighth, so the
// series runs on |t| <= 1/16; beyond 1, pi/2 - atan(1/x).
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
// 1/(2i + 1) for the series in -t^2, terms up to t^17: the rest is below 1e-22 relative.
constexpr std::array<long double, 9> kArctangentTerms = [] {
    std::array<long double, 9> c{};
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = 1.0L / (2 * i + 1);
    return c;
}();
inline long double arctangent(long double x) {
    if (std::isnan(x)) return x;
    const bool negative = x < 0;
    long double a = negative ? -x : x;
    const bool inverted = a > 1;
    if (inverted) a = 1 / a;
    const int k = int(double(a) * 8 + 0.5);
    const long double c = k / 8.0L;
    const long double t = (a - c) / (1 + a * c);
    long double result = kArctangentOfEighths[k] + t * polynomial(kArctangentTerms, -t * t);
    if (inverted) result = kHalfPi - result;
    return negative ? -result : result;
}
inline long double arcsine(long double x) {
    x = clampUnit(x);
    if (x == 1) return kSoftwarePi / 2;
    if (x == -1) return -kSoftwarePi / 2;
    return arctangent(x / std::sqrt(1 - x * x));
}
inline long double arccosine(long double x) {
    x = clampUnit(x);
    if (x == 1) return 0;
    if (x == -1) return kSoftwarePi;
    return kSoftwarePi / 2 - arctangent(x / std::sqrt(1 - x * x));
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
