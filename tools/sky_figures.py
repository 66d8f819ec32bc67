#!/usr/bin/env python3
"""Moonrise, moonset, period starts and new and full moons worked out apart from the program.

The tests of the solunar library compare the program with figures that it did not produce
itself. This script is where those figures come from. It shares no code and no method with
the library:

- The moon's place comes from the main terms of the lunar theory in J. Meeus, "Astronomical
  Algorithms" (2nd ed., 1998), chapter 47 (about 30 terms each in longitude, distance and
  latitude, good to a few hundredths of a degree), with the main nutation term and the mean
  obliquity of chapters 22 and 25. The library uses a short series of its own at three
  instants a day, interpolated.
- Rise and set are found by sampling the moon's altitude every five minutes through the local
  day and halving the interval round each change of sign to a second, against the usual
  standard altitude h0 = 0.7275 * parallax - 0.5667 degrees (Meeus, chapter 15). The library
  steps hour by hour with a quadratic.
- New and full moons come from Meeus, chapter 49 (the true phases with their periodic terms,
  the small planetary terms left out: they move a phase by less than a minute). The library's
  tables use an older mean-phase series with eight terms.
- The period starts apply the period rules as they are written, to the rise and set times
  found here.
- The sun's place comes from Meeus, chapter 25 (the geometric mean longitude and anomaly with
  the equation of the centre, the aberration and the main nutation term), and its rise and
  set are found by the same sampling against h0 = -0.8333 degrees (chapter 15). The library
  interpolates the sun's place between the two midnights.
- The Earth-Moon distance is the distance of the chapter 47 theory at noon Universal Time.
  The library's distance is a model of three cosine terms, good to a few thousand kilometres.

The two methods agree to a minute or two at middle latitudes; the tests allow a few minutes
where they compare times, and every day chosen here keeps its events well away from the
boundaries where a minute decides (a midnight, a rise and a set close together).

  tools/sky_figures.py rise LAT LON GMT YEAR MONTH DAY   rise and set of one local day
  tools/sky_figures.py periods LAT LON GMT YEAR MONTH DAY  the day's four period starts
  tools/sky_figures.py phases GMT YEAR MONTH DAY COUNT   day counts, age and prediction
  tools/sky_figures.py moons GMT FROM_YEAR TO_YEAR       new and full moons, local time
  tools/sky_figures.py sun LAT LON GMT YEAR MONTH DAY    sunrise, sunset and day length
  tools/sky_figures.py distance YEAR MONTH DAY           Earth-Moon distance at noon UT

Latitude north and longitude east positive, GMT the hours the clock is ahead of Greenwich.
"""

import math
import sys

DEG = math.pi / 180


def julian_day(year, month, day):
    """Julian Day of 0h on a Gregorian calendar day (Meeus, chapter 7)."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5


def calendar_of(jd):
    """Calendar day (year, month, day) and the fraction of that day, from a Julian Day."""
    z = math.floor(jd + 0.5)
    f = jd + 0.5 - z
    alpha = math.floor((z - 1867216.25) / 36524.25)
    a = z + 1 + alpha - alpha // 4
    b = a + 1524
    c = math.floor((b - 122.1) / 365.25)
    d = math.floor(365.25 * c)
    e = math.floor((b - d) / 30.6001)
    day = b - d - math.floor(30.6001 * e)
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    return (year, month, day), f


def delta_t_days(jd):
    """Terrestrial minus Universal Time: about 64 s in 2000, growing slowly. Its whole effect
    on a rise time is a few seconds."""
    years = (jd - 2451545.0) / 365.25
    return (64.0 + 0.3 * years) / 86400


# Chapter 47, table 47.A: multiples of D, M, M', F; longitude (1e-6 degree), distance (1e-3 km).
LONGITUDE_DISTANCE = [
    (0, 0, 1, 0, 6288774, -20905355), (2, 0, -1, 0, 1274027, -3699111),
    (2, 0, 0, 0, 658314, -2955968), (0, 0, 2, 0, 213618, -569925),
    (0, 1, 0, 0, -185116, 48888), (0, 0, 0, 2, -114332, -3149),
    (2, 0, -2, 0, 58793, 246158), (2, -1, -1, 0, 57066, -152138),
    (2, 0, 1, 0, 53322, -170733), (2, -1, 0, 0, 45758, -204586),
    (0, 1, -1, 0, -40923, -129620), (1, 0, 0, 0, -34720, 108743),
    (0, 1, 1, 0, -30383, 104755), (2, 0, 0, -2, 15327, 10321),
    (0, 0, 1, 2, -12528, 0), (0, 0, 1, -2, 10980, 79661),
    (4, 0, -1, 0, 10675, -34782), (0, 0, 3, 0, 10034, -23210),
    (4, 0, -2, 0, 8548, -21636), (2, 1, -1, 0, -7888, 24208),
    (2, 1, 0, 0, -6766, 30824), (1, 0, -1, 0, -5163, -8379),
    (1, 1, 0, 0, 4987, -16675), (2, -1, 1, 0, 4036, -12831),
    (2, 0, 2, 0, 3994, -10445), (4, 0, 0, 0, 3861, -11650),
    (2, 0, -3, 0, 3665, 14403), (0, 1, -2, 0, -2689, -7003),
    (2, 0, -1, 2, -2602, 0), (2, -1, -2, 0, 2390, 10056),
    (1, 0, 1, 0, -2348, 6322), (2, -2, 0, 0, 2236, -9884),
    (0, 1, 2, 0, -2120, 5751), (0, 2, 0, 0, -2069, 0),
    (2, -2, -1, 0, 2048, -4950), (2, 0, 1, -2, -1773, 4130),
    (2, 0, 0, 2, -1595, 0), (4, -1, -1, 0, 1215, -3958),
    (0, 0, 2, 2, -1110, 0), (3, 0, -1, 0, -892, 3258),
    (2, 1, 1, 0, -810, 2616), (4, -1, -2, 0, 759, -1897),
    (0, 2, -1, 0, -713, -2117), (2, 2, -1, 0, -700, 2354),
]

# Table 47.B: multiples of D, M, M', F; latitude (1e-6 degree).
LATITUDE = [
    (0, 0, 0, 1, 5128122), (0, 0, 1, 1, 280602), (0, 0, 1, -1, 277693),
    (2, 0, 0, -1, 173237), (2, 0, -1, 1, 55413), (2, 0, -1, -1, 46271),
    (2, 0, 0, 1, 32573), (0, 0, 2, 1, 17198), (2, 0, 1, -1, 9266),
    (0, 0, 2, -1, 8822), (2, -1, 0, -1, 8216), (2, 0, -2, -1, 4324),
    (2, 0, 1, 1, 4200), (2, 1, 0, -1, -3359), (2, -1, -1, 1, 2463),
    (2, -1, 0, 1, 2211), (2, -1, -1, -1, 2065), (0, 1, -1, -1, -1870),
    (4, 0, -1, -1, 1828), (0, 1, 0, 1, -1794), (0, 0, 0, 3, -1749),
    (0, 1, -1, 1, -1565), (1, 0, 0, 1, -1491), (0, 1, 1, 1, -1475),
    (0, 1, 1, -1, -1410), (0, 1, 0, -1, -1344), (1, 0, 0, -1, -1335),
    (0, 0, 3, 1, 1107), (4, 0, 0, -1, 1021), (4, 0, -1, 1, 833),
]


def moon_equatorial(jde):
    """Apparent right ascension and declination (radians) and distance (km) at a Julian
    Ephemeris Day."""
    t = (jde - 2451545.0) / 36525
    lp = 218.3164477 + 481267.88123421 * t - 0.0015786 * t**2 + t**3 / 538841 - t**4 / 65194000
    d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t**2 + t**3 / 545868 - t**4 / 113065000
    m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t**2 + t**3 / 24490000
    mp = 134.9633964 + 477198.8675055 * t + 0.0087414 * t**2 + t**3 / 69699 - t**4 / 14712000
    f = 93.2720950 + 483202.0175233 * t - 0.0036539 * t**2 - t**3 / 3526000 + t**4 / 863310000
    a1 = 119.75 + 131.849 * t
    a2 = 53.09 + 479264.290 * t
    a3 = 313.45 + 481266.484 * t
    e = 1 - 0.002516 * t - 0.0000074 * t**2

    def eccentricity(mult_m):
        return e ** abs(mult_m)

    sl = sr = sb = 0.0
    for cd, cm, cmp, cf, cl, cr in LONGITUDE_DISTANCE:
        arg = (cd * d + cm * m + cmp * mp + cf * f) * DEG
        sl += cl * eccentricity(cm) * math.sin(arg)
        sr += cr * eccentricity(cm) * math.cos(arg)
    for cd, cm, cmp, cf, cb in LATITUDE:
        arg = (cd * d + cm * m + cmp * mp + cf * f) * DEG
        sb += cb * eccentricity(cm) * math.sin(arg)
    sl += 3958 * math.sin(a1 * DEG) + 1962 * math.sin((lp - f) * DEG) + 318 * math.sin(a2 * DEG)
    sb += (-2235 * math.sin(lp * DEG) + 382 * math.sin(a3 * DEG)
           + 175 * math.sin((a1 - f) * DEG) + 175 * math.sin((a1 + f) * DEG)
           + 127 * math.sin((lp - mp) * DEG) - 115 * math.sin((lp + mp) * DEG))

    # Main terms of the nutation and the mean obliquity.
    omega = (125.04452 - 1934.136261 * t) * DEG
    lsun = (280.4665 + 36000.7698 * t) * DEG
    dpsi = (-17.20 * math.sin(omega) - 1.32 * math.sin(2 * lsun)
            + 0.21 * math.sin(2 * omega)) / 3600
    deps = (9.20 * math.cos(omega) + 0.57 * math.cos(2 * lsun)) / 3600
    eps = (23.4392911 - 0.0130042 * t + deps) * DEG

    lam = (lp + sl / 1e6 + dpsi) * DEG
    beta = sb / 1e6 * DEG
    dist = 385000.56 + sr / 1000
    ra = math.atan2(math.sin(lam) * math.cos(eps) - math.tan(beta) * math.sin(eps), math.cos(lam))
    dec = math.asin(math.sin(beta) * math.cos(eps) + math.cos(beta) * math.sin(eps) * math.sin(lam))
    return ra, dec, dist


def sidereal_time(jd_ut):
    """Greenwich mean sidereal time in radians (Meeus, formula 12.4)."""
    t = (jd_ut - 2451545.0) / 36525
    theta = 280.46061837 + 360.98564736629 * (jd_ut - 2451545.0) + 0.000387933 * t**2 - t**3 / 38710000
    return (theta % 360) * DEG


def height_above_horizon(jd_ut, lat, lon):
    """The moon's altitude above the standard altitude h0, in degrees."""
    ra, dec, dist = moon_equatorial(jd_ut + delta_t_days(jd_ut))
    parallax = math.asin(6378.14 / dist) / DEG
    h0 = 0.7275 * parallax - 0.5667
    hour_angle = sidereal_time(jd_ut) + lon * DEG - ra
    phi = lat * DEG
    sin_h = math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.cos(hour_angle)
    return math.asin(sin_h) / DEG - h0


def sun_height_above_horizon(jd_ut, lat, lon):
    """The sun's altitude above the standard altitude h0 = -0.8333 degrees, in degrees."""
    t = (jd_ut + delta_t_days(jd_ut) - 2451545.0) / 36525
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t**2
    m = (357.52911 + 35999.05029 * t - 0.0001537 * t**2) * DEG
    c = ((1.914602 - 0.004817 * t - 0.000014 * t**2) * math.sin(m)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m) + 0.000289 * math.sin(3 * m))
    omega = (125.04 - 1934.136 * t) * DEG
    lam = (l0 + c - 0.00569 - 0.00478 * math.sin(omega)) * DEG
    eps = (23.4392911 - 0.0130042 * t + 0.00256 * math.cos(omega)) * DEG
    ra = math.atan2(math.cos(eps) * math.sin(lam), math.cos(lam))
    dec = math.asin(math.sin(eps) * math.sin(lam))
    hour_angle = sidereal_time(jd_ut) + lon * DEG - ra
    phi = lat * DEG
    sin_h = math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.cos(hour_angle)
    return math.asin(sin_h) / DEG + 0.8333


def crossings(lat, lon, gmt, year, month, day, height=height_above_horizon):
    """Rises and sets of one local day, in time order, as ('rise'|'set', seconds after local
    midnight), and whether the body (the moon unless told) was up at the day's start."""
    start = julian_day(year, month, day) - gmt / 24
    step = 5 / 1440
    events = []
    t0, h0 = start, height(start, lat, lon)
    up_at_start = h0 > 0
    for i in range(1, 289):
        t1 = start + i * step
        h1 = height(t1, lat, lon)
        if (h0 > 0) != (h1 > 0):
            lo, hi, hlo = t0, t1, h0
            while hi - lo > 0.5 / 86400:
                mid = (lo + hi) / 2
                hm = height(mid, lat, lon)
                if (hm > 0) == (hlo > 0):
                    lo, hlo = mid, hm
                else:
                    hi = mid
            events.append(('rise' if h1 > 0 else 'set', ((lo + hi) / 2 - start) * 86400))
        t0, h0 = t1, h1
    return events, up_at_start


def clock_text(seconds):
    """'hh:mm AM' of a clock time, rounded to the nearest minute; midnight reads 12:00 AM."""
    minutes = int(math.floor(seconds / 60 + 0.5)) % 1440
    h, m = divmod(minutes, 60)
    return '%02d:%02d %s' % ((h + 11) % 12 + 1, m, 'AM' if h < 12 else 'PM')


def day_texts(lat, lon, gmt, y, mo, d):
    """The day's last rise and last set as the moon boxes show them."""
    events, up = crossings(lat, lon, gmt, y, mo, d)
    rises = [s for k, s in events if k == 'rise']
    sets = [s for k, s in events if k == 'set']
    if not events:
        return ('Stays Up', 'Stays Up') if up else ('Stays Down', 'Stays Down')
    return (clock_text(rises[-1]) if rises else 'No Rise',
            clock_text(sets[-1]) if sets else 'No Set')


def sun_texts(lat, lon, gmt, y, mo, d):
    """The day's last sunrise, last sunset and day length as the sun boxes show them."""
    events, up = crossings(lat, lon, gmt, y, mo, d, sun_height_above_horizon)
    if not events:
        return ('No Rise', 'Stays Up', '24 hrs') if up else ('Stays Down', 'No Set', '0 hrs')
    rises = [s for k, s in events if k == 'rise']
    sets = [s for k, s in events if k == 'set']

    def minutes(seconds):
        return int(math.floor(seconds / 60 + 0.5)) % 1440

    # A time not found counts as midnight; a set before the rise wraps round midnight.
    length = ((minutes(sets[-1]) if sets else 0) - (minutes(rises[-1]) if rises else 0)) % 1440
    return (clock_text(rises[-1]) if rises else 'No Rise',
            clock_text(sets[-1]) if sets else 'No Set',
            '%02d : %02d' % divmod(length, 60))


def period_starts(lat, lon, gmt, y, mo, d):
    """The four period starts of a base day by the period rules, from the rises and sets of
    the day before, the day and the day after. Times in seconds from the base day's midnight,
    None for a blanked start. A day missing an event takes the clock time of the day before,
    so the days chosen for the tests have every event on the day before the base day."""
    base = julian_day(y, mo, d)
    rise, sett, no_rise, no_set = [], [], [], []
    last_rise = last_set = 0.0
    for k in (-1, 0, 1):
        (yy, mm, dd), _ = calendar_of(base + k)
        events, _ = crossings(lat, lon, gmt, yy, mm, dd)
        rises = [s for kind, s in events if kind == 'rise']
        sets = [s for kind, s in events if kind == 'set']
        # Whole minutes, as the program keeps them.
        if rises:
            last_rise = math.floor(rises[-1] / 60 + 0.5) * 60 % 86400
        if sets:
            last_set = math.floor(sets[-1] / 60 + 0.5) * 60 % 86400
        rise.append(k * 86400 + last_rise)
        sett.append(k * 86400 + last_set)
        no_rise.append(not rises)
        no_set.append(not sets)

    def day_of(s):
        return math.floor(s / 86400)

    def clock(s):
        return s - day_of(s) * 86400

    def midpoint(a, b):
        return a + (b - a) // 2

    hour = 3600

    def major(a, b, b_missing, compared_with):
        """Start of the major period from the base day's event a to the next event b."""
        if clock(a[1]) > clock(compared_with):
            m = midpoint(a[1], b[2]) - hour
            if day_of(m) > day_of(a[1]):
                m = midpoint(a[0], b[1]) - hour
                if day_of(m) < day_of(a[1]):
                    m = None
            return m
        return midpoint(a[1], b[2] if b_missing else b[1]) - hour

    def minor(a, a_missing):
        """Start of the minor period before the base day's event a."""
        m = (a[2] if a_missing else a[1]) - hour
        if day_of(m) < day_of(a[1]):
            m = None
        if clock(a[1]) > 0 and clock(a[2]) < hour:  # the midnight rule
            m = a[2] - hour
        return m

    m1 = major(rise, sett, no_set[1], sett[1])
    n1 = minor(rise, no_rise[1])
    m2 = major(sett, rise, no_rise[1], rise[2])
    n2 = minor(sett, no_set[1])
    starts = {'majorabove': m1, 'minorbelow': n1, 'majorbelow': m2, 'minorabove': n2}
    shown = ('No moonrise' if no_rise[1] else clock_text(clock(rise[1])),
             'No moonset' if no_set[1] else clock_text(clock(sett[1])))
    return shown, starts


# Chapter 49: the periodic terms of the new moon and of the full moon, which share their
# arguments: the two coefficients, the power of E the term carries and the multiples of M, M',
# F and Omega.
PHASE_TERMS = [
    (-0.40720, -0.40614, 0, 0, 1, 0, 0),
    (0.17241, 0.17302, 1, 1, 0, 0, 0),
    (0.01608, 0.01614, 0, 0, 2, 0, 0),
    (0.01039, 0.01043, 0, 0, 0, 2, 0),
    (0.00739, 0.00734, 1, -1, 1, 0, 0),
    (-0.00514, -0.00515, 1, 1, 1, 0, 0),
    (0.00208, 0.00209, 2, 2, 0, 0, 0),
    (-0.00111, -0.00111, 0, 0, 1, -2, 0),
    (-0.00057, -0.00057, 0, 0, 1, 2, 0),
    (0.00056, 0.00056, 1, 1, 2, 0, 0),
    (-0.00042, -0.00042, 0, 0, 3, 0, 0),
    (0.00042, 0.00042, 1, 1, 0, 2, 0),
    (0.00038, 0.00038, 1, 1, 0, -2, 0),
    (-0.00024, -0.00024, 1, -1, 2, 0, 0),
    (-0.00017, -0.00017, 0, 0, 0, 0, 1),
    (-0.00007, -0.00007, 0, 2, 1, 0, 0),
    (0.00004, 0.00004, 0, 0, 2, -2, 0),
    (0.00004, 0.00004, 0, 3, 0, 0, 0),
    (0.00003, 0.00003, 0, 1, 1, -2, 0),
    (0.00003, 0.00003, 0, 0, 2, 2, 0),
    (-0.00003, -0.00003, 0, 1, 1, 2, 0),
    (0.00003, 0.00003, 0, -1, 1, 2, 0),
    (-0.00002, -0.00002, 0, -1, 1, -2, 0),
    (-0.00002, -0.00002, 0, 1, 3, 0, 0),
    (0.00002, 0.00002, 0, 0, 4, 0, 0),
]


def true_phase(k):
    """Julian Ephemeris Day of the new moon (whole k) or full moon (k + 0.5)."""
    t = k / 1236.85
    jde = (2451550.09766 + 29.530588861 * k + 0.00015437 * t**2 - 0.000000150 * t**3
           + 0.00000000073 * t**4)
    e = 1 - 0.002516 * t - 0.0000074 * t**2
    m = (2.5534 + 29.10535670 * k - 0.0000014 * t**2 - 0.00000011 * t**3) * DEG
    mp = (201.5643 + 385.81693528 * k + 0.0107582 * t**2 + 0.00001238 * t**3
          - 0.000000058 * t**4) * DEG
    f = (160.7108 + 390.67050284 * k - 0.0016118 * t**2 - 0.00000227 * t**3
         + 0.000000011 * t**4) * DEG
    om = (124.7746 - 1.56375588 * k + 0.0020672 * t**2 + 0.00000215 * t**3) * DEG
    full = k != math.floor(k)
    for c_new, c_full, pe, cm, cmp, cf, co in PHASE_TERMS:
        jde += (c_full if full else c_new) * e**pe * math.sin(cm * m + cmp * mp + cf * f + co * om)
    return jde


def moons(gmt, jd_from, jd_to):
    """New and full moons between two Julian Days: ('new'|'full', local Julian Day)."""
    k = math.floor((jd_from - 2451550.09766) / 29.530588861) - 1
    out = []
    while True:
        for kind, kk in (('new', k), ('full', k + 0.5)):
            jde = true_phase(kk)
            local = jde - delta_t_days(jde) + gmt / 24
            if jd_from <= local <= jd_to:
                out.append((kind, local))
        if true_phase(k) > jd_to + 30:
            return out
        k += 1


# The prediction rows: (count, value, picture, age from N or since new, prediction), tested in
# order with a later match winning, as the prediction table lists them.
ROWS = ([('N', 0, 100, 'absN', 66), ('N', -1, 100, 'absN', 100), ('N', -2, 101, 'absN', 100),
         ('N', -3, 101, 'absN', 100), ('N', -4, 102, 'absN', 66), ('N', -5, 102, 'absN', 33)]
        + [('N', -n, 103, 'absN', 0) for n in (6, 7, 8, 9)]
        + [('F', 6, 104, 'absN', 0), ('F', 5, 104, 'absN', 33), ('F', 4, 104, 'absN', 33),
           ('F', 3, 105, 'absN', 100), ('F', 2, 105, 'absN', 66), ('F', 1, 106, 'absN', 66),
           ('F', 0, 106, 'absN', 100), ('F', -1, 106, 'c', 33), ('F', -2, 107, 'c', 33),
           ('F', -3, 107, 'c', 0), ('F', -4, 108, 'c', 0), ('F', -5, 108, 'c', 0)]
        + [('F', -n, 109, 'c', 0) for n in (6, 7, 8, 9)]
        + [('N', 6, 110, 'c', 33), ('N', 5, 110, 'c', 66), ('N', 4, 110, 'c', 66),
           ('N', 3, 111, 'c', 33), ('N', 2, 111, 'c', 33), ('N', 1, 100, 'c', 33)])


def phase_days(gmt, y, mo, d, count):
    """For each of `count` days: the days to the new and to the full moon that govern it
    (the last moon before the day and the first on or after it), the days since the last new
    moon, and the picture, age and prediction of the rows."""
    first = julian_day(y, mo, d)
    events = [(kind, math.floor(local + 0.5) - 0.5, local)
              for kind, local in moons(gmt, first - 60, first + count + 60)]
    out = []
    for i in range(count):
        day = first + i
        before = [e for e in events if e[1] < day]
        after = [e for e in events if e[1] >= day]
        last, nxt = before[-1], after[0]
        since_new = [e for e in before if e[0] == 'new'][-1]
        if last[0] == 'new':
            n, f = -round(day - last[1]), round(nxt[1] - day)
        else:
            f, n = -round(day - last[1]), round(nxt[1] - day)
        c = round(day - since_new[1])
        picture = age = pct = None
        for which, value, pic, age_from, p in ROWS:
            if (n if which == 'N' else f) == value:
                picture, pct = pic, p
                age = abs(n) if age_from == 'absN' else c
        # The events nearest midnight decide a day's counts; say how near they come.
        margin = min((0.5 - abs((e[2] + 0.5) % 1 - 0.5)) * 1440 for e in (last, nxt))
        out.append((calendar_of(day)[0], n, f, c, picture, age, pct, margin))
    return out


def main(argv):
    what, args = argv[1], [float(a) for a in argv[2:]]
    if what == 'rise':
        lat, lon, gmt, y, mo, d = args
        events, _ = crossings(lat, lon, gmt, int(y), int(mo), int(d))
        for kind, s in events:
            print('%-4s %s  (%.0f s after midnight)' % (kind, clock_text(s), s))
        print('shown: %s / %s' % day_texts(lat, lon, gmt, int(y), int(mo), int(d)))
    elif what == 'periods':
        lat, lon, gmt, y, mo, d = args
        shown, starts = period_starts(lat, lon, gmt, int(y), int(mo), int(d))
        print('moonrise %s, moonset %s' % shown)
        for name, s in starts.items():
            print('%-10s %s' % (name, 'blanked' if s is None else
                                clock_text(math.floor(s / 60) * 60 % 86400) +
                                ('' if 0 <= s < 86400 else ' (day %+d)' % math.floor(s / 86400))))
    elif what == 'phases':
        gmt, y, mo, d, count = args
        days = phase_days(gmt, int(y), int(mo), int(d), int(count))
        for (yy, mm, dd), n, f, c, pic, age, pct, margin in days:
            print('%04d-%02d-%02d N=%3d F=%3d c=%2d  picture %s age %s prediction %s'
                  '  (nearest event %.0f min from midnight)'
                  % (yy, mm, dd, n, f, c, pic, age, pct, margin))
        print('predictions:', ', '.join(str(day[6]) for day in days))
    elif what == 'sun':
        lat, lon, gmt, y, mo, d = args
        events, _ = crossings(lat, lon, gmt, int(y), int(mo), int(d), sun_height_above_horizon)
        for kind, s in events:
            print('%-4s %s  (%.0f s after midnight)' % (kind, clock_text(s), s))
        print('shown: %s / %s / %s' % sun_texts(lat, lon, gmt, int(y), int(mo), int(d)))
    elif what == 'distance':
        y, mo, d = args
        _, _, dist = moon_equatorial(julian_day(int(y), int(mo), int(d)) + 0.5
                                     + delta_t_days(julian_day(int(y), int(mo), int(d))))
        print('%.0f km' % dist)
    elif what == 'moons':
        gmt, y0, y1 = args
        for kind, local in moons(gmt, julian_day(int(y0), 1, 1), julian_day(int(y1) + 1, 1, 1)):
            (yy, mm, dd), frac = calendar_of(local)
            print('%-4s %04d-%02d-%02d %s' % (kind, yy, mm, dd, clock_text(frac * 86400)))
    else:
        raise SystemExit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
