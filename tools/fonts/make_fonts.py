#!/usr/bin/python3
"""Builds the TrueType faces listed in a faces file.

Each face is either drawn from the pictures of a glyph file ("draw") or made
from a free text font of the system ("text"), cut down to the characters we
need, optionally given the pictures of a glyph file over some of its
characters, and renamed so that its family name is exactly the one the program
and the game ask for.

    make_fonts.py FACES GLYPH_DIR OUT_DIR
"""

import logging
import os
import sys

from fontTools import subset
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas  # noqa: E402
from pictures import draw_variant  # noqa: E402

# A fixed date keeps the output identical from build to build (2024-01-01,
# in seconds since 1904 as the 'head' table counts).
FIXED_TIMESTAMP = 3786825600

ICON_ADVANCE = 1000
SPACE_ADVANCE = 500
ASCENT = 800
DESCENT = 200

# What the text faces keep of their source: Latin, Cyrillic, punctuation.
TEXT_UNICODES = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + list(range(0x400, 0x460))
                 + [0x490, 0x491] + list(range(0x2010, 0x2045)) + [0x20AC, 0x2116, 0x2122])

# Name records copied from a source font: copyright and licence.
KEPT_NAME_IDS = (0, 13, 14)


class FaceError(Exception):
    pass


def read_glyph_file(path):
    """Returns [(code point, picture or None)] in file order."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            try:
                code = int(parts[0], 16)
            except ValueError:
                raise FaceError(f"{path}:{number}: bad code point {parts[0]!r}")
            entries.append((code, parts[1] if len(parts) > 1 else None))
    return entries


def read_faces(path):
    """Returns one dict per face line, in file order."""
    faces = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) < 7:
                raise FaceError(f"{path}:{number}: expected file, family, style, weight, required, maker, source")
            faces.append({"file": parts[0], "family": parts[1], "style": parts[2], "weight": int(parts[3]),
                          "required": parts[4].split(","), "maker": parts[5], "args": parts[6:],
                          "where": f"{path}:{number}"})
    return faces


def glyph_from_canvas(canvas, scale=1.0):
    pen = TTGlyphPen(None)
    canvas.draw(pen, scale=scale)
    return pen.glyph()


def empty_glyph():
    return TTGlyphPen(None).glyph()


# --- names ------------------------------------------------------------------


def postscript_name(family, style):
    allowed = "".join(ch for ch in family if ch.isascii() and ch.isalnum() or ch in "-_")
    return f"{allowed}-{style}"[:63]


def name_strings(family, style):
    full = family if style == "Regular" else f"{family} {style}"
    return {
        "familyName": family,
        "styleName": style,
        "uniqueFontIdentifier": f"KVX: {full}",
        "fullName": full,
        "version": "Version 1.000",
        "psName": postscript_name(family, style),
        "typographicFamily": family,
        "typographicSubfamily": style,
    }


NAME_IDS = {"familyName": 1, "styleName": 2, "uniqueFontIdentifier": 3, "fullName": 4, "version": 5,
            "psName": 6, "typographicFamily": 16, "typographicSubfamily": 17}


def rename(font, family, style, weight):
    """Replaces every family and style name of a font with ours."""
    name = font["name"]
    kept = [r for r in name.names if r.nameID in KEPT_NAME_IDS and r.platformID == 3]
    name.names = kept
    for key, value in name_strings(family, style).items():
        name.setName(value, NAME_IDS[key], 3, 1, 0x409)
        name.setName(value, NAME_IDS[key], 1, 0, 0)
    os2 = font["OS/2"]
    os2.usWeightClass = weight
    selection = os2.fsSelection & ~((1 << 0) | (1 << 5) | (1 << 6) | (1 << 9))
    if style == "Regular":
        selection |= 1 << 6
    elif style == "Bold":
        selection |= 1 << 5
    os2.fsSelection = selection
    font["head"].macStyle = 1 if style == "Bold" else 0
    for tag in ("DSIG", "STAT", "fvar", "gvar", "avar", "Silf", "Glat", "Gloc", "Feat", "Sill", "meta"):
        if tag in font:
            del font[tag]


# --- drawn faces ----------------------------------------------------------------


def make_drawn(face, glyph_dir):
    set_name, variant = face["args"][0], face["args"][1]
    entries = read_glyph_file(os.path.join(glyph_dir, set_name + ".txt"))
    order = [".notdef", "space"]
    glyphs = {".notdef": glyph_from_canvas(_notdef()), "space": empty_glyph()}
    cmap = {0x20: "space"}
    advances = {".notdef": ICON_ADVANCE, "space": SPACE_ADVANCE}
    for code, picture in entries:
        if picture is None:
            raise FaceError(f"{face['where']}: {set_name} gives no picture for U+{code:04X}")
        glyph_name = f"uni{code:04X}"
        order.append(glyph_name)
        glyphs[glyph_name] = glyph_from_canvas(draw_variant(picture, variant))
        advances[glyph_name] = ICON_ADVANCE
        cmap[code] = glyph_name

    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics({g: (advances[g], getattr(glyf[g], "xMin", 0)) for g in order})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable(name_strings(face["family"], face["style"]))
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                     usWinAscent=ASCENT, usWinDescent=DESCENT, sxHeight=500, sCapHeight=700,
                     usWeightClass=face["weight"], fsType=0, achVendID="KVX ",
                     fsSelection=(1 << 6) if face["style"] == "Regular" else 0)
    builder.setupPost()
    font = builder.font
    font["head"].created = font["head"].modified = FIXED_TIMESTAMP
    return font


def _notdef():
    c = Canvas()
    c.frame(-0.6, -0.8, 0.6, 0.8, 0.1)
    return c


# --- text faces ---------------------------------------------------------------------


def make_text(face, glyph_dir):
    # "width=<factor>" narrows every glyph: a wide source made to fit the HUD's number panels.
    width = [a for a in face["args"] if a.startswith("width=")]
    face = dict(face, args=[a for a in face["args"] if not a.startswith("width=")])
    source = face["args"][0]
    if not os.path.isfile(source):
        raise FaceError(f"{face['where']}: source font {source} is missing; run tools/scripts/prepare.sh")
    font = TTFont(source, recalcTimestamp=False)
    if "glyf" not in font:
        raise FaceError(f"{face['where']}: {source} has no TrueType outlines")
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = False
    options.notdef_outline = True
    options.legacy_kern = True
    options.layout_features = ["kern", "liga", "ccmp", "locl", "mark", "mkmk"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=TEXT_UNICODES)
    subsetter.subset(font)
    if len(face["args"]) > 1:
        overlay(font, read_glyph_file(os.path.join(glyph_dir, face["args"][1] + ".txt")))
    if width:
        narrow(font, float(width[0].split("=", 1)[1]))
    rename(font, face["family"], face["style"], face["weight"])
    return font


def narrow(font, factor):
    """Scales every glyph and advance horizontally by factor."""
    for tag in ("hdmx", "LTSH", "VDMX", "kern", "GPOS"):
        if tag in font:
            del font[tag]
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * factor)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((factor, 1.0))
            glyph.coordinates.toInt()
    for name in font.getGlyphOrder():
        glyf[name].recalcBounds(glyf)
        advance, _ = hmtx.metrics[name]
        hmtx.metrics[name] = (round(advance * factor), getattr(glyf[name], "xMin", 0))
    font["hhea"].advanceWidthMax = max(advance for advance, _ in hmtx.metrics.values())
    font["OS/2"].xAvgCharWidth = round(font["OS/2"].xAvgCharWidth * factor)


def overlay(font, entries):
    """Puts our pictures on the given characters of a text font."""
    for tag in ("hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]
    upm = font["head"].unitsPerEm
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    order = list(font.getGlyphOrder())
    unicode_tables = [t for t in font["cmap"].tables if t.isUnicode()]
    font["cmap"].tables = unicode_tables
    for code, picture in entries:
        glyph_name = f"kvx.icon{code:04X}"
        glyph = glyph_from_canvas(draw_variant(picture, "plain"), scale=upm / 1000.0)
        glyf.glyphs[glyph_name] = glyph
        order.append(glyph_name)
        glyph.recalcBounds(glyf)
        hmtx.metrics[glyph_name] = (upm, getattr(glyph, "xMin", 0))
        for table in unicode_tables:
            table.cmap[code] = glyph_name
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    if "post" in font and font["post"].formatType == 2.0:
        font["post"].extraNames = []
        font["post"].mapping = {}


MAKERS = {"draw": make_drawn, "text": make_text}


def build_face(face, glyph_dir, out_dir):
    maker = MAKERS.get(face["maker"])
    if maker is None:
        raise FaceError(f"{face['where']}: unknown maker {face['maker']!r}")
    font = maker(face, glyph_dir)
    path = os.path.join(out_dir, face["file"])
    temporary = path + ".tmp"
    font.save(temporary)
    os.replace(temporary, path)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    faces_path, glyph_dir, out_dir = argv[1:]
    # fontTools reports every table it drops from a source; none of that matters here.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    try:
        os.makedirs(out_dir, exist_ok=True)
        for face in read_faces(faces_path):
            build_face(face, glyph_dir, out_dir)
    except (FaceError, OSError) as error:
        print(f"make_fonts: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
