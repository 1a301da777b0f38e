#!/usr/bin/env python3
"""Draws the demo's pictures as text pixel maps in resources/pictures/.

This made the first version of every map. The maps are the sources that count:
after editing a map by hand, do not run this again for that picture (name the
pictures to redraw on the command line, e.g. `draw_pictures.py EYE USTEXAS`).
"""
import math
import pathlib
import sys

# Legend characters (see resources/pictures/README.md).
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = "kmgonpts"
GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = ".RLYBFAW"

OUT_DIR = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures"


class Picture:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.rows = [[background] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def px(self, x, y, colour):
        if self.inside(x, y):
            self.rows[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills columns x0..x1 and rows y0..y1, both ends included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, colour)

    def mask(self, test, colour):
        """Paints every pixel whose centre satisfies test(x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                if test(x, y):
                    self.rows[y][x] = colour

    def disc(self, cx, cy, r, colour):
        self.mask(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def poly(self, points, colour):
        self.mask(lambda x, y: in_polygon(x, y, points), colour)

    def paste(self, x0, y0, block):
        """Copies a block of legend characters; a blank leaves the pixel as it is."""
        for dy, row in enumerate(block):
            for dx, colour in enumerate(row):
                if colour != " ":
                    self.px(x0 + dx, y0 + dy, colour)

    def text(self, comment):
        lines = [f"# {line}" for line in comment.splitlines()]
        lines.append(f"{self.width}x{self.height}")
        lines += ["".join(row) for row in self.rows]
        return "\n".join(lines) + "\n"


def in_polygon(x, y, points):
    """Even-odd test of the point (x, y) against a closed polygon."""
    inside = False
    n = len(points)
    for i in range(n):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            cross = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < cross:
                inside = not inside
    return inside


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


PICTURES = {}


def picture(name):
    def register(fn):
        PICTURES[name] = fn
        return fn
    return register


def region(width, height, test):
    return {(x, y) for y in range(height) for x in range(width) if test(x, y)}


def tidy(cells):
    """Drops cells that hang on by fewer than two edge neighbours, so pointed
    ends finish cleanly instead of in stray pixels."""
    cells = set(cells)
    while True:
        loose = {(x, y) for (x, y) in cells
                 if sum((x + dx, y + dy) in cells
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) < 2}
        if not loose:
            return cells
        cells -= loose


def emboss(pic, cells, base, light, dark, depth):
    """Paints a region lit from the upper left: cells whose upper-left
    neighbours (up to depth steps away) lie outside it get the light colour,
    those whose lower-right neighbours do get the dark one."""
    for (x, y) in cells:
        lit = next((k for k in range(1, depth + 1) if (x - k, y - k) not in cells), None)
        shaded = next((k for k in range(1, depth + 1) if (x + k, y + k) not in cells), None)
        if lit is not None and (shaded is None or lit < shaded):
            colour = light
        elif shaded is not None:
            colour = dark
        else:
            colour = base
        pic.px(x, y, colour)


def draw_eye(background):
    """The stylised eye: a blue lid arch (rows 2-27), two red arrow-like
    corners (columns 2-95, rows 21-54) and a navy iris filling columns 37-66
    and rows 24-52."""
    w, h = 100, 60
    pic = Picture(w, h, background)

    iris_cx, iris_cy = 51.5, 38.0

    arch = tidy(region(w, h, lambda x, y: 2 <= y <= 27
                       and in_ellipse(x, y, 49.5, 31.0, 46.5, 29.2)
                       and not in_ellipse(x, y, 49.5, 31.0, 44.5, 21.5)))
    emboss(pic, arch, BLUE, AQUA, BLACK, 2)

    # The arrows keep clear of the ellipse that the blinking effect paints
    # over the iris (columns 32-72, rows 22-54), so a blink never bites them.
    gap_cx, gap_cy, gap_rx, gap_ry = 52.0, 38.0, 21.5, 17.5

    def side_of(p, q, x, y):
        """Positive when (x, y) lies below the line through p and q."""
        return (y - p[1]) - (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0])

    def arrow(upper, lower, outward):
        """An arrowhead between an upper and a lower edge line that meet
        beyond the picture's side; its back is the gap ellipse, so its barbs
        hug the iris. Cut to columns 2-95 and rows 21-54, tip and barbs end
        blunt."""
        def test(x, y):
            return (2 <= x <= 95 and 21 <= y <= 54
                    and (x - gap_cx) * outward > 0
                    and side_of(*upper, x, y) > 0 and side_of(*lower, x, y) < 0
                    and not in_ellipse(x, y, gap_cx, gap_cy, gap_rx, gap_ry))
        return tidy(region(w, h, test))

    left = arrow(((-3.0, 30.0), (42.0, 20.6)), ((-3.0, 30.5), (40.0, 54.6)), -1)
    right = arrow(((100.0, 30.0), (62.0, 20.6)), ((100.0, 30.5), (64.0, 54.6)), +1)
    emboss(pic, left, RED, WHITE, MAROON, 2)
    emboss(pic, right, RED, WHITE, MAROON, 2)

    iris = region(w, h, lambda x, y: in_ellipse(x, y, iris_cx, iris_cy, 15.0, 14.5))
    emboss(pic, iris, NAVY, WHITE, BLACK, 2)
    return pic


@picture("EYE")
def eye():
    return draw_eye(GRAY), "The eye on the general page; gray is its see-through colour."


@picture("EYESILVER")
def eye_silver():
    return draw_eye(SILVER), "The same eye on silver, for the Information page."


# --- Light bulbs: 16 x 16 on olive, their see-through colour ------------------

# The left half of the bulb, mirrored to make the right half. G is the glass,
# F the filament, r a ray of light (drawn only when lit).
BULB_HALF = [
    "ooooooor",
    "oroooooo",
    "ooroookk",
    "ooookkGG",
    "oookGGGG",
    "oookGGFF",
    "rrokGGFG",
    "oookGGFG",
    "ooookGFG",
    "oorookFG",
    "orooosss",
    "oooookkk",
    "ooooosss",
    "oooookkk",
    "ooooooss",
    "oooooook",
]


def draw_bulb(glass, filament, ray):
    pic = Picture(16, 16, OLIVE)
    paint = {"G": glass, "F": filament, "r": ray}
    for y, half in enumerate(BULB_HALF):
        assert len(half) == 8, (y, half)
        row = [paint.get(c, c) for c in half]
        pic.rows[y] = row + row[::-1]
    return pic


@picture("BULBOFF")
def bulb_off():
    return draw_bulb(WHITE, GRAY, OLIVE), "An unlit bulb on olive, the see-through colour."


@picture("BULBON")
def bulb_on():
    return draw_bulb(YELLOW, WHITE, YELLOW), "The bulb lit, on olive, the see-through colour."



# --- Flags: 20 x 12 (Alabama 12 x 12), simplified to the 16 colours ----------

FW, FH = 20, 12


def flag(background):
    return Picture(FW, FH, background)


def hbands(pic, colours, heights=None):
    """Horizontal bands from the top; equal heights unless given."""
    if heights is None:
        n = len(colours)
        heights = [round((i + 1) * pic.height / n) - round(i * pic.height / n) for i in range(n)]
    y = 0
    for colour, height in zip(colours, heights):
        pic.rect(0, y, pic.width - 1, y + height - 1, colour)
        y += height


def vbands(pic, colours, widths):
    x = 0
    for colour, width in zip(colours, widths):
        pic.rect(x, 0, x + width - 1, pic.height - 1, colour)
        x += width


def star(pic, x, y, colour):
    """A five-pointed star in a 3 x 3 cell centred on (x, y)."""
    for dx, dy in ((0, -1), (-1, 0), (0, 0), (1, 0), (-1, 1), (1, 1)):
        pic.px(x + dx, y + dy, colour)


def plus(pic, x, y, colour):
    for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
        pic.px(x + dx, y + dy, colour)


def ring(pic, cx, cy, r_out, r_in, colour):
    pic.mask(lambda x, y: r_in ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2, colour)


def lettering(pic, x0, x1, y, colour):
    """A line of small lettering, shown as a broken line."""
    for x in range(x0, x1 + 1):
        if (x - x0) % 3 != 2:
            pic.px(x, y, colour)


def union_jack(pic, x0, y0):
    """The 10 x 6 canton of the British ensigns."""
    pic.paste(x0, y0, [
        "WWnnRRnnWW",
        "nnWWRRWWnn",
        "RRRRRRRRRR",
        "RRRRRRRRRR",
        "nnWWRRWWnn",
        "WWnnRRnnWW",
    ])


def southern_cross(pic, points, colour=WHITE):
    for (x, y) in points:
        pic.px(x, y, colour)


def blue_ensign(badge):
    """An Australian state flag: the canton, then the state's badge in the fly."""
    pic = flag(NAVY)
    union_jack(pic, 0, 0)
    badge(pic)
    return pic


def badge_disc(pic, colour, r=3.0):
    pic.disc(14.5, 5.5, r, colour)


@picture("ASACT")
def as_act():
    pic = flag(YELLOW)
    pic.rect(0, 0, 7, 11, BLUE)
    southern_cross(pic, [(4, 2), (2, 5), (6, 5), (5, 7), (4, 9)])
    pic.paste(10, 2, [
        "  BBBB  ",
        "k BWWB W",
        "kkBWWBWW",
        " kBBBBW ",
        " kBBBBW ",
        "   BB   ",
    ])
    return pic, "Australian Capital Territory; also stands for Australia."


@picture("ASNSW")
def as_nsw():
    def badge(pic):
        badge_disc(pic, WHITE)
        pic.rect(14, 3, 15, 8, RED)
        pic.rect(12, 5, 17, 6, RED)
        pic.rect(14, 5, 15, 6, YELLOW)
    return blue_ensign(badge), "New South Wales."


@picture("ASNT")
def as_nt():
    pic = flag(MAROON)
    pic.rect(0, 0, 6, 11, BLACK)
    southern_cross(pic, [(3, 1), (1, 5), (5, 4), (4, 7), (3, 10)])
    pic.paste(11, 3, [
        "  WW  ",
        " WWWW ",
        "WWkkWW",
        "WWkkWW",
        " WWWW ",
        "  WW  ",
    ])
    return pic, "Northern Territory."


@picture("ASQLD")
def as_qld():
    def badge(pic):
        badge_disc(pic, WHITE)
        pic.paste(12, 3, [
            " BBBB ",
            "B BB B",
            "BBYYBB",
            "BBYYBB",
            "B BB B",
            " BBBB ",
        ])
    return blue_ensign(badge), "Queensland."


@picture("ASSA")
def as_sa():
    def badge(pic):
        badge_disc(pic, YELLOW)
        pic.paste(12, 3, [
            "    kk",
            "  kkWW",
            " kWkk ",
            "kk  m ",
            " mmmmm",
        ])
    return blue_ensign(badge), "South Australia."


@picture("ASTAS")
def as_tas():
    def badge(pic):
        badge_disc(pic, WHITE)
        pic.paste(12, 3, [
            " RR   ",
            "RRRRR ",
            " RRRRR",
            " RR RR",
            " R  R ",
        ])
    return blue_ensign(badge), "Tasmania."


@picture("ASVIC")
def as_vic():
    def badge(pic):
        pic.paste(13, 1, ["Y Y Y", "YYYYY"])
        southern_cross(pic, [(15, 4), (12, 6), (18, 6), (16, 8), (15, 10)])
    return blue_ensign(badge), "Victoria."


@picture("ASWA")
def as_wa():
    def badge(pic):
        badge_disc(pic, YELLOW)
        pic.paste(12, 3, [
            " Rkk  ",
            "   k  ",
            "   k  ",
            "  kkkk",
            " kkkkk",
            "  kkk ",
        ])
    return blue_ensign(badge), "Western Australia."



def seal(pic, cx, cy, r, rim, sky, ground, middle=None):
    """A round state seal: a rim, sky above, ground below and, if given, one
    more colour in the middle."""
    pic.disc(cx, cy, r, sky)
    pic.mask(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r and y > cy, ground)
    if middle:
        pic.mask(lambda x, y: abs(x - cx) <= 0.6 and abs(y - cy) <= 1.0, middle)
    ring(pic, cx, cy, r, r - 1.0, rim)


@picture("USA")
def us_usa():
    pic = flag(RED)
    for y in range(1, 10, 2):
        pic.rect(0, y, FW - 1, y, WHITE)
    pic.rect(0, 0, 7, 6, NAVY)
    for y in range(1, 6):
        for x in range(1, 7):
            if (x + y) % 2 == 0:
                pic.px(x, y, WHITE)
    return pic, "United States of America, for the country banner."


@picture("USALABAMA")
def us_alabama():
    pic = Picture(12, 12, WHITE)
    pic.mask(lambda x, y: abs(x - y) <= 1 or abs(x + y - 11) <= 1, RED)
    return pic, "Alabama (12 x 12)."


@picture("USALASKA")
def us_alaska():
    pic = flag(NAVY)
    for (x, y) in [(2, 4), (5, 5), (7, 6), (9, 7), (10, 9), (13, 9), (14, 6)]:
        pic.px(x, y, YELLOW)
    plus(pic, 16, 1, YELLOW)
    return pic, "Alaska."


@picture("USARIZONA")
def us_arizona():
    pic = flag(BLUE)
    def ray(x, y):
        a = math.atan2(6.0 - (y + 0.5), (x + 0.5) - 10.0)
        return int(a / (math.pi / 13)) % 2
    pic.mask(lambda x, y: y < 6 and ray(x, y) == 0, RED)
    pic.mask(lambda x, y: y < 6 and ray(x, y) == 1, YELLOW)
    pic.paste(7, 3, [
        "  mm  ",
        "mmmmmm",
        " mmmm ",
        " m  m ",
    ])
    return pic, "Arizona."


@picture("USARKANSAS")
def us_arkansas():
    pic = flag(RED)
    pic.mask(lambda x, y: abs(x - 9.5) / 9.0 + abs(y - 5.5) / 5.8 <= 1.0, BLUE)
    pic.mask(lambda x, y: abs(x - 9.5) / 7.0 + abs(y - 5.5) / 4.2 <= 1.0, WHITE)
    pic.rect(6, 5, 13, 5, BLUE)
    pic.px(9, 3, BLUE)
    pic.px(10, 3, BLUE)
    for x in (7, 9, 12):
        pic.px(x, 7, BLUE)
    return pic, "Arkansas."


@picture("USCALIFORNIA")
def us_california():
    pic = flag(WHITE)
    star(pic, 2, 2, RED)
    pic.paste(4, 3, [
        "       mmmm  ",
        "  m  mmmmmmm ",
        " mmmmmmmmmmmm",
        "kmmmmmmmmmmm ",
        "   mm   mm m ",
    ])
    pic.rect(3, 8, 16, 8, GREEN)
    lettering(pic, 4, 15, 9, MAROON)
    pic.rect(0, 10, FW - 1, 11, RED)
    return pic, "California."


@picture("USCOLORADO")
def us_colorado():
    pic = flag(BLUE)
    hbands(pic, [BLUE, WHITE, BLUE])
    pic.mask(lambda x, y: 2.0 ** 2 < (x - 8) ** 2 + (y - 5.5) ** 2 <= 4.5 ** 2
             and not (x > 9 and abs(y - 5.5) < 2), RED)
    pic.disc(8, 5.5, 1.9, YELLOW)
    return pic, "Colorado."


@picture("USCONNECTICUT")
def us_connecticut():
    pic = flag(BLUE)
    pic.paste(7, 1, [
        "W WW W",
        "WWWWWW",
        "WgWWgW",
        "WgWWgW",
        "WWWgWW",
        "WWWgWW",
        " WWWW ",
        "  WW  ",
    ])
    pic.rect(5, 10, 14, 10, WHITE)
    return pic, "Connecticut."


@picture("USDELAWARE")
def us_delaware():
    pic = flag(BLUE)
    pic.mask(lambda x, y: abs(x - 9.5) / 5.0 + abs(y - 5.0) / 4.6 <= 1.0, YELLOW)
    pic.paste(8, 3, [
        "gBBg",
        "BWWB",
        "BWWB",
        " gg ",
    ])
    lettering(pic, 5, 14, 10, WHITE)
    return pic, "Delaware."


@picture("USDISTRICTOFCOLUMBIA")
def us_dc():
    pic = flag(WHITE)
    for x in (4, 10, 16):
        star(pic, x, 2, RED)
    pic.rect(0, 5, FW - 1, 6, RED)
    pic.rect(0, 8, FW - 1, 9, RED)
    return pic, "District of Columbia."


@picture("USFLORIDA")
def us_florida():
    pic = flag(WHITE)
    pic.mask(lambda x, y: abs((x + 0.5) * 12 / 20 - (y + 0.5)) <= 1.1
             or abs((x + 0.5) * 12 / 20 - (12 - y - 0.5)) <= 1.1, RED)
    seal(pic, 9.5, 5.5, 3.0, YELLOW, AQUA, GREEN, WHITE)
    return pic, "Florida."


@picture("USGEORGIA")
def us_georgia():
    pic = flag(RED)
    hbands(pic, [RED, WHITE, RED])
    pic.rect(0, 0, 7, 7, NAVY)
    ring(pic, 3.5, 3.5, 3.6, 2.6, WHITE)
    pic.mask(lambda x, y: x <= 7 and y <= 7 and (x + y) % 2 == 1
             and 2.6 ** 2 < (x - 3.5) ** 2 + (y - 3.5) ** 2 <= 3.6 ** 2, NAVY)
    pic.paste(2, 2, [
        "YYYY",
        "Y YY",
        "YYYY",
    ])
    return pic, "Georgia."


@picture("USHAWAII")
def us_hawaii():
    pic = flag(WHITE)
    hbands(pic, [WHITE, RED, NAVY] * 2 + [WHITE, RED], [2, 1, 2, 1, 2, 1, 2, 1])
    union_jack(pic, 0, 0)
    return pic, "Hawaii."


@picture("USIDAHO")
def us_idaho():
    pic = flag(BLUE)
    seal(pic, 9.5, 4.5, 3.8, YELLOW, AQUA, GREEN, WHITE)
    pic.rect(5, 9, 14, 10, RED)
    lettering(pic, 6, 13, 9, YELLOW)
    return pic, "Idaho."


@picture("USILLINOIS")
def us_illinois():
    pic = flag(WHITE)
    pic.paste(5, 1, [
        "    kk    ",
        "m   kY   m",
        "mm mkkm mm",
        "mmmmmmmmmm",
        " mmmRWmmm ",
        "   mRWm   ",
        "   m  m   ",
    ])
    pic.rect(3, 8, 16, 8, OLIVE)
    lettering(pic, 5, 14, 10, BLUE)
    return pic, "Illinois."


@picture("USINDIANNA")
def us_indiana():
    pic = flag(NAVY)
    pic.paste(8, 3, [
        " YY ",
        "YYYY",
        " YY ",
        " YY ",
        " YY ",
        " YY ",
    ])
    for i in range(14):
        a = 2 * math.pi * (i + 0.5) / 14
        pic.px(round(9.5 + 6.5 * math.sin(a)), round(5.5 - 4.6 * math.cos(a)), YELLOW)
    return pic, "Indiana."


@picture("USIOWA")
def us_iowa():
    pic = flag(WHITE)
    vbands(pic, [BLUE, WHITE, RED], [7, 6, 7])
    pic.paste(7, 3, [
        "n nn n",
        "nnnnnn",
        "  nn  ",
        "RRRRRR",
    ])
    lettering(pic, 8, 11, 8, RED)
    return pic, "Iowa."


@picture("USKANSAS")
def us_kansas():
    pic = flag(NAVY)
    pic.paste(8, 0, [
        " YY ",
        "YmmY",
        " YY ",
    ])
    seal(pic, 9.5, 6.0, 3.0, WHITE, AQUA, GREEN, YELLOW)
    lettering(pic, 5, 14, 10, YELLOW)
    return pic, "Kansas."


@picture("USKENTUCKY")
def us_kentucky():
    pic = flag(NAVY)
    lettering(pic, 4, 15, 1, WHITE)
    seal(pic, 9.5, 5.5, 3.2, WHITE, WHITE, GREEN)
    pic.paste(8, 4, ["kWWk", "kkkk", "kWWk"])
    pic.paste(4, 9, ["Y          Y", " YY      YY ", "   YYYYYY   "])
    return pic, "Kentucky."


@picture("USLOISIANA")
def us_louisiana():
    pic = flag(BLUE)
    pic.paste(5, 2, [
        "   WWW    ",
        "  WWRWW   ",
        " WWWWWWWW ",
        "WWWWWWWWWW",
        " W WWWW W ",
        "  WWWWWW  ",
        "   oooo   ",
    ])
    pic.rect(4, 10, 15, 10, WHITE)
    return pic, "Louisiana."


@picture("USMAINE")
def us_maine():
    pic = flag(NAVY)
    star(pic, 10, 1, YELLOW)
    pic.paste(5, 3, [
        "m AAAAAA B",
        "mmAAggAABB",
        "m AggggA B",
        "m AAggAA B",
        "m mmmmmm B",
        "m  gggg  B",
    ])
    pic.rect(5, 10, 14, 10, WHITE)
    return pic, "Maine."


@picture("USMARYLAND")
def us_maryland():
    pic = flag(WHITE)

    def calvert(x0, y0):
        for y in range(6):
            for x in range(10):
                gold = (x * 6 // 10) % 2 == 0
                if abs(y + 0.5 - (x + 0.5) * 0.6) < 1.0:
                    gold = not gold
                pic.px(x0 + x, y0 + y, YELLOW if gold else BLACK)

    def crossland(x0, y0):
        for y in range(6):
            for x in range(10):
                red = (x >= 5) != (y >= 3)
                if x in (4, 5) or y in (2, 3):
                    red = not red
                pic.px(x0 + x, y0 + y, RED if red else WHITE)

    calvert(0, 0)
    crossland(10, 0)
    crossland(0, 6)
    calvert(10, 6)
    return pic, "Maryland."


@picture("USMASSACHUSETTS")
def us_massachusetts():
    pic = flag(WHITE)
    pic.paste(9, 0, ["BB", " B"])
    pic.paste(7, 2, [
        "BBBBBB",
        "BWBYBB",
        "BBYYYB",
        "BBBYBB",
        "BBYBYB",
        " BBBB ",
        "  BB  ",
    ])
    pic.rect(6, 10, 13, 10, BLUE)
    return pic, "Massachusetts."


@picture("USMICHIGAN")
def us_michigan():
    pic = flag(NAVY)
    pic.rect(6, 0, 13, 0, RED)
    pic.paste(9, 1, ["mm"])
    pic.paste(4, 2, [
        " m  AYYA  m ",
        "mm  AAAA  mm",
        " mm ABBA mm ",
        " mm ABBA mm ",
        " m  gggg  m ",
        " m m gg  m m",
    ])
    pic.rect(5, 9, 14, 9, WHITE)
    return pic, "Michigan."


@picture("USMINNESOTA")
def us_minnesota():
    pic = flag(BLUE)
    edge = [9, 9, 8, 7, 6, 6, 7, 7, 7, 7, 7, 7]
    for y, right in enumerate(edge):
        pic.rect(0, y, right, y, NAVY)
    pic.paste(1, 3, [
        "W W W",
        " WWW ",
        "WWWWW",
        " WWW ",
        "W W W",
    ])
    return pic, "Minnesota."


@picture("USMISSISSIPPI")
def us_mississippi():
    pic = flag(NAVY)
    vbands(pic, [RED, YELLOW, NAVY, YELLOW, RED], [3, 1, 12, 1, 3])
    for i in range(14):
        a = 2 * math.pi * i / 14
        pic.px(round(9.5 + 5.0 * math.sin(a)), round(5.8 - 4.6 * math.cos(a)), WHITE)
    star(pic, 10, 1, YELLOW)
    pic.paste(8, 4, [
        " WW ",
        "WWWW",
        "WYYW",
        "gWWg",
        " gg ",
    ])
    return pic, "Mississippi."


@picture("USMISSOURI")
def us_missouri():
    pic = flag(RED)
    hbands(pic, [RED, WHITE, BLUE])
    pic.paste(6, 2, [
        "  nnnn  ",
        " nWnnWn ",
        "nnmWWmnn",
        "nWmRRmWn",
        "nnmBBmnn",
        " nWnnWn ",
        "  nnnn  ",
    ])
    return pic, "Missouri."


@picture("USMONTANA")
def us_montana():
    pic = flag(NAVY)
    lettering(pic, 5, 14, 1, YELLOW)
    pic.disc(9.5, 6.5, 3.7, AQUA)
    pic.mask(lambda x, y: (x - 9.5) ** 2 + (y - 6.5) ** 2 <= 3.7 ** 2
             and y >= 5 + abs((x % 4) - 1.5) * 0.7, WHITE)
    pic.mask(lambda x, y: (x - 9.5) ** 2 + (y - 6.5) ** 2 <= 3.7 ** 2 and y >= 8, GREEN)
    pic.rect(7, 10, 12, 10, WHITE)
    return pic, "Montana."


@picture("USNEBRASKA")
def us_nebraska():
    pic = flag(BLUE)
    seal(pic, 9.5, 5.5, 4.0, YELLOW, SILVER, SILVER)
    pic.paste(7, 3, [
        "   Y  ",
        "  YYY ",
        "  YkY ",
        "kkkkkk",
    ])
    return pic, "Nebraska."


@picture("USNEVADA")
def us_nevada():
    pic = flag(BLUE)
    pic.rect(1, 1, 6, 1, YELLOW)
    star(pic, 3, 4, WHITE)
    for (x, y) in [(1, 4), (1, 5), (2, 6), (3, 7), (4, 6), (5, 5), (5, 4)]:
        pic.px(x, y, YELLOW)
    return pic, "Nevada."


@picture("USNEWHAMPSHIRE")
def us_new_hampshire():
    pic = flag(NAVY)
    pic.mask(lambda x, y: 4.0 ** 2 < ((x - 9.5) * 0.9) ** 2 + (y - 5.5) ** 2 <= 5.0 ** 2
             and (x + y) % 2 == 0, YELLOW)
    pic.disc(9.5, 5.5, 3.2, AQUA)
    pic.rect(7, 7, 12, 8, BLUE)
    pic.paste(7, 3, [
        "  W   ",
        " WWW  ",
        " WWWW ",
        "mmmmmm",
        " mmmm ",
    ])
    return pic, "New Hampshire."


@picture("USNEWJERSEY")
def us_new_jersey():
    pic = flag(YELLOW)
    pic.paste(5, 1, [
        "    ss    ",
        "    WW    ",
        " B BBBB B ",
        "BBWBYYBWBB",
        " B BBBB B ",
        " B BYYB B ",
        " B  BB  B ",
        "B B    B B",
    ])
    pic.rect(4, 10, 15, 10, BLUE)
    return pic, "New Jersey."


@picture("USNEWMEXICO")
def us_new_mexico():
    pic = flag(YELLOW)
    pic.disc(9.5, 5.5, 2.3, RED)
    for y in (2, 4, 7, 9):
        long = y in (4, 7)
        pic.rect(2 if long else 3, y, 6, y, RED)
        pic.rect(13, y, 17 if long else 16, y, RED)
    for x in (6, 8, 11, 13):
        pic.rect(x, 0, x, 2, RED)
        pic.rect(x, 9, x, 11, RED)
    pic.rect(6, 2, 6, 2, YELLOW)
    pic.rect(13, 2, 13, 2, YELLOW)
    pic.rect(6, 9, 6, 9, YELLOW)
    pic.rect(13, 9, 13, 9, YELLOW)
    return pic, "New Mexico: the red sun symbol on yellow."


@picture("USNEWYORK")
def us_new_york():
    pic = flag(NAVY)
    pic.paste(5, 0, [
        "    mm    ",
        "   mmmm   ",
        "    ss    ",
        " W AYYA Y ",
        "WWWAAAAYYY",
        " B AAAA Y ",
        " B gggg Y ",
        " B  gg  Y ",
        "BB      YY",
    ])
    pic.rect(4, 10, 15, 10, WHITE)
    return pic, "New York."


@picture("USNORTHCAROLINA")
def us_north_carolina():
    pic = flag(WHITE)
    pic.rect(7, 0, FW - 1, 5, RED)
    pic.rect(0, 0, 6, 11, NAVY)
    star(pic, 3, 5, WHITE)
    pic.px(1, 5, YELLOW)
    pic.px(5, 5, YELLOW)
    pic.rect(1, 1, 5, 1, YELLOW)
    pic.rect(1, 9, 5, 9, YELLOW)
    return pic, "North Carolina."


@picture("USNORTHDAKOTA")
def us_north_dakota():
    pic = flag(NAVY)
    for x in range(6, 14, 2):
        pic.px(x, 1, YELLOW)
    pic.paste(4, 3, [
        "mmm  kk  mmm",
        " mmmmkkmmmm ",
        "   mmRWmm   ",
        "   gmRWmk   ",
        "    m  m    ",
    ])
    pic.rect(5, 9, 14, 9, RED)
    return pic, "North Dakota."


@picture("USOHIO")
def us_ohio():
    # The swallowtail's notch is aqua, the colour the demo shows Ohio on.
    pic = flag(RED)
    hbands(pic, [RED, WHITE, RED, WHITE, RED], [3, 2, 2, 2, 3])
    pic.poly([(-0.5, -0.5), (10.0, 5.5), (-0.5, 11.5)], NAVY)
    pic.poly([(19.5, -0.5), (13.5, 5.5), (19.5, 11.5)], AQUA)
    ring(pic, 3.5, 5.5, 2.2, 1.2, WHITE)
    pic.rect(3, 5, 4, 6, RED)
    for (x, y) in [(1, 1), (1, 10), (6, 3), (6, 8)]:
        pic.px(x, y, WHITE)
    return pic, "Ohio: the swallowtail."


@picture("USOKLAHOMA")
def us_oklahoma():
    pic = flag(BLUE)
    pic.mask(lambda x, y: in_ellipse(x, y, 9.5, 5.0, 5.8, 2.7), WHITE)
    for (x, y) in [(7, 3), (10, 3), (12, 3), (8, 6), (11, 6)]:
        pic.px(x, y, MAROON)
    pic.rect(2, 4, 17, 4, MAROON)
    pic.rect(2, 5, 17, 5, GREEN)
    pic.rect(9, 5, 10, 5, WHITE)
    for x in range(6, 14, 2):
        pic.px(x, 9, WHITE)
    lettering(pic, 6, 13, 11, WHITE)
    return pic, "Oklahoma."


@picture("USOREGON")
def us_oregon():
    pic = flag(NAVY)
    lettering(pic, 3, 16, 1, YELLOW)
    ring(pic, 9.5, 5.5, 3.8, 2.8, YELLOW)
    pic.paste(8, 5, ["YYYY", " YY "])
    lettering(pic, 8, 11, 10, YELLOW)
    return pic, "Oregon."


@picture("USPENNSYLVANIA")
def us_pennsylvania():
    pic = flag(NAVY)
    pic.paste(4, 1, [
        "    mmmm    ",
        "     mm     ",
        "kk  BWWB  kk",
        " kk BBBB kk ",
        " kk YYYY kk ",
        " k  YmmY  k ",
        " k k YY  k k",
        "   gggggg   ",
        " RRRRRRRRRR ",
    ])
    return pic, "Pennsylvania."


@picture("USRHODEISLAND")
def us_rhode_island():
    pic = flag(WHITE)
    for i in range(13):
        a = 2 * math.pi * i / 13
        pic.px(round(9.5 + 7.0 * math.sin(a)), round(5.3 - 4.8 * math.cos(a)), YELLOW)
    pic.paste(7, 2, [
        "  YY  ",
        " YYYY ",
        "  YY  ",
        "  YY  ",
        "Y YY Y",
        " YYYY ",
    ])
    pic.rect(6, 9, 13, 9, BLUE)
    return pic, "Rhode Island."


@picture("USSOUTHCAROLINA")
def us_south_carolina():
    pic = flag(NAVY)
    pic.paste(1, 1, ["W  W", " WW "])
    pic.paste(6, 1, [
        "W  WW  W",
        " WWWWWW ",
        "WWWWWWWW",
        "W WWWW W",
        "   WW   ",
        "   WW   ",
        "   WW   ",
        "   WW   ",
        "   WW   ",
        "  WWWW  ",
    ])
    return pic, "South Carolina."


@picture("USSOUTHDAKOTA")
def us_south_dakota():
    pic = flag(BLUE)
    pic.mask(lambda x, y: 3.4 ** 2 < (x - 9.5) ** 2 + (y - 5.5) ** 2 <= 4.6 ** 2
             and (x + y) % 2 == 0, YELLOW)
    seal(pic, 9.5, 5.5, 3.2, WHITE, AQUA, GREEN, MAROON)
    lettering(pic, 5, 14, 0, YELLOW)
    lettering(pic, 4, 15, 11, YELLOW)
    return pic, "South Dakota."


@picture("USTENNESSEE")
def us_tennessee():
    pic = flag(RED)
    pic.disc(9.0, 5.5, 4.9, WHITE)
    pic.disc(9.0, 5.5, 4.0, NAVY)
    for (x, y) in [(9, 3), (7, 7), (11, 7)]:
        star(pic, x, y, WHITE)
    pic.rect(17, 0, 17, 11, WHITE)
    pic.rect(18, 0, 19, 11, NAVY)
    return pic, "Tennessee."


@picture("USTEXAS")
def us_texas():
    pic = flag(WHITE)
    pic.rect(7, 6, FW - 1, 11, RED)
    pic.rect(0, 0, 6, 11, NAVY)
    pic.paste(1, 4, [
        "  W  ",
        "WWWWW",
        " WWW ",
        " W W ",
    ])
    return pic, "Texas."


@picture("USUTAH")
def us_utah():
    pic = flag(NAVY)
    pic.mask(lambda x, y: y >= 2 + abs((x % 4) - 1.5) * 1.2, WHITE)
    pic.rect(0, 8, FW - 1, 11, RED)
    pic.paste(6, 3, [
        "  nnnn  ",
        " nnYYnn ",
        "nnYYYYnn",
        "nYYYYYYn",
        " nYYYYn ",
        "  nnnn  ",
    ])
    return pic, "Utah."


@picture("USVERMONT")
def us_vermont():
    pic = flag(NAVY)
    pic.paste(4, 0, [
        "    m  m    ",
        "     mm     ",
        " g AAAAAA g ",
        "gg AAggAA gg",
        " g AggggA g ",
        "gg YAggAY gg",
        " g YYmmYY g ",
        "gg  YYYY  gg",
        "      YY    ",
    ])
    pic.rect(5, 10, 14, 10, RED)
    return pic, "Vermont."


@picture("USVIRGINIA")
def us_virginia():
    pic = flag(NAVY)
    pic.disc(9.5, 5.5, 4.0, WHITE)
    ring(pic, 9.5, 5.5, 4.0, 3.1, GREEN)
    pic.paste(8, 3, [
        " Y  ",
        " BB ",
        "BBBB",
        " BB ",
        "pppp",
    ])
    return pic, "Virginia."


@picture("USWASHINGTON")
def us_washington():
    pic = flag(GREEN)
    pic.disc(9.5, 5.5, 4.6, YELLOW)
    pic.mask(lambda x, y: 3.7 ** 2 < (x - 9.5) ** 2 + (y - 5.5) ** 2 <= 4.6 ** 2
             and (x + 2 * y) % 3 == 0, BLACK)
    pic.disc(9.5, 5.5, 3.2, AQUA)
    pic.paste(8, 3, [
        " ss ",
        "sWWs",
        " WW ",
        "kkkk",
        "kWWk",
    ])
    return pic, "Washington."


@picture("USWESTVIRGINIA")
def us_west_virginia():
    pic = flag(WHITE)
    pic.rect(0, 0, FW - 1, FH - 1, BLUE)
    pic.rect(1, 1, FW - 2, FH - 2, WHITE)
    pic.rect(6, 2, 13, 2, RED)
    pic.paste(5, 3, [
        "g        g",
        "g  k  B  g",
        "g kkk BBBg",
        " g .... g ",
        "  g....g  ",
        "   gggg   ",
    ])
    return pic, "West Virginia."


@picture("USWISCONSIN")
def us_wisconsin():
    pic = flag(NAVY)
    lettering(pic, 5, 14, 1, WHITE)
    pic.paste(5, 2, [
        "    ms    ",
        " W YYYY k ",
        "WW YkYY kk",
        " B kkkk k ",
        " B YYkY k ",
        " B  YY  k ",
        "  gYYYYs  ",
    ])
    lettering(pic, 8, 11, 10, WHITE)
    return pic, "Wisconsin."


@picture("USWYOMING")
def us_wyoming():
    pic = flag(RED)
    pic.rect(1, 1, FW - 2, FH - 2, WHITE)
    pic.rect(2, 2, FW - 3, FH - 3, BLUE)
    pic.paste(5, 3, [
        " WWW      ",
        "WWWWWWWWW ",
        "WWWWnnWWWW",
        " WWWnnWWWW",
        "  W W  W W",
    ])
    return pic, "Wyoming."


def main(names):
    unknown = [n for n in names if n not in PICTURES]
    if unknown:
        sys.exit(f"unknown picture(s): {' '.join(unknown)}")
    for name in names or PICTURES:
        pic, comment = PICTURES[name]()
        (OUT_DIR / f"{name}.txt").write_text(pic.text(f"{name}: {comment}"))


if __name__ == "__main__":
    main(sys.argv[1:])
