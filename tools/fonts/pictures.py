"""The pictures of the icon faces, drawn from simple shapes.

A glyph file names each picture as "kind:argument" (for example
"weapon:pistol" or "crosshair:17"); `draw_picture` draws one onto a canvas.
"""

import math

from canvas import Canvas

# --- weapons, side view, muzzle to the right ---------------------------------


def _pistol(c):
    c.poly([(-0.55, 0.05), (0.55, 0.05), (0.55, 0.3), (-0.55, 0.3)])
    c.poly([(-0.55, 0.05), (-0.2, 0.05), (-0.3, -0.5), (-0.6, -0.5)])
    c.frame(-0.2, -0.2, 0.1, 0.08, 0.06)


def _magnum(c):
    c.rect(-0.1, 0.12, 0.85, 0.28)
    c.rrect(-0.3, -0.02, 0.15, 0.32, 0.08)
    c.poly([(-0.3, 0.05), (-0.55, 0.32), (-0.62, 0.22), (-0.45, -0.1)])
    c.poly([(-0.45, 0.0), (-0.2, 0.0), (-0.3, -0.55), (-0.62, -0.5)])


def _smg(c):
    c.rect(-0.6, 0.0, 0.55, 0.3)
    c.rect(0.55, 0.12, 0.9, 0.22)
    c.poly([(-0.1, 0.0), (0.1, 0.0), (0.05, -0.55), (-0.12, -0.55)])
    c.poly([(-0.45, 0.0), (-0.25, 0.0), (-0.3, -0.4), (-0.5, -0.4)])
    c.poly([(-0.6, 0.25), (-0.95, 0.1), (-0.95, -0.05), (-0.6, 0.05)])


def _ar2(c):
    c.poly([(-0.9, -0.1), (-0.4, 0.05), (0.6, 0.05), (0.9, 0.15), (0.9, 0.3), (-0.2, 0.35), (-0.9, 0.2)])
    c.circle(0.1, 0.2, 0.22)
    c.poly([(-0.35, 0.05), (-0.15, 0.05), (-0.22, -0.45), (-0.42, -0.45)])
    c.rect(0.3, -0.25, 0.5, 0.05)


def _shotgun(c):
    c.rect(-0.3, 0.15, 0.95, 0.27)
    c.rect(0.0, 0.02, 0.75, 0.13)
    c.poly([(-0.3, 0.02), (-0.3, 0.27), (-0.95, 0.05), (-0.95, -0.15)])
    c.rect(0.15, -0.03, 0.45, 0.04)


def _crossbow(c):
    c.rect(-0.9, -0.05, 0.7, 0.1)
    c.poly([(0.35, 0.1), (0.45, 0.1), (0.75, 0.65), (0.65, 0.7)])
    c.poly([(0.35, -0.05), (0.45, -0.05), (0.75, -0.6), (0.65, -0.65)])
    c.line(0.7, 0.67, 0.7, -0.62, 0.03)
    c.poly([(0.7, 0.1), (0.95, 0.025), (0.7, -0.05)])
    c.poly([(-0.5, -0.05), (-0.3, -0.05), (-0.35, -0.45), (-0.55, -0.45)])


def _rpg(c):
    c.rect(-0.95, 0.0, 0.75, 0.22)
    c.poly([(0.75, -0.05), (0.95, -0.12), (0.95, 0.34), (0.75, 0.27)])
    c.rect(-0.25, 0.22, 0.05, 0.4)
    c.poly([(-0.3, 0.0), (-0.1, 0.0), (-0.15, -0.45), (-0.35, -0.45)])
    c.poly([(0.1, 0.0), (0.28, 0.0), (0.25, -0.3), (0.08, -0.3)])


def _grenade(c):
    c.ellipse(0.0, -0.12, 0.42, 0.5)
    c.rect(-0.15, 0.32, 0.15, 0.5)
    c.poly([(0.15, 0.45), (0.5, 0.35), (0.5, 0.25), (0.15, 0.37)])
    c.ring(-0.28, 0.5, 0.14, 0.05)


def _crowbar(c):
    c.poly([(-0.85, -0.55), (0.6, 0.55), (0.52, 0.65), (-0.93, -0.45)])
    c.poly([(0.6, 0.55), (0.85, 0.45), (0.9, 0.3), (0.8, 0.35), (0.52, 0.45)])
    c.poly([(-0.85, -0.55), (-0.95, -0.35), (-1.0, -0.4), (-0.93, -0.62)])


def _stunstick(c):
    c.poly([(-0.9, -0.1), (0.7, -0.06), (0.7, 0.1), (-0.9, 0.14)])
    c.rect(-0.9, -0.16, -0.45, 0.2)
    c.line(0.6, 0.25, 0.75, 0.45, 0.05)
    c.line(0.75, 0.45, 0.7, 0.2, 0.05)
    c.line(0.7, 0.2, 0.9, 0.4, 0.05)
    c.circle(0.8, 0.02, 0.12)


def _physcannon(c):
    c.poly([(-0.8, -0.3), (0.3, -0.25), (0.45, 0.35), (-0.8, 0.3)])
    c.poly([(0.3, 0.3), (0.9, 0.6), (0.95, 0.5), (0.45, 0.2)])
    c.poly([(0.3, -0.2), (0.9, -0.5), (0.95, -0.4), (0.45, -0.1)])
    c.poly([(0.42, 0.08), (0.95, 0.08), (0.95, -0.02), (0.42, -0.02)])
    c.rect(-0.6, -0.55, -0.4, -0.3)


def _bugbait(c):
    c.ellipse(0.0, 0.0, 0.55, 0.45)
    for a in range(0, 360, 60):
        r = math.radians(a)
        c.circle(0.55 * math.cos(r), 0.45 * math.sin(r), 0.12)


def _slam(c):
    c.rrect(-0.6, -0.45, 0.6, 0.45, 0.1)
    c.circle(0.0, 0.0, 0.18, hole=True)
    c.rect(-0.15, 0.45, 0.15, 0.65)


def _emg(c):
    c.poly([(-0.95, 0.0), (0.9, 0.0), (0.9, 0.2), (0.3, 0.35), (-0.95, 0.3)])
    for x in (-0.1, 0.1, 0.3, 0.5):
        c.rect(x, 0.35, x + 0.1, 0.45)
    c.poly([(-0.3, 0.0), (-0.1, 0.0), (-0.15, -0.5), (-0.35, -0.5)])
    c.rect(0.2, -0.35, 0.45, 0.0)


def _gauss(c):
    c.rect(-0.7, -0.1, 0.5, 0.3)
    c.ring(0.55, 0.1, 0.3, 0.1)
    c.rect(0.75, 0.05, 0.95, 0.15)
    c.rect(-0.95, -0.25, -0.7, 0.4)
    c.poly([(-0.4, -0.1), (-0.2, -0.1), (-0.25, -0.55), (-0.45, -0.55)])


def _gluon(c):
    c.rrect(-0.9, -0.35, 0.1, 0.35, 0.12)
    c.rect(0.1, -0.1, 0.6, 0.1)
    c.ring(0.72, 0.0, 0.22, 0.08)
    c.rect(-0.6, 0.35, -0.3, 0.6)


WEAPONS = {
    "physcannon": _physcannon, "crowbar": _crowbar, "stunstick": _stunstick, "pistol": _pistol,
    "magnum": _magnum, "smg": _smg, "ar2": _ar2, "shotgun": _shotgun, "crossbow": _crossbow,
    "grenade": _grenade, "rpg": _rpg, "slam": _slam, "bugbait": _bugbait, "emg": _emg,
    "gauss": _gauss, "gluon": _gluon,
}

# --- ammunition ---------------------------------------------------------------


def _cartridges(c, count, width, height, tip):
    """Upright rounds side by side, each a case with a pointed head."""
    gap = width * 0.35
    total = count * width + (count - 1) * gap
    x = -total / 2
    for _ in range(count):
        c.rect(x, -height / 2, x + width, height / 2 - tip)
        c.poly([(x, height / 2 - tip), (x + width, height / 2 - tip), (x + width / 2, height / 2)])
        c.rect(x - width * 0.1, -height / 2 - 0.06, x + width * 1.1, -height / 2 + 0.02)
        x += width + gap


def _shells(c):
    for i, x in enumerate((-0.55, -0.1, 0.35)):
        c.rect(x, -0.6, x + 0.3, 0.45)
        c.rect(x - 0.03, -0.7, x + 0.33, -0.45)
        c.rect(x + 0.07, 0.5 - 0.05 * i, x + 0.23, 0.6 - 0.05 * i)


def _energy_ball(c, r=0.5):
    c.ring(0.0, 0.0, r, r * 0.25)
    c.circle(0.0, 0.0, r * 0.45)


def _bolt(c):
    c.rect(-0.85, -0.04, 0.6, 0.04)
    c.poly([(0.6, 0.14), (0.95, 0.0), (0.6, -0.14)])
    c.poly([(-0.85, 0.04), (-0.6, 0.04), (-0.75, 0.25), (-0.95, 0.25)])
    c.poly([(-0.85, -0.04), (-0.6, -0.04), (-0.75, -0.25), (-0.95, -0.25)])


def _rocket(c):
    c.rrect(-0.6, -0.14, 0.55, 0.14, 0.05)
    c.poly([(0.55, 0.14), (0.95, 0.0), (0.55, -0.14)])
    c.poly([(-0.6, 0.1), (-0.35, 0.1), (-0.6, 0.4), (-0.9, 0.4)])
    c.poly([(-0.6, -0.1), (-0.35, -0.1), (-0.6, -0.4), (-0.9, -0.4)])


def _smg_grenade(c):
    c.rrect(-0.3, -0.55, 0.3, 0.2, 0.08)
    c.ellipse(0.0, 0.25, 0.3, 0.3)
    c.rect(-0.34, -0.62, 0.34, -0.5)


def _uranium(c):
    c.circle(0.0, 0.0, 0.16)
    c.ring(0.0, 0.0, 0.8, 0.1)
    for a in (30, 150, 270):
        r = math.radians(a)
        c.circle(0.5 * math.cos(r), 0.5 * math.sin(r), 0.14)


def _ammo_slam(c):
    c.rrect(-0.5, -0.35, 0.5, 0.35, 0.08)
    c.rect(-0.1, 0.35, 0.1, 0.55)


AMMO = {
    "pistol": lambda c: _cartridges(c, 3, 0.22, 0.9, 0.2),
    "magnum": lambda c: _cartridges(c, 2, 0.3, 1.0, 0.22),
    "smg": lambda c: _cartridges(c, 4, 0.16, 0.8, 0.18),
    "ar2": lambda c: _energy_ball(c, 0.55),
    "ar2alt": lambda c: _energy_ball(c, 0.75),
    "smggrenade": _smg_grenade,
    "shotgun": _shells,
    "crossbow": _bolt,
    "grenade": _grenade,
    "rpg": _rocket,
    "slam": _ammo_slam,
    "bugbait": _bugbait,
    "emg": lambda c: _cartridges(c, 5, 0.13, 0.9, 0.16),
    "gauss": _uranium,
    "gluon": lambda c: (c.rrect(-0.35, -0.6, 0.35, 0.5, 0.1), c.circle(0.0, 0.0, 0.15, hole=True)),
    # weapons that use no ammunition show themselves
    "physcannon": _physcannon,
    "crowbar": _crowbar,
    "stunstick": _stunstick,
}

# --- HUD health and armor icons -------------------------------------------


def _cross(c, arm, length, hole_inset=None, rounded=False):
    if rounded:
        c.rrect(-arm, -length, arm, length, arm * 0.6)
        c.rrect(-length, -arm, length, arm, arm * 0.6)
    else:
        c.poly([(-arm, -length), (arm, -length), (arm, -arm), (length, -arm), (length, arm), (arm, arm),
                (arm, length), (-arm, length), (-arm, arm), (-length, arm), (-length, -arm), (-arm, -arm)])


def _cross_hole(c, arm, length):
    c.poly([(-arm, -length), (arm, -length), (arm, -arm), (length, -arm), (length, arm), (arm, arm),
            (arm, length), (-arm, length), (-arm, arm), (-length, arm), (-length, -arm), (-arm, -arm)], hole=True)


def _heart(c, s=1.0, hole=False):
    pts = [(0.0, -0.75 * s, True), (0.75 * s, 0.0, True), (0.85 * s, 0.55 * s, False), (0.4 * s, 0.6 * s, True),
           (0.1 * s, 0.6 * s, False), (0.0, 0.3 * s, True), (-0.1 * s, 0.6 * s, False), (-0.4 * s, 0.6 * s, True),
           (-0.85 * s, 0.55 * s, False), (-0.75 * s, 0.0, True)]
    c.add(pts, hole)


HEALTH_STYLES = [
    lambda c: _cross(c, 0.25, 0.8),
    lambda c: _cross(c, 0.15, 0.8),
    lambda c: _cross(c, 0.28, 0.75, rounded=True),
    lambda c: (c.ring(0, 0, 0.9, 0.12), _cross(c, 0.18, 0.55)),
    lambda c: (c.circle(0, 0, 0.9), _cross_hole(c, 0.2, 0.6)),
    lambda c: (c.frame(-0.85, -0.85, 0.85, 0.85, 0.12), _cross(c, 0.18, 0.55)),
    lambda c: (c.rrect(-0.85, -0.85, 0.85, 0.85, 0.2), _cross_hole(c, 0.2, 0.6)),
    lambda c: _heart(c),
    lambda c: (_heart(c), _heart(c, 0.6, hole=True)),
    lambda c: (_heart(c), _cross_hole(c, 0.08, 0.3)),
    lambda c: (c.rrect(-0.9, -0.6, 0.9, 0.5, 0.12), c.frame(-0.3, 0.5, 0.3, 0.75, 0.1), _cross_hole(c, 0.13, 0.4)),
    lambda c: (c.rrect(-0.8, -0.35, 0.8, 0.35, 0.35), c.rect(-0.05, -0.25, 0.05, 0.25, hole=True)),
    lambda c: (c.rect(-0.2, -0.6, 0.2, 0.5), c.rect(-0.35, 0.5, 0.35, 0.6), c.rect(-0.06, 0.6, 0.06, 0.9),
               c.rect(-0.06, -0.9, 0.06, -0.6)),
    lambda c: (c.regular(0, 0, 0.9, 6, math.pi / 6), _cross_hole(c, 0.16, 0.5)),
    lambda c: (c.regular(0, 0, 0.9, 6, math.pi / 6, hole=False), c.regular(0, 0, 0.72, 6, math.pi / 6, hole=True),
               _cross(c, 0.14, 0.45)),
    lambda c: (_cross(c, 0.3, 0.8), _cross_hole(c, 0.12, 0.6)),
    lambda c: (c.circle(0, 0, 0.35), *[c.circle(0.6 * math.cos(a), 0.6 * math.sin(a), 0.22)
                                       for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)]),
    lambda c: (c.star(0, 0, 0.9, 0.4, 5), c.circle(0, 0.05, 0.15, hole=True)),
    lambda c: (_cross(c, 0.22, 0.65), c.rect(-0.9, -0.9, 0.9, -0.78)),
    lambda c: (c.poly([(-0.9, 0.0), (-0.45, 0.0), (-0.3, 0.5), (0.0, -0.6), (0.2, 0.2), (0.3, 0.0), (0.9, 0.0),
                       (0.9, 0.1), (0.38, 0.1), (0.2, 0.45), (0.0, -0.3), (-0.3, 0.75), (-0.5, 0.1), (-0.9, 0.1)])),
    lambda c: (c.ring(0, 0, 0.9, 0.1), c.poly([(-0.7, 0.0), (-0.35, 0.0), (-0.2, 0.4), (0.05, -0.45), (0.2, 0.05),
                                                (0.7, 0.05), (0.7, 0.15), (0.27, 0.15), (0.05, -0.2),
                                                (-0.2, 0.6), (-0.42, 0.1), (-0.7, 0.1)])),
    lambda c: (c.rrect(-0.3, -0.85, 0.3, 0.55, 0.25), c.rect(-0.15, 0.55, 0.15, 0.85), _cross_hole(c, 0.06, 0.2)),
    lambda c: (_cross(c, 0.25, 0.8, rounded=True), c.circle(0, 0, 0.12, hole=True)),
    lambda c: (c.circle(0, 0, 0.85), _heart(c, 0.6, hole=True)),
    lambda c: (_cross(c, 0.12, 0.9), c.ring(0, 0, 0.55, 0.12)),
]


def _shield_points(w, top, bottom):
    return [(-w, top, True), (w, top, True), (w, 0.0, True), (w, bottom * 0.6, False), (0.0, bottom, True),
            (-w, bottom * 0.6, False), (-w, 0.0, True)]


def _shield(c, w=0.75, top=0.8, bottom=-0.9, hole=False):
    c.add(_shield_points(w, top, bottom), hole)


def _vest(c, hole=False):
    c.poly([(-0.75, -0.85), (0.75, -0.85), (0.75, 0.45), (0.4, 0.85), (0.2, 0.85), (0.2, 0.45), (-0.2, 0.45),
            (-0.2, 0.85), (-0.4, 0.85), (-0.75, 0.45)], hole)


ARMOR_STYLES = [
    lambda c: _shield(c),
    lambda c: (_shield(c), _shield(c, 0.55, 0.62, -0.65, hole=True)),
    lambda c: (_shield(c), c.rect(-0.1, -0.6, 0.1, 0.6, hole=True)),
    lambda c: (_shield(c), c.rect(-0.55, 0.05, 0.55, 0.2, hole=True)),
    lambda c: (_shield(c), c.star(0, 0.05, 0.4, 0.17, 5, hole=True)),
    lambda c: _vest(c),
    lambda c: (_vest(c), c.rect(-0.1, -0.7, 0.1, 0.3, hole=True)),
    lambda c: (_vest(c), c.rect(-0.6, -0.3, 0.6, -0.15, hole=True)),
    lambda c: (c.poly([(-0.8, 0.2), (0.0, 0.8), (0.8, 0.2), (0.8, -0.1), (0.0, 0.5), (-0.8, -0.1)]),
               c.poly([(-0.8, -0.4), (0.0, 0.2), (0.8, -0.4), (0.8, -0.7), (0.0, -0.1), (-0.8, -0.7)])),
    lambda c: (c.regular(0, 0, 0.9, 6, math.pi / 2), c.regular(0, 0, 0.6, 6, math.pi / 2, hole=True)),
    lambda c: c.regular(0, 0, 0.9, 6, math.pi / 2),
    lambda c: (c.regular(0, 0, 0.9, 6, math.pi / 2), c.poly([(-0.1, 0.5), (0.35, 0.05), (0.05, 0.05), (0.15, -0.5),
                                                             (-0.35, 0.1), (-0.05, 0.1)], hole=True)),
    lambda c: (c.poly([(0.1, 0.9), (-0.5, -0.05), (-0.05, -0.05), (-0.2, -0.9), (0.5, 0.15), (0.05, 0.15)])),
    lambda c: (c.arc(0, -0.1, 0.85, 0.25, 0, 180, 16), c.rect(-0.85, -0.3, 0.85, -0.1)),
    lambda c: (c.arc(0, -0.2, 0.85, 0.55, 0, 180, 16), c.rect(-0.95, -0.4, 0.95, -0.2),
               c.rect(-0.2, -0.4, 0.2, 0.0)),
    lambda c: (_shield(c, 0.8, 0.85, -0.9), _shield(c, 0.62, 0.68, -0.7, hole=True), _shield(c, 0.45, 0.5, -0.45)),
    lambda c: (c.rect(-0.8, -0.8, 0.8, 0.8), c.rect(-0.55, -0.55, 0.55, 0.55, hole=True), c.rect(-0.3, -0.3, 0.3, 0.3)),
    lambda c: (c.ring(0, 0, 0.9, 0.15), _shield(c, 0.4, 0.45, -0.5)),
    lambda c: (c.poly([(-0.85, 0.7), (0.85, 0.7), (0.85, -0.2), (0.0, -0.9), (-0.85, -0.2)]),
               c.poly([(-0.6, 0.5), (0.6, 0.5), (0.6, -0.1), (0.0, -0.6), (-0.6, -0.1)], hole=True)),
    lambda c: (c.poly([(-0.85, 0.7), (0.85, 0.7), (0.85, -0.2), (0.0, -0.9), (-0.85, -0.2)])),
    lambda c: (_shield(c), c.poly([(-0.4, 0.0), (-0.15, -0.3), (0.45, 0.35), (0.3, 0.45), (-0.15, -0.05),
                                   (-0.28, 0.12)], hole=True)),
    lambda c: (_vest(c), c.circle(0.0, -0.2, 0.2, hole=True)),
    lambda c: (c.rrect(-0.85, -0.5, 0.85, 0.5, 0.15), c.rrect(-0.65, -0.3, 0.65, 0.3, 0.05, hole=True),
               c.rect(-0.45, -0.15, 0.45, 0.15)),
    lambda c: (_shield(c, 0.85, 0.8, -0.9), _shield(c, 0.7, 0.65, -0.72, hole=True), c.rect(-0.08, -0.6, 0.08, 0.55)),
    lambda c: (c.poly([(-0.9, 0.55), (-0.3, 0.85), (0.3, 0.85), (0.9, 0.55), (0.65, -0.85), (-0.65, -0.85)])),
    lambda c: (c.poly([(-0.9, 0.55), (-0.3, 0.85), (0.3, 0.85), (0.9, 0.55), (0.65, -0.85), (-0.65, -0.85)]),
               c.poly([(-0.3, 0.6), (0.3, 0.6), (0.2, -0.6), (-0.2, -0.6)], hole=True)),
    lambda c: (c.star(0, 0, 0.9, 0.55, 8, 0.0), c.circle(0, 0, 0.35, hole=True)),
]

# --- faces ---------------------------------------------------------------------


def _head(c, hole=False, s=1.0):
    c.ellipse(0.0, 0.05 * s, 0.62 * s, 0.8 * s, hole)


def _helmet(c, hole=False):
    c.add([(-0.75, -0.2, True), (-0.75, 0.3, True), (-0.7, 0.9, False), (0.0, 0.9, True), (0.7, 0.9, False),
           (0.75, 0.3, True), (0.75, -0.2, True), (0.45, -0.2, True), (0.45, -0.85, True), (-0.45, -0.85, True),
           (-0.45, -0.2, True)], hole)


def _eyes(c, y=0.15, w=0.18, h=0.08, gap=0.26, hole=True):
    c.rect(-gap - w, y - h, -gap + 0.02, y + h, hole)
    c.rect(gap - 0.02, y - h, gap + w, y + h, hole)


FACES = {
    # value: (single, back, first, second)
    0: (lambda c: (_head(c), _eyes(c), c.rect(-0.25, -0.45, 0.25, -0.35, hole=True)), None, None, None),
    1: (lambda c: (_helmet(c), c.rect(-0.55, 0.05, 0.55, 0.3, hole=True)),
        lambda c: _helmet(c),
        lambda c: (_helmet(c), c.rect(-0.55, 0.05, 0.55, 0.3, hole=True)),
        lambda c: (c.rect(-0.5, 0.1, 0.5, 0.25), c.rect(-0.3, -0.6, 0.3, -0.4))),
    2: (lambda c: (c.ellipse(0, 0.1, 0.62, 0.7), c.circle(-0.25, 0.15, 0.15, hole=True),
                   c.circle(0.25, 0.15, 0.15, hole=True), c.rect(-0.2, -0.85, 0.2, -0.4),
                   c.poly([(-0.08, -0.05), (0.08, -0.05), (0.0, -0.2)], hole=True)), None, None, None),
    3: (lambda c: (_head(c), c.poly([(-0.5, 0.3), (-0.1, 0.1), (-0.5, 0.05)], hole=True),
                   c.poly([(0.5, 0.3), (0.1, 0.1), (0.5, 0.05)], hole=True),
                   c.rect(-0.3, -0.5, 0.3, -0.4, hole=True)), None, None, None),
    4: (lambda c: (_head(c, s=0.85), _eyes(c), c.rect(-0.2, -0.4, 0.2, -0.32, hole=True)),
        lambda c: _head(c), None, None),
    5: (lambda c: (_helmet(c), _eyes(c, 0.1)),
        lambda c: _helmet(c),
        lambda c: (_helmet(c), c.rect(-0.6, -0.05, 0.6, 0.3, hole=True)),
        lambda c: (_eyes(c, 0.12, 0.15, 0.06, 0.26, hole=False))),
    6: (lambda c: (_head(c), c.circle(-0.25, 0.15, 0.13, hole=True), c.circle(0.25, 0.15, 0.13, hole=True)),
        lambda c: _head(c),
        lambda c: (_head(c), c.ellipse(0, -0.35, 0.3, 0.3, hole=True)),
        lambda c: (c.circle(-0.25, 0.15, 0.1), c.circle(0.25, 0.15, 0.1), c.circle(0, -0.35, 0.18))),
    7: (lambda c: (_helmet(c), c.rect(-0.6, 0.05, 0.6, 0.25, hole=True), c.rect(-0.25, -0.5, 0.25, -0.3, hole=True)),
        lambda c: _helmet(c),
        lambda c: (_helmet(c), c.rect(-0.25, -0.6, 0.25, -0.3, hole=True)),
        lambda c: (c.circle(-0.25, 0.15, 0.1), c.circle(0.25, 0.15, 0.1), c.circle(0, -0.35, 0.18))),
    8: (lambda c: (_head(c), c.rect(-0.55, 0.1, 0.55, 0.3, hole=True)),
        lambda c: (_head(c), c.rect(-0.75, 0.35, 0.75, 0.5)),
        lambda c: (_head(c), c.rect(-0.55, 0.1, 0.55, 0.3, hole=True), c.rect(-0.2, -0.45, 0.2, -0.35, hole=True)),
        lambda c: (c.rect(-0.5, 0.13, 0.5, 0.27), c.poly([(-0.7, 0.5), (0.7, 0.5), (0.5, 0.8), (-0.5, 0.8)]))),
    9: (lambda c: (c.regular(0, 0, 0.85, 6, math.pi / 2), _eyes(c), c.rect(-0.3, -0.45, 0.3, -0.3, hole=True)),
        lambda c: c.regular(0, 0, 0.95, 6, math.pi / 2), None, None),
    10: (lambda c: (c.regular(0, 0, 0.85, 6, math.pi / 2), c.circle(-0.28, 0.1, 0.14, hole=True),
                    c.circle(0.28, 0.1, 0.14, hole=True), c.rect(-0.2, -0.5, 0.2, -0.35, hole=True)),
         lambda c: c.regular(0, 0, 0.95, 6, math.pi / 2), None, None),
    11: (lambda c: (_head(c), _eyes(c, 0.2), c.rect(-0.35, -0.5, 0.35, -0.2, hole=True)),
         lambda c: _head(c),
         lambda c: (_head(c), c.rect(-0.35, -0.55, 0.35, -0.15, hole=True)),
         lambda c: (c.rect(-0.3, -0.5, 0.3, -0.2), _eyes(c, 0.2, hole=False))),
    12: (lambda c: (c.rrect(-0.6, -0.8, 0.6, 0.85, 0.3), _eyes(c, 0.2, 0.2, 0.1),
                    c.rect(-0.3, -0.5, 0.3, -0.4, hole=True)),
         lambda c: c.rrect(-0.7, -0.9, 0.7, 0.95, 0.35), None, None),
}

# --- flashlight ------------------------------------------------------------------


def _flashlight(c, on):
    c.rect(-0.8, -0.15, 0.2, 0.15)
    c.poly([(0.2, -0.15), (0.45, -0.3), (0.45, 0.3), (0.2, 0.15)])
    c.rect(-0.5, 0.15, -0.35, 0.25)
    if on:
        for a in (-30, 0, 30):
            r = math.radians(a)
            c.line(0.55 + 0.05 * math.cos(r), 0.08 * math.sin(r), 0.55 + 0.4 * math.cos(r), 0.4 * math.sin(r), 0.08)
    else:
        c.line(-0.6, -0.6, 0.7, 0.6, 0.1)


# --- crosshairs -------------------------------------------------------------


def _crosshair(c, n):
    """130 crosshairs: a family picked by the index, varied by its place in it."""
    thin = n in (4, 6, 8, 12, 14, 16, 18, 20, 22)
    t = 0.05 if thin else 0.1 + 0.02 * (n % 3)
    if n < 24:
        gap = 0.0 if n % 2 == 0 and not thin else 0.15 + 0.05 * (n % 4)
        length = 0.5 + 0.1 * (n % 5)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if n >= 12 and dy == 1 and n % 3 == 0:
                continue  # a T-shaped variant
            x0, y0 = dx * gap, dy * gap
            x1, y1 = dx * length, dy * length
            if gap == 0.0:
                x0, y0 = -dx * t / 2, -dy * t / 2
            c.rect(min(x0, x1) - (t / 2 if dx == 0 else 0), min(y0, y1) - (t / 2 if dy == 0 else 0),
                   max(x0, x1) + (t / 2 if dx == 0 else 0), max(y0, y1) + (t / 2 if dy == 0 else 0))
        if n % 4 == 1:
            c.rect(-t / 2, -t / 2, t / 2, t / 2)
        return
    if n < 32:  # dot, ring and dot, bracketed dot
        k = n - 24
        c.circle(0, 0, 0.06 + 0.02 * (k % 3))
        if k % 2:
            c.ring(0, 0, 0.4 + 0.08 * (k % 4), 0.08)
        if k >= 4:
            for s in (-1, 1):
                c.poly([(s * 0.5, 0.4), (s * 0.65, 0.4), (s * 0.65, -0.4), (s * 0.5, -0.4),
                        (s * 0.5, -0.3), (s * 0.55, -0.3), (s * 0.55, 0.3), (s * 0.5, 0.3)])
        return
    if n < 48:  # chevrons and arrows
        k = n - 32
        rows = 1 + k % 3
        w = 0.1 if k < 8 else 0.06
        for i in range(rows):
            y = -0.1 - 0.2 * i
            c.polyline([(-0.45, y - 0.35), (0.0, y), (0.45, y - 0.35)], w)
        if k % 4 == 3:
            c.circle(0, 0.2, 0.06)
        if k >= 12:
            c.polyline([(-0.45, 0.45), (0.0, 0.8), (0.45, 0.45)], w)
        return
    if n < 64:  # circles with ticks
        k = n - 48
        r = 0.35 + 0.05 * (k % 6)
        c.ring(0, 0, r, 0.05 + 0.02 * (k % 2))
        ticks = (4, 3, 8, 2)[k % 4]
        for i in range(ticks):
            a = math.pi / 2 + 2 * math.pi * i / ticks
            c.line(math.cos(a) * (r + 0.05), math.sin(a) * (r + 0.05), math.cos(a) * (r + 0.3), math.sin(a) * (r + 0.3),
                   0.06)
        if k >= 8:
            c.circle(0, 0, 0.05)
        return
    if n < 80:  # square and diamond frames
        k = n - 64
        s = 0.3 + 0.05 * (k % 5)
        if k % 2:
            c.regular(0, 0, s * 1.4, 4, math.pi / 4 if k % 4 == 1 else 0)
            c.regular(0, 0, s * 1.4 - 0.1, 4, math.pi / 4 if k % 4 == 1 else 0, hole=True)
        else:
            for sx in (-1, 1):
                for sy in (-1, 1):
                    c.poly([(sx * s, sy * s), (sx * (s - 0.2), sy * s), (sx * (s - 0.2), sy * (s - 0.07)),
                            (sx * (s - 0.07), sy * (s - 0.07)), (sx * (s - 0.07), sy * (s - 0.2)), (sx * s, sy * (s - 0.2))])
        if k >= 8:
            c.circle(0, 0, 0.06)
        return
    if n < 96:  # triangles and tripods
        k = n - 80
        r = 0.3 + 0.05 * (k % 5)
        for i in range(3):
            a = -math.pi / 2 + 2 * math.pi * i / 3 + (math.pi if k % 2 else 0)
            c.line(math.cos(a) * 0.12, math.sin(a) * 0.12, math.cos(a) * (r + 0.3), math.sin(a) * (r + 0.3),
                   0.06 + 0.02 * (k % 3))
        if k >= 8:
            c.ring(0, 0, r, 0.05)
        return
    if n < 112:  # arcs around a point
        k = n - 96
        r = 0.4 + 0.05 * (k % 5)
        parts = 2 + k % 3
        span = 360 / parts
        for i in range(parts):
            start = i * span + 15 + (k % 4) * 10
            c.arc(0, 0, r, 0.07, start, start + span - 30)
        c.circle(0, 0, 0.05 + 0.02 * (k % 2))
        return
    # stars and combined marks
    k = n - 112
    points = 4 + k % 4
    c.star(0, 0, 0.45 + 0.05 * (k % 3), 0.12, points, math.pi / 2)
    if k % 2:
        c.ring(0, 0, 0.8, 0.06)
    if k >= 9:
        c.circle(0, 0, 0.06, hole=True)


# --- death and squad icons -----------------------------------------------------


def _skull(c):
    c.ellipse(0, 0.15, 0.65, 0.6)
    c.rect(-0.35, -0.75, 0.35, -0.2)
    c.circle(-0.25, 0.1, 0.16, hole=True)
    c.circle(0.25, 0.1, 0.16, hole=True)
    c.poly([(-0.08, -0.05), (0.08, -0.05), (0.0, -0.2)], hole=True)
    for x in (-0.2, 0.0, 0.2):
        c.rect(x - 0.04, -0.75, x + 0.04, -0.5, hole=True)


DEATH = {
    "skull": _skull,
    "barrel": lambda c: (c.rrect(-0.5, -0.8, 0.5, 0.8, 0.1), c.rect(-0.5, 0.25, 0.5, 0.35, hole=True),
                         c.rect(-0.5, -0.35, 0.5, -0.25, hole=True)),
    "explosion": lambda c: (c.star(0, 0, 0.9, 0.45, 9, 0.3), c.star(0, 0, 0.4, 0.2, 7, 0.0, hole=True)),
    "fall": lambda c: (c.rect(-0.15, -0.1, 0.15, 0.85), c.poly([(-0.5, -0.1), (0.5, -0.1), (0.0, -0.8)])),
    "headshot": lambda c: (_skull(c), c.ring(0.55, 0.55, 0.3, 0.08)),
}


def _person(c, hole=False):
    c.circle(0, 0.5, 0.28, hole)
    c.poly([(-0.6, -0.85), (0.6, -0.85), (0.5, 0.1), (0.3, 0.2), (-0.3, 0.2), (-0.5, 0.1)], hole)


SQUAD = {
    "member": _person,
    "medic": lambda c: (_person(c), _cross_hole(c, 0.08, 0.28)),
    "following": lambda c: (c.circle(-0.3, 0.45, 0.22), c.poly([(-0.75, -0.85), (0.15, -0.85), (0.05, 0.15), (-0.65, 0.15)]),
                            c.polyline([(0.35, 0.5), (0.7, 0.0), (0.35, -0.5)], 0.14)),
    "leader": lambda c: (_person(c), c.star(0, -0.35, 0.28, 0.12, 5, hole=True)),
    "down": lambda c: (c.circle(-0.6, -0.55, 0.25), c.rrect(-0.3, -0.8, 0.85, -0.4, 0.1),
                       c.line(-0.7, 0.8, 0.7, -0.1, 0.1), c.line(-0.7, -0.1, 0.7, 0.8, 0.1)),
}


def _speaker(c):
    c.rect(-0.75, -0.25, -0.4, 0.25)
    c.poly([(-0.4, 0.25), (0.05, 0.65), (0.05, -0.65), (-0.4, -0.25)])


VOICE = {
    # a speaker sounding
    "player": lambda c: (_speaker(c), c.arc(0.05, 0.0, 0.45, 0.12, -50, 50), c.arc(0.05, 0.0, 0.8, 0.12, -50, 50)),
    # a microphone on its stand
    "self": lambda c: (c.rrect(-0.25, -0.1, 0.25, 0.85, 0.25), c.arc(0.0, 0.0, 0.5, 0.1, 180, 360),
                       c.rect(-0.05, -0.75, 0.05, -0.45), c.rect(-0.35, -0.85, 0.35, -0.75)),
}


def _bracket(c, side, hollow):
    """The quick-info bracket beside the crosshair: "left" opens to the right."""
    s = -1 if side == "left" else 1

    def band(r_out, r_in, span=55, steps=10):
        outer = [(s * (-0.95 + r_out * math.cos(math.radians(a))), r_out * math.sin(math.radians(a)))
                 for a in (-span + 2 * span * i / steps for i in range(steps + 1))]
        inner = [(s * (-0.95 + r_in * math.cos(math.radians(a))), r_in * math.sin(math.radians(a)))
                 for a in (span - 2 * span * i / steps for i in range(steps + 1))]
        return outer + inner

    c.poly(band(1.05, 0.8))
    if hollow:
        c.poly(band(0.97, 0.88, 47), hole=True)


QUICKINFO = {
    "left_full": lambda c: _bracket(c, "left", False),
    "right_full": lambda c: _bracket(c, "right", False),
    "left_empty": lambda c: _bracket(c, "left", True),
    "right_empty": lambda c: _bracket(c, "right", True),
}


def _lambda_emblem(c):
    c.ring(0, 0, 0.9, 0.12)
    c.line(-0.45, -0.55, 0.0, 0.2, 0.16)
    c.polyline([(-0.3, 0.6), (-0.1, 0.6), (0.35, -0.5), (0.55, -0.5)], 0.16)


def _biohazard(c):
    for i in range(3):
        a = math.pi / 2 + 2 * math.pi * i / 3
        c.ring(0.42 * math.cos(a), 0.42 * math.sin(a), 0.4, 0.12)
    c.ring(0, 0, 0.25, 0.1)


EMBLEMS = {
    "title": _lambda_emblem,
    "biohazard": _biohazard,
}

# --- main-menu icons: each shows what the commands that use it do -----------------


def _waves(c, count, cx=0.05):
    """Sound waves in front of a speaker's cone, nearest first."""
    for i in range(count):
        c.arc(cx, 0.0, 0.38 + 0.25 * i, 0.13, -48, 48, 8)


def _circular_arrow(c, cx, cy, r, width, start, end):
    """An arc turning anticlockwise from start to end, with its head at end."""
    c.arc(cx, cy, r, width, start, end)
    a = math.radians(end)
    mid = r - width / 2
    px, py = cx + mid * math.cos(a), cy + mid * math.sin(a)
    nx, ny = math.cos(a), math.sin(a)
    head = width * 1.6
    c.poly([(px + nx * head, py + ny * head), (px - nx * head, py - ny * head),
            (px - ny * head * 1.3, py + nx * head * 1.3)])


def _bust(c, x, y, s=1.0):
    """A head and shoulders, standing on y."""
    c.circle(x, y + 0.62 * s, 0.2 * s)
    c.rrect(x - 0.3 * s, y, x + 0.3 * s, y + 0.4 * s, 0.14 * s)


def _team(c, side):
    """Two players of one side, the front one nearer the middle."""
    _bust(c, side * 0.65, -0.1, 0.85)
    _bust(c, side * 0.25, -0.85, 1.0)


def _digit(c, cx, digit, w=0.13):
    """A digit 1, 2 or 3 drawn in strokes, 0.5 wide and 0.8 high about y = 0."""
    if digit == 1:
        c.rect(cx - w / 2, -0.4, cx + w / 2, 0.4)
        c.line(cx - 0.2, 0.22, cx, 0.4, w)
    elif digit == 2:
        c.arc(cx, 0.17, 0.23, w, 165, -30, 10)
        c.line(cx + 0.19, 0.05, cx - 0.24, -0.33, w)
        c.rect(cx - 0.25, -0.4, cx + 0.25, -0.4 + w)
    else:
        c.arc(cx, 0.2, 0.2, w, 160, -90, 10)
        c.arc(cx, -0.2, 0.2, w, 90, -160, 10)


def _match(c, size):
    """A match size "NvN"."""
    _digit(c, -0.6, size)
    c.polyline([(-0.2, 0.15), (0.0, -0.4), (0.2, 0.15)], 0.13)
    _digit(c, 0.6, size)


def _lone_target(c):
    """One player in the sights: every player for himself."""
    c.ring(0.0, 0.0, 0.8, 0.12)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.line(dx * 0.62, dy * 0.62, dx * 0.95, dy * 0.95, 0.12)
    c.circle(0.0, 0.22, 0.2)
    c.poly([(-0.4, -0.5), (0.4, -0.5), (0.32, -0.05), (0.18, 0.0), (-0.18, 0.0), (-0.32, -0.05)])


def _ballot_box(c):
    c.rect(-0.75, -0.85, 0.75, 0.05)
    c.rect(-0.45, -0.15, 0.45, -0.05, hole=True)
    c.rect(-0.35, 0.15, 0.35, 0.85)
    c.poly([(-0.2, 0.5), (-0.12, 0.58), (-0.04, 0.48), (0.14, 0.72), (0.22, 0.64), (-0.04, 0.32)], hole=True)


def _key(c):
    c.ring(-0.5, 0.0, 0.38, 0.15)
    c.rect(-0.14, -0.08, 0.88, 0.08)
    c.rect(0.5, -0.38, 0.62, -0.08)
    c.rect(0.74, -0.3, 0.86, -0.08)


def _list(c):
    for y in (0.5, 0.0, -0.5):
        c.rect(-0.85, y - 0.13, -0.55, y + 0.13)
        c.rect(-0.38, y - 0.1, 0.85, y + 0.1)


def _eye(c):
    upper = [(0.9 * math.cos(math.radians(a)), 0.6 * max(0.0, math.sin(math.radians(a))) ** 1.4)
             for a in range(0, 181, 15)]
    c.poly(upper + [(x, -y) for x, y in reversed(upper)][1:-1])
    c.circle(0.0, 0.0, 0.34, hole=True)
    c.circle(0.0, 0.0, 0.17)


def _lambda(c):
    c.polyline([(-0.55, 0.78), (-0.22, 0.78), (0.42, -0.72), (0.72, -0.72)], 0.2)
    c.line(0.06, 0.14, -0.52, -0.78, 0.2)


def _combine_mask(c):
    c.add([(-0.7, 0.1, True), (-0.7, 0.9, False), (0.0, 0.9, True), (0.7, 0.9, False), (0.7, 0.1, True),
           (0.6, -0.45, True), (0.3, -0.85, True), (-0.3, -0.85, True), (-0.6, -0.45, True)])
    c.circle(-0.32, 0.25, 0.22, hole=True)
    c.circle(0.32, 0.25, 0.22, hole=True)
    for y in (-0.28, -0.5):
        c.rect(-0.24, y - 0.06, 0.24, y + 0.06, hole=True)
    c.rect(-0.88, -0.1, -0.62, 0.3)
    c.rect(0.62, -0.1, 0.88, 0.3)


def _muted_speaker(c):
    _speaker(c)
    c.line(0.3, -0.32, 0.9, 0.32, 0.15)
    c.line(0.3, 0.32, 0.9, -0.32, 0.15)


def _id_card(c):
    c.rrect(-0.92, -0.62, 0.92, 0.62, 0.12)
    c.rect(-0.75, -0.45, -0.12, 0.45, hole=True)
    c.circle(-0.435, 0.14, 0.15)
    c.rrect(-0.66, -0.45, -0.21, -0.1, 0.1)
    for y, right in ((0.22, 0.75), (-0.02, 0.75), (-0.26, 0.5)):
        c.rect(0.02, y - 0.07, right, y + 0.07, hole=True)


def _film_strip(c):
    c.rect(-0.92, -0.68, 0.92, 0.68)
    for x in (-0.72, -0.36, 0.0, 0.36, 0.72):
        c.rect(x - 0.1, 0.44, x + 0.1, 0.58, hole=True)
        c.rect(x - 0.1, -0.58, x + 0.1, -0.44, hole=True)
    c.poly([(-0.2, 0.28), (0.3, 0.0), (-0.2, -0.28)], hole=True)


def _plugs_apart(c):
    plugs = Canvas()
    plugs.rect(-0.98, -0.07, -0.6, 0.07)
    plugs.rrect(-0.62, -0.3, -0.2, 0.3, 0.08)
    plugs.rect(-0.22, 0.09, 0.02, 0.19)
    plugs.rect(-0.22, -0.19, 0.02, -0.09)
    plugs.rrect(0.22, -0.3, 0.62, 0.3, 0.08)
    plugs.rect(0.6, -0.07, 0.98, 0.07)
    c.paste(plugs, scale=1.2, angle=45)


def _magnifier(c):
    c.ring(-0.2, 0.2, 0.58, 0.16)
    c.line(0.2, -0.2, 0.78, -0.78, 0.24)


def _server_unit(c, y0, y1):
    c.rrect(-0.9, y0, 0.25, y1, 0.08)
    c.circle(-0.68, (y0 + y1) / 2, 0.08, hole=True)
    c.rect(-0.45, (y0 + y1) / 2 - 0.05, 0.05, (y0 + y1) / 2 + 0.05, hole=True)


def _new_server(c):
    _server_unit(c, 0.25, 0.8)
    _server_unit(c, -0.4, 0.15)
    c.rect(0.5, -0.88, 0.7, -0.28)
    c.rect(0.3, -0.68, 0.9, -0.48)


def _gear(c, teeth=8):
    c.circle(0.0, 0.0, 0.6)
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy * 0.15, ux * 0.15
        c.poly([(ux * 0.45 - vx, uy * 0.45 - vy), (ux * 0.88 - vx * 0.8, uy * 0.88 - vy * 0.8),
                (ux * 0.88 + vx * 0.8, uy * 0.88 + vy * 0.8), (ux * 0.45 + vx, uy * 0.45 + vy)])
    c.circle(0.0, 0.0, 0.26, hole=True)


def _funnel(c):
    c.poly([(-0.88, 0.75), (0.88, 0.75), (0.16, -0.08), (0.16, -0.85), (-0.16, -0.65), (-0.16, -0.08)])


def _power(c):
    c.arc(0.0, -0.08, 0.75, 0.16, 125, 415, 16)
    c.rect(-0.08, 0.0, 0.08, 0.88)


def _speech_bubble(c):
    c.rrect(-0.88, -0.35, 0.88, 0.75, 0.22)
    c.poly([(-0.55, -0.3), (-0.1, -0.3), (-0.65, -0.88)])
    c.rect(-0.6, 0.3, 0.6, 0.44, hole=True)
    c.rect(-0.6, 0.0, 0.3, 0.14, hole=True)


def _hexagon_ring(c):
    c.regular(0, 0, 0.85, 6, math.pi / 2)
    c.regular(0, 0, 0.55, 6, math.pi / 2, hole=True)


def _record_dot(c):
    c.ring(0, 0, 0.88, 0.13)
    c.circle(0, 0, 0.52)


# Icon number -> drawing. 13, 24 and 29 belong to no built-in command: plain shapes.
MENU = {
    1: lambda c: (_speaker(c), _waves(c, 3)),      # volume 0.5
    2: lambda c: (_speaker(c), _waves(c, 2)),      # volume 0.3
    3: lambda c: (_speaker(c), _waves(c, 1)),      # volume 0.1
    4: lambda c: (_speaker(c), _circular_arrow(c, 0.56, 0.0, 0.36, 0.13, -170, 100)),  # restart sound
    5: _lone_target,                               # deathmatch
    6: lambda c: (_team(c, -1), _team(c, 1)),      # team deathmatch
    7: lambda c: _match(c, 3),
    8: lambda c: _match(c, 2),
    9: lambda c: _match(c, 1),
    10: _ballot_box,                               # vote
    11: _key,                                      # admin menu
    12: _list,                                     # server menu
    13: lambda c: c.regular(0, 0, 0.85, 4),
    14: _eye,                                      # spectate
    15: _lambda,                                   # join the rebels
    16: _combine_mask,                             # join the Combine
    17: _muted_speaker,                            # mute players
    18: _id_card,                                  # players' SteamIDs
    19: _film_strip,                               # watch demos
    20: _record_dot,                               # record a demo
    21: lambda c: c.poly([(-0.55, 0.75), (0.75, 0.0), (-0.55, -0.75)]),  # resume
    22: _plugs_apart,                              # disconnect
    23: _magnifier,                                # find a game
    24: lambda c: c.star(0, 0, 0.9, 0.38, 5),
    25: _new_server,                               # create a server
    26: _gear,                                     # settings
    27: _funnel,                                   # download filter
    28: _power,                                    # quit
    29: _hexagon_ring,
    30: _skull,                                    # suicide
    31: _speech_bubble,                            # message of the day
}

# --- dispatch --------------------------------------------------------------------


def draw_picture(canvas, name):
    kind, _, arg = name.partition(":")
    if kind == "weapon":
        WEAPONS[arg](canvas)
    elif kind == "ammo":
        AMMO[arg](canvas)
    elif kind == "health":
        HEALTH_STYLES[int(arg)](canvas)
    elif kind == "armor":
        ARMOR_STYLES[int(arg)](canvas)
    elif kind == "face":
        value, layer = arg.split(":")
        index = ("single", "back", "first", "second").index(layer)
        FACES[int(value)][index](canvas)
    elif kind == "flashlight":
        _flashlight(canvas, arg == "on")
    elif kind == "crosshair":
        _crosshair(canvas, int(arg))
    elif kind == "menu":
        MENU[int(arg)](canvas)
    elif kind == "death":
        DEATH[arg](canvas)
    elif kind == "squad":
        SQUAD[arg](canvas)
    elif kind == "voice":
        VOICE[arg](canvas)
    elif kind == "quickinfo":
        QUICKINFO[arg](canvas)
    elif kind == "emblem":
        EMBLEMS[arg](canvas)
    else:
        raise KeyError(f"unknown picture {name}")


# --- style variants of a whole face ----------------------------------------------


def _box_frame(c):
    c.frame(-0.95, -0.95, 0.95, 0.95, 0.08)


def _ring_frame(c):
    c.ring(0, 0, 0.98, 0.08)


def _hex_frame(c):
    c.regular(0, 0, 1.0, 6, math.pi / 2)
    c.regular(0, 0, 0.9, 6, math.pi / 2, hole=True)


def _brackets(c):
    for s in (-1, 1):
        c.poly([(s * 0.8, 0.85), (s * 0.95, 0.85), (s * 0.95, -0.85), (s * 0.8, -0.85),
                (s * 0.8, -0.75), (s * 0.87, -0.75), (s * 0.87, 0.75), (s * 0.8, 0.75)])


def _underline(c):
    c.rect(-0.9, -0.95, 0.9, -0.85)


VARIANTS = {
    # name: (scale, offset y, mirror, shear, decoration)
    "plain": (1.0, 0.0, False, 0.0, None),
    "mirrored": (1.0, 0.0, True, 0.0, None),
    "boxed": (0.72, 0.0, False, 0.0, _box_frame),
    "ringed": (0.62, 0.0, False, 0.0, _ring_frame),
    "bracketed": (0.7, 0.0, False, 0.0, _brackets),
    "slanted": (0.9, 0.0, False, 0.25, None),
    "hexed": (0.6, 0.0, False, 0.0, _hex_frame),
    "underlined": (0.8, 0.1, False, 0.0, _underline),
}


def draw_variant(name, variant):
    """A picture drawn in one of the face styles, returned as a canvas."""
    scale, dy, mirror, shear, decoration = VARIANTS[variant]
    picture = Canvas()
    draw_picture(picture, name)
    result = Canvas()
    result.paste(picture, scale=scale, dy=dy, mirror=mirror, shear=shear)
    if decoration:
        decoration(result)
    return result
