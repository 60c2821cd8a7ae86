"""The flat pictures of the card sets, as SVG in the interface's style: rounded shapes with a vertical gradient, a darker
outline and lip, a thin highlight. Per set a card background and pattern, a tile background, a reward badge and a
title ribbon; for all sets the glows and frames of the two qualities, their locked frames, the locked title, the wild
card with its glow and burst, and the ribbon of the popups' headers."""

import math
import random

from catalogue import SETS

CARD_W, CARD_H = 256, 352


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f"  <defs>{defs}</defs>\n{body}</svg>\n")


def vertical(name, top, bottom, height, middle=None):
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if middle:
        stops += f'<stop offset="0.5" stop-color="{middle}"/>'
    stops += f'<stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{height}">{stops}</linearGradient>'


def radial(name, cx, cy, r, colour, inner=1.0, outer=0.0):
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{inner}"/>'
            f'<stop offset="0.5" stop-color="{colour}" stop-opacity="{(inner + outer) / 2:.2f}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="{outer}"/></radialGradient>')


def mix(a, b, share):
    first, second = int(a[1:], 16), int(b[1:], 16)
    parts = [round(((first >> s) & 255) * (1 - share) + ((second >> s) & 255) * share) for s in (16, 8, 0)]
    return "#" + "".join(f"{part:02X}" for part in parts)


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    corners = []
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.radians(turn + index * 180 / points)
        corners.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return "M" + " L".join(corners) + " Z"


def card_background(set_):
    top, bottom, ink = set_.colours
    defs = vertical("face", top, bottom, CARD_H) + radial("light", 128, 150, 150, "#FFFFFF", 0.4, 0)
    body = (f'  <rect x="0" y="0" width="{CARD_W}" height="{CARD_H}" rx="28" fill="url(#face)"/>\n'
            f'  <circle cx="128" cy="150" r="150" fill="url(#light)"/>\n'
            f'  <rect x="0" y="{CARD_H - 70}" width="{CARD_W}" height="70" rx="28" fill="{ink}" fill-opacity="0.28"/>\n')
    return svg(CARD_W, CARD_H, body, defs)


def pattern_marks(kind, x, y, size):
    if kind == 0:
        return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size * 0.3:.1f}"/>'
    if kind == 1:
        return f'<path d="{star_path(x, y, size * 0.42, size * 0.18)}"/>'
    if kind == 2:
        half = size * 0.32
        return f'<path d="M{x:.1f},{y - half:.1f} L{x + half:.1f},{y:.1f} L{x:.1f},{y + half:.1f} L{x - half:.1f},{y:.1f} Z"/>'
    if kind == 3:
        r = size * 0.2
        return (f'<path d="M{x:.1f},{y + r * 1.4:.1f} C{x - r * 2.6:.1f},{y - r * 0.6:.1f} {x - r * 0.8:.1f},{y - r * 2.2:.1f} {x:.1f},{y - r * 0.6:.1f} '
                f'C{x + r * 0.8:.1f},{y - r * 2.2:.1f} {x + r * 2.6:.1f},{y - r * 0.6:.1f} {x:.1f},{y + r * 1.4:.1f} Z"/>')
    if kind == 4:
        return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size * 0.3:.1f}" fill="none" stroke-width="{size * 0.1:.1f}"/>'
    if kind == 5:
        r = size * 0.3
        return f'<path d="M{x - r:.1f},{y:.1f} Q{x - r / 2:.1f},{y - r:.1f} {x:.1f},{y:.1f} T{x + r:.1f},{y:.1f}" fill="none" stroke-width="{size * 0.1:.1f}"/>'
    petals = "".join(f'<ellipse cx="{x + math.cos(math.radians(a)) * size * 0.18:.1f}" cy="{y + math.sin(math.radians(a)) * size * 0.18:.1f}" '
                     f'rx="{size * 0.12:.1f}" ry="{size * 0.12:.1f}"/>' for a in range(0, 360, 72))
    return petals


def card_pattern(set_, index):
    ink = set_.colours[2]
    kind = index % 7
    marks = []
    size = 44
    for row in range(9):
        for column in range(7):
            x = column * 42 + (21 if row % 2 else 0) - 8
            y = row * 42 + 10
            marks.append(pattern_marks(kind, x, y, size * (0.8 if (row + column) % 2 else 0.6)))
    body = (f'  <g fill="{ink}" stroke="{ink}" fill-opacity="0.3" stroke-opacity="0.3">\n    '
            + "\n    ".join(marks) + "\n  </g>\n")
    return svg(CARD_W, CARD_H, body)


def tile_background(set_, index):
    """The album's tile of a set and its popup's back: a wide sky over a hill, in the set's colours."""
    top, bottom, ink = set_.colours
    width, height = 640, 360
    chance = random.Random(index)
    defs = vertical("sky", mix(top, "#FFFFFF", 0.35), top, height) + vertical("hill", bottom, ink, height)
    bubbles = "".join(f'  <circle cx="{chance.uniform(0, width):.0f}" cy="{chance.uniform(0, height * 0.6):.0f}" '
                      f'r="{chance.uniform(18, 60):.0f}" fill="#FFFFFF" fill-opacity="{chance.uniform(0.12, 0.3):.2f}"/>\n' for _ in range(9))
    body = (f'  <rect width="{width}" height="{height}" rx="36" fill="url(#sky)"/>\n{bubbles}'
            f'  <path d="M0,{height * 0.72:.0f} C{width * 0.25:.0f},{height * 0.55:.0f} {width * 0.55:.0f},{height * 0.85:.0f} {width},{height * 0.62:.0f} '
            f'L{width},{height - 36} Q{width},{height} {width - 36},{height} L36,{height} Q0,{height} 0,{height - 36} Z" fill="url(#hill)"/>\n'
            f'  <path d="M0,{height * 0.72:.0f} C{width * 0.25:.0f},{height * 0.55:.0f} {width * 0.55:.0f},{height * 0.85:.0f} {width},{height * 0.62:.0f}" '
            f'fill="none" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="6"/>\n')
    return svg(width, height, body, defs)


def reward_background(set_):
    """A round badge with a burst behind the reward of a set."""
    top, bottom, ink = set_.colours
    defs = vertical("badge", mix(top, "#FFFFFF", 0.2), bottom, 256) + radial("shine", 128, 128, 128, "#FFFFFF", 0.7, 0)
    rays = "".join(f'<path d="M128,128 L{128 + 128 * math.cos(math.radians(a - 9)):.1f},{128 + 128 * math.sin(math.radians(a - 9)):.1f} '
                   f'L{128 + 128 * math.cos(math.radians(a + 9)):.1f},{128 + 128 * math.sin(math.radians(a + 9)):.1f} Z"/>' for a in range(0, 360, 36))
    body = (f'  <g fill="#FFFFFF" fill-opacity="0.35">{rays}</g>\n'
            f'  <circle cx="128" cy="128" r="96" fill="{ink}"/>\n'
            f'  <circle cx="128" cy="122" r="90" fill="url(#badge)"/>\n'
            f'  <circle cx="128" cy="110" r="70" fill="url(#shine)" fill-opacity="0.6"/>\n')
    return svg(256, 256, body, defs)


def ribbon(top, bottom, edge, width=640, height=150):
    """A banner with folded ends, as the titles of sets and popups stand on."""
    defs = vertical("band", top, bottom, height)
    inner = height * 0.78
    fold = 46
    left_tail = f"M0,{height * 0.3:.0f} L{fold + 24},{height * 0.3:.0f} L{fold + 24},{height:.0f} L0,{height:.0f} L{fold * 0.55:.0f},{height * 0.65:.0f} Z"
    right_tail = (f"M{width},{height * 0.3:.0f} L{width - fold - 24},{height * 0.3:.0f} L{width - fold - 24},{height:.0f} L{width},{height:.0f} "
                  f"L{width - fold * 0.55:.0f},{height * 0.65:.0f} Z")
    body = (f'  <path d="{left_tail}" fill="{edge}"/>\n  <path d="{right_tail}" fill="{edge}"/>\n'
            f'  <rect x="{fold}" y="0" width="{width - 2 * fold}" height="{inner:.0f}" rx="22" fill="{edge}"/>\n'
            f'  <rect x="{fold + 5}" y="5" width="{width - 2 * fold - 10}" height="{inner - 18:.0f}" rx="18" fill="url(#band)"/>\n'
            f'  <rect x="{fold + 22}" y="14" width="{width - 2 * fold - 44}" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.45"/>\n')
    return svg(width, height, body, defs)


def glow(colour, rays):
    defs = radial("glow", 160, 160, 160, colour, 0.95, 0)
    body = ""
    if rays:
        body += "  <g fill=\"" + colour + "\" fill-opacity=\"0.35\">" + "".join(
            f'<path d="M160,160 L{160 + 160 * math.cos(math.radians(a - 6)):.1f},{160 + 160 * math.sin(math.radians(a - 6)):.1f} '
            f'L{160 + 160 * math.cos(math.radians(a + 6)):.1f},{160 + 160 * math.sin(math.radians(a + 6)):.1f} Z"/>' for a in range(0, 360, 30)) + "</g>\n"
    body += '  <circle cx="160" cy="160" r="160" fill="url(#glow)"/>\n'
    return svg(320, 320, body, defs)


def frame(outer, inner, edge, gems):
    """A card's frame: a rounded band around a clear face, with a lip at its foot; gems at the corners of legends."""
    width, height, band = CARD_W + 24, CARD_H + 24, 16
    defs = vertical("band", outer, inner, height)
    path = (f"M0,30 Q0,0 30,0 L{width - 30},0 Q{width},0 {width},30 L{width},{height - 30} Q{width},{height} {width - 30},{height} "
            f"L30,{height} Q0,{height} 0,{height - 30} Z "
            f"M{band},{band + 24} L{band},{height - band - 24} Q{band},{height - band} {band + 24},{height - band} "
            f"L{width - band - 24},{height - band} Q{width - band},{height - band} {width - band},{height - band - 24} "
            f"L{width - band},{band + 24} Q{width - band},{band} {width - band - 24},{band} L{band + 24},{band} Q{band},{band} {band},{band + 24} Z")
    body = (f'  <path d="{path}" fill="{edge}" fill-rule="evenodd"/>\n'
            f'  <path d="{path}" fill="url(#band)" fill-rule="evenodd" transform="translate(3,3) scale({(width - 6) / width:.4f},{(height - 6) / height:.4f})"/>\n'
            f'  <rect x="34" y="5" width="{width - 68}" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.6"/>\n')
    if gems:
        for x, y in ((band / 2 + 4, band / 2 + 4), (width - band / 2 - 4, band / 2 + 4), (band / 2 + 4, height - band / 2 - 4),
                     (width - band / 2 - 4, height - band / 2 - 4)):
            body += f'  <path d="{star_path(x, y, 17, 7, 4, -90)}" fill="#FFFFFF" stroke="{edge}" stroke-width="2"/>\n'
        body += f'  <path d="{star_path(width / 2, 8, 22, 9)}" fill="#FFF3A0" stroke="{edge}" stroke-width="3"/>\n'
    return svg(width, height, body, defs)


def locked_frame(outer, inner, edge):
    """What covers a card that the player lacks: its frame in stone, a shaded face and a padlock."""
    width, height = CARD_W + 24, CARD_H + 24
    lock = (f'  <rect x="{width / 2 - 46}" y="{height / 2 - 10}" width="92" height="74" rx="16" fill="{edge}"/>\n'
            f'  <rect x="{width / 2 - 40}" y="{height / 2 - 4}" width="80" height="62" rx="12" fill="#CFCBDA"/>\n'
            f'  <path d="M{width / 2 - 28},{height / 2 - 8} L{width / 2 - 28},{height / 2 - 34} A28,28 0 0 1 {width / 2 + 28},{height / 2 - 34} '
            f'L{width / 2 + 28},{height / 2 - 8}" fill="none" stroke="{edge}" stroke-width="13" stroke-linecap="round"/>\n'
            f'  <circle cx="{width / 2}" cy="{height / 2 + 22}" r="9" fill="{edge}"/>\n')
    face = f'  <rect x="14" y="14" width="{width - 28}" height="{height - 28}" rx="22" fill="#5E5A74" fill-opacity="0.55"/>\n'
    plain = frame(outer, inner, edge, False)
    return plain.replace("</svg>", face + lock + "</svg>")


def wild_card():
    defs = (vertical("face", "#D7B8FF", "#7A3FE0", CARD_H) + radial("shine", 128, 150, 150, "#FFFFFF", 0.8, 0)
            + vertical("band", "#FFE27A", "#FF9A1F", CARD_H + 24))
    colours = ("#FF6F6F", "#FFB02E", "#FFE45C", "#6CD84E", "#5CC8FF", "#C08BFF")
    arcs = "".join(f'  <circle cx="128" cy="176" r="{118 - index * 12}" fill="none" stroke="{c}" stroke-width="10" stroke-opacity="0.55"/>\n'
                   for index, c in enumerate(colours))
    body = (f'  <rect x="0" y="0" width="{CARD_W}" height="{CARD_H}" rx="28" fill="#522A9E"/>\n'
            f'  <rect x="5" y="5" width="{CARD_W - 10}" height="{CARD_H - 10}" rx="24" fill="url(#face)"/>\n{arcs}'
            f'  <circle cx="128" cy="160" r="140" fill="url(#shine)"/>\n'
            f'  <path d="{star_path(128, 176, 92, 40)}" fill="#522A9E"/>\n'
            f'  <path d="{star_path(128, 170, 86, 36)}" fill="url(#band)"/>\n'
            f'  <path d="{star_path(118, 156, 34, 14)}" fill="#FFFFFF" fill-opacity="0.6"/>\n'
            + "".join(f'  <path d="{star_path(x, y, 16, 6, 4)}" fill="#FFFFFF"/>\n' for x, y in ((40, 48), (216, 64), (52, 300), (206, 296)))
            + f'  <rect x="28" y="14" width="{CARD_W - 56}" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.5"/>\n')
    return svg(CARD_W, CARD_H, body, defs)


def burst(colour):
    """Rays that turn behind a wild card as it is claimed."""
    rays = "".join(f'<path d="M256,256 L{256 + 256 * math.cos(math.radians(a - 5)):.1f},{256 + 256 * math.sin(math.radians(a - 5)):.1f} '
                   f'L{256 + 256 * math.cos(math.radians(a + 5)):.1f},{256 + 256 * math.sin(math.radians(a + 5)):.1f} Z"/>' for a in range(0, 360, 20))
    defs = radial("fade", 256, 256, 256, "#FFFFFF", 1, 0)
    return svg(512, 512, f'  <g fill="{colour}" fill-opacity="0.55">{rays}</g>\n  <circle cx="256" cy="256" r="256" fill="url(#fade)" fill-opacity="0.5"/>\n', defs)


def token():
    """A duplicate token: a coin with a card on it."""
    defs = vertical("coin", "#FFE27A", "#FF9A1F", 128) + vertical("card", "#D7B8FF", "#8A52E8", 128)
    body = ('  <circle cx="64" cy="66" r="60" fill="#B35C0A"/>\n  <circle cx="64" cy="62" r="56" fill="url(#coin)"/>\n'
            '  <rect x="42" y="30" width="44" height="60" rx="8" fill="#522A9E" transform="rotate(-12 64 62)"/>\n'
            '  <rect x="45" y="33" width="38" height="54" rx="6" fill="url(#card)" transform="rotate(-12 64 62)"/>\n'
            f'  <path d="{star_path(64, 62, 16, 7)}" fill="#FFE45C"/>\n'
            '  <rect x="30" y="12" width="68" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.6"/>\n')
    return svg(128, 128, body, defs)


def fan():
    """Cards as a reward: three fanned out, their faces in three sets' colours, a star on the front one."""
    defs = "".join(vertical(f"face{index}", top, bottom, 200) for index, (top, bottom) in
                   enumerate((("#BDEB7A", "#6FC23E"), ("#86C2F2", "#5AA2DE"), ("#FFE27A", "#FF9A1F"))))
    cards = ""
    for index, (angle, edge) in enumerate(((-18, "#2C7A12"), (18, "#1858B0"), (0, "#B35C0A"))):
        cards += (f'  <g transform="rotate({angle} 128 220)">\n'
                  f'    <rect x="76" y="40" width="104" height="148" rx="16" fill="{edge}"/>\n'
                  f'    <rect x="80" y="44" width="96" height="136" rx="13" fill="url(#face{index})"/>\n'
                  f'    <rect x="90" y="52" width="76" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.6"/>\n  </g>\n')
    cards += f'  <path d="{star_path(128, 116, 34, 15)}" fill="#FFFFFF" stroke="#B35C0A" stroke-width="4"/>\n'
    return svg(256, 256, cards, defs)


def wild_card_icon():
    """The wild card where rewards are shown in a row: the card leaning in a square, on its glow."""
    inner = wild_card().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    defs = radial("halo", 128, 128, 128, "#C08BFF", 0.8, 0)
    body = (f'  <circle cx="128" cy="128" r="128" fill="url(#halo)"/>\n'
            f'  <g transform="translate(62 30) rotate(8 70 96) scale({140 / CARD_W:.4f})">\n{inner}  </g>\n')
    return svg(256, 256, body, defs)


def write_all(root):
    pictures = root / "sprites/collections"
    pictures.mkdir(parents=True, exist_ok=True)
    for index, set_ in enumerate(SETS):
        folder = pictures / set_.id
        folder.mkdir(exist_ok=True)
        top, bottom, ink = set_.colours
        (folder / "card_background.svg").write_text(card_background(set_))
        (folder / "card_pattern.svg").write_text(card_pattern(set_, index))
        (folder / "background.svg").write_text(tile_background(set_, index))
        (folder / "reward_background.svg").write_text(reward_background(set_))
        (folder / "title.svg").write_text(ribbon(mix(top, bottom, 0.3), ink, mix(ink, "#000000", 0.35)))
    (pictures / "title_locked.svg").write_text(ribbon("#CFCBDA", "#9F9AB2", "#625D78"))
    (pictures / "banner.svg").write_text(ribbon("#FFCF45", "#FF9A1F", "#B35C0A", 900, 190))
    (pictures / "glow_common.svg").write_text(glow("#FFFFFF", False))
    (pictures / "glow_legendary.svg").write_text(glow("#FFD23E", True))
    (pictures / "frame_common.svg").write_text(frame("#FFF8E3", "#FFE9B8", "#C98D45", False))
    (pictures / "frame_legendary.svg").write_text(frame("#FFE27A", "#FF9A1F", "#B35C0A", True))
    (pictures / "frame_common_locked.svg").write_text(locked_frame("#CFCBDA", "#9F9AB2", "#625D78"))
    (pictures / "frame_legendary_locked.svg").write_text(locked_frame("#E6D6A8", "#B8A478", "#6E5A30"))
    (pictures / "wild_card.svg").write_text(wild_card())
    (pictures / "wild_card_glow.svg").write_text(glow("#C08BFF", True))
    (pictures / "wild_card_burst.svg").write_text(burst("#FFE27A"))
    (pictures / "token.svg").write_text(token())
    (pictures / "cards.svg").write_text(fan())
    (pictures / "wild_card_icon.svg").write_text(wild_card_icon())
