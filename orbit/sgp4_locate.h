// Where the SGP4 model puts a satellite and how a station sees it: the model's TEME state turned
// into the Earth-fixed frame by the IAU 1982 Greenwich mean sidereal time (polar motion and
// UT1 - UTC neglected), the station and the sub-satellite point on the WGS-84 ellipsoid, the
// range rate from the model's velocity.
#pragma once

#include <array>

#include "orbit/element_set.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"
#include "orbit/sgp4.h"

namespace orbit {

struct Wgs84Point {
    double x = 0, y = 0, z = 0;  // km, Earth-fixed
};
Wgs84Point wgs84Station(double latitudeDeg, double longitudeDeg, double altitudeM);

struct EarthFixedState {
    std::array<double, 3> teme{0, 0, 0};      // km
    std::array<double, 3> position{0, 0, 0};  // km, Earth-fixed
    std::array<double, 3> velocity{0, 0, 0};  // km/s, relative to the rotating Earth
    sgp4::Failure failure = sgp4::Failure::None;
};
// The model's state at day number t for a set of epoch `epoch` (day numbers, UTC).
EarthFixedState earthFixedSgp4(const sgp4::Model& model, long double epoch, long double t);

struct StationLook {
    double azimuthDeg = 0, elevationDeg = 0, rangeKm = 0, rangeRateKmPerS = 0;
};
StationLook stationLook(const Observer& o, const EarthFixedState& s);

struct Wgs84Geodetic {
    double latitudeDeg = 0, longitudeDeg = 0, heightKm = 0;
};
Wgs84Geodetic wgs84Geodetic(const std::array<double, 3>& earthFixedKm);

// The whole state as locate gives it; a failed model state is below the ground (height < 0),
// which the list and the pass search show as decayed.
SatState locateSgp4(const ElementSet& e, const ElementConstants& c, const Observer& o,
                    long double t);
// The elevation alone, in degrees; minus infinity where the model fails.
long double elevationSgp4(const sgp4::Model& model, const Observer& o, long double epoch,
                          long double t);

}  // namespace orbit
