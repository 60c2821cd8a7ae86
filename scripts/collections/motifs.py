"""The card icons' models, made from the catalogue's motifs: a motif is a word and its arguments ("fish #E8A83A
spotted", "tool hammer", "model animals/pig 2"), and each word has a maker here that returns the shapes of a small
toy-like figure, about one unit tall, standing on Y = 0 and looking along -Z. Colours are "#RRGGBB" or "gold"."""

import math

GOLD = "#FFC93A"
WOOD, DARK_WOOD, METAL, DARK, WHITE, CREAM = "#DC9A55", "#9A6236", "#B8BECC", "#3A3F52", "#FFFFFF", "#FFF3D6"
LEAF, RED, GLASS = "#4FB81C", "#EC3F3A", "#BDE8FF"


def shape(form, at, size, paint, **more):
    item = {"At": list(at), "Size": list(size), "Paint": paint}
    if form != "Ball":
        item = {"Form": form, **item}
    for key, value in more.items():
        item[key[0].upper() + key[1:]] = value
    return item


def ball(at, size, paint, **more):
    return shape("Ball", at, size, paint, **more)


def box(at, size, paint, **more):
    return shape("Box", at, size, paint, **more)


def cyl(at, size, paint, **more):
    return shape("Cylinder", at, size, paint, **more)


def ring(at, size, paint, **more):
    return shape("Ring", at, size, paint, **more)


def colour(text, default):
    if text == "gold":
        return GOLD
    return text if text and text.startswith("#") else default


def shiny(text):
    return 0.5 if text == "gold" else 0.2


def darker(hex_colour, share=0.7):
    value = int(hex_colour[1:], 16)
    parts = [int(((value >> shift) & 255) * share) for shift in (16, 8, 0)]
    return "#" + "".join(f"{part:02X}" for part in parts)


def lighter(hex_colour, share=0.5):
    value = int(hex_colour[1:], 16)
    parts = [int(((value >> shift) & 255) + (255 - ((value >> shift) & 255)) * share) for shift in (16, 8, 0)]
    return "#" + "".join(f"{part:02X}" for part in parts)


# Tools and hardware.

def tilt(shapes, degrees, pivot=0.5):
    """The shapes turned together about the Z axis through (0, pivot), as a tool leans in a hand."""
    radians = math.radians(degrees)
    turned = []
    for item in shapes:
        x, y, z = item["At"]
        y -= pivot
        at = [x * math.cos(radians) - y * math.sin(radians), x * math.sin(radians) + y * math.cos(radians) + pivot, z]
        rotation = list(item.get("Turn", [0, 0, 0]))
        turned.append({**item, "At": [round(value, 3) for value in at], "Turn": [rotation[0], rotation[1], rotation[2] + degrees]})
    return turned


def tool(kind, finish=""):
    metal = GOLD if finish == "gold" else METAL
    gloss = 0.5 if finish == "gold" else 0.35
    handle = [cyl((0, 0.45, 0), (0.14, 0.9, 0.14), WOOD, round=0.06), cyl((0, 0.1, 0), (0.17, 0.2, 0.17), RED, round=0.06)]
    heads = {
        "hammer": [box((0, 1.0, 0), (0.62, 0.24, 0.24), metal, gloss=gloss, round=0.07)],
        "shovel": [box((0, 1.18, 0), (0.46, 0.5, 0.08), metal, gloss=gloss, round=[0.2, 0.2, 0.03], taper=-0.3),
                   box((0, 0.9, 0), (0.16, 0.14, 0.12), metal, round=0.04)],
        "rake": [box((0, 1.0, 0), (0.8, 0.1, 0.1), metal, gloss=gloss, round=0.04),
                 cyl((-0.35, 1.14, 0), (0.06, 0.24, 0.06), metal, copies=6, step=[0.14, 0, 0], taper=0.5)],
        "pitchfork": [box((0, 0.96, 0), (0.46, 0.09, 0.09), metal, gloss=gloss, round=0.04),
                      cyl((-0.2, 1.18, 0), (0.07, 0.44, 0.07), metal, copies=3, step=[0.2, 0, 0], taper=0.6)],
        "axe": [box((0.2, 0.92, 0), (0.42, 0.36, 0.1), metal, gloss=gloss, round=[0.14, 0.16, 0.03], taper=-0.35),
                box((-0.04, 0.92, 0), (0.14, 0.22, 0.16), metal, round=0.04)],
        "trowel": [box((0, 1.2, 0), (0.42, 0.6, 0.06), metal, gloss=gloss, round=[0.18, 0.24, 0.02], taper=0.7),
                   box((0, 0.92, 0), (0.1, 0.14, 0.08), metal, gloss=gloss, round=0.03)],
    }
    if kind == "wrench":
        shapes = [ring((0, 1.05, 0), (0.5, 0.14, 0.5), metal, turn=[90, 0, 0], round=0.07, gloss=gloss),
                  box((0, 0.5, 0), (0.18, 1.0, 0.09), metal, gloss=gloss, round=0.04), ring((0, 0.0, 0), (0.36, 0.12, 0.36), metal, turn=[90, 0, 0], round=0.06, gloss=gloss)]
    elif kind == "saw":
        shapes = [box((0.08, 0.62, 0), (0.42, 1.1, 0.04), metal, gloss=gloss, round=[0.05, 0.05, 0.01], taper=0.5),
                  box((0.0, 0.06, 0), (0.5, 0.3, 0.14), RED, round=0.1), ring((0.0, 0.06, 0), (0.26, 0.16, 0.2), DARK, turn=[90, 0, 0])]
    else:
        shapes = handle + heads[kind]
    return tilt(shapes, -28)


def sawhorse(paint):
    return [box((0, 0.62, 0), (1.3, 0.14, 0.24), paint, round=0.04), *(box((x, 0.3, z), (0.1, 0.7, 0.1), darker(paint, 0.85), turn=[20 if z > 0 else -20, 0, 0])
                                                                    for x in (-0.5, 0.5) for z in (-0.1, 0.1)),
            cyl((0.2, 0.78, 0), (0.2, 0.7, 0.2), "#9A6236", turn=[0, 0, 90], round=0.03), cyl((0.56, 0.78, 0), (0.17, 0.02, 0.17), "#F2C88E", turn=[0, 0, 90])]


def jack(paint):
    return [box((0, 0.06, 0), (1, 0.12, 0.5), paint, round=0.04, gloss=0.3), *(box((x * 0.22, 0.3, 0), (0.07, 0.5, 0.12), METAL, turn=[0, 0, x * 35], gloss=0.4) for x in (-1, 1)),
            *(box((x * 0.22, 0.72, 0), (0.07, 0.5, 0.12), METAL, turn=[0, 0, -x * 35], gloss=0.4) for x in (-1, 1)),
            cyl((0, 0.5, 0), (0.08, 0.9, 0.08), GOLD, turn=[0, 0, 90], gloss=0.5), box((0, 0.96, 0), (0.36, 0.08, 0.3), paint, round=0.03),
            ring((0.52, 0.5, 0), (0.16, 0.05, 0.16), DARK, turn=[0, 0, 90])]


def toolbox(paint):
    return [box((0, 0.3, 0), (1, 0.55, 0.5), paint, round=0.08, gloss=0.2), box((0, 0.6, 0), (1.02, 0.08, 0.52), darker(paint), round=0.03),
            ring((0, 0.72, 0), (0.45, 0.06, 0.3), DARK, turn=[90, 0, 0], round=0.03), box((0, 0.42, -0.26), (0.16, 0.12, 0.03), METAL)]


def watering_can(paint):
    return [cyl((0, 0.32, 0), (0.6, 0.64, 0.6), paint, round=0.1, gloss=0.3),
            cyl((0.42, 0.48, 0), (0.08, 0.6, 0.08), paint, turn=[0, 0, -55], round=0.03),
            cyl((0.68, 0.7, 0), (0.16, 0.08, 0.16), darker(paint), turn=[0, 0, -55]),
            ring((-0.1, 0.72, 0), (0.5, 0.08, 0.22), darker(paint), turn=[90, 0, 0], round=0.04)]


def tyre(*_):
    return [cyl((0, 0.5, 0), (1, 0.38, 1), DARK, turn=[90, 0, 0], round=0.16), cyl((0, 0.5, -0.02), (0.5, 0.4, 0.5), METAL, turn=[90, 0, 0], round=0.05, gloss=0.4),
            cyl((0, 0.5, -0.04), (0.18, 0.42, 0.18), DARK, turn=[90, 0, 0])]


def oil_can(paint):
    return [cyl((0, 0.3, 0), (0.62, 0.46, 0.62), paint, round=0.08, taper=0.2), cyl((0, 0.62, 0), (0.22, 0.2, 0.22), METAL, taper=0.3),
            cyl((0.3, 0.85, 0), (0.05, 0.6, 0.05), METAL, turn=[0, 0, -40], gloss=0.4)]


def jerrycan(paint):
    return [box((0, 0.45, 0), (0.7, 0.9, 0.32), paint, round=0.08, gloss=0.2), box((0, 0.45, -0.17), (0.4, 0.5, 0.02), darker(paint), round=0.02),
            cyl((0.24, 0.98, 0), (0.14, 0.14, 0.14), darker(paint)), box((-0.12, 0.94, 0), (0.3, 0.06, 0.14), darker(paint), round=0.02)]


def cone(paint):
    return [box((0, 0.04, 0), (0.8, 0.08, 0.8), DARK, round=0.03), cyl((0, 0.5, 0), (0.6, 0.9, 0.6), paint, taper=0.88, round=0.02),
            cyl((0, 0.45, 0), (0.44, 0.14, 0.44), WHITE, taper=0.2)]


def battery(paint):
    return [cyl((0, 0.45, 0), (0.5, 0.9, 0.5), DARK, round=0.06), cyl((0, 0.65, 0), (0.52, 0.42, 0.52), paint, round=0.04, gloss=0.3),
            cyl((0, 0.95, 0), (0.18, 0.08, 0.18), METAL, gloss=0.5)]


def saw_blade(*_):
    return [cyl((0, 0.55, 0), (1, 0.06, 1), METAL, turn=[90, 0, 0], gloss=0.5),
            *[box((0, 0.55, 0), (0.12, 1.1, 0.05), METAL, turn=[0, 0, angle]) for angle in (30, 60, 90, 120, 150)],
            cyl((0, 0.55, -0.04), (0.28, 0.08, 0.28), RED, turn=[90, 0, 0])]


# Food.

def fruit(paint, form=""):
    if form == "squat":
        calyx = [ball((0.12 * math.cos(math.radians(angle)), 0.66, 0.12 * math.sin(math.radians(angle))), (0.26, 0.05, 0.1), LEAF,
                      turn=[0, -angle, 0]) for angle in range(0, 360, 72)]
        return [ball((0, 0.34, 0), (0.96, 0.68, 0.96), paint, gloss=0.35, around=5), *calyx, cyl((0, 0.72, 0), (0.06, 0.12, 0.06), LEAF)]
    return [ball((0, 0.45, 0), (0.9, 0.9, 0.9), paint, gloss=0.3), cyl((0, 0.96, 0), (0.06, 0.18, 0.06), DARK_WOOD),
            ball((0.12, 0.98, 0), (0.26, 0.05, 0.14), LEAF, turn=[0, 0, -25])]


def pumpkin(paint):
    body = colour(paint, "#FF8F1F")
    return [ball((0.16 * math.cos(math.radians(angle)), 0.36, 0.16 * math.sin(math.radians(angle))), (0.56, 0.72, 0.56), body,
                 gloss=shiny(paint) + 0.1) for angle in range(0, 360, 60)] + \
           [cyl((0, 0.76, 0), (0.14, 0.3, 0.14), "#3F9A2E", turn=[0, 0, 14]), ball((0.2, 0.74, 0), (0.34, 0.05, 0.2), LEAF, turn=[0, 0, -20])]


def apple_tree(paint):
    return [cyl((0, 0.3, 0), (0.24, 0.6, 0.24), DARK_WOOD, taper=0.2), ball((0, 0.86, 0), (1.1, 0.84, 1), "#4FB81C"),
            ball((-0.3, 0.78, -0.1), (0.6, 0.5, 0.6), "#5DC42A"), ball((0.32, 0.8, -0.08), (0.6, 0.52, 0.6), "#45A818"),
            *(ball((x, y, -0.46), (0.16, 0.16, 0.16), paint, gloss=0.4) for x, y in ((-0.3, 0.8), (0.2, 1.0), (0.35, 0.66), (-0.05, 0.6), (-0.4, 1.04)))]


def bridge(paint):
    return [ring((0, 0.0, 0), (1.4, 0.5, 0.6), paint, turn=[90, 0, 0], round=0.04),
            *(box((x, 0.62 - abs(x) * 0.45, 0), (0.18, 0.06, 0.7), darker(paint, 0.85), turn=[0, 0, -x * 40], round=0.02) for x in (-0.5, -0.25, 0, 0.25, 0.5)),
            *(box((x, 0.9 - abs(x) * 0.4, z), (0.06, 0.36, 0.06), darker(paint)) for x in (-0.5, 0, 0.5) for z in (-0.3, 0.3)),
            cyl((0, 0.02, 0), (1.6, 0.04, 0.9), "#5CB8F0")]


def trolley(paint):
    return [box((0.05, 0.6, 0), (0.9, 0.5, 0.6), METAL, taper=-0.15, round=0.04, gloss=0.3), box((0.05, 0.6, -0.31), (0.8, 0.4, 0.02), paint, round=0.02),
            cyl((-0.5, 0.92, 0), (0.06, 0.66, 0.06), paint, turn=[90, 0, 0]), box((0.05, 0.3, 0), (0.9, 0.05, 0.56), METAL),
            *wheels(((-0.3, -0.26), (0.4, -0.26), (-0.3, 0.26), (0.4, 0.26)), 0.2),
            ball((0.1, 0.95, 0), (0.3, 0.3, 0.3), "#FF8A1F"), ball((-0.15, 0.92, 0.05), (0.26, 0.32, 0.26), LEAF), box((0.3, 0.95, 0), (0.2, 0.34, 0.2), "#5CB8F0", round=0.03)]


def pear(paint):
    return [ball((0, 0.3, 0), (0.7, 0.62, 0.7), paint, gloss=0.25), ball((0, 0.66, 0), (0.42, 0.5, 0.42), paint, gloss=0.25),
            cyl((0.02, 0.95, 0), (0.05, 0.18, 0.05), DARK_WOOD, turn=[0, 0, -15])]


def carrot(paint):
    return [cyl((0, 0.4, 0), (0.36, 0.8, 0.36), paint, taper=-0.9, round=0.12, turn=[0, 0, 180]),
            ball((-0.06, 0.92, 0), (0.12, 0.36, 0.1), LEAF, turn=[0, 0, 18]), ball((0.07, 0.92, 0), (0.12, 0.36, 0.1), LEAF, turn=[0, 0, -18])]


def corn(paint):
    return [ball((0, 0.5, 0), (0.4, 1, 0.4), paint), ball((0, 0.5, 0), (0.41, 0.9, 0.41), darker(paint, 0.9), flatness=0.3),
            ball((-0.16, 0.35, 0), (0.2, 0.8, 0.14), LEAF, turn=[0, 0, 16]), ball((0.16, 0.35, 0), (0.2, 0.8, 0.14), LEAF, turn=[0, 0, -16])]


def grapes(paint):
    return [*(ball((x, y, 0), (0.3, 0.3, 0.3), paint, gloss=0.3) for x, y in
              ((-0.3, 0.8), (0, 0.8), (0.3, 0.8), (-0.15, 0.56), (0.15, 0.56), (0, 0.32), (-0.3, 0.4), (0.3, 0.4), (0, 0.1))),
            cyl((0, 1.02, 0), (0.05, 0.2, 0.05), DARK_WOOD), ball((0.18, 1.02, 0), (0.34, 0.06, 0.24), LEAF, turn=[0, 0, -20])]


def cherries(paint):
    return [ball((-0.22, 0.2, 0), (0.4, 0.4, 0.4), paint, gloss=0.4), ball((0.22, 0.2, 0), (0.4, 0.4, 0.4), paint, gloss=0.4),
            cyl((-0.12, 0.62, 0), (0.04, 0.6, 0.04), LEAF, turn=[0, 0, -22]), cyl((0.12, 0.62, 0), (0.04, 0.6, 0.04), LEAF, turn=[0, 0, 22]),
            ball((0.12, 0.92, 0), (0.3, 0.06, 0.16), LEAF, turn=[0, 0, -20])]


def melon_slice(*_):
    return [cyl((0, 0.4, 0), (1.1, 0.3, 1.1), "#3FA34D", turn=[90, 0, 0], round=0.05),
            cyl((0, 0.42, -0.02), (0.96, 0.32, 0.96), "#FF5A6E", turn=[90, 0, 0], round=0.04),
            *(ball((x, y, -0.17), (0.06, 0.1, 0.04), DARK) for x, y in ((-0.2, 0.55), (0.2, 0.55), (0, 0.7), (-0.32, 0.72), (0.32, 0.72)))]


def bun(paint):
    return [ball((0, 0.28, 0), (0.9, 0.56, 0.9), paint, gloss=0.25), ball((0, 0.42, 0), (0.6, 0.3, 0.6), lighter(paint, 0.2), flatness=0.4)]


def bread(paint):
    return [box((0, 0.3, 0), (1.1, 0.56, 0.6), paint, round=0.26, gloss=0.2),
            *(box((x, 0.58, 0), (0.08, 0.04, 0.4), lighter(paint, 0.35), turn=[0, 30, 0]) for x in (-0.3, 0, 0.3))]


def baguette(paint):
    return [box((0, 0.22, 0), (1.5, 0.36, 0.38), paint, round=0.17, turn=[0, 0, 12], gloss=0.2),
            *(box((x, 0.22 + x * 0.21 + 0.17, 0), (0.16, 0.03, 0.2), lighter(paint, 0.35), turn=[0, 40, 12]) for x in (-0.45, -0.15, 0.15, 0.45))]


def croissant(paint):
    pieces = []
    for index, angle in enumerate((-70, -35, 0, 35, 70)):
        size = (0.56, 0.5, 0.44, 0.5, 0.56)[index] * (1.2 if index == 2 else 0.8 if index in (0, 4) else 1)
        pieces.append(ball((0.55 * math.sin(math.radians(angle)), 0.22 + 0.16 * math.cos(math.radians(angle)), 0), (size * 0.8, size, size),
                           paint if index % 2 == 0 else darker(paint, 0.9), turn=[0, 0, -angle], gloss=0.25))
    return pieces


def cookie(paint):
    return [cyl((0, 0.1, 0), (1, 0.18, 1), paint, round=0.08), *(ball((x, 0.2, z), (0.12, 0.08, 0.12), "#5A3418")
                                                               for x, z in ((-0.2, -0.2), (0.2, -0.1), (0, 0.2), (0.3, 0.25), (-0.3, 0.15)))]


def cupcake(paint):
    return [cyl((0, 0.22, 0), (0.7, 0.44, 0.7), "#F2B24E", taper=0.25, round=0.04), ball((0, 0.56, 0), (0.8, 0.44, 0.8), paint, gloss=0.3),
            ball((0, 0.8, 0), (0.4, 0.3, 0.4), paint, gloss=0.3), ball((0, 1.0, 0), (0.2, 0.2, 0.2), RED, gloss=0.5)]


def pie(paint):
    return [cyl((0, 0.15, 0), (1.1, 0.3, 1.1), lighter(paint, 0.25), taper=0.1, round=0.1),
            cyl((0, 0.28, 0), (0.9, 0.06, 0.9), paint), *(box((0, 0.32, 0), (0.9, 0.04, 0.08), lighter(paint, 0.3), turn=[0, angle, 0])
                                                          for angle in (0, 45, 90, 135))]


def rolling_pin(paint):
    return [cyl((0, 0.3, 0), (0.34, 0.9, 0.34), paint, turn=[0, 0, 90], round=0.05), cyl((0, 0.3, 0), (0.1, 1.4, 0.1), darker(paint), turn=[0, 0, 90], round=0.05)]


def cake(cream, berry):
    return [cyl((0, 0.2, 0), (1, 0.4, 1), cream, round=0.06), cyl((0, 0.24, 0), (1.02, 0.06, 1.02), berry),
            cyl((0, 0.55, 0), (0.7, 0.3, 0.7), cream, round=0.05), cyl((0, 0.58, 0), (0.72, 0.05, 0.72), berry),
            ball((0, 0.76, 0), (0.2, 0.2, 0.2), berry, gloss=0.5), cyl((0.2, 0.82, 0), (0.05, 0.26, 0.05), "#5CB8F0"),
            ball((0.2, 1.0, 0), (0.06, 0.1, 0.06), "#FFC93A", glow=1)]


def oven(paint):
    return [box((0, 0.25, 0), (1.1, 0.5, 0.8), "#E8DCC8", round=0.06), ball((0, 0.55, 0), (1.1, 0.9, 0.8), paint, gloss=0.1),
            box((0, 0.45, -0.38), (0.46, 0.36, 0.06), "#3A1E12", round=[0.2, 0.2, 0.02]), ball((0, 0.4, -0.38), (0.3, 0.14, 0.04), "#FF9A1F", glow=1),
            cyl((0.25, 1.05, 0.1), (0.18, 0.4, 0.18), darker(paint))]


def mug(paint, fill=""):
    top = "#6A3A1E" if fill == "cocoa" else "#FFF3D6"
    body = GOLD if paint == "gold" else paint
    return [cyl((0, 0.4, 0), (0.7, 0.8, 0.7), body, round=0.08, gloss=shiny(paint)), cyl((0, 0.82, 0), (0.6, 0.06, 0.6), top),
            ring((0.42, 0.42, 0), (0.4, 0.12, 0.34), body, turn=[90, 0, 0], round=0.06),
            ball((0, 0.86, 0), (0.64, 0.18, 0.64), WHITE if fill != "cocoa" else "#FFF3D6")]


def pretzel(paint):
    return [ring((-0.2, 0.45, 0), (0.6, 0.16, 0.6), paint, turn=[90, 0, 0], round=0.08), ring((0.2, 0.45, 0), (0.6, 0.16, 0.6), paint, turn=[90, 0, 0], round=0.08),
            ring((0, 0.25, 0), (0.9, 0.16, 0.5), paint, turn=[90, 0, 0], round=0.08), *(ball((x, 0.55, -0.08), (0.05, 0.05, 0.05), WHITE) for x in (-0.3, 0, 0.3))]


def sausage(paint):
    return [ball((0, 0.22, 0), (1.2, 0.36, 0.36), paint, gloss=0.4, turn=[0, 0, 8]), box((0, 0.08, 0), (1.3, 0.1, 0.6), "#FFF3D6", round=0.05),
            ball((0, 0.3, -0.17), (0.6, 0.05, 0.03), "#FFD23E")]


def cheese(paint):
    return [box((0, 0.3, 0), (1, 0.6, 0.7), paint, round=0.04, taper=0), *(ball((x, y, -0.35), (0.14, 0.14, 0.05), darker(paint, 0.85))
                                                                         for x, y in ((-0.2, 0.4), (0.2, 0.2), (0.3, 0.45)))]


def cheese_wheel(paint):
    return [cyl((0, 0.28, 0), (1.1, 0.56, 1.1), paint, round=0.08), cyl((0, 0.57, 0), (0.9, 0.02, 0.9), "#D9A020"),
            box((0.35, 0.28, -0.35), (0.3, 0.5, 0.3), lighter(paint, 0.3), turn=[0, 45, 0])]


def mushroom(paint):
    return [cyl((0, 0.25, 0), (0.34, 0.5, 0.34), paint, taper=-0.15, round=0.1), ball((0, 0.55, 0), (0.9, 0.5, 0.9), "#B9773C", gloss=0.2)]


def pepper(paint):
    return [ball((0, 0.45, 0), (0.76, 0.9, 0.76), paint, gloss=0.45, taper=0.35), *(ball((0.18 * dx, 0.45, 0.18 * dz), (0.4, 0.86, 0.4), paint, gloss=0.45, taper=0.4)
                                                                                 for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1))),
            cyl((0, 0.92, 0), (0.36, 0.08, 0.36), "#2C7A12"), cyl((0.05, 1.04, 0), (0.09, 0.22, 0.09), "#2C7A12", turn=[0, 0, -20])]


def jar(paint):
    return [cyl((0, 0.38, 0), (0.7, 0.76, 0.7), paint, round=0.12, gloss=0.35), cyl((0, 0.8, 0), (0.64, 0.14, 0.64), "#E84A3A", round=0.04),
            box((0, 0.38, -0.35), (0.42, 0.3, 0.02), CREAM, round=0.04)]


def pizza(*_):
    return [cyl((0, 0.06, 0), (1.3, 0.12, 1.3), "#E6A24E", round=0.06), cyl((0, 0.1, 0), (1.1, 0.06, 1.1), "#E8402E"),
            cyl((0, 0.13, 0), (1.0, 0.04, 1.0), "#FFD96A", flatness=0.5),
            *(cyl((x, 0.16, z), (0.2, 0.04, 0.2), "#C8283A") for x, z in ((-0.3, -0.2), (0.25, -0.3), (0.05, 0.3), (0.35, 0.15), (-0.25, 0.3))),
            *(ball((x, 0.17, z), (0.12, 0.05, 0.12), "#3F9A2E") for x, z in ((0, -0.05), (-0.4, 0.05), (0.15, -0.45)))]


def pizza_slice(*_):
    return [box((0, 0.06, 0), (0.8, 0.1, 1.2), "#FFD96A", taper=0.95, round=0.03, turn=[0, 180, 0]),
            box((0, 0.08, 0.58), (0.82, 0.16, 0.14), "#E6A24E", round=0.07),
            *(cyl((x, 0.13, z), (0.16, 0.04, 0.16), "#C8283A") for x, z in ((-0.1, 0.25), (0.12, 0.05), (0, -0.2)))]


def pizza_box(*_):
    return [box((0, 0.14, 0), (1.2, 0.26, 1.2), "#F2E6CC", round=0.03), box((0, 0.28, 0), (1.22, 0.04, 1.22), "#E8D8B8", round=0.02),
            cyl((0, 0.31, 0), (0.6, 0.02, 0.6), RED), box((0, 0.32, 0), (0.3, 0.02, 0.3), WHITE, turn=[0, 45, 0])]


def chef_hat(*_):
    return [cyl((0, 0.25, 0), (0.7, 0.5, 0.7), WHITE, round=0.04), ball((0, 0.7, 0), (1, 0.6, 0.9), WHITE),
            ball((-0.25, 0.72, 0), (0.5, 0.5, 0.5), WHITE), ball((0.25, 0.72, 0), (0.5, 0.5, 0.5), WHITE)]


def sandwich(*_):
    return [box((0, 0.08, 0), (1, 0.14, 1), "#F2C88E", round=0.08, turn=[0, 0, 0], taper=0), box((0, 0.18, 0), (1.04, 0.06, 1.04), LEAF, round=0.03),
            box((0, 0.24, 0), (0.98, 0.06, 0.98), "#F5503A", round=0.03), box((0, 0.3, 0), (1, 0.06, 1), "#FFD23E", round=0.02),
            box((0, 0.4, 0), (1, 0.14, 1), "#F2C88E", round=0.08), cyl((0, 0.7, 0), (0.04, 0.5, 0.04), WOOD), ball((0, 0.92, 0), (0.12, 0.12, 0.12), RED)]


def egg(paint):
    return [ball((0, 0.45, 0), (0.66, 0.9, 0.66), paint, taper=0.2, gloss=0.25)]


def egg_box(*_):
    return [box((0, 0.14, 0), (1.2, 0.28, 0.6), "#D9C8A8", round=0.08),
            *(ball((x, 0.36, z), (0.26, 0.32, 0.26), "#FFF8EC", gloss=0.2) for x in (-0.4, 0, 0.4) for z in (-0.13, 0.13))]


def carton(paint):
    return [box((0, 0.42, 0), (0.5, 0.84, 0.5), WHITE, round=0.03), box((0, 0.3, -0.01), (0.51, 0.4, 0.51), paint, round=0.02),
            box((0, 0.94, 0), (0.5, 0.2, 0.36), WHITE, taper=0.8, round=0.02), ball((0, 0.32, -0.26), (0.2, 0.14, 0.02), WHITE)]


def can(paint):
    return [cyl((0, 0.38, 0), (0.62, 0.76, 0.62), METAL, round=0.03, gloss=0.4), cyl((0, 0.38, 0), (0.63, 0.5, 0.63), paint)]


def cereal_box(paint):
    return [box((0, 0.5, 0), (0.72, 1, 0.3), paint, round=0.03), ball((0, 0.5, -0.15), (0.4, 0.4, 0.02), "#FFF3D6"),
            ball((0, 0.5, -0.16), (0.2, 0.2, 0.02), "#F2A23E")]


def bag(paint):
    return [box((0, 0.4, 0), (0.8, 0.8, 0.5), paint, round=0.04, taper=-0.1), ball((-0.15, 0.9, 0), (0.3, 0.3, 0.3), LEAF),
            ball((0.18, 0.88, 0), (0.28, 0.34, 0.28), "#FF8A1F"), cyl((0.02, 1.0, 0), (0.08, 0.4, 0.08), "#F2E0A0", turn=[0, 0, 20])]


def popcorn(*_):
    return [cyl((0, 0.4, 0), (0.7, 0.8, 0.7), WHITE, taper=-0.25, round=0.03),
            *(box((0, 0.4, 0), (0.1, 0.8, 0.74), RED, taper=-0.2, turn=[0, angle, 0]) for angle in (0, 60, 120)),
            *(ball((x, 0.88 + abs(x) * 0.2, z), (0.24, 0.22, 0.24), "#FFF3C2") for x, z in
              ((-0.2, 0), (0.2, 0), (0, 0.15), (0, -0.15), (0, 0.02), (-0.1, -0.1), (0.12, 0.12)))]


def soda(paint):
    return [cyl((0, 0.4, 0), (0.6, 0.8, 0.6), paint, taper=-0.2, round=0.04), cyl((0, 0.82, 0), (0.66, 0.08, 0.66), WHITE, round=0.03),
            cyl((0.1, 1.0, 0), (0.06, 0.45, 0.06), RED, turn=[0, 0, -12]), box((0, 0.42, -0.3), (0.1, 0.5, 0.02), WHITE)]


def bottle(paint):
    return [cyl((0, 0.32, 0), (0.5, 0.64, 0.5), paint, round=0.12, gloss=0.45), cyl((0, 0.78, 0), (0.2, 0.34, 0.2), paint, gloss=0.45, taper=0.1),
            cyl((0, 0.98, 0), (0.2, 0.08, 0.2), "#C8945A"), box((0, 0.32, -0.25), (0.36, 0.24, 0.02), CREAM, round=0.04)]


def goblet(paint):
    body = colour(paint, "#C88BFF")
    return [cyl((0, 0.03, 0), (0.5, 0.06, 0.5), body, gloss=shiny(paint)), cyl((0, 0.3, 0), (0.08, 0.5, 0.08), body, gloss=shiny(paint)),
            ball((0, 0.78, 0), (0.66, 0.6, 0.66), body, gloss=shiny(paint) + 0.2, taper=-0.2), cyl((0, 0.96, 0), (0.58, 0.06, 0.58), lighter(body, 0.3))]


def cork(paint):
    return [cyl((0, 0.3, 0), (0.5, 0.6, 0.5), paint, round=0.05, taper=0.12), cyl((0, 0.6, 0), (0.5, 0.02, 0.5), "#8A1E3A"),
            *(ball((x, y, -0.25), (0.05, 0.05, 0.02), darker(paint)) for x, y in ((-0.1, 0.2), (0.1, 0.4), (0.05, 0.15)))]


def barrel(paint, size=""):
    scale = 0.75 if size == "small" else 1
    return [ball((0, 0.5 * scale, 0), (0.9 * scale, 1 * scale, 0.9 * scale), paint, flatness=0.5),
            cyl((0, 0.5 * scale, 0), (0.82 * scale, 0.9 * scale, 0.82 * scale), paint, round=0.05),
            *(cyl((0, y * scale, 0), (0.86 * scale + (0.05 if y == 0.5 else 0), 0.07 * scale, 0.86 * scale + (0.05 if y == 0.5 else 0)), DARK)
              for y in (0.15, 0.5, 0.85)), cyl((0, 0.95 * scale, 0), (0.75 * scale, 0.04, 0.75 * scale), darker(paint))]


def crate(fill):
    return [box((0, 0.25, 0), (1.1, 0.5, 0.7), WOOD, round=0.03), box((0, 0.25, -0.36), (1.12, 0.1, 0.02), DARK_WOOD),
            *(ball((x, 0.55, z), (0.28, 0.28, 0.28), fill, gloss=0.3) for x in (-0.35, 0, 0.35) for z in (-0.15, 0.15))]


def candle(paint):
    return [cyl((0, 0.05, 0), (0.7, 0.1, 0.7), GOLD, gloss=0.5), cyl((0, 0.45, 0), (0.34, 0.8, 0.34), paint, round=0.05),
            cyl((0, 0.88, 0), (0.03, 0.1, 0.03), DARK), ball((0, 1.02, 0), (0.16, 0.28, 0.16), "#FFB02E", glow=1, taper=0.5),
            ring((0.4, 0.08, 0), (0.26, 0.06, 0.26), GOLD, turn=[90, 0, 0])]


def cauldron(paint):
    return [ball((0, 0.38, 0), (1, 0.76, 1), paint, gloss=0.3), cyl((0, 0.72, 0), (0.8, 0.08, 0.8), "#C8643C", flatness=0.5),
            ball((0, 0.78, 0), (0.3, 0.12, 0.3), "#E8843C"), ring((0, 0.9, 0), (0.9, 0.04, 0.2), DARK, turn=[90, 0, 0])]


def dice(paint):
    pips = [(0, 0, -0.31)] + [(x, y, z) for x, y, z in ((-0.15, 0.31, -0.15), (0.15, 0.31, 0.15))] + \
           [(0.31, y, z) for y, z in ((0.15, 0.15), (-0.15, -0.15), (0, 0))]
    return [box((0, 0.31, 0), (0.62, 0.62, 0.62), paint, round=0.1, gloss=0.3),
            *(ball((x, 0.31 + y, z), (0.1, 0.1 if abs(y) < 0.3 else 0.03, 0.1 if abs(z) < 0.3 else 0.03) if abs(x) < 0.3 else
                   (0.03, 0.1, 0.1), RED if index == 0 else DARK) for index, (x, y, z) in enumerate(pips))]


def lute(paint):
    return [ball((0, 0.35, 0), (0.7, 0.8, 0.3), paint, gloss=0.3), cyl((0, 0.35, -0.15), (0.2, 0.02, 0.2), DARK, turn=[90, 0, 0]),
            box((0, 0.95, 0), (0.12, 0.6, 0.08), DARK_WOOD, round=0.03), box((0, 1.3, 0), (0.16, 0.2, 0.06), DARK_WOOD, turn=[-25, 0, 0])]


# Things to wear and to carry.

def boot(paint):
    return [box((0, 0.45, 0), (0.4, 0.9, 0.46), paint, round=0.16, gloss=0.3), box((0, 0.12, -0.18), (0.42, 0.24, 0.8), paint, round=0.12, gloss=0.3),
            box((0, 0.04, -0.15), (0.44, 0.08, 0.84), DARK, round=0.04), cyl((0, 0.9, 0), (0.46, 0.06, 0.52), darker(paint))]


def mitten(paint):
    return [ball((0, 0.55, 0), (0.6, 0.8, 0.3), paint), ball((-0.3, 0.48, 0), (0.22, 0.38, 0.22), paint, turn=[0, 0, 35]),
            cyl((0, 0.12, 0), (0.56, 0.2, 0.3), WHITE, round=0.08)]


def scarf(paint):
    stripe = WHITE
    return [ring((0, 0.75, 0), (0.7, 0.26, 0.36), paint, turn=[80, 0, 0], round=0.13),
            box((0.16, 0.36, -0.1), (0.24, 0.66, 0.07), paint, round=0.05, turn=[0, 0, 8]), box((-0.1, 0.42, -0.14), (0.24, 0.56, 0.07), paint, round=0.05, turn=[0, 0, -10]),
            *(box((0.15, y, -0.14), (0.25, 0.06, 0.02), stripe, turn=[0, 0, 8]) for y in (0.3, 0.44)),
            *(box((-0.11 + 0.06 * x, 0.1, -0.15), (0.03, 0.1, 0.02), paint) for x in range(-1, 2)),
            *(box((0.12 + 0.06 * x, 0.01, -0.11), (0.03, 0.1, 0.02), paint) for x in range(-1, 2))]


def beanie(paint):
    return [ball((0, 0.3, 0), (0.9, 0.8, 0.9), paint, taper=0), box((0, 0.12, 0), (0.94, 0.2, 0.94), WHITE, round=0.09),
            ball((0, 0.8, 0), (0.34, 0.34, 0.34), WHITE), box((0, 0.3, 0), (0.96, 0.06, 0.96), lighter(paint, 0.4), round=0.03)]


def cap(paint):
    return [ball((0, 0.3, 0), (0.8, 0.5, 0.8), paint), box((0, 0.15, -0.42), (0.7, 0.05, 0.4), DARK, round=0.02),
            box((0, 0.3, -0.38), (0.2, 0.14, 0.04), GOLD, gloss=0.5)]


def medal(paint):
    return [box((-0.14, 0.86, 0), (0.24, 0.6, 0.04), paint, turn=[0, 0, -20]), box((0.14, 0.86, 0), (0.24, 0.6, 0.04), RED, turn=[0, 0, 20]),
            cyl((0, 0.42, 0), (0.66, 0.12, 0.66), "#B35C0A", turn=[90, 0, 0], round=0.05), cyl((0, 0.42, -0.02), (0.58, 0.12, 0.58), GOLD, turn=[90, 0, 0], round=0.05, gloss=0.6),
            star("#FFF3A0")[5] | {"At": [0, 0.42, -0.08], "Size": [0.2, 0.2, 0.04]}, *star_arms("#FFF3A0", (0, 0.42, -0.08), 0.18)]


def slipper(paint):
    return [*(box((x, 0.1, z), (0.42, 0.2, 0.9), paint, round=0.1, turn=[0, y, 0]) for x, z, y in ((-0.26, 0, 8), (0.26, 0.1, -8))),
            *(ball((x, 0.24, z - 0.22), (0.44, 0.26, 0.4), lighter(paint, 0.2)) for x, z in ((-0.26, 0), (0.26, 0.1))),
            *(ball((x, 0.4, z - 0.3), (0.2, 0.18, 0.18), WHITE) for x, z in ((-0.26, 0), (0.26, 0.1)))]


def towel(paint):
    return [box((0, 0.25, 0), (1, 0.5, 0.7), paint, round=0.16), *(box((0, y, 0), (1.02, 0.04, 0.72), WHITE, round=0.02) for y in (0.15, 0.35))]


def backpack(paint):
    return [box((0, 0.45, 0), (0.8, 0.9, 0.5), paint, round=0.2), box((0, 0.3, -0.28), (0.6, 0.34, 0.12), darker(paint), round=0.08),
            box((0, 0.82, -0.2), (0.78, 0.2, 0.2), darker(paint), round=0.1), ring((0, 0.95, 0), (0.3, 0.06, 0.2), DARK, turn=[90, 0, 0])]


def suitcase(paint):
    return [box((0, 0.4, 0), (1, 0.8, 0.4), paint, round=0.1, gloss=0.2), *(box((x, 0.4, 0), (0.08, 0.82, 0.42), DARK_WOOD) for x in (-0.3, 0.3)),
            ring((0, 0.86, 0), (0.34, 0.06, 0.2), DARK, turn=[90, 0, 0]), box((0.2, 0.5, -0.21), (0.18, 0.12, 0.02), "#FFCF45")]


def blanket(paint):
    return [box((0, 0.06, 0), (1.3, 0.1, 1), paint, round=0.05), *(box((x, 0.12, 0), (0.14, 0.02, 1.01), WHITE) for x in (-0.45, -0.15, 0.15, 0.45)),
            *(box((0, 0.12, z), (1.31, 0.02, 0.14), WHITE) for z in (-0.3, 0, 0.3))]


def helmet(*_):
    return [ball((0, 0.5, 0), (1, 1, 1), WHITE, gloss=0.3), ball((0, 0.5, -0.12), (0.76, 0.6, 0.8), "#3A78D8", gloss=0.7),
            cyl((0, 0.05, 0), (0.9, 0.14, 0.9), METAL), ball((0.4, 0.9, 0), (0.08, 0.3, 0.08), METAL)]


# Nature.

def flower(paint):
    return [cyl((0, 0.35, 0), (0.06, 0.7, 0.06), LEAF), ball((0.14, 0.3, 0), (0.3, 0.06, 0.14), LEAF, turn=[0, 0, 30]),
            ball((0, 0.85, 0), (0.26, 0.26, 0.1), "#FFD23E"),
            *(ball((0.2 * dx, 0.85 + 0.2 * dy, 0.02), (0.26, 0.26, 0.1), paint) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))]


def potted_plant(pot):
    return [cyl((0, 0.22, 0), (0.6, 0.44, 0.6), pot, taper=0.25, round=0.04), cyl((0, 0.44, 0), (0.66, 0.08, 0.66), darker(pot)),
            *(ball((0.15 * x, 0.7 + 0.1 * abs(x), 0), (0.26, 0.5, 0.14), LEAF, turn=[0, 0, -28 * x]) for x in (-1.5, -0.5, 0.5, 1.5)),
            ball((0, 0.8, 0), (0.22, 0.5, 0.14), "#3F9A2E")]


def sprout(*_):
    return [ball((0, 0.12, 0), (0.9, 0.3, 0.8), "#8A5A32"), cyl((0, 0.4, 0), (0.06, 0.56, 0.06), LEAF),
            ball((-0.2, 0.66, 0), (0.4, 0.1, 0.24), LEAF, turn=[0, 0, 25], gloss=0.3), ball((0.2, 0.7, 0), (0.44, 0.1, 0.26), "#5DC42A", turn=[0, 0, -25], gloss=0.3)]


def sheaf(paint):
    return [*(cyl((0.08 * x, 0.5, 0), (0.05, 1, 0.05), paint, turn=[0, 0, -6 * x]) for x in range(-3, 4)),
            *(ball((0.16 * x, 1.05, 0), (0.1, 0.26, 0.1), paint, turn=[0, 0, -10 * x]) for x in range(-3, 4)),
            cyl((0, 0.45, 0), (0.5, 0.1, 0.3), "#C8643C")]


def pine(paint, snow=""):
    shapes = [cyl((0, 0.12, 0), (0.16, 0.24, 0.16), DARK_WOOD)]
    for index, (y, width) in enumerate(((0.4, 0.9), (0.72, 0.68), (1.0, 0.46))):
        shapes.append(cyl((0, y, 0), (width, 0.4, width), paint, taper=0.85, round=0.03))
        if snow:
            shapes.append(cyl((0, y + 0.1, 0), (width * 0.6, 0.16, width * 0.6), WHITE, taper=0.85))
    return shapes


def pine_cone(paint):
    scales = [ball((0, 0.94, 0), (0.2, 0.2, 0.2), darker(paint, 0.85))]
    for level, (y, reach) in enumerate(((0.2, 0.12), (0.4, 0.2), (0.6, 0.2), (0.8, 0.13))):
        for step in range(6):
            angle = math.radians(step * 60 + level * 30)
            scales.append(ball((reach * math.cos(angle), y, reach * math.sin(angle)), (0.24, 0.2, 0.24), paint if (step + level) % 2 else darker(paint, 0.85),
                               turn=[0, -math.degrees(angle), 20]))
    return [ball((0, 0.5, 0), (0.42, 0.9, 0.42), darker(paint, 0.7))] + scales


def log(paint):
    return [cyl((0, 0.3, 0), (0.6, 1.3, 0.6), paint, turn=[0, 0, 90], round=0.04), cyl((0.66, 0.3, 0), (0.5, 0.04, 0.5), "#F2C88E", turn=[0, 0, 90]),
            ring((0.67, 0.3, 0), (0.3, 0.04, 0.3), darker(paint, 0.9), turn=[0, 0, 90])]


def planks(paint):
    return [box((0, 0.06 + 0.12 * level, 0), (1.3, 0.1, 0.26), paint if level % 2 else lighter(paint, 0.15), round=0.02, turn=[0, 8 * level - 12, 0])
            for level in range(4)]


def feather(paint):
    return [ball((0, 0.55, 0), (0.36, 1, 0.06), paint, turn=[0, 0, -20]), cyl((0.15, 0.2, 0), (0.04, 0.5, 0.04), WHITE, turn=[0, 0, -20]),
            ball((-0.02, 0.65, -0.02), (0.2, 0.5, 0.04), lighter(paint, 0.4), turn=[0, 0, -20])]


def nest(*_):
    return [ring((0, 0.2, 0), (1.1, 0.4, 1.1), "#B9773C", round=0.2), cyl((0, 0.12, 0), (0.8, 0.2, 0.8), "#8A5A32"),
            *(ball((x, 0.3, z), (0.26, 0.34, 0.26), "#BDE8FF", gloss=0.3) for x, z in ((-0.15, 0), (0.15, 0.05), (0, -0.18)))]


def leaf(paint):
    return [ball((0, 0.5, 0), (0.7, 1, 0.08), paint, taper=0.3, turn=[0, 0, -20], gloss=0.3), cyl((0.05, 0.4, -0.04), (0.03, 0.9, 0.02), lighter(paint, 0.5), turn=[0, 0, -20])]


def lily_pad(*_):
    return [cyl((0, 0.05, 0), (1.2, 0.08, 1.2), "#4FB81C", round=0.03),
            *(ball((0, 0.25, 0), (0.14, 0.4, 0.14), "#FF8CB8", turn=[0, angle, 30]) for angle in (0, 72, 144, 216, 288)),
            ball((0, 0.2, 0), (0.16, 0.16, 0.16), "#FFD23E")]


def stones(*_):
    return [ball((-0.3, 0.15, 0), (0.5, 0.32, 0.45), "#8A8F9E"), ball((0.25, 0.15, 0.05), (0.44, 0.3, 0.4), "#6A6F7E"),
            ball((0, 0.38, 0), (0.42, 0.3, 0.38), "#9A9FAE"), ball((0, 0.6, 0), (0.2, 0.3, 0.2), "#FFB02E", glow=0.6, taper=0.6)]


def campfire(*_):
    return [*(cyl((0, 0.1, 0), (0.16, 1, 0.16), DARK_WOOD, turn=[0, angle, 80]) for angle in (0, 60, 120)),
            ball((0, 0.38, 0), (0.56, 0.7, 0.56), "#FF8A1F", glow=1, taper=0.6), ball((0, 0.36, -0.05), (0.34, 0.46, 0.34), "#FFD23E", glow=1, taper=0.6),
            *(ball((x, 0.08, z), (0.2, 0.16, 0.2), "#8A8F9E") for x, z in ((-0.5, 0), (0.5, 0), (0, 0.5), (0, -0.5)))]


def horn(paint):
    body = colour(paint, "#F2E6CC")
    return [cyl((0, 0.5, 0), (0.5, 0.9, 0.5), body, taper=0.85, turn=[0, 0, 60], gloss=shiny(paint), round=0.03),
            cyl((-0.38, 0.7, 0), (0.5, 0.06, 0.5), body, turn=[0, 0, 60]), ring((0.05, 0.42, 0), (0.34, 0.06, 0.34), DARK_WOOD, turn=[0, 0, 60])]


def compass(paint):
    return [cyl((0, 0.1, 0), (1, 0.18, 1), paint, gloss=0.5, round=0.05), cyl((0, 0.14, 0), (0.84, 0.14, 0.84), WHITE),
            box((0, 0.22, -0.15), (0.12, 0.03, 0.36), RED, taper=0.9), box((0, 0.22, 0.15), (0.12, 0.03, 0.36), DARK, taper=0.9, turn=[0, 180, 0]),
            ring((0, 0.1, -0.56), (0.2, 0.06, 0.14), paint)]


def lantern(paint):
    return [cyl((0, 0.06, 0), (0.6, 0.12, 0.6), paint), cyl((0, 0.42, 0), (0.46, 0.6, 0.46), "#FFE8A0", glow=0.8),
            ball((0, 0.42, 0), (0.24, 0.36, 0.24), "#FFB02E", glow=1),
            cyl((0, 0.8, 0), (0.56, 0.14, 0.56), paint, taper=0.4), ring((0, 0.98, 0), (0.3, 0.05, 0.2), DARK, turn=[90, 0, 0])]


def binoculars(paint):
    return [*(cyl((x, 0.4, 0), (0.36, 0.6, 0.36), paint, turn=[80, 0, 0], round=0.06) for x in (-0.22, 0.22)),
            *(cyl((x, 0.36, -0.3), (0.4, 0.06, 0.4), GLASS, turn=[80, 0, 0], gloss=0.8) for x in (-0.22, 0.22)),
            box((0, 0.45, 0), (0.24, 0.16, 0.2), DARK)]


def tent(paint):
    return [box((0, 0.4, 0), (1.2, 0.8, 1), paint, taper=0.98, round=0.02), box((0, 0.3, -0.5), (0.3, 0.56, 0.02), darker(paint, 0.5), taper=0.9),
            cyl((0, 0.92, 0), (0.04, 0.3, 0.04), DARK_WOOD), box((0.1, 1.02, 0), (0.2, 0.12, 0.02), RED)]


def worm(paint):
    return [*(ball((0.24 * index - 0.5, 0.16 + 0.08 * (index % 2), 0), (0.3, 0.3, 0.3), paint) for index in range(5)),
            ball((0.52, 0.32, -0.12), (0.07, 0.09, 0.04), DARK), ball((0.42, 0.32, -0.14), (0.07, 0.09, 0.04), DARK)]


def frog(paint):
    return [ball((0, 0.3, 0), (0.9, 0.6, 0.8), paint, gloss=0.3), *(ball((x, 0.62, -0.2), (0.26, 0.26, 0.26), paint) for x in (-0.22, 0.22)),
            *(ball((x, 0.66, -0.31), (0.14, 0.14, 0.06), DARK) for x in (-0.22, 0.22)), ball((0, 0.26, -0.4), (0.4, 0.06, 0.04), "#2C7A12"),
            *(ball((x, 0.06, -0.3), (0.3, 0.1, 0.3), lighter(paint, 0.2)) for x in (-0.35, 0.35))]


def dragonfly(paint):
    return [ball((0, 0.5, 0), (0.16, 0.16, 1.1), paint, gloss=0.4), ball((0, 0.52, -0.55), (0.24, 0.22, 0.22), paint),
            *(ball((x, 0.58, z), (0.6, 0.03, 0.2), "#9FDcF5", gloss=0.6) for x in (-0.32, 0.32) for z in (-0.28, -0.08))]


def beaver(paint):
    return [ball((0, 0.4, 0), (0.8, 0.8, 0.9), paint), ball((0, 0.72, -0.35), (0.5, 0.46, 0.46), paint),
            box((0, 0.62, -0.58), (0.16, 0.12, 0.03), WHITE), ball((0, 0.76, -0.6), (0.12, 0.1, 0.08), DARK),
            *(ball((x, 0.86, -0.53), (0.08, 0.08, 0.04), DARK) for x in (-0.12, 0.12)), box((0, 0.08, 0.55), (0.5, 0.08, 0.7), darker(paint, 0.6), round=0.04)]


# Water.

def fish(paint, look=""):
    body = colour(paint, "#E8A83A")
    shapes = [ball((0, 0.5, 0), (1.1, 0.6, 0.34), body, gloss=shiny(paint) + 0.2), box((0.62, 0.5, 0), (0.36, 0.5, 0.05), darker(body, 0.85), taper=-0.6, round=0.03),
              ball((-0.32, 0.58, -0.16), (0.12, 0.12, 0.04), DARK), ball((0, 0.82, 0), (0.36, 0.2, 0.04), darker(body, 0.85))]
    if look == "spotted":
        shapes += [ball((x, y, -0.16), (0.07, 0.07, 0.03), "#F28DB8") for x, y in ((0, 0.5), (0.2, 0.6), (0.15, 0.4), (-0.1, 0.36))]
    return shapes


def catfish(paint):
    return fish(paint) + [cyl((-0.58, 0.45, -0.1), (0.02, 0.36, 0.02), DARK, turn=[0, 0, 60]), cyl((-0.58, 0.45, 0.1), (0.02, 0.36, 0.02), DARK, turn=[0, 0, 60])]


def hook(*_):
    return [ring((0, 0.3, 0), (0.5, 0.08, 0.5), METAL, turn=[90, 0, 0], gloss=0.5), box((0.26, 0.7, 0), (0.06, 0.8, 0.06), METAL, round=0.03, gloss=0.5),
            ring((0.26, 1.12, 0), (0.16, 0.05, 0.16), METAL, turn=[90, 0, 0]), box((-0.24, 0.38, 0), (0.06, 0.2, 0.06), METAL, taper=0.8)]


def bobber(paint):
    return [ball((0, 0.6, 0), (0.6, 0.5, 0.6), paint, gloss=0.4), ball((0, 0.36, 0), (0.6, 0.5, 0.6), WHITE, gloss=0.4),
            cyl((0, 0.98, 0), (0.06, 0.3, 0.06), paint), cyl((0, 0.1, 0), (0.04, 0.2, 0.04), DARK)]


def rod(paint):
    return [cyl((0, 0.6, 0), (0.06, 1.3, 0.06), paint, turn=[0, 0, -30], taper=0.6), cyl((-0.22, 0.25, 0), (0.24, 0.1, 0.24), DARK, turn=[0, 0, 90]),
            cyl((0.34, 0.6, 0), (0.01, 0.8, 0.01), WHITE), ball((0.34, 0.2, 0), (0.12, 0.14, 0.12), RED)]


def bucket(paint):
    return [cyl((0, 0.35, 0), (0.8, 0.7, 0.8), paint, taper=-0.2, round=0.05, gloss=0.2), cyl((0, 0.7, 0), (0.86, 0.06, 0.86), darker(paint)),
            ring((0, 0.78, 0), (0.84, 0.04, 0.84), METAL, turn=[90, 0, 0], round=0.02), cyl((0, 0.68, 0), (0.74, 0.02, 0.74), "#5CB8F0")]


def oar(paint):
    return [cyl((0, 0.6, 0), (0.08, 1.3, 0.08), paint, turn=[0, 0, -35], round=0.04), box((-0.46, 0.02 + 0.3, 0), (0.26, 0.5, 0.05), paint, turn=[0, 0, -35], round=[0.12, 0.2, 0.02])]


def lifebuoy(*_):
    return [ring((0, 0.55, 0), (1.1, 0.34, 1.1), WHITE, turn=[90, 0, 0], round=0.17),
            *(box((0, 0.55, 0), (1.16, 0.36, 0.22), RED, turn=[0, 0, angle], round=0.05) for angle in (45, 135)),
            ring((0, 0.55, 0), (1.3, 0.04, 1.3), "#FFCF45", turn=[90, 0, 0], round=0.02)]


def anchor(paint):
    return [cyl((0, 0.5, 0), (0.12, 0.9, 0.12), paint, gloss=0.4), ring((0, 1.02, 0), (0.26, 0.08, 0.26), paint, turn=[90, 0, 0]),
            box((0, 0.82, 0), (0.5, 0.1, 0.1), paint, round=0.04), ring((0, 0.28, 0), (0.9, 0.12, 0.9), paint, turn=[90, 0, 0], round=0.06)]


def boat(paint):
    return [box((0, 0.25, 0), (1.3, 0.4, 0.6), paint, taper=-0.2, round=[0.25, 0.15, 0.25]), box((0, 0.42, 0), (1.1, 0.06, 0.46), darker(paint), round=0.03),
            box((0, 0.45, 0), (0.14, 0.04, 0.5), DARK_WOOD), cyl((0.3, 0.5, -0.2), (0.04, 0.5, 0.04), WOOD, turn=[30, 0, -20])]


def canoe(paint):
    return [ball((0, 0.22, 0), (1.6, 0.44, 0.5), paint, gloss=0.3), ball((0, 0.34, 0), (1.4, 0.16, 0.38), darker(paint, 0.5)),
            cyl((0.2, 0.5, 0), (0.05, 0.9, 0.05), WOOD, turn=[0, 0, 50]), box((0.52, 0.78, 0), (0.14, 0.3, 0.04), WOOD, turn=[0, 0, 50], round=0.05)]


def sailboat(paint):
    return [box((0, 0.2, 0), (1.2, 0.34, 0.5), "#2A8FF0", taper=-0.25, round=[0.2, 0.12, 0.2]), cyl((0, 0.8, 0), (0.05, 1.2, 0.05), WOOD),
            box((0.22, 0.86, 0), (0.4, 0.9, 0.02), paint, taper=0.9, round=0.02), box((-0.18, 0.76, 0), (0.3, 0.66, 0.02), RED, taper=0.9, round=0.02),
            box((0, 1.44, 0), (0.2, 0.1, 0.02), RED)]


def lighthouse(*_):
    return [cyl((0, 0.5, 0), (0.5, 1, 0.5), WHITE, taper=0.25), *(cyl((0, y, 0), (0.52 - y * 0.12, 0.14, 0.52 - y * 0.12), RED, taper=0.05) for y in (0.25, 0.6)),
            cyl((0, 1.08, 0), (0.34, 0.2, 0.34), "#FFE45C", glow=1), cyl((0, 1.24, 0), (0.42, 0.16, 0.42), RED, taper=0.8),
            cyl((0, 0.05, 0), (0.8, 0.1, 0.8), "#8A8F9E")]


def steamer(paint):
    return [box((0, 0.22, 0), (1.5, 0.36, 0.6), WHITE, taper=-0.15, round=[0.2, 0.1, 0.2]), box((0, 0.5, 0), (0.9, 0.26, 0.44), paint, round=0.05),
            *(cyl((x, 0.85, 0), (0.18, 0.5, 0.18), DARK) for x in (-0.15, 0.2)), *(cyl((x, 1.1, 0), (0.2, 0.08, 0.2), RED) for x in (-0.15, 0.2)),
            cyl((0.6, 0.3, 0), (0.6, 0.2, 0.6), RED, turn=[90, 0, 0])]


def water_wheel(*_):
    return [cyl((0, 0.55, 0), (1.1, 0.3, 1.1), WOOD, turn=[90, 0, 0], round=0.03), cyl((0, 0.55, 0), (0.8, 0.34, 0.8), "#5CB8F0", turn=[90, 0, 0]),
            *(box((0, 0.55, 0), (0.1, 1.2, 0.36), DARK_WOOD, turn=[0, 0, angle]) for angle in (0, 45, 90, 135)),
            cyl((0, 0.55, 0), (0.24, 0.4, 0.24), DARK, turn=[90, 0, 0])]


# Vehicles.

def wheels(positions, size=0.34):
    return [cyl((x, size / 2, z), (size, 0.1, size), DARK, turn=[90, 0, 0], round=0.04) for x, z in positions] + \
           [cyl((x, size / 2, z), (size * 0.45, 0.12, size * 0.45), METAL, turn=[90, 0, 0]) for x, z in positions]


def car(paint):
    return [box((0, 0.32, 0), (1.2, 0.34, 0.6), paint, round=0.14, gloss=0.4), box((-0.05, 0.56, 0), (0.66, 0.3, 0.54), paint, round=0.14, gloss=0.4, taper=0.2),
            box((-0.05, 0.58, 0), (0.68, 0.2, 0.46), GLASS, round=0.08, gloss=0.7), ball((-0.6, 0.34, -0.18), (0.06, 0.1, 0.1), "#FFE45C", glow=0.8),
            *wheels(((-0.36, -0.3), (0.36, -0.3), (-0.36, 0.3), (0.36, 0.3)))]


def race_car(paint):
    return [box((0, 0.22, 0), (1.4, 0.2, 0.5), paint, round=0.08, taper=0.1, gloss=0.5), box((0.1, 0.38, 0), (0.36, 0.16, 0.3), GLASS, round=0.08),
            box((0.66, 0.45, 0), (0.1, 0.04, 0.62), paint), box((0.66, 0.38, 0), (0.04, 0.14, 0.04), DARK),
            cyl((-0.1, 0.33, -0.26), (0.2, 0.02, 0.2), WHITE, turn=[90, 0, 0]), *wheels(((-0.45, -0.3), (0.45, -0.3), (-0.45, 0.3), (0.45, 0.3)), 0.36)]


def van(paint):
    return [box((0.1, 0.55, 0), (1.1, 0.8, 0.62), paint, round=0.1), box((-0.55, 0.4, 0), (0.3, 0.5, 0.6), paint, round=0.12),
            box((-0.5, 0.66, 0), (0.22, 0.26, 0.56), GLASS, round=0.06, gloss=0.7), box((0.1, 0.6, -0.32), (0.6, 0.3, 0.02), RED, round=0.04),
            *wheels(((-0.4, -0.3), (0.4, -0.3), (-0.4, 0.3), (0.4, 0.3)))]


def bus(paint):
    return [box((0, 0.55, 0), (1.6, 0.74, 0.6), paint, round=0.12, gloss=0.2), box((0, 0.7, 0), (1.5, 0.24, 0.62), GLASS, round=0.04, gloss=0.6),
            box((0, 0.36, 0), (1.62, 0.06, 0.62), WHITE), *wheels(((-0.5, -0.3), (0.5, -0.3), (-0.5, 0.3), (0.5, 0.3)))]


def truck(paint):
    return [box((-0.5, 0.5, 0), (0.5, 0.7, 0.62), paint, round=0.1, gloss=0.3), box((-0.56, 0.66, 0), (0.4, 0.24, 0.64), GLASS, round=0.05),
            box((0.3, 0.5, 0), (1.0, 0.64, 0.64), "#F2F2F2", round=0.06), box((0.3, 0.22, 0), (1.0, 0.1, 0.6), DARK),
            *wheels(((-0.5, -0.3), (0.55, -0.3), (-0.5, 0.3), (0.55, 0.3)))]


def tractor(paint):
    body = colour(paint, LEAF)
    return [box((-0.2, 0.45, 0), (0.8, 0.36, 0.46), body, round=0.1, gloss=shiny(paint) + 0.2), box((0.25, 0.75, 0), (0.44, 0.5, 0.5), body, round=0.08, gloss=shiny(paint)),
            box((0.25, 0.8, 0), (0.46, 0.3, 0.44), GLASS, round=0.05), cyl((-0.4, 0.78, 0), (0.08, 0.36, 0.08), DARK),
            cyl((0.3, 0.34, 0.32), (0.68, 0.2, 0.68), DARK, turn=[90, 0, 0], round=0.06), cyl((0.3, 0.34, -0.32), (0.68, 0.2, 0.68), DARK, turn=[90, 0, 0], round=0.06),
            cyl((0.3, 0.34, -0.36), (0.34, 0.2, 0.34), "#FFC52E", turn=[90, 0, 0]),
            *wheels(((-0.48, -0.28), (-0.48, 0.28)), 0.36)]


def scooter(paint):
    return [box((0, 0.15, 0), (0.8, 0.08, 0.2), paint, round=0.04), cyl((-0.4, 0.5, 0), (0.06, 0.8, 0.06), METAL, turn=[0, 0, 10]),
            box((-0.46, 0.9, 0), (0.06, 0.06, 0.5), DARK, round=0.03), *wheels(((-0.42, 0), (0.42, 0)), 0.24)]


def bicycle(paint):
    return [*(ring((x, 0.34, 0), (0.64, 0.06, 0.64), DARK, turn=[90, 0, 0], round=0.03) for x in (-0.45, 0.45)),
            box((0, 0.5, 0), (0.8, 0.06, 0.06), paint, round=0.03, turn=[0, 0, -10]), box((-0.2, 0.42, 0), (0.06, 0.5, 0.06), paint, turn=[0, 0, 30]),
            box((0.3, 0.45, 0), (0.06, 0.55, 0.06), paint, turn=[0, 0, -20]), box((-0.2, 0.72, 0), (0.24, 0.06, 0.14), DARK, round=0.03),
            box((0.38, 0.8, 0), (0.06, 0.06, 0.4), DARK)]


def locomotive(paint):
    return [cyl((0.1, 0.5, 0), (0.56, 1, 0.56), paint, turn=[0, 0, 90], round=0.05, gloss=0.3), box((-0.5, 0.62, 0), (0.5, 0.8, 0.62), darker(paint), round=0.06),
            box((-0.5, 1.05, 0), (0.6, 0.08, 0.7), DARK), cyl((0.35, 0.95, 0), (0.18, 0.36, 0.18), DARK, taper=-0.3), cyl((0.64, 0.5, 0), (0.3, 0.06, 0.3), "#FFE45C", turn=[0, 0, 90], glow=0.6),
            *wheels(((-0.45, -0.3), (0.1, -0.3), (0.45, -0.3), (-0.45, 0.3), (0.1, 0.3), (0.45, 0.3)), 0.36)]


def wagon(paint):
    return [box((0, 0.55, 0), (1.3, 0.6, 0.62), paint, round=0.06), box((0, 0.9, 0), (1.34, 0.08, 0.66), darker(paint), round=0.04),
            *(box((x, 0.62, -0.32), (0.26, 0.22, 0.02), GLASS, round=0.03) for x in (-0.38, 0, 0.38)), *wheels(((-0.4, -0.3), (0.4, -0.3), (-0.4, 0.3), (0.4, 0.3)), 0.3)]


def sled(paint):
    return [box((0, 0.32, 0), (1.1, 0.08, 0.5), paint, round=0.03), *(box((x, 0.2, 0), (0.06, 0.24, 0.5), paint) for x in (-0.35, 0.35)),
            *(box((0, 0.05, z), (1.3, 0.05, 0.05), METAL, round=0.02, gloss=0.4) for z in (-0.22, 0.22)),
            *(ring((-0.64, 0.14, z), (0.22, 0.05, 0.22), METAL, turn=[90, 0, 0]) for z in (-0.22, 0.22))]


# In the house.

def cushion(paint):
    return [box((0, 0.3, 0), (0.9, 0.6, 0.3), paint, round=0.15, gloss=0.2), ball((0, 0.3, -0.15), (0.16, 0.16, 0.06), WHITE),
            *(ball((x, y, 0), (0.12, 0.12, 0.12), paint) for x in (-0.45, 0.45) for y in (0.02, 0.58))]


def table_lamp(paint):
    return [cyl((0, 0.05, 0), (0.5, 0.1, 0.5), DARK_WOOD), cyl((0, 0.4, 0), (0.07, 0.7, 0.07), GOLD, gloss=0.5),
            cyl((0, 0.85, 0), (0.8, 0.5, 0.8), paint, taper=0.4, round=0.02), ball((0, 0.62, 0), (0.2, 0.2, 0.2), "#FFE8A0", glow=1)]


def armchair(paint):
    return [box((0, 0.3, 0), (1, 0.34, 0.8), paint, round=0.12), box((0, 0.72, 0.3), (1, 0.8, 0.22), paint, round=0.1),
            *(box((x, 0.52, 0), (0.2, 0.3, 0.8), darker(paint, 0.85), round=0.09) for x in (-0.45, 0.45)),
            *(cyl((x, 0.07, z), (0.08, 0.14, 0.08), DARK_WOOD) for x in (-0.4, 0.4) for z in (-0.3, 0.3))]


def sofa(paint):
    return [box((0, 0.3, 0), (1.6, 0.34, 0.7), paint, round=0.12), box((0, 0.66, 0.28), (1.6, 0.6, 0.2), paint, round=0.1),
            *(box((x, 0.5, 0), (0.22, 0.3, 0.72), darker(paint, 0.85), round=0.1) for x in (-0.75, 0.75)),
            *(box((x, 0.5, 0.05), (0.6, 0.1, 0.6), lighter(paint, 0.2), round=0.05) for x in (-0.32, 0.32)),
            *(cyl((x, 0.07, z), (0.08, 0.14, 0.08), DARK_WOOD) for x in (-0.7, 0.7) for z in (-0.28, 0.28))]


def clock(paint):
    return [cyl((0, 0.55, 0), (1, 0.2, 1), DARK, turn=[90, 0, 0], round=0.06), cyl((0, 0.55, -0.02), (0.86, 0.2, 0.86), paint, turn=[90, 0, 0]),
            box((0, 0.7, -0.12), (0.05, 0.3, 0.02), DARK), box((0.1, 0.55, -0.12), (0.24, 0.05, 0.02), DARK), ball((0, 0.55, -0.13), (0.06, 0.06, 0.03), RED)]


def alarm_clock(paint):
    return [cyl((0, 0.45, 0), (0.8, 0.3, 0.8), paint, turn=[90, 0, 0], round=0.1, gloss=0.4), cyl((0, 0.45, -0.08), (0.62, 0.2, 0.62), WHITE, turn=[90, 0, 0]),
            *(ball((x, 0.88, 0), (0.3, 0.2, 0.3), paint, turn=[0, 0, -30 if x > 0 else 30], gloss=0.4) for x in (-0.25, 0.25)),
            box((0, 0.55, -0.2), (0.04, 0.22, 0.02), DARK), box((0.08, 0.45, -0.2), (0.18, 0.04, 0.02), DARK),
            *(cyl((x, 0.08, 0), (0.06, 0.16, 0.06), DARK, turn=[0, 0, -20 if x > 0 else 20]) for x in (-0.25, 0.25))]


def grandfather_clock(paint):
    return [box((0, 0.75, 0), (0.5, 1.5, 0.36), paint, round=0.05), box((0, 1.4, 0), (0.62, 0.5, 0.4), paint, round=0.08),
            cyl((0, 1.4, -0.2), (0.4, 0.04, 0.4), CREAM, turn=[90, 0, 0]), box((0, 0.7, -0.18), (0.26, 0.7, 0.02), "#FFE8A0", round=0.04),
            cyl((0, 0.55, -0.2), (0.16, 0.04, 0.16), GOLD, turn=[90, 0, 0], gloss=0.6), box((0, 0.8, -0.2), (0.03, 0.5, 0.02), GOLD)]


def television(*_):
    return [box((0, 0.55, 0), (1.2, 0.8, 0.3), "#9A6236", round=0.08), box((-0.1, 0.55, -0.15), (0.8, 0.62, 0.02), "#5CB8F0", round=0.06, glow=0.3),
            *(cyl((0.45, y, -0.15), (0.1, 0.04, 0.1), DARK, turn=[90, 0, 0]) for y in (0.7, 0.45)),
            *(cyl((x, 1.1, 0), (0.03, 0.5, 0.03), DARK, turn=[0, 0, -25 if x > 0 else 25]) for x in (-0.12, 0.12)),
            *(cyl((x, 0.08, 0), (0.06, 0.16, 0.06), DARK) for x in (-0.45, 0.45))]


def fireplace(*_):
    return [box((0, 0.55, 0), (1.4, 1.1, 0.4), "#C8643C", round=0.04), box((0, 1.12, 0), (1.6, 0.1, 0.5), WOOD, round=0.03),
            box((0, 0.4, -0.2), (0.8, 0.7, 0.04), "#3A1E12", round=[0.3, 0.3, 0.02]), ball((0, 0.3, -0.18), (0.5, 0.5, 0.1), "#FF8A1F", glow=1, taper=0.6),
            ball((0, 0.28, -0.2), (0.3, 0.3, 0.1), "#FFD23E", glow=1, taper=0.6), cyl((0.45, 1.3, 0), (0.14, 0.3, 0.14), "#FF8CB8", taper=-0.3)]


def teapot(paint):
    return [ball((0, 0.4, 0), (0.9, 0.7, 0.8), paint, gloss=0.4), cyl((0, 0.8, 0), (0.4, 0.1, 0.4), paint), ball((0, 0.88, 0), (0.14, 0.12, 0.14), WHITE),
            cyl((-0.52, 0.5, 0), (0.1, 0.5, 0.1), paint, turn=[0, 0, 45], taper=0.3), ring((0.45, 0.45, 0), (0.4, 0.1, 0.3), paint, turn=[90, 0, 0])]


def vase(paint):
    return [ball((0, 0.4, 0), (0.7, 0.8, 0.7), paint, gloss=0.5), cyl((0, 0.88, 0), (0.3, 0.3, 0.3), paint, gloss=0.5, taper=-0.3),
            ball((0, 0.4, -0.35), (0.3, 0.3, 0.02), WHITE), ball((0, 1.1, 0), (0.2, 0.3, 0.1), "#FF8CB8"), ball((0.15, 1.08, 0), (0.2, 0.3, 0.1), "#FFD23E", turn=[0, 0, -30])]


def radio(paint):
    return [box((0, 0.4, 0), (1.2, 0.7, 0.36), paint, round=0.12), cyl((-0.25, 0.4, -0.18), (0.44, 0.04, 0.44), CREAM, turn=[90, 0, 0]),
            *(cyl((0.35, y, -0.18), (0.14, 0.06, 0.14), DARK, turn=[90, 0, 0]) for y in (0.5, 0.28)), cyl((0.4, 0.95, 0), (0.03, 0.6, 0.03), METAL, turn=[0, 0, -20]),
            ring((0, 0.82, 0), (0.7, 0.06, 0.2), DARK, turn=[90, 0, 0])]


def record(*_):
    return [cyl((0, 0.06, 0), (1.2, 0.06, 1.2), DARK, gloss=0.6), cyl((0, 0.08, 0), (0.4, 0.05, 0.4), RED), cyl((0, 0.1, 0), (0.06, 0.06, 0.06), WHITE),
            ring((0, 0.07, 0), (0.9, 0.02, 0.9), "#5A5F72", round=0.005)]


def teddy(paint):
    return [ball((0, 0.35, 0), (0.66, 0.7, 0.6), paint), ball((0, 0.86, 0), (0.56, 0.5, 0.5), paint), *(ball((x, 1.08, 0), (0.2, 0.2, 0.12), paint) for x in (-0.22, 0.22)),
            ball((0, 0.8, -0.24), (0.24, 0.18, 0.12), lighter(paint, 0.4)), ball((0, 0.84, -0.3), (0.08, 0.06, 0.04), DARK),
            *(ball((x, 0.94, -0.23), (0.06, 0.07, 0.03), DARK) for x in (-0.1, 0.1)), *(ball((x, 0.35, -0.1), (0.22, 0.4, 0.22), paint, turn=[0, 0, 30 if x > 0 else -30]) for x in (-0.36, 0.36)),
            ball((0, 0.6, -0.28), (0.3, 0.12, 0.06), RED)]


def tag(paint):
    return [box((0, 0.5, 0), (0.6, 0.9, 0.06), paint, round=[0.12, 0.12, 0.02], taper=0), box((0, 1.0, 0), (0.42, 0.2, 0.06), paint, taper=0.8),
            cyl((0, 0.92, -0.03), (0.1, 0.08, 0.1), WHITE, turn=[90, 0, 0]), box((0, 0.5, -0.04), (0.3, 0.08, 0.02), RED), box((0, 0.35, -0.04), (0.2, 0.08, 0.02), RED)]


def rocking_horse(*_):
    return [ring((0, 0.12, 0), (1.4, 0.08, 0.8), DARK_WOOD, turn=[90, 0, 0], round=0.04), box((0, 0.55, 0), (0.8, 0.36, 0.36), WHITE, round=0.16),
            box((0.48, 0.85, 0), (0.24, 0.5, 0.26), WHITE, round=0.1, turn=[0, 0, -25]), box((0.62, 1.04, 0), (0.34, 0.2, 0.24), WHITE, round=0.09),
            box((0.38, 0.98, 0), (0.12, 0.4, 0.1), RED, round=0.05, turn=[0, 0, -25]), box((0, 0.76, 0), (0.34, 0.08, 0.4), RED, round=0.03),
            *(cyl((x, 0.3, z), (0.1, 0.4, 0.1), WHITE) for x in (-0.3, 0.3) for z in (-0.12, 0.12)), ball((-0.45, 0.6, 0), (0.14, 0.4, 0.12), RED, turn=[0, 0, 40])]


def gift(paint):
    return [box((0, 0.35, 0), (0.9, 0.7, 0.9), paint, round=0.06, gloss=0.2), box((0, 0.74, 0), (0.96, 0.16, 0.96), darker(paint), round=0.05),
            box((0, 0.42, 0), (0.16, 0.86, 0.94), "#FFC93A"), box((0, 0.42, 0), (0.94, 0.86, 0.16), "#FFC93A"),
            ball((-0.14, 0.92, 0), (0.3, 0.2, 0.14), "#FFC93A", turn=[0, 0, 30]), ball((0.14, 0.92, 0), (0.3, 0.2, 0.14), "#FFC93A", turn=[0, 0, -30])]


# Sky and space.

def sun(*_):
    return [ball((0, 0.55, 0), (0.8, 0.8, 0.3), "#FFC52E", glow=0.5), *(box((0, 0.55, 0.05), (0.14, 1.3, 0.1), "#FF9A1F", turn=[0, 0, angle], taper=0) for angle in (0, 45, 90, 135)),
            *(ball((x, 0.62, -0.15), (0.08, 0.1, 0.04), DARK) for x in (-0.14, 0.14)), ball((0, 0.45, -0.15), (0.2, 0.06, 0.03), "#E84A3A")]


def moon(*_):
    return [ball((0, 0.55, 0), (1, 1, 1), "#F5E8B8", gloss=0.2), *(ball((x, y, -0.42), (0.2, 0.2, 0.1), "#E0CC8A") for x, y in ((-0.2, 0.7), (0.22, 0.4), (0.1, 0.8)))]


def star_arms(paint, centre, reach, gloss=0.2):
    x, y, z = centre
    return [box((x - math.sin(math.radians(angle)) * reach, y + math.cos(math.radians(angle)) * reach, z), (reach * 1.3, reach * 1.9, reach),
                paint, turn=[0, 0, angle], taper=0.85, round=reach * 0.2, gloss=gloss) for angle in (0, 72, 144, 216, 288)]


def star(paint):
    body = colour(paint, "#FFE45C")
    return star_arms(body, (0, 0.55, 0), 0.3, shiny(paint) + 0.2) + [ball((0, 0.55, 0), (0.56, 0.56, 0.34), body, gloss=shiny(paint) + 0.2)]


def comet(*_):
    tail = [cyl((-0.2 + 0.06 * index, 0.42 - 0.04 * index, 0), (0.22 - 0.05 * index, 0.9, 0.22 - 0.05 * index), colour_, taper=0.9, glow=0.6,
                turn=[0, 0, 55 + index * 8]) for index, colour_ in enumerate(("#FFB02E", "#FFD23E", "#FFF3C2"))]
    return tail + [ball((0.2, 0.66, 0), (0.44, 0.44, 0.44), "#FFE45C", glow=0.8), ball((0.14, 0.72, -0.18), (0.12, 0.12, 0.06), WHITE, glow=1)]


def planet(paint, size=""):
    scale = 1.25 if size == "big" else 1
    return [ball((0, 0.55, 0), (0.8 * scale, 0.8 * scale, 0.8 * scale), paint, gloss=0.3),
            ring((0, 0.55, 0), (1.5 * scale, 0.06, 1.5 * scale), lighter(paint, 0.4), turn=[-20, 0, 18], round=0.03),
            ball((0, 0.75 * scale, -0.2), (0.5 * scale, 0.1, 0.5 * scale), darker(paint, 0.85), turn=[-20, 0, 18])]


def satellite(*_):
    return [box((0, 0.55, 0), (0.4, 0.4, 0.4), GOLD, round=0.06, gloss=0.5), *(box((x, 0.55, 0), (0.5, 0.3, 0.04), "#2A5FC0", round=0.02, gloss=0.6) for x in (-0.5, 0.5)),
            cyl((0, 0.85, 0), (0.3, 0.1, 0.3), METAL, taper=-0.6), cyl((0, 0.98, 0), (0.03, 0.2, 0.03), METAL)]


def rocket(*_):
    return [cyl((0, 0.6, 0), (0.46, 0.8, 0.46), WHITE, round=0.1, gloss=0.3), cyl((0, 1.15, 0), (0.46, 0.4, 0.46), RED, taper=0.95),
            cyl((0, 0.78, -0.22), (0.2, 0.04, 0.2), "#5CB8F0", turn=[90, 0, 0], gloss=0.7), *(box((x, 0.3, 0), (0.2, 0.36, 0.06), RED, taper=0.5) for x in (-0.28, 0.28)),
            ball((0, 0.05, 0), (0.26, 0.4, 0.26), "#FF9A1F", glow=1, taper=-0.5)]


def rainbow(*_):
    colours = ("#EC3F3A", "#FF9A1F", "#FFE45C", "#4FB81C", "#2A8FF0", "#8A52E8")
    shapes = [ring((0, 0, 0), (1.6 - 0.16 * index, 0.22, 1.6 - 0.16 * index), paint, turn=[90, 0, 0], round=0.04) for index, paint in enumerate(colours)]
    return shapes + [ball((x, 0.05, -0.1), (0.5, 0.34, 0.3), WHITE) for x in (-0.66, 0.66)] + []


def drop(paint):
    return [ball((0, 0.35, 0), (0.66, 0.7, 0.66), paint, gloss=0.6), cyl((0, 0.78, 0), (0.5, 0.5, 0.5), paint, taper=0.98, gloss=0.6),
            ball((-0.12, 0.45, -0.28), (0.1, 0.18, 0.04), WHITE)]


def balloon(paint):
    return [ball((0, 0.7, 0), (0.7, 0.84, 0.7), paint, gloss=0.5), cyl((0, 0.27, 0), (0.12, 0.08, 0.12), paint, taper=-0.6),
            cyl((0, 0.0, 0), (0.015, 0.5, 0.015), DARK), ball((-0.14, 0.86, -0.3), (0.12, 0.2, 0.04), WHITE)]


def kite(paint):
    return [box((0, 0.7, 0), (0.7, 0.7, 0.04), paint, turn=[0, 0, 45], round=0.02), box((0, 0.7, -0.02), (0.04, 0.98, 0.02), DARK),
            box((0, 0.7, -0.02), (0.7, 0.04, 0.02), DARK), cyl((0.1, 0.1, 0), (0.015, 0.7, 0.015), DARK, turn=[0, 0, -10]),
            *(box((0.08 + dx, y, 0), (0.14, 0.08, 0.02), "#5CB8F0" if index % 2 else RED, turn=[0, 0, 45]) for index, (dx, y) in enumerate(((0, 0.2), (0.04, 0)))),]


def hot_air_balloon(*_):
    return [ball((0, 1.0, 0), (1, 1.1, 1), RED, gloss=0.3), *(ball((0, 1.0, 0), (0.3, 1.12, 1.02), "#FFE45C", turn=[0, angle, 0]) for angle in (0, 90)),
            cyl((0, 0.42, 0), (0.4, 0.2, 0.4), RED, taper=-0.5), box((0, 0.1, 0), (0.36, 0.26, 0.36), WOOD, round=0.04),
            *(cyl((x, 0.3, 0), (0.015, 0.3, 0.015), DARK) for x in (-0.15, 0.15))]


def thundercloud(*_):
    grey = "#9FA8C2"
    return [ball((-0.3, 0.75, 0), (0.6, 0.5, 0.5), grey), ball((0.05, 0.88, 0), (0.7, 0.62, 0.6), grey), ball((0.4, 0.74, 0), (0.56, 0.46, 0.5), grey),
            box((0, 0.66, 0), (1.1, 0.26, 0.46), grey, round=0.13),
            box((0.04, 0.36, -0.1), (0.16, 0.4, 0.08), "#FFD23E", turn=[0, 0, -25], glow=0.6, round=0.02),
            box((-0.02, 0.16, -0.1), (0.14, 0.34, 0.08), "#FFD23E", turn=[0, 0, 25], glow=0.6, taper=0.8, round=0.02)]


def umbrella(paint):
    return [cyl((0, 0.86, 0), (1.2, 0.36, 1.2), paint, taper=0.92, round=0.04, around=8, gloss=0.2),
            *(box((0.5 * math.cos(math.radians(a)), 0.72, 0.5 * math.sin(math.radians(a))), (0.06, 0.06, 0.06), darker(paint)) for a in range(0, 360, 45)),
            cyl((0, 0.45, 0), (0.05, 0.9, 0.05), DARK_WOOD), ring((0.1, 0.04, 0), (0.24, 0.05, 0.24), DARK_WOOD, turn=[90, 0, 0]),
            ball((0, 1.08, 0), (0.08, 0.1, 0.08), darker(paint))]


def ice_cream(*_):
    return [cyl((0, 0.3, 0), (0.46, 0.6, 0.46), "#E6A24E", taper=-0.95, round=0.02, turn=[0, 0, 180]),
            ball((0, 0.7, 0), (0.52, 0.4, 0.52), "#FF8CB8", gloss=0.3), ball((0, 0.98, 0), (0.46, 0.38, 0.46), "#FFF3D6", gloss=0.3),
            ball((0, 1.22, 0), (0.4, 0.32, 0.4), "#8A5A32", gloss=0.3), ball((0.02, 1.42, 0), (0.14, 0.14, 0.14), RED, gloss=0.5)]


def snowflake(*_):
    return [*(box((0, 0.6, 0), (0.12, 1.1, 0.1), "#5CA8E8", turn=[0, 0, angle], gloss=0.5, round=0.04) for angle in (0, 60, 120)),
            *(box((0.33 * dx, 0.6 + 0.33 * dy, 0), (0.3, 0.08, 0.08), "#8CC8F5", turn=[0, 0, angle]) for dx, dy, angle in
              ((0, 1, 0), (0, -1, 0), (0.87, 0.5, 60), (-0.87, -0.5, 60), (0.87, -0.5, 120), (-0.87, 0.5, 120))), ball((0, 0.6, 0), (0.2, 0.2, 0.14), WHITE)]


def snowman(*_):
    return [ball((0, 0.3, 0), (0.7, 0.6, 0.7), WHITE), ball((0, 0.76, 0), (0.5, 0.46, 0.5), WHITE), cyl((0, 1.04, 0), (0.36, 0.06, 0.36), DARK),
            cyl((0, 1.18, 0), (0.24, 0.26, 0.24), DARK), cyl((0, 0.8, -0.3), (0.08, 0.22, 0.08), "#FF8A1F", turn=[90, 0, 0], taper=0.9),
            *(ball((x, 0.88, -0.22), (0.06, 0.06, 0.04), DARK) for x in (-0.1, 0.1)), ring((0, 0.58, 0), (0.48, 0.12, 0.48), RED, round=0.05),
            *(ball((0, y, -0.33), (0.06, 0.06, 0.04), DARK) for y in (0.3, 0.42))]


# The rest.

def cabin(paint):
    return [box((0, 0.35, 0), (1.1, 0.7, 0.8), paint, round=0.05), *(cyl((0, y, -0.4), (0.08, 1.1, 0.08), darker(paint), turn=[0, 0, 90]) for y in (0.15, 0.35, 0.55)),
            box((0, 0.88, 0), (1.3, 0.5, 0.9), "#B9412E", taper=0.96, round=0.02), box((0, 0.3, -0.41), (0.24, 0.46, 0.02), DARK_WOOD, round=0.02),
            box((0.34, 0.45, -0.41), (0.2, 0.2, 0.02), "#FFE8A0", glow=0.4), cyl((-0.3, 1.0, 0), (0.14, 0.4, 0.14), "#8A8F9E")]


def silo(paint):
    return [cyl((0, 0.6, 0), (0.6, 1.2, 0.6), METAL, round=0.04, gloss=0.3), *(ring((0, y, 0), (0.62, 0.04, 0.62), darker(METAL, 0.8)) for y in (0.3, 0.6, 0.9)),
            ball((0, 1.2, 0), (0.62, 0.46, 0.62), paint, gloss=0.3), box((-0.55, 0.45, 0), (0.5, 0.9, 0.5), paint, round=0.04),
            box((-0.55, 0.98, 0), (0.6, 0.24, 0.56), WHITE, taper=0.9, round=0.02), box((-0.55, 0.3, -0.26), (0.2, 0.3, 0.02), WHITE)]


def birdhouse(paint):
    return [cyl((0, 0.3, 0), (0.08, 0.6, 0.08), DARK_WOOD), box((0, 0.8, 0), (0.5, 0.5, 0.46), paint, round=0.04),
            box((0, 1.12, 0), (0.66, 0.3, 0.56), RED, taper=0.96), cyl((0, 0.84, -0.23), (0.16, 0.02, 0.16), DARK, turn=[90, 0, 0]),
            cyl((0, 0.7, -0.28), (0.03, 0.14, 0.03), DARK_WOOD, turn=[90, 0, 0])]


def bird(paint, belly="", crest=""):
    belly = colour(belly, lighter(paint, 0.5))
    shapes = [ball((0, 0.42, 0), (0.6, 0.6, 0.8), paint), ball((0, 0.76, -0.22), (0.44, 0.42, 0.42), paint),
              ball((0, 0.36, -0.18), (0.42, 0.42, 0.5), belly), cyl((0, 0.72, -0.48), (0.14, 0.16, 0.14), "#FFB02E", turn=[90, 0, 0], taper=0.95),
              *(ball((x, 0.84, -0.38), (0.07, 0.08, 0.04), DARK) for x in (-0.12, 0.12)), *(ball((x, 0.44, 0.05), (0.14, 0.36, 0.5), darker(paint), turn=[0, 0, 10 if x > 0 else -10]) for x in (-0.3, 0.3)),
              box((0, 0.5, 0.46), (0.3, 0.08, 0.3), darker(paint), round=0.03, turn=[-20, 0, 0]), *(cyl((x, 0.08, -0.05), (0.04, 0.16, 0.04), "#FFB02E") for x in (-0.1, 0.1))]
    if crest:
        shapes += [ball((0, 1.02, -0.16), (0.12, 0.3, 0.2), belly, turn=[20, 0, 0]), ball((0, 0.3, 0.5), (0.3, 0.1, 0.7), "#2A8FF0")]
    return shapes


def owl(paint):
    return [ball((0, 0.5, 0), (0.8, 1, 0.7), paint), ball((0, 0.42, -0.2), (0.5, 0.6, 0.4), lighter(paint, 0.45)),
            *(cyl((x, 0.72, -0.3), (0.3, 0.04, 0.3), WHITE, turn=[90, 0, 0]) for x in (-0.16, 0.16)), *(ball((x, 0.72, -0.33), (0.12, 0.12, 0.04), DARK) for x in (-0.16, 0.16)),
            cyl((0, 0.6, -0.34), (0.08, 0.12, 0.08), "#FFB02E", turn=[90, 0, 0], taper=0.9), *(ball((x, 1.0, 0), (0.14, 0.22, 0.1), paint, turn=[0, 0, -20 if x > 0 else 20]) for x in (-0.26, 0.26))]


def duck(paint, look=""):
    scale = 0.8 if look == "small" else 1
    shapes = [ball((0, 0.32 * scale, 0), (0.9 * scale, 0.6 * scale, 0.6 * scale), paint, gloss=0.5 if look == "shiny" else 0.1),
              ball((-0.3 * scale, 0.72 * scale, 0), (0.42 * scale, 0.42 * scale, 0.42 * scale), "#2F8A4E" if paint == "#3FA34D" else paint, gloss=0.5 if look == "shiny" else 0.1),
              box((-0.56 * scale, 0.66 * scale, 0), (0.24 * scale, 0.08 * scale, 0.2 * scale), "#FF9A1F", round=0.04),
              *(ball((-0.4 * scale, 0.8 * scale, z * scale), (0.07, 0.08, 0.05), DARK) for z in (-0.16, 0.16)),
              ball((0.42 * scale, 0.46 * scale, 0), (0.26 * scale, 0.16 * scale, 0.3 * scale), paint, turn=[0, 0, 30])]
    if paint == "#3FA34D":
        shapes[0]["Paint"] = "#B9926A"
        shapes.append(ring((-0.2 * scale, 0.52 * scale, 0), (0.32, 0.06, 0.32), WHITE, turn=[0, 0, -60]))
    if look == "crown":
        shapes += [cyl((-0.3, 1.0, 0), (0.3, 0.16, 0.3), GOLD, gloss=0.6), *(box((-0.3, 1.12, 0), (0.06, 0.12, 0.32), GOLD, turn=[0, angle, 0], taper=0.9) for angle in (0, 60, 120))]
    return shapes


def swan(*_):
    return [ball((0, 0.3, 0), (1, 0.5, 0.6), WHITE), cyl((-0.36, 0.7, 0), (0.14, 0.7, 0.14), WHITE, turn=[0, 0, 15], round=0.06),
            ball((-0.46, 1.06, 0), (0.26, 0.22, 0.22), WHITE), box((-0.64, 1.02, 0), (0.18, 0.08, 0.1), "#FF8A1F", round=0.03),
            *(ball((-0.52, 1.1, z), (0.05, 0.05, 0.04), DARK) for z in (-0.1, 0.1)), ball((0.34, 0.5, 0), (0.4, 0.3, 0.5), WHITE, turn=[0, 0, 35])]


def horseshoe(paint):
    """A U of short bars along an arc open at the foot, with its nail holes."""
    pieces = []
    for step in range(11):
        angle = math.radians(-120 + step * 24)
        pieces.append(box((0.36 * math.sin(angle), 0.5 + 0.36 * math.cos(angle), 0), (0.25, 0.17, 0.14), paint,
                          turn=[0, 0, -math.degrees(angle) + 90], gloss=0.5, round=0.05))
    holes = [ball((0.36 * math.sin(math.radians(a)), 0.5 + 0.36 * math.cos(math.radians(a)), -0.08), (0.05, 0.05, 0.03), DARK)
             for a in (-96, -48, 48, 96)]
    return pieces + holes


def saddle(paint):
    return [ball((0, 0.45, 0), (1, 0.4, 0.7), paint, gloss=0.3, flatness=0.2), ball((-0.36, 0.6, 0), (0.24, 0.34, 0.3), paint), ball((0.4, 0.6, 0), (0.2, 0.26, 0.3), paint),
            box((0, 0.2, 0), (0.2, 0.5, 0.74), darker(paint), round=0.05), ring((0, -0.05, -0.35), (0.2, 0.04, 0.14), METAL, turn=[90, 0, 0]),
            box((0, 0.32, 0), (1.1, 0.06, 0.9), "#2A8FF0", round=0.03)]


def rosette(paint):
    return [cyl((0, 0.6, 0), (0.8, 0.06, 0.8), paint, turn=[90, 0, 0], round=0.03), cyl((0, 0.6, -0.04), (0.5, 0.06, 0.5), "#FFFFFF", turn=[90, 0, 0]),
            cyl((0, 0.6, -0.07), (0.3, 0.06, 0.3), GOLD, turn=[90, 0, 0], gloss=0.5), *(box((x, 0.2, 0), (0.2, 0.6, 0.04), paint, turn=[0, 0, 12 if x > 0 else -12]) for x in (-0.12, 0.12))]


def sugar_cubes(*_):
    cubes = ((-0.2, 0.13, 0), (0.2, 0.13, 0.02), (0, 0.13, -0.3), (0.02, 0.4, -0.08))
    return [cyl((0, 0.03, 0), (1.1, 0.06, 1.1), "#5CB8F0", round=0.02)] + [box(at, (0.34, 0.26, 0.34), WHITE, round=0.04, turn=[0, 12 * index, 0])
                                                                       for index, at in enumerate(cubes)]


def hurdle(*_):
    return [*(box((x, 0.4, 0), (0.1, 0.8, 0.1), WHITE) for x in (-0.55, 0.55)), *(box((0, y, 0), (1.2, 0.1, 0.08), RED if index % 2 else WHITE, round=0.03)
                                                                              for index, y in enumerate((0.3, 0.55, 0.8))),
            *(box((x, 0.04, 0), (0.3, 0.08, 0.4), WHITE) for x in (-0.55, 0.55))]


def trophy(paint):
    body = colour(paint, GOLD)
    return [box((0, 0.1, 0), (0.6, 0.2, 0.5), DARK_WOOD, round=0.04), cyl((0, 0.3, 0), (0.1, 0.3, 0.1), body, gloss=0.6),
            cyl((0, 0.72, 0), (0.7, 0.6, 0.7), body, taper=-0.4, gloss=0.6, round=0.08), *(ring((x, 0.76, 0), (0.3, 0.08, 0.3), body, turn=[90, 0, 0], gloss=0.6) for x in (-0.4, 0.4)),
            star("#FFFFFF")[0] | {"At": [0, 0.72, -0.36], "Size": [0.08, 0.26, 0.04]}]


def whistle(paint):
    body = colour(paint, METAL)
    return [cyl((0, 0.35, 0), (0.6, 0.4, 0.6), body, turn=[90, 0, 0], gloss=0.6, round=0.08), box((-0.4, 0.48, 0), (0.5, 0.2, 0.3), body, gloss=0.6, round=0.06),
            ring((0.3, 0.6, 0), (0.2, 0.05, 0.2), body, turn=[90, 0, 0]), cyl((0, 0.35, -0.2), (0.2, 0.02, 0.2), DARK, turn=[90, 0, 0])]


def ticket(paint):
    return [box((0, 0.4, 0), (1.1, 0.6, 0.04), paint, round=[0.08, 0.08, 0.02], turn=[0, 0, 8]), box((0.3, 0.45, -0.03), (0.02, 0.56, 0.02), "#FFFFFF", turn=[0, 0, 8]),
            box((-0.15, 0.42, -0.03), (0.4, 0.12, 0.02), WHITE, turn=[0, 0, 8]), star("#FFFFFF")[0] | {"At": [0.42, 0.45, -0.03], "Size": [0.05, 0.18, 0.02]}]


def signal(*_):
    return [cyl((0, 0.5, 0), (0.08, 1, 0.08), DARK), box((0, 0.9, 0), (0.34, 0.7, 0.2), DARK, round=0.08),
            ball((0, 1.1, -0.1), (0.16, 0.16, 0.06), RED, glow=1), ball((0, 0.9, -0.1), (0.16, 0.16, 0.06), "#FFC52E", glow=0.2), ball((0, 0.7, -0.1), (0.16, 0.16, 0.06), LEAF, glow=0.2),
            cyl((0, 0.04, 0), (0.4, 0.08, 0.4), DARK)]


def glasses(*_):
    return [box((0, 0.5, 0), (1.1, 0.06, 0.06), WHITE), *(box((x, 0.5, 0), (0.4, 0.3, 0.04), paint, round=[0.1, 0.1, 0.01], gloss=0.6) for x, paint in ((-0.28, "#EC3F3A"), (0.28, "#2A8FF0"))),
            *(box((x, 0.52, 0.3), (0.04, 0.06, 0.6), WHITE) for x in (-0.54, 0.54))]


def reel(*_):
    return [cyl((0, 0.55, 0), (1, 0.16, 1), METAL, turn=[90, 0, 0], gloss=0.5), *(cyl((dx * 0.28, 0.55 + dy * 0.28, -0.06), (0.22, 0.06, 0.22), DARK, turn=[90, 0, 0])
                                                                              for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))),
            cyl((0, 0.55, -0.06), (0.12, 0.06, 0.12), DARK, turn=[90, 0, 0]), box((0.55, 0.1, 0), (0.5, 0.04, 0.3), DARK, turn=[0, 0, 10])]


def clapper(*_):
    return [box((0, 0.35, 0), (1, 0.6, 0.08), DARK, round=0.03), box((0, 0.75, 0), (1, 0.16, 0.08), WHITE, turn=[0, 0, 12], round=0.02),
            *(box((x, 0.76 + x * 0.21, -0.05), (0.12, 0.17, 0.02), DARK, turn=[0, 0, 50]) for x in (-0.3, 0, 0.3)),
            *(box((0, y, -0.05), (0.8, 0.03, 0.02), WHITE) for y in (0.2, 0.4))]


def movie_camera(*_):
    return [box((0, 0.45, 0), (0.9, 0.5, 0.4), DARK, round=0.08), *(cyl((x, 0.95, 0), (0.5, 0.14, 0.5), METAL, turn=[90, 0, 0]) for x in (-0.25, 0.3)),
            cyl((-0.6, 0.45, 0), (0.26, 0.3, 0.26), DARK, turn=[0, 0, 90], taper=-0.3), cyl((-0.76, 0.45, 0), (0.28, 0.04, 0.28), GLASS, turn=[0, 0, 90], gloss=0.8),
            box((0, 0.1, 0), (0.14, 0.2, 0.14), DARK)]


def spotlight(*_):
    return [cyl((0, 0.06, 0), (0.6, 0.12, 0.6), DARK), box((0, 0.35, 0), (0.08, 0.5, 0.5), DARK), cyl((0, 0.7, 0), (0.56, 0.6, 0.56), DARK, turn=[50, 0, 0], taper=-0.2),
            cyl((0, 0.86, -0.22), (0.5, 0.04, 0.5), "#FFF3C2", turn=[50, 0, 0], glow=1)]


def thermometer(*_):
    return [box((0, 0.6, 0), (0.4, 1.1, 0.1), WOOD, round=0.08), cyl((0, 0.64, -0.06), (0.1, 0.8, 0.04), WHITE),
            cyl((0, 0.5, -0.08), (0.05, 0.5, 0.03), RED), ball((0, 0.22, -0.08), (0.16, 0.16, 0.08), RED)]


def ladle(*_):
    return [cyl((0.2, 0.6, 0), (0.08, 1, 0.08), WOOD, turn=[0, 0, -25], round=0.04), ball((-0.1, 0.12, 0), (0.5, 0.26, 0.5), WOOD, flatness=0.2),
            ball((-0.1, 0.2, 0), (0.4, 0.08, 0.4), DARK_WOOD)]


def stove(*_):
    return [box((0, 0.35, 0), (0.8, 0.7, 0.7), DARK, round=0.06), box((0, 0.3, -0.36), (0.4, 0.26, 0.02), "#FF8A1F", glow=0.8, round=0.04),
            *(ball((x, 0.8, z), (0.24, 0.2, 0.24), "#8A8F9E") for x in (-0.2, 0.05, 0.25) for z in (-0.15, 0.15)), cyl((0.3, 1.05, 0.2), (0.14, 0.5, 0.14), DARK)]


def yarn(paint):
    return [ball((0, 0.45, 0), (0.9, 0.9, 0.9), paint), *(ring((0, 0.45, 0), (0.92, 0.04, 0.92), darker(paint, 0.8), turn=[angle, 0, 30]) for angle in (0, 60, 120)),
            cyl((0.5, 0.55, 0), (0.04, 0.9, 0.04), WOOD, turn=[0, 0, 30]), cyl((0.38, 0.6, 0), (0.04, 0.9, 0.04), WOOD, turn=[0, 0, 45])]


def button(paint):
    return [cyl((0, 0.55, 0), (1, 0.16, 1), paint, turn=[90, 0, 0], round=0.06, gloss=0.3), ring((0, 0.55, -0.06), (0.8, 0.04, 0.8), darker(paint), turn=[90, 0, 0]),
            *(cyl((dx * 0.13, 0.55 + dy * 0.13, -0.08), (0.12, 0.06, 0.12), darker(paint, 0.5), turn=[90, 0, 0]) for dx in (-1, 1) for dy in (-1, 1))]


def spinning_wheel(*_):
    return [ring((0.15, 0.75, 0), (0.8, 0.08, 0.8), WOOD, turn=[90, 0, 0], round=0.04), *(box((0.15, 0.75, 0), (0.03, 0.78, 0.03), WOOD, turn=[0, 0, angle]) for angle in (0, 60, 120)),
            box((0, 0.2, 0), (1.1, 0.12, 0.3), DARK_WOOD, round=0.04), *(cyl((x, 0.1, 0), (0.06, 0.2, 0.06), DARK_WOOD) for x in (-0.45, 0.45)),
            cyl((0.15, 0.45, 0), (0.06, 0.5, 0.06), DARK_WOOD), ball((-0.4, 0.5, 0), (0.3, 0.3, 0.3), "#F2F0E8"), cyl((-0.4, 0.4, 0), (0.05, 0.5, 0.05), DARK_WOOD)]


def basket(paint):
    return [cyl((0, 0.25, 0), (1, 0.5, 0.7), paint, taper=-0.15, round=0.08), *(ring((0, y, 0), (1.02 - (0.5 - y) * 0.3, 0.04, 0.72), darker(paint), round=0.02) for y in (0.15, 0.3, 0.45)),
            ring((0, 0.55, 0), (0.7, 0.08, 0.5), darker(paint), turn=[90, 0, 0], round=0.04), *(ball((x, 0.52, 0), (0.3, 0.3, 0.3), paint2, gloss=0.3)
                                                                                              for x, paint2 in ((-0.25, RED), (0.05, "#FF8A1F"), (0.3, "#B8D84A")))]


def picnic_basket(*_):
    return [box((0, 0.3, 0), (1.1, 0.6, 0.7), "#D9A25E", round=0.08), box((0, 0.62, 0), (1.12, 0.08, 0.72), "#B9773C", round=0.03),
            box((0, 0.45, 0), (1.14, 0.26, 0.74), "#EC3F3A", round=0.04), *(box((x, 0.45, -0.37), (0.1, 0.27, 0.02), WHITE) for x in (-0.3, 0, 0.3)),
            ring((0, 0.74, 0), (0.6, 0.06, 0.4), "#8A5A32", turn=[90, 0, 0], round=0.03)]


def thermos(paint):
    return [cyl((0, 0.45, 0), (0.42, 0.9, 0.42), paint, round=0.08, gloss=0.4), cyl((0, 0.95, 0), (0.44, 0.2, 0.44), METAL, round=0.04, gloss=0.5),
            ring((0.26, 0.5, 0), (0.3, 0.06, 0.2), DARK, turn=[90, 0, 0])]


def bulb(*_):
    return [ball((0, 0.72, 0), (0.7, 0.76, 0.7), "#FFF3A0", glow=0.9, gloss=0.5), cyl((0, 0.26, 0), (0.32, 0.3, 0.32), METAL, gloss=0.5),
            *(ring((0, y, 0), (0.34, 0.03, 0.34), DARK) for y in (0.18, 0.26, 0.34)), cyl((0, 0.08, 0), (0.14, 0.08, 0.14), DARK)]


def plug(paint):
    return [box((0.1, 0.5, 0), (0.56, 0.5, 0.5), WHITE, round=0.16, gloss=0.3), box((-0.2, 0.5, 0), (0.08, 0.56, 0.56), paint, round=0.04),
            *(cyl((-0.42, 0.5 + dy, 0), (0.07, 0.36, 0.07), GOLD, turn=[0, 0, 90], gloss=0.6) for dy in (-0.12, 0.12)),
            cyl((0.55, 0.42, 0), (0.12, 0.5, 0.12), DARK, turn=[0, 0, 70], round=0.05)]


def solar_panel(*_):
    return [box((0, 0.55, 0), (1.2, 0.06, 0.8), "#2A5FC0", turn=[-35, 0, 0], gloss=0.7, round=0.02),
            *(box((x, 0.56, 0), (0.02, 0.08, 0.8), "#BDE8FF", turn=[-35, 0, 0]) for x in (-0.3, 0, 0.3)), box((0, 0.57, 0), (1.2, 0.08, 0.02), "#BDE8FF", turn=[-35, 0, 0]),
            cyl((0, 0.25, 0.1), (0.08, 0.5, 0.08), METAL), cyl((0, 0.02, 0.1), (0.4, 0.04, 0.4), METAL)]


def turbine(*_):
    return [cyl((0, 0.6, 0), (0.1, 1.2, 0.1), WHITE, taper=0.4), box((0, 1.2, -0.05), (0.16, 0.12, 0.3), WHITE, round=0.05),
            *(box((0, 1.2, -0.22), (0.1, 0.9, 0.03), WHITE, turn=[0, 0, angle], taper=0.6) for angle in (0, 120, 240)),
            cyl((0, 1.2, -0.24), (0.1, 0.08, 0.1), RED, turn=[90, 0, 0]), cyl((0, 0.04, 0), (0.5, 0.08, 0.5), LEAF)]


def sack(paint):
    return [ball((0, 0.4, 0), (0.9, 0.8, 0.7), paint), cyl((0, 0.82, 0), (0.3, 0.2, 0.3), paint, taper=-0.4), ring((0, 0.78, 0), (0.32, 0.05, 0.32), "#C8643C"),
            ball((0, 0.42, -0.32), (0.3, 0.3, 0.04), "#C8A878"), cyl((0, 0.02, 0), (0.8, 0.03, 0.6), WHITE)]


def model(address, skin=1):
    return [{"Model": f"models/{address}", "Skin": int(skin)}]


def shapes_of(motif):
    word, *arguments = motif.split()
    if word == "model":
        return model(*arguments)
    maker = globals().get(word)
    if maker is None or word.startswith("_"):
        raise KeyError(f"No maker draws the motif \"{motif}\"")
    return maker(*arguments)
