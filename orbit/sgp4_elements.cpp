#include "orbit/sgp4_elements.h"

#include <numbers>

namespace orbit {

sgp4::MeanElements sgp4Elements(const ElementSet& e) {
    constexpr double kRadPerDeg = std::numbers::pi / 180;
    constexpr double kRadPerMinutePerRevPerDay = 2 * std::numbers::pi / sgp4::kMinutesPerDay;
    sgp4::MeanElements m;
    // Through the epoch's Julian date in double precision, as the reference computations take
    // it: for the orbits of the highest eccentricity its rounding moves the lunar-solar terms
    // by millimetres.
    const double julianDate = double(kDayNumberJulianDate + e.epoch);
    m.epochDays = julianDate - kSgp4EpochJulianDate;
    m.bstar = double(e.bstar);
    m.inclination = double(e.inclination) * kRadPerDeg;
    m.raan = double(e.raan) * kRadPerDeg;
    m.eccentricity = double(e.eccentricity);
    m.argPerigee = double(e.argPerigee) * kRadPerDeg;
    m.meanAnomaly = double(e.meanAnomaly) * kRadPerDeg;
    m.meanMotion = double(e.meanMotion) * kRadPerMinutePerRevPerDay;
    return m;
}

}  // namespace orbit
