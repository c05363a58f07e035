#!/usr/bin/python3
"""Reference values for the SGP4 model's look angles and for its AOS/LOS search.

Uses Debian's python3-skyfield (which propagates with python3-sgp4) at the sample station
(DL0DA, 51.263 N, 9.417 E, 205 m on WGS-84), with UT1 = UTC and no polar motion, as the
program takes them:

  --look FILE   azimuth, elevation, range, range rate, sub-satellite point and height of a
                handful of the sample's sets
                (low, sun-synchronous, Molniya, stationary) at times around their epochs;
  --passes FILE the ISS passes of the day after the sample's epoch (AOS, highest elevation,
                LOS) by skyfield's own event search, to a tenth of a second.

  tools/sgp4-skyfield-reference.py --look tests/fixtures/orbit/sgp4_skyfield_look.txt \\
      --passes tests/fixtures/orbit/sgp4_skyfield_passes.txt
"""

import argparse
import pathlib

from skyfield.api import EarthSatellite, load, wgs84

DAY_NUMBER_JD = 2443508.5  # day number 0.0 = 1977 December 31, 0h UTC
SAMPLE = pathlib.Path(__file__).resolve().parent.parent / "sample" / "ELEMENTE.DAT"
STATION = (51.263, 9.417, 205.0)
SETS = ("ISS (ZARYA)", "NOAA 15", "MOLNIYA 1-5", "METEOSAT-10")
OFFSETS_DAYS = (0.0, 0.013, 0.25, 0.5071, 1.0, 2.3)
# TT - UT1 with UT1 = UTC: 32.184 s + 37 leap seconds (2017 onward).
DELTA_T_S = 69.184


def sample_sets():
    lines = SAMPLE.read_text(encoding="latin-1").splitlines()
    sets = {}
    for i in range(len(lines) - 2):
        if lines[i + 1].startswith("1 ") and lines[i + 2].startswith("2 "):
            sets[lines[i].strip()] = (lines[i + 1].rstrip(), lines[i + 2].rstrip())
    return sets


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--look")
    parser.add_argument("--passes")
    args = parser.parse_args()
    ts = load.timescale(delta_t=DELTA_T_S)
    station = wgs84.latlon(STATION[0], STATION[1], elevation_m=STATION[2])
    sets = sample_sets()
    if args.look:
        out = ["# name|line 1|line 2|day number|azimuth deg|elevation deg|range km|range rate km/s|"
               "sub-satellite latitude deg|longitude deg|height km (WGS-84)"]
        for name in SETS:
            l1, l2 = sets[name]
            sat = EarthSatellite(l1, l2, name, ts)
            epoch_day = sat.model.jdsatepoch + sat.model.jdsatepochF - DAY_NUMBER_JD
            for offset in OFFSETS_DAYS:
                day = epoch_day + offset
                t = ts.ut1_jd(day + DAY_NUMBER_JD)
                topocentric = (sat - station).at(t)
                alt, az, distance, _, _, range_rate = topocentric.frame_latlon_and_rates(station)
                point = wgs84.geographic_position_of(sat.at(t))
                out.append("|".join([name, l1, l2, repr(day), f"{az.degrees:.9f}",
                                     f"{alt.degrees:.9f}", f"{distance.km:.6f}",
                                     f"{range_rate.km_per_s:.9f}",
                                     f"{point.latitude.degrees:.9f}",
                                     f"{point.longitude.degrees:.9f}",
                                     f"{point.elevation.km:.6f}"]))
        pathlib.Path(args.look).write_text("\n".join(out) + "\n")
    if args.passes:
        l1, l2 = sets["ISS (ZARYA)"]
        sat = EarthSatellite(l1, l2, "ISS (ZARYA)", ts)
        start = sat.model.jdsatepoch + sat.model.jdsatepochF
        t0, t1 = ts.ut1_jd(start), ts.ut1_jd(start + 1)
        times, events = sat.find_events(station, t0, t1, altitude_degrees=0.0)
        out = ["# ISS (ZARYA) passes at the sample station: event (0 AOS, 1 highest, 2 LOS)|"
               "day number|elevation deg"]

        def altitude(jd):
            return (sat - station).at(ts.ut1_jd(jd)).altaz()[0].degrees

        # skyfield's events to a millisecond: the crossings by bisection, the highest point
        # by golden-section search, each within 10 s of skyfield's own.
        window = 10 / 86400
        for t, event in zip(times, events):
            lo, hi = t.ut1 - window, t.ut1 + window
            if event == 1:
                ratio = (5 ** 0.5 - 1) / 2
                while hi - lo > 1e-3 / 86400:
                    a, b = hi - ratio * (hi - lo), lo + ratio * (hi - lo)
                    if altitude(a) < altitude(b):
                        lo = a
                    else:
                        hi = b
            else:
                rising = event == 0
                while hi - lo > 1e-3 / 86400:
                    mid = (lo + hi) / 2
                    if (altitude(mid) < 0) == rising:
                        lo = mid
                    else:
                        hi = mid
            jd = (lo + hi) / 2
            out.append(f"{event}|{jd - DAY_NUMBER_JD!r}|{altitude(jd):.6f}")
        pathlib.Path(args.passes).write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
