"""Outline drawing for the icon faces.

Shapes are drawn in a square of normalised coordinates, x and y from -1 to 1
with y up, and land in a glyph cell of 1000 units whose centre is the middle
of the line (ascent 800, descent 200). TrueType fills with the non-zero rule,
so overlapping filled shapes merge; a hole is a contour wound the other way and
must lie inside exactly one filled shape.
"""

import math

CELL_CENTRE_X = 500.0
CELL_CENTRE_Y = 300.0
CELL_HALF = 450.0


def _signed_area(points):
    area = 0.0
    for i, (x0, y0, _) in enumerate(points):
        x1, y1, _ = points[(i + 1) % len(points)]
        area += x0 * y1 - x1 * y0
    return area / 2.0


class Canvas:
    """Collects closed contours; every point is (x, y, on_curve)."""

    def __init__(self):
        self.contours = []

    # --- primitives -------------------------------------------------------
    def add(self, points, hole=False):
        """Adds a contour, wound clockwise when filled, anticlockwise as a hole."""
        if len(points) < 3:
            return
        clockwise = _signed_area(points) < 0
        if clockwise == hole:
            points = list(reversed(points))
        self.contours.append(list(points))

    def poly(self, pts, hole=False):
        self.add([(x, y, True) for x, y in pts], hole)

    def rect(self, x0, y0, x1, y1, hole=False):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], hole)

    def ellipse(self, cx, cy, rx, ry, hole=False, segments=8):
        step = 2 * math.pi / segments
        k = 1.0 / math.cos(step / 2)
        pts = [(cx + rx * k * math.cos(step * (i + 0.5)), cy + ry * k * math.sin(step * (i + 0.5)), False)
               for i in range(segments)]
        self.add(pts, hole)

    def circle(self, cx, cy, r, hole=False):
        self.ellipse(cx, cy, r, r, hole)

    def ring(self, cx, cy, r, width):
        self.circle(cx, cy, r)
        self.circle(cx, cy, r - width, hole=True)

    def frame(self, x0, y0, x1, y1, width):
        self.rect(x0, y0, x1, y1)
        self.rect(x0 + width, y0 + width, x1 - width, y1 - width, hole=True)

    def rrect(self, x0, y0, x1, y1, r, hole=False):
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        self.add([(x0 + r, y0, True), (x1 - r, y0, True), (x1, y0, False), (x1, y0 + r, True),
                  (x1, y1 - r, True), (x1, y1, False), (x1 - r, y1, True), (x0 + r, y1, True),
                  (x0, y1, False), (x0, y1 - r, True), (x0, y0 + r, True), (x0, y0, False)], hole)

    def line(self, x0, y0, x1, y1, width):
        """A straight stroke of the given width with square ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])

    def polyline(self, pts, width):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            self.line(x0, y0, x1, y1, width)
        for x, y in pts[1:-1]:
            self.circle(x, y, width / 2)

    def regular(self, cx, cy, r, sides, rotation=0.0, hole=False):
        self.poly([(cx + r * math.cos(rotation + 2 * math.pi * i / sides),
                    cy + r * math.sin(rotation + 2 * math.pi * i / sides)) for i in range(sides)], hole)

    def star(self, cx, cy, r_out, r_in, points=5, rotation=math.pi / 2, hole=False):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = rotation + math.pi * i / points
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, hole)

    def arc(self, cx, cy, r, width, start, end, steps=12):
        """A stroke along a circular arc, angles in degrees."""
        a0, a1 = math.radians(start), math.radians(end)
        outer = [(cx + r * math.cos(a0 + (a1 - a0) * i / steps), cy + r * math.sin(a0 + (a1 - a0) * i / steps))
                 for i in range(steps + 1)]
        ri = r - width
        inner = [(cx + ri * math.cos(a0 + (a1 - a0) * i / steps), cy + ri * math.sin(a0 + (a1 - a0) * i / steps))
                 for i in range(steps + 1)]
        self.poly(outer + list(reversed(inner)))

    # --- composition ------------------------------------------------------
    def paste(self, other, scale=1.0, dx=0.0, dy=0.0, mirror=False, shear=0.0, angle=0.0):
        """Adds the contours of another canvas, transformed; angle turns anticlockwise, in degrees."""
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        for contour in other.contours:
            pts = []
            for x, y, on in contour:
                tx = (-x if mirror else x) + shear * y
                tx, ty = tx * cos - y * sin, tx * sin + y * cos
                pts.append((tx * scale + dx, ty * scale + dy, on))
            if mirror:
                pts.reverse()
            self.contours.append(pts)

    def draw(self, pen, scale=1.0, dx=0.0, dy=0.0):
        """Sends the contours to a segment pen in font units."""
        def unit(p):
            return (round((CELL_CENTRE_X + p[0] * CELL_HALF) * scale + dx),
                    round((CELL_CENTRE_Y + p[1] * CELL_HALF) * scale + dy))

        for contour in self.contours:
            start = next((i for i, p in enumerate(contour) if p[2]), None)
            if start is None:
                pen.qCurveTo(*[unit(p) for p in contour], None)
                pen.closePath()
                continue
            pts = contour[start:] + contour[:start]
            pen.moveTo(unit(pts[0]))
            offs = []
            for p in pts[1:]:
                if p[2]:
                    if offs:
                        pen.qCurveTo(*offs, unit(p))
                    else:
                        pen.lineTo(unit(p))
                    offs = []
                else:
                    offs.append(unit(p))
            if offs:
                pen.qCurveTo(*offs, unit(pts[0]))
            pen.closePath()
