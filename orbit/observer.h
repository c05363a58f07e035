// A station on the oblate Earth, with the values its look angles need.
#pragma once

#include <string>

namespace orbit {

// The stations are numbered as the program shows them: 1 the station, 2 the second station.
inline constexpr int kStation1 = 1, kStation2 = 2;

struct Observer {
    std::string siteName;       // at most 25 characters
    long double latitude = 0;   // degrees, geodetic, north positive
    long double longitude = 0;  // degrees, east positive
    long double altitude = 0;   // metres
    // Derived by prepareObserver.
    long double sinLon = 0, cosLon = 1, sinLat = 0, cosLat = 1;
    long double stationX = 0, stationY = 0, stationZ = 0;  // km, Earth-fixed
    long double geocentricRadius = 0;                      // km
    long double geocentricLatitude = 0;                    // radians
    // The station on the WGS-84 ellipsoid, Earth-fixed (km), for the SGP4 model.
    double wgs84X = 0, wgs84Y = 0, wgs84Z = 0;
};

}  // namespace orbit
