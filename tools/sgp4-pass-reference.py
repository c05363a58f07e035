#!/usr/bin/python3
"""Reference for the SGP4 listing's first whole ISS pass after the sample's epoch.

skyfield's own event search (it propagates with python3-sgp4) for the ISS set of the sample's
ELEMENTE.DAT at the sample station (51.263 N, 9.417 E, 205 m on WGS-84), horizon 0 deg,
UT1 = UTC as the program takes it; the events refined to a millisecond. Prints AOS, highest
point and LOS as UTC times with fractions of a second, and the highest elevation.

  tools/sgp4-pass-reference.py
"""

from skyfield.api import EarthSatellite, load, wgs84

LINE1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992"
LINE2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614"
LATITUDE_DEG, LONGITUDE_DEG, HEIGHT_M = 51.263, 9.417, 205.0
# TT - UT1 with UT1 = UTC: 32.184 s + 37 leap seconds (2017 onward).
DELTA_T_S = 69.184
MILLISECOND_DAYS = 1e-3 / 86400


def main():
    ts = load.timescale(delta_t=DELTA_T_S)
    station = wgs84.latlon(LATITUDE_DEG, LONGITUDE_DEG, elevation_m=HEIGHT_M)
    sat = EarthSatellite(LINE1, LINE2, "ISS (ZARYA)", ts)
    epoch = sat.model.jdsatepoch + sat.model.jdsatepochF

    def elevation(jd):
        return (sat - station).at(ts.ut1_jd(jd)).altaz()[0].degrees

    def crossing(jd, rising):
        lo, hi = jd - 10 / 86400, jd + 10 / 86400
        while hi - lo > MILLISECOND_DAYS:
            mid = (lo + hi) / 2
            if (elevation(mid) < 0) == rising:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2

    def highest(jd):
        lo, hi = jd - 10 / 86400, jd + 10 / 86400
        ratio = (5 ** 0.5 - 1) / 2
        while hi - lo > MILLISECOND_DAYS:
            a, b = hi - ratio * (hi - lo), lo + ratio * (hi - lo)
            if elevation(a) < elevation(b):
                lo = a
            else:
                hi = b
        return (lo + hi) / 2

    times, events = sat.find_events(station, ts.ut1_jd(epoch), ts.ut1_jd(epoch + 0.5),
                                    altitude_degrees=0.0)
    first = list(events).index(0)
    aos = crossing(times[first].ut1, True)
    top = highest(times[first + 1].ut1)
    los = crossing(times[first + 2].ut1, False)
    for label, jd in (("AOS", aos), ("MAX", top), ("LOS", los)):
        t = ts.ut1_jd(jd).utc
        print(f"{label} {t.year:04d}-{t.month:02d}-{t.day:02d} "
              f"{t.hour:02d}:{t.minute:02d}:{t.second:06.3f}  elevation {elevation(jd):.4f}")


if __name__ == "__main__":
    main()
