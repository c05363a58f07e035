#!/usr/bin/python3
"""SGP4's look angles (python3-sgp4, WGS-72 station) of one satellite from two stations.

Prints azimuth, elevation (degrees) and range (km) from each station at each time, for the
two-site listing's tests:

  tools/two-site-look.py LINE1 LINE2 LAT1 LON1 HEIGHT1_M LAT2 LON2 HEIGHT2_M 2018-01-21T15:15 ...
"""

import datetime
import math
import sys

from sgp4.api import WGS72, Satrec, jday
from sgp4.propagation import gstime

WGS72_A = 6378.135
WGS72_F = 1 / 298.26


def look(sat, when, lat_deg, lon_deg, height_m):
    jd, fr = jday(when.year, when.month, when.day, when.hour, when.minute, when.second)
    error, r, _ = sat.sgp4(jd, fr)
    if error:
        sys.exit(f"SGP4 error {error}")
    g = gstime(jd + fr)
    x = r[0] * math.cos(g) + r[1] * math.sin(g)
    y = -r[0] * math.sin(g) + r[1] * math.cos(g)
    lat, lon = math.radians(lat_deg), math.radians(lon_deg)
    e2 = WGS72_F * (2 - WGS72_F)
    n = WGS72_A / math.sqrt(1 - e2 * math.sin(lat) ** 2)
    h = height_m / 1000
    station = ((n + h) * math.cos(lat) * math.cos(lon), (n + h) * math.cos(lat) * math.sin(lon),
               (n * (1 - e2) + h) * math.sin(lat))
    up = (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))
    north = (-math.sin(lat) * math.cos(lon), -math.sin(lat) * math.sin(lon), math.cos(lat))
    east = (-math.sin(lon), math.cos(lon), 0.0)
    d = (x - station[0], y - station[1], r[2] - station[2])
    rng = math.sqrt(sum(c * c for c in d))
    u, no, ea = (sum(a * b for a, b in zip(d, axis)) for axis in (up, north, east))
    return math.degrees(math.atan2(ea, no)) % 360, math.degrees(math.asin(u / rng)), rng


def main(args):
    line1, line2 = args[0], args[1]
    stations = [tuple(float(v) for v in args[2:5]), tuple(float(v) for v in args[5:8])]
    sat = Satrec.twoline2rv(line1, line2, WGS72)
    for text in args[8:]:
        when = datetime.datetime.fromisoformat(text)
        row = [when.strftime("%H:%M:%S")]
        for station in stations:
            az, el, rng = look(sat, when, *station)
            row += [f"{az:7.2f}", f"{el:6.2f}", f"{rng:8.1f}"]
        print(" ".join(row))


if __name__ == "__main__":
    main(sys.argv[1:])
