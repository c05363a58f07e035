#include "state/model_setup.h"

#include "orbit/observer_geometry.h"

namespace state {

void selectMathFunctions(ProgramState& s) {
    s.math = orbit::mathFunctionsFor(s.settings.copro387, s.settings.orbitModel);
}

const orbit::MathFunctions& mathFunctions(ProgramState& s) {
    if (s.math.sine == nullptr) selectMathFunctions(s);
    return s.math;
}

void prepareObserver(ProgramState& s, int observer) {
    orbit::prepareObserver(s.observers[std::size_t(observer)], mathFunctions(s));
}

}  // namespace state
