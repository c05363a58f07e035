#!/usr/bin/python3
"""Compares the orbit model with SGP4 (Debian's python3-sgp4) for real two-line element sets.

Runs tools/orbit_dump on the element sets and a station, computes the same look angles and
horizon crossings with SGP4 (WGS-72 station, TEME rotated by the mean sidereal time), and
prints how far the model's azimuth, elevation, rise and set times and the AOS/LOS search
results lie from SGP4's.

  tools/compare-sgp4.py [--dump build/orbit/tools/orbit_dump] [--tle file] [--lat 51.263]
                        [--lon 9.417] [--height 205] [--start 2018-01-21T00:00] [--hours 24]

With --reference FILE it writes SGP4's values for the orbit tests instead (no dump needed):
look angles, sub-satellite point, height and the drift of node and perigee of the sets named
by --sets at 0, 1 and 3 days from their epochs, and the highest pass of each low orbit.

  tools/compare-sgp4.py --reference tests/fixtures/orbit/sgp4_reference.txt
"""

import argparse
import datetime
import math
import pathlib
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
FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "tests" / "fixtures"
# ISS (low, 51.6 deg), NOAA 19 (low, sun-synchronous), MOLNIYA 1-53, METEOSAT-10 (stationary).
REFERENCE_SETS = "25544,33591,13070,38552"
REFERENCE_DAYS = (0, 1, 3)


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

    def earth_fixed(self, day_number):
        """The Earth-fixed position (km) as the look angles use it, or None."""
        jd = DAY_NUMBER_JD + day_number
        whole = math.floor(jd)
        error, r, _ = self.sat.sgp4(whole, jd - whole)
        if error:
            return None
        g = gstime(jd)
        return (r[0] * math.cos(g) + r[1] * math.sin(g), -r[0] * math.sin(g) + r[1] * math.cos(g),
                r[2])

    def mean_node_perigee(self, day_number):
        """SGP4's mean right ascension of the node and argument of perigee (degrees)."""
        jd = DAY_NUMBER_JD + day_number
        whole = math.floor(jd)
        self.sat.sgp4(whole, jd - whole)
        return math.degrees(self.sat.Om), math.degrees(self.sat.om)

    def epoch(self):
        return self.sat.jdsatepoch - DAY_NUMBER_JD + self.sat.jdsatepochF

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


def sub_point(x, y, z):
    """Geocentric latitude, longitude (-180..180) and height above the WGS-72 ellipsoid."""
    e2 = WGS72_F * (2 - WGS72_F)
    p = math.hypot(x, y)
    lat = math.atan2(z, p * (1 - e2))
    for _ in range(20):
        n = WGS72_A / math.sqrt(1 - e2 * math.sin(lat) ** 2)
        height = p / math.cos(lat) - n
        lat = math.atan2(z, p * (1 - e2 * n / (n + height)))
    lon = math.degrees(math.atan2(y, x))
    return math.degrees(math.asin(z / math.sqrt(p * p + z * z))), lon, height


def unwrapped(degrees):
    return (degrees + 180) % 360 - 180


def write_reference(args, tle):
    frame = station_frame(args.lat, args.lon, args.height)
    out = [f"# SGP4 (python3-sgp4, WGS-72) for the station {args.lat} N {args.lon} E "
           f"{args.height} m; made by tools/compare-sgp4.py --reference",
           "# LOOK <catalog number> <days from epoch> <day number> <azimuth> <elevation> "
           "<range km> <geocentric sub-latitude> <sub-longitude> <height km>",
           "# DRIFT <catalog number> <days from epoch> <node deg/day> <perigee deg/day> "
           "(mean elements, epoch to epoch + days)",
           "# PASS <catalog number> <culmination day number> <max elevation> <rise> <set>"]
    for number in (int(n) for n in args.sets.split(",")):
        name, line1, line2 = tle[number]
        ref = Sgp4Look(line1, line2, frame)
        epoch = ref.epoch()
        out.append(f"# {name}")
        node0, perigee0 = ref.mean_node_perigee(epoch)
        for days in REFERENCE_DAYS:
            t = epoch + days
            az, el, rng = ref.look(t)
            lat, lon, height = sub_point(*ref.earth_fixed(t))
            out.append(f"LOOK {number} {days} {t:.10f} {az:.6f} {el:.6f} {rng:.4f} {lat:.6f} "
                       f"{lon:.6f} {height:.4f}")
            if days:
                node, perigee = ref.mean_node_perigee(t)
                out.append(f"DRIFT {number} {days} {unwrapped(node - node0) / days:.6f} "
                           f"{unwrapped(perigee - perigee0) / days:.6f}")
        if ref.sat.no_kozai * 1440 / (2 * math.pi) <= LEO_MEAN_MOTION:
            continue
        rises, sets = ref.crossings(epoch, epoch + REFERENCE_DAYS[-1])
        passes = []
        for rise in rises:
            later = [s for s in sets if s > rise]
            if not later:
                continue
            steps = 200
            top = max((ref.elevation(rise + (later[0] - rise) * k / steps), k) for k in range(steps))
            passes.append((top[0], rise + (later[0] - rise) * top[1] / steps, rise, later[0]))
        top_el, culmination, rise, set_time = max(passes)
        out.append(f"PASS {number} {culmination:.10f} {top_el:.4f} {rise:.10f} {set_time:.10f}")
    with open(args.reference, "w") as f:
        f.write("\n".join(out) + "\n")
    return 0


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
    parser.add_argument("--tle", default=str(FIXTURES / "elements-2018-01.tle"))
    parser.add_argument("--lat", type=float, default=51.263)
    parser.add_argument("--lon", type=float, default=9.417)
    parser.add_argument("--height", type=float, default=205)
    parser.add_argument("--start", default="2018-01-21T00:00")
    parser.add_argument("--hours", type=float, default=24)
    parser.add_argument("--sample-minutes", type=float, default=10)
    parser.add_argument("--max-epoch-age", type=float, default=3, help="days from the epoch")
    parser.add_argument("--worst", type=int, default=5)
    parser.add_argument("--reference", help="write SGP4's values for the orbit tests to this file")
    parser.add_argument("--sets", default=REFERENCE_SETS, help="catalog numbers for --reference")
    args = parser.parse_args()
    if args.reference:
        return write_reference(args, read_tle(args.tle))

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
