/*
 * Gives the Sun fixed orbital elements, with one revolution in about 365.24 days.
 */
#include "orbit/sun_entry.h"

namespace orbit {

ElementSet sunEntry() {
    ElementSet sun;
    sun.name = "SUN        ";
    sun.epochYear = 89;
    // 4018 days for 1978 to 1988 (11 * 365 + 3) plus 79.638194444.
    sun.epoch = 4097.638194444L;  // 1989, day of year 79.638194444
    sun.inclination = 23.4406L;
    sun.eccentricity = 0.0167133L;
    sun.argPerigee = 282.7685L;
    sun.meanAnomaly = 75.38L;
    sun.meanMotion = 0.002737909256L;
    sun.epochRev = 1989.0L;
    sun.keplerOnly = true;
    return sun;
}

}  // namespace orbit
