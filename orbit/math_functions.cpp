// The two tables of elementary functions: the coprocessor's instructions and the software
// routines. Both give the same results within rounding, apart from the unused cotangent.
#include "orbit/math_functions.h"

#include <cmath>
#include <numbers>

namespace orbit {

namespace {

constexpr long double kSoftwarePi = 3.141592653589793L;

// Arguments of arcsine and arccosine that rounding pushed just past +-1 count as +-1.
long double clampUnit(long double x) { return x > 1 ? 1 : (x < -1 ? -1 : x); }

namespace copro {
#if defined(__x86_64__) || defined(__i386__)
// The x87 instructions take arguments below 2^63 in magnitude; larger ones go to the library.
constexpr long double kX87TrigLimit = 9.2233720368547758e18L;
long double sine(long double x) {
    if (!(std::fabs(x) < kX87TrigLimit)) return std::sin(x);
    long double r;
    asm("fsin" : "=t"(r) : "0"(x));
    return r;
}
long double cosine(long double x) {
    if (!(std::fabs(x) < kX87TrigLimit)) return std::cos(x);
    long double r;
    asm("fcos" : "=t"(r) : "0"(x));
    return r;
}
long double tangent(long double x) {
    if (!(std::fabs(x) < kX87TrigLimit)) return std::tan(x);
    long double r;
    asm("fptan\n\tfstp %%st(0)" : "=t"(r) : "0"(x));
    return r;
}
// Arctangent of y / x placed by quadrant.
long double twoArgumentArctangent(long double y, long double x) {
    long double r;
    asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
long double logarithm(long double x) {
    long double r;
    asm("fyl2x" : "=t"(r) : "0"(x), "u"(std::numbers::ln2_v<long double>) : "st(1)");
    return r;
}
long double exponential(long double x) {
    const long double t = x * std::numbers::log2e_v<long double>;
    if (!std::isfinite(t) || std::fabs(t) > 65536) return std::exp(x);
    const long double whole = std::nearbyint(t);
    long double r;
    asm("f2xm1" : "=t"(r) : "0"(t - whole));  // 2^f - 1 for |f| <= 1/2
    return std::ldexp(r + 1, int(whole));
}
long double pi() {
    long double r;
    asm("fldpi" : "=t"(r));
    return r;
}
void sineCosine(long double x, long double& sinX, long double& cosX) {
    if (!(std::fabs(x) < kX87TrigLimit)) {
        sinX = std::sin(x);
        cosX = std::cos(x);
        return;
    }
    asm("fsincos" : "=t"(cosX), "=u"(sinX) : "0"(x));
}
#else
long double sine(long double x) { return std::sin(x); }
long double cosine(long double x) { return std::cos(x); }
long double tangent(long double x) { return std::tan(x); }
long double twoArgumentArctangent(long double y, long double x) { return std::atan2(y, x); }
long double logarithm(long double x) { return std::log(x); }
long double exponential(long double x) { return std::exp(x); }
long double pi() { return std::numbers::pi_v<long double>; }
void sineCosine(long double x, long double& sinX, long double& cosX) {
    sinX = std::sin(x);
    cosX = std::cos(x);
}
#endif
long double cotangent(long double x) { return 1 / tangent(x); }
long double arctangent(long double x) { return twoArgumentArctangent(x, 1.0L); }
long double arcsine(long double x) {
    x = clampUnit(x);
    return twoArgumentArctangent(x, std::sqrt(1 - x * x));
}
long double arccosine(long double x) {
    x = clampUnit(x);
    return twoArgumentArctangent(std::sqrt(1 - x * x), x);
}
}  // namespace copro

namespace software {
long double sine(long double x) { return std::sin(x); }
long double cosine(long double x) { return std::cos(x); }
long double tangent(long double x) { return std::sin(x) / std::cos(x); }
long double cotangent(long double) { return 0; }  // no computation uses it
long double arctangent(long double x) { return std::atan(x); }
long double arcsine(long double x) {
    x = clampUnit(x);
    if (x == 1) return kSoftwarePi / 2;
    if (x == -1) return -kSoftwarePi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}
long double arccosine(long double x) {
    x = clampUnit(x);
    if (x == 1) return 0;
    if (x == -1) return kSoftwarePi;
    return kSoftwarePi / 2 - std::atan(x / std::sqrt(1 - x * x));
}
long double exponential(long double x) { return std::exp(x); }
long double logarithm(long double x) { return std::log(x); }
long double pi() { return kSoftwarePi; }
void sineCosine(long double x, long double& sinX, long double& cosX) {
    sinX = sine(x);
    cosX = cosine(x);
}
}  // namespace software

}  // namespace

state::MathFunctions coprocessorMathFunctions() {
    using namespace copro;
    return {sine,    cosine,      tangent,   cotangent, arctangent, arcsine,
            arccosine, exponential, logarithm, pi,        sineCosine};
}

state::MathFunctions softwareMathFunctions() {
    using namespace software;
    return {sine,    cosine,      tangent,   cotangent, arctangent, arcsine,
            arccosine, exponential, logarithm, pi,        sineCosine};
}

void selectMathFunctions(state::ProgramState& s) {
    s.math = s.settings.copro387 ? coprocessorMathFunctions() : softwareMathFunctions();
}

const state::MathFunctions& mathFunctions(state::ProgramState& s) {
    if (s.math.sine == nullptr) selectMathFunctions(s);
    return s.math;
}

long double fullCircleAngle(const state::MathFunctions& m, long double y, long double x) {
    const long double pi = m.pi();
    if (x > 0) {
        if (y >= 0) return m.arctangent(y / x);
        const long double a = m.arctangent(y / x) + 2 * pi;
        return a < 2 * pi ? a : 0;  // a tiny negative angle must not round up to a full circle
    }
    if (x < 0) return m.arctangent(y / x) + pi;
    return y >= 0 ? pi / 2 : 3 * pi / 2;
}

}  // namespace orbit
