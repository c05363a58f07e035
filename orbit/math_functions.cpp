// The two tables of elementary functions: the coprocessor's, with the processor's pi, and the
// software routines'. Both give the same results within rounding.
#include "orbit/math_functions.h"

#include "orbit/math_kernels.h"
#include "orbit/math_policy.h"

namespace orbit {

MathFunctions coprocessorMathFunctions() {
    using namespace coprocessor_math;
    return {software_math::sine,
            software_math::cosine,
            software_math::arctangent,
            arcsine,
            arccosine,
            pi,
            software_math::sineCosine};
}

MathFunctions softwareMathFunctions() {
    using namespace software_math;
    return {sine, cosine, arctangent, arcsine, arccosine, pi, sineCosine};
}

MathFunctions mathFunctionsFor(bool coprocessor, OrbitModel model) {
    MathFunctions m = coprocessor ? coprocessorMathFunctions() : softwareMathFunctions();
    m.model = model;
    return m;
}

long double fullCircleAngle(const MathFunctions& m, long double y, long double x) {
    return withMathOf(m, [&](const auto& math) { return fullCircleAngleWith(math, y, x); });
}

}  // namespace orbit
