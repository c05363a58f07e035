#!/usr/bin/python3
"""Compares the orbit model with SGP4 (Debian's python3-sgp4) for real two-line element sets.

Runs tools/orbit_dump on the element sets and a station, computes the same look angles and
horizon crossings with SGP4 (WGS-72 station, TEME rotated by the mean sidereal time), and
prints how far the model's azimuth, elevation, rise and set times and the AOS/LOS search
results lie from SGP4's.

  tools/compare-sgp4.py [--dump build/orbit/tools/orbit_dump] [--tle file] [--lat 51.263]
                        [--lon 9.417] [--height 205] [--start 2018-01-21T00:00] [--hours 24]
"""

import argparse
import datetime
import math
import shlex
import subprocess
import sys

from sgp4.api import WGS72, Satrec
from sgp4.propagation import gstime

DAY_NUMBER_JD = 2443508.5  # day number 0.0 = 1977 December 31, 0h UT
SECOND = 1.0 / 86400
SCAN_STEP = 30 * SECOND
WGS72_A = 6378.135
WGS72_F = 1 / 298.26
LEO_MEAN_MOTION = 6.4  # rev/day: periods below 225 minutes (SGP4, not SDP4)
MATCH_WINDOW = 20 * 60 * SECOND


def day_number_of(text):
    t = datetime.datetime.fromisoformat(text).replace(tzinfo=datetime.timezone.utc)
    base = datetime.datetime(1977, 12, 31, tzinfo=datetime.timezone.utc)
    return (t - base).total_seconds() / 86400


def station_frame(lat_deg, lon_deg, height_m):
    lat, lon = math.radians(lat_deg), math.radians(lon_deg)
    e2 = WGS72_F * (2 - WGS72_F)
    n = WGS72_A / math.sqrt(1 - e2 * math.sin(lat) ** 2)
    h = height_m / 1000
    pos = ((n + h) * math.cos(lat) * math.cos(lon), (n + h) * math.cos(lat) * math.sin(lon),
           (n * (1 - e2) + h) * math.sin(lat))
    up = (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))
    north = (-math.sin(lat) * math.cos(lon), -math.sin(lat) * math.sin(lon), math.cos(lat))
    east = (-math.sin(lon), math.cos(lon), 0.0)
    return pos, up, north, east


class Sgp4Look:
    def __init__(self, line1, line2, frame):
        self.sat = Satrec.twoline2rv(line1, line2, WGS72)
        self.frame = frame

    def look(self, day_number):
        """Azimuth, elevation (degrees) and range (km), or None when SGP4 fails."""
        jd = DAY_NUMBER_JD + day_number
        whole = math.floor(jd)
        error, r, _ = self.sat.sgp4(whole, jd - whole)
        if error:
            return None
        g = gstime(jd)
        x = r[0] * math.cos(g) + r[1] * math.sin(g)
        y = -r[0] * math.sin(g) + r[1] * math.cos(g)
        pos, up, north, east = self.frame
        d = (x - pos[0], y - pos[1], r[2] - pos[2])
        rng = math.sqrt(sum(c * c for c in d))
        u = sum(a * b for a, b in zip(d, up))
        n = sum(a * b for a, b in zip(d, north))
        e = sum(a * b for a, b in zip(d, east))
        return math.degrees(math.atan2(e, n)) % 360, math.degrees(math.asin(u / rng)), rng

    def elevation(self, t):
        look = self.look(t)
        return None if look is None else look[1]

    def crossings(self, start, end):
        rises, sets = [], []
        prev_t, prev_el = start, self.elevation(start)
        t = start + SCAN_STEP
        while t <= end:
            el = self.elevation(t)
            if el is None or prev_el is None:
                return rises, sets
            if prev_el < 0 <= el:
                rises.append(self.bisect(prev_t, t))
            elif prev_el >= 0 > el:
                sets.append(self.bisect(t, prev_t))
            prev_t, prev_el = t, el
            t += SCAN_STEP
        return rises, sets

    def bisect(self, below, above):
        while abs(above - below) > 0.1 * SECOND:
            mid = (below + above) / 2
            el = self.elevation(mid)
            if el is not None and el >= 0:
                above = mid
            else:
                below = mid
        return (below + above) / 2


def read_tle(path):
    sets = {}
    with open(path) as f:
        lines = [line.rstrip("\n") for line in f]
    for i in range(0, len(lines) - 2, 3):
        line1, line2 = lines[i + 1], lines[i + 2]
        sets[int(line1[2:7])] = (lines[i].strip(), line1, line2)
    return sets


def read_dump(text):
    sats = {}
    for line in text.splitlines():
        fields = shlex.split(line)
        kind, number = fields[0], int(fields[1])
        sat = sats.setdefault(number, {"look": [], "rise": [], "set": [], "pass": [], "special": None})
        if kind == "SAT":
            sat["epoch"], sat["mean_motion"] = float(fields[2]), float(fields[3])
        elif kind == "LOOK":
            sat["look"].append(tuple(float(v) for v in fields[2:6]))
        elif kind == "RISE":
            sat["rise"].append(float(fields[2]))
        elif kind == "SET":
            sat["set"].append(float(fields[2]))
        elif kind == "PASS":
            sat["pass"].append((float(fields[2]), float(fields[3]), float(fields[4])))
        elif kind == "SPECIAL":
            sat["special"] = (fields[2], fields[3])
    return sats


def nearest(value, candidates):
    best = min(candidates, key=lambda c: abs(c - value), default=None)
    return best if best is not None and abs(best - value) < MATCH_WINDOW else None


def summary(name, values, unit):
    if not values:
        print(f"  {name:44s} no samples")
        return
    a = sorted(abs(v) for v in values)
    mean = sum(values) / len(values)

    def pct(p):
        return a[min(len(a) - 1, int(p * len(a)))]
    print(f"  {name:44s} n={len(a):6d}  mean {mean:+8.3f}  median|.| {pct(0.5):7.3f}  "
          f"95% {pct(0.95):7.3f}  max {a[-1]:8.3f} {unit}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dump", default="build/orbit/tools/orbit_dump")
    parser.add_argument("--tle", default="/work/shared/data/elements-2018-01.tle")
    parser.add_argument("--lat", type=float, default=51.263)
    parser.add_argument("--lon", type=float, default=9.417)
    parser.add_argument("--height", type=float, default=205)
    parser.add_argument("--start", default="2018-01-21T00:00")
    parser.add_argument("--hours", type=float, default=24)
    parser.add_argument("--sample-minutes", type=float, default=10)
    parser.add_argument("--max-epoch-age", type=float, default=3, help="days from the epoch")
    parser.add_argument("--worst", type=int, default=5)
    args = parser.parse_args()

    start = day_number_of(args.start)
    end = start + args.hours / 24
    dump = subprocess.run([args.dump, args.tle, str(args.lat), str(args.lon), str(args.height),
                           f"{start:.10f}", str(args.hours), str(args.sample_minutes)],
                          check=True, capture_output=True, text=True).stdout
    model = read_dump(dump)
    tle = read_tle(args.tle)
    frame = station_frame(args.lat, args.lon, args.height)

    groups = {"LEO": {}, "deep space": {}}
    worst = []
    skipped = 0
    for number, sat in model.items():
        if number not in tle or "epoch" not in sat:
            continue
        if abs(start - sat["epoch"]) > args.max_epoch_age and abs(end - sat["epoch"]) > args.max_epoch_age:
            skipped += 1
            continue
        group = groups["LEO" if sat["mean_motion"] > LEO_MEAN_MOTION else "deep space"]
        ref = Sgp4Look(tle[number][1], tle[number][2], frame)
        d = lambda key: group.setdefault(key, [])  # noqa: E731
        for t, az, el, rng in sat["look"]:
            look = ref.look(t)
            if look is None:
                continue
            ref_az, ref_el, ref_rng = look
            if ref_el > 0 or el > 0:
                d("elevation (deg), either above 0").append(el - ref_el)
            if ref_el > 0 and el > 0:
                daz = (az - ref_az + 180) % 360 - 180
                d("azimuth (deg), both above 0").append(daz)
                if ref_el < 80:
                    d("azimuth (deg), both 0..80 deg").append(daz)
                d("range (km), both above 0").append(rng - ref_rng)
                worst.append((abs(el - ref_el) + abs(daz) * math.cos(math.radians(ref_el)),
                              number, tle[number][0], t, el - ref_el, daz))
        if sat["special"]:
            d("special: " + " / ".join(sat["special"])).append(0)
            continue
        rises, sets = ref.crossings(start - 0.1, end + 0.1)
        for r in sat["rise"]:
            m = nearest(r, rises)
            if m is None:
                d("rise unmatched in SGP4 (count)").append(1)
            else:
                d("rise time, model - SGP4 (s)").append((r - m) * 86400)
        for s in sat["set"]:
            m = nearest(s, sets)
            if m is not None:
                d("set time, model - SGP4 (s)").append((s - m) * 86400)
        for r in rises:
            if start < r < end and nearest(r, sat["rise"]) is None:
                d("SGP4 rise the model misses (count)").append(1)
        for aos, los, _ in sat["pass"]:
            m = nearest(aos, rises)
            if m is not None:
                d("AOS of the search - SGP4 rise (s)").append((aos - m) * 86400)
            m = nearest(los, sets)
            if m is not None:
                d("LOS of the search - SGP4 set (s)").append((los - m) * 86400)

    print(f"Station {args.lat} N {args.lon} E {args.height} m, {args.start} UT + {args.hours} h; "
          f"{skipped} sets skipped (epoch more than {args.max_epoch_age} days away)")
    for name, group in groups.items():
        print(name)
        for key in sorted(group):
            summary(key, group[key], "")
    if args.worst:
        print(f"Largest angle differences (satellite, time, d elevation, d azimuth):")
        for _, number, name, t, de, da in sorted(worst, reverse=True)[: args.worst]:
            print(f"  {number:5d} {name:24s} {t:.4f}  {de:+7.3f}  {da:+7.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
