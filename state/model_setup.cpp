/*
 * Chooses the math functions from the settings, at the latest when an observer is prepared.
 */
#include "state/model_setup.h"

#include "orbit/observer_geometry.h"

namespace orbit {

void selectMathFunctions(state::ProgramState& s) {
    s.math = mathFunctionsFor(s.settings.copro387, s.settings.orbitModel);
}

const MathFunctions& mathFunctions(state::ProgramState& s) {
    // A null sine marks an empty table; a filled one stays even if settings change.
    if (s.math.sine == nullptr) selectMathFunctions(s);
    return s.math;
}

void prepareObserver(state::ProgramState& s, int observer) {
    prepareObserver(s.observers[std::size_t(observer)], mathFunctions(s));
}

}  // namespace orbit
