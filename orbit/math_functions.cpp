// The two tables of elementary functions: the coprocessor's instructions and the software
// routines. Both give the same results within rounding, apart from the unused cotangent.
#include "orbit/math_functions.h"

#include <cmath>
#include <numbers>

namespace orbit {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kSoftwarePi = 3.141592653589793L;

// Arguments of arcsine and arccosine that rounding pushed just past +-1 count as +-1.
long double clampUnit(long double x) { return x > 1 ? 1 : (x < -1 ? -1 : x); }

namespace copro {
long double sine(long double x) { return std::sin(x); }
long double cosine(long double x) { return std::cos(x); }
long double tangent(long double x) { return std::tan(x); }
long double cotangent(long double x) { return 1 / std::tan(x); }
long double arctangent(long double x) { return std::atan2(x, 1.0L); }
long double arcsine(long double x) {
    x = clampUnit(x);
    return std::atan2(x, std::sqrt(1 - x * x));
}
long double arccosine(long double x) {
    x = clampUnit(x);
    return std::atan2(std::sqrt(1 - x * x), x);
}
long double exponential(long double x) { return std::exp2(x * std::numbers::log2e_v<long double>); }
long double logarithm(long double x) { return std::log2(x) * std::numbers::ln2_v<long double>; }
long double pi() { return kPi; }
void sineCosine(long double x, long double& sinX, long double& cosX) {
    sinX = std::sin(x);
    cosX = std::cos(x);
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
