// The two sets of elementary functions behind the math tables, as inline functions so that
// the orbit model's inner steps can use them without a call through the table.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace orbit {

// The routines' reductions, constants and error bounds hold for the x87's extended real with
// its 64-bit mantissa, in the processor's rounding to nearest (set at start-up); where long
// double is another format they give way to the library's functions.
inline constexpr bool kExtendedRoutines =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::radix == 2;

inline constexpr long double kSoftwarePi = 3.141592653589793L;

// The library's functions at the precision of long double. Where long double has a double's
// format (-mlong-double-64), the C library's long double entries still take the x87 format,
// so that the double entries are the right ones.
inline constexpr bool kLongDoubleIsDouble =
    std::numeric_limits<long double>::digits == std::numeric_limits<double>::digits;
inline long double librarySine(long double x) {
    if constexpr (kLongDoubleIsDouble) return std::sin(double(x));
    return std::sin(x);
}
inline long double libraryCosine(long double x) {
    if constexpr (kLongDoubleIsDouble) return std::cos(double(x));
    return std::cos(x);
}
inline long double libraryArctangent(long double x) {
    if constexpr (kLongDoubleIsDouble) return std::atan(double(x));
    return std::atan(x);
}
inline long double librarySquareRoot(long double x) {
    if constexpr (kLongDoubleIsDouble) return std::sqrt(double(x));
    return std::sqrt(x);
}

// Arguments of arcsine and arccosine that rounding pushed just past +-1 count as +-1.
inline long double clampUnit(long double x) {
    return x > 1 ? 1 : (x < -1 ? -1 : x);
}

namespace software_math {
constexpr long double kHalfPi = 0x1.921fb54442d1846ap+0L;

// Sine and cosine: the argument split into a multiple k of pi/128 and a rest r with
// |r| <= pi/256, then sin and cos of k pi/128 from a table combined with short series of r.
//
// The rest comes from pi/128 in two parts, the first of 37 bits so that k times it is exact
// for every k below 2^27; the second part's rounding stays far below a unit in the last
// place of the rest.
// 128/pi: it only picks the nearest step, so that double precision suffices (a rest just
// beyond pi/256 changes nothing in the series' precision).
constexpr double kStepsPerRadian = 0x1.45f306dc9c883p+5;
constexpr long double kStepHigh = 0x1.921fb5444p-6L;
constexpr long double kStepLow = 0x1.68c234c4c6628b80dcp-45L;
constexpr long double kReductionLimit = 1e6L;  // then |k| < 2^26
constexpr int kStepsPerTurn = 256;

// The series of sin and cos to degree 40 for the table's first octant, at compile time.
constexpr long double tableSine(long double a) {
    long double term = a, sum = a;
    for (int n = 1; n <= 20; ++n) {
        term = -term * a * a / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
constexpr long double tableCosine(long double a) {
    long double term = 1, sum = 1;
    for (int n = 1; n <= 20; ++n) {
        term = -term * a * a / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

struct TurnTable {
    std::array<long double, kStepsPerTurn> sine{}, cosine{};
};
// sin and cos of j pi/128: the first octant by the series, the rest of the turn by its
// symmetries, so that the table keeps sin^2 + cos^2 and the signs exact.
inline constexpr TurnTable kTurnTable = [] {
    TurnTable t;
    constexpr int kOctant = kStepsPerTurn / 8, kQuarter = kStepsPerTurn / 4;
    for (int j = 0; j <= kOctant; ++j) {
        const long double a = j * kStepHigh + j * kStepLow;
        t.sine[std::size_t(j)] = t.cosine[std::size_t(kQuarter - j)] = tableSine(a);
        t.cosine[std::size_t(j)] = t.sine[std::size_t(kQuarter - j)] = tableCosine(a);
    }
    for (int j = 0; j < kQuarter; ++j) {
        t.sine[std::size_t(j + kQuarter)] = t.cosine[std::size_t(j)];
        t.cosine[std::size_t(j + kQuarter)] = -t.sine[std::size_t(j)];
    }
    for (int j = 0; j < 2 * kQuarter; ++j) {
        t.sine[std::size_t(j + 2 * kQuarter)] = -t.sine[std::size_t(j)];
        t.cosine[std::size_t(j + 2 * kQuarter)] = -t.cosine[std::size_t(j)];
    }
    return t;
}();

// sin r and cos r - 1 for |r| <= pi/256 by their Taylor series to r^7 and r^8; the next
// terms are below 2^-69 of the result. Beyond the leading term the coefficients need only
// double precision (r^2 / 6 is below 2^-15), which the processor loads faster than extended
// constants.
inline void kernelSineCosine(long double r, long double& sinR, long double& cosRMinusOne) {
    const long double r2 = r * r;
    constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040;
    constexpr double c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320;
    sinR = r + r * r2 * (s3 + r2 * (s5 + r2 * s7));
    cosRMinusOne = r2 * (-0.5 + r2 * (c4 + r2 * (c6 + r2 * c8)));
}

// The nearest whole number: adding 1.5 * 2^63 rounds to a whole number in the processor's
// rounding to nearest, without a switch of its rounding mode. That needs a mantissa of 64 bits
// exactly: the checks below fail to compile where the shift would round elsewhere.
inline constexpr long double kRoundingShift = 0x1.8p63L;
constexpr long double shiftRounded(long double x) {
    return (x + kRoundingShift) - kRoundingShift;
}
static_assert(!kExtendedRoutines ||
              (shiftRounded(2.5L) == 2 && shiftRounded(3.5L) == 4 && shiftRounded(-0.75L) == -1 &&
               shiftRounded(1.25L) == 1 && shiftRounded(4.0e7L + 0.5L) == 4.0e7L));
static_assert(!kExtendedRoutines || 0x1.68c234c4c6628b80dcp-45L != 0x1.68c234c4c6628p-45L,
              "the step's low part needs its 64 bits");

inline void sineCosine(long double x, long double& sinX, long double& cosX) {
    if (!kExtendedRoutines || !(std::fabs(x) < kReductionLimit)) {
        sinX = librarySine(x);
        cosX = libraryCosine(x);
        return;
    }
    const long double steps = shiftRounded(x * kStepsPerRadian);
    const auto j = std::size_t((long long)double(steps) & (kStepsPerTurn - 1));
    const long double r = (x - steps * kStepHigh) - steps * kStepLow;
    long double sinR = 0, cosRMinusOne = 0;
    kernelSineCosine(r, sinR, cosRMinusOne);
    const long double s = kTurnTable.sine[j], c = kTurnTable.cosine[j];
    sinX = s + (s * cosRMinusOne + c * sinR);
    cosX = c + (c * cosRMinusOne - s * sinR);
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
// Arctangents: atan c of the nearest 128th c from a table, plus atan t of the rest by its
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

constexpr int kTablePointsPerUnit = 128;
constexpr int kTablePointsPerEighth = kTablePointsPerUnit / 8;
constexpr long double kTableStep = 1.0L / kTablePointsPerUnit;
constexpr int kArctangentTableSize = kTablePointsPerUnit + 1;  // 0..1 in 128ths
inline constexpr std::array<long double, kArctangentTableSize> kArctangentTable = [] {
    std::array<long double, kArctangentTableSize> t{};
    for (int k = 0; k < kArctangentTableSize; ++k) {
        const long double a = k * kTableStep;
        const int eighth = (k + kTablePointsPerEighth / 2) / kTablePointsPerEighth;
        const long double c = eighth / 8.0L;
        t[std::size_t(k)] = kArctangentOfEighths[eighth] + seriesArctangent((a - c) / (1 + a * c));
    }
    return t;
}();

// atan(num / den) for 0 <= num <= den, with den in double precision in the octant range, so
// that the ratio of the operands in double precision gives the table index.
constexpr double kOctantLowest = 1e-300, kOctantHighest = 1e300;
inline bool inOctantRange(double den) {
    return den >= kOctantLowest && den <= kOctantHighest;  // false for NaN
}
inline long double arctangentOfOctant(long double num, long double den, double denInDouble) {
    const int k = int(double(num) / denInDouble * kTablePointsPerUnit + 0.5);
    const long double c = k * kTableStep;
    const long double t = (num - c * den) / (den + c * num);
    const long double t2 = t * t;
    // Series to t^7: the next term is below 2^-67 relative for |t| <= 1/256, and t^2 / 3
    // below 2^-17, so that coefficients of double precision suffice.
    constexpr double a3 = 1.0 / 3, a5 = 1.0 / 5, a7 = 1.0 / 7;
    return kArctangentTable[std::size_t(k)] + (t - t * t2 * (a3 - t2 * (a5 - t2 * a7)));
}
inline long double arctangentOfOctant(long double num, long double den) {
    return arctangentOfOctant(num, den, double(den));
}

// atan(|y| / |x|) in 0..pi/2 when the octant range holds the larger of |x| and |y|; false
// when it does not hold it (zero, tiny, huge, infinite) and for a NaN.
inline bool firstQuadrantAngle(long double y, long double x, long double& angle) {
    const long double ax = std::fabs(x), ay = std::fabs(y);
    if (ay > ax) {
        const double den = double(ay);
        if (!inOctantRange(den)) return false;
        angle = kHalfPi - arctangentOfOctant(ax, ay, den);
        return true;
    }
    const double den = double(ax);
    if (!(ay <= ax && inOctantRange(den))) return false;  // also for a NaN
    angle = arctangentOfOctant(ay, ax, den);
    return true;
}

// atan(y / x) for x != 0 (y / x in -infinity..infinity; NaN stays NaN).
inline long double arctangentOfRatio(long double y, long double x) {
    if constexpr (!kExtendedRoutines) return libraryArctangent(y / x);
    long double angle = 0;
    if (firstQuadrantAngle(y, x, angle)) return (x < 0) != (y < 0) ? -angle : angle;
    if (std::isnan(y) || std::isnan(x)) return y + x;
    if (std::isinf(y)) return (x < 0) != (y < 0) ? -kHalfPi : kHalfPi;
    // An infinite x, or operands beyond a double's range: from the extended quotient.
    const long double q = std::fabs(y / x);
    if (std::isnan(q)) return q;  // both zero
    const long double a = q > 1 ? kHalfPi - arctangentOfOctant(1 / q, 1) : arctangentOfOctant(q, 1);
    return (x < 0) != (y < 0) ? -a : a;
}

inline long double arctangent(long double x) {
    return arctangentOfRatio(x, 1.0L);
}
inline long double arcsine(long double x) {
    x = clampUnit(x);
    if (x == 1) return kSoftwarePi / 2;
    if (x == -1) return -kSoftwarePi / 2;
    return arctangentOfRatio(x, librarySquareRoot(1 - x * x));
}
inline long double arccosine(long double x) {
    x = clampUnit(x);
    if (x == 1) return 0;
    if (x == -1) return kSoftwarePi;
    return kSoftwarePi / 2 - arctangentOfRatio(x, librarySquareRoot(1 - x * x));
}
inline long double pi() {
    return kSoftwarePi;
}

}  // namespace software_math

// The coprocessor variant: the processor's pi. Its table takes sine, cosine and arctangent from
// the routines above, which are as exact as the processor's instructions (within a few units
// in the last place of an extended real) and several times faster than them: fsincos and
// fpatan run as long microcode on current processors, and the model needs seven of them a step.
namespace coprocessor_math {
inline long double pi() {
#if defined(__x86_64__) || defined(__i386__)
    if constexpr (kExtendedRoutines) {
        long double r;
        asm("fldpi" : "=t"(r));
        return r;
    }
#endif
    return std::numbers::pi_v<long double>;
}
// Arctangents of x / sqrt(1 - x^2) and its inverse placed by quadrant: exact at +-1 and 0,
// with pi of extended precision.
inline long double arcsine(long double x) {
    x = clampUnit(x);
    return software_math::arctangentOfRatio(x, librarySquareRoot(1 - x * x));
}
inline long double arccosine(long double x) {
    x = clampUnit(x);
    const long double a =
        software_math::arctangentOfRatio(librarySquareRoot(1 - x * x), std::fabs(x));
    return x < 0 ? std::numbers::pi_v<long double> - a : a;
}
}  // namespace coprocessor_math

}  // namespace orbit
