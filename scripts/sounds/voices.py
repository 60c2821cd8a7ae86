"""The calls of the animals, the farmer and the wolf. Each takes how high and how long it is, 1 being the plain call."""

from effects import birdsong, steps, zap
from studio import *


def scaled(points, factor):
    return [point * factor for point in points]


def hen(high, long):
    cluck = voice(0.07, scaled((470, 380), high), [(620, 760), (1250, 1100), (2600, 2600)], (1, 0.6), breath=0.2)
    squawk = voice(0.24 * long, scaled((520, 800, 760, 640), high), [(800, 1050, 900), (1500, 1700, 1400), (2900, 2900)], wobble=(48, 0.02, 0.35))
    clucks = round(3 * long)
    return mix(*((index * 0.13, 0.7, cluck) for index in range(clucks)), (clucks * 0.13, 1, squawk))


def rabbit(high, long):
    squeak = voice(0.1, scaled((1050, 1550, 1400), high), [scaled((1300, 1600), high), (3000, 3000)], (0.6, 1, 0.5))
    return mix(*((index * 0.14, 1 - index * 0.15, squeak) for index in range(max(1, round(2.6 * long)))))


def pig(high, long):
    oink = voice(0.2, scaled((120, 215, 150), high), [(420, 560, 340), (850, 1200, 2100), (2500, 2700)], (0.7, 1, 0.6), (42, 0.1, 0.7), 0.4)
    return mix(*((index * 0.26, 1 - index * 0.15, oink) for index in range(max(1, round(2 * long)))))


def sheep(high, long):
    mouth = [(350, 760, 780, 760, 680), (1100, 1750, 1800, 1800, 1850), (2700, 2700)]
    return voice(0.7 * long, scaled((270, 320, 310, 280), high), mouth, (0.6, 1, 0.9, 0.6), (11, 0.045, 0.6), 0.12)


def cow(high, long):
    mouth = [(230, 280, 520, 500, 300), (650, 700, 950, 880, 680), (2300, 2300)]
    return voice(0.95 * long, scaled((118, 150, 165, 158, 112), high), mouth, (0.4, 0.8, 1, 0.9, 0.4), (5, 0.008, 0.08))


def horse(high, long):
    mouth = [(650, 950, 800, 600), (2100, 2000, 1600, 1300), (3000, 2800)]
    return voice(0.85 * long, scaled((620, 1020, 860, 620, 400), high), mouth, (0.6, 1, 0.8, 0.5), (12.5, 0.11, 0.6), 0.25)


def hum(high):
    syllables = [voice(0.18, scaled(pitch, high), [(260, 300), (1000, 1100)]) for pitch in ((125, 140), (150, 105))]
    return mix((0, 1, syllables[0]), (0.23, 1, syllables[1]))


def oy(high, long, wobble=(0, 0, 0)):
    return voice(0.36 * long, scaled((170, 250, 150), high), [(520, 560, 320), (850, 1000, 2100), (2500, 2700)], wobble=wobble)


def growl(high):
    return voice(0.8, scaled((72, 92, 84, 66), high), [(380, 520, 400), (950, 1200, 900)], (0.5, 1, 0.6), (27, 0.1, 0.8), 0.6)


def howl(high):
    call = voice(1.6, scaled((300, 500, 523, 515, 490, 350), high), [(750, 520, 500, 420), (1150, 900, 800)], (0.5, 1, 1, 0.4), (5.5, 0.012, 0.1))
    return effect(call, "pad 0 0.5 reverb 55")


# Name, height, length and loudness.
MOODS = [
    ("idle_1", 1, 1, -25),
    ("idle_2", 0.92, 0.8, -25),
    ("walk_1", 1.08, 0.55, -22),
    ("walk_2", 1.17, 0.45, -22),
    ("hit_1", 1.35, 0.3, -20),
    ("hit_2", 1.5, 0.26, -20),
    ("stack", 1.24, 0.5, -24),
]

RECIPES = {
    **{
        f"animals/{call.__name__}_{mood}": lambda call=call, high=high, long=long, loudness=loudness: Clip(call(high, long), loudness)
        for call in (hen, rabbit, pig, sheep, cow, horse)
        for mood, high, long, loudness in MOODS
    },
    "farmer/grunt_1": lambda: Clip(hum(1), -24),
    "farmer/grunt_2": lambda: Clip(hum(0.86), -24),
    "farmer/hit_1": lambda: Clip(oy(1, 1)),
    "farmer/hit_2": lambda: Clip(oy(1.2, 0.8)),
    "farmer/shock": lambda: Clip(mix((0, 1, oy(1.3, 2, (17, 0.12, 0.6))), (0, 0.4, zap(0.5)))),
    "farmer/lost": lambda: Clip(mix((0, 1, oy(1.15, 0.7)), (0.27, 1, oy(1, 0.7)), (0.54, 1, oy(0.85, 1.6)))),
    **{f"wolf/growl_{number}": lambda high=high: Clip(growl(high), -23) for number, high in enumerate((1, 0.88, 1.15), 1)},
    "meta/idle_hens": lambda: Clip(looped(mix((0, 0.35, birdsong(7, 12, 3)), (0.4, 1, hen(1, 1)), (4.2, 0.7, hen(1.1, 0.7))), 7), -31),
    "meta/idle_cows": lambda: Clip(looped(mix((0, 0.35, birdsong(8, 13, 3)), (1, 1, cow(1, 1)), (5.5, 0.6, cow(0.9, 0.8))), 8), -31),
    # The season pass's horse neighs when the pass is opened to a stage reached.
    "season_pass/horse": lambda: Clip(mix((0, 1, horse(1.05, 0.8)), (0.55, 0.5, steps(3, 0.12, 260))), -20),
    "meta/idle_horses": lambda: Clip(looped(mix((0, 0.35, birdsong(8, 14, 3)), (1.2, 1, horse(1, 0.9)), (5, 0.5, steps(4, 0.3, 240))), 8), -31),
    **{f"wolf/howl_{number}": lambda high=high: Clip(howl(high), -21) for number, high in enumerate((1, 0.89, 1.12), 1)},
}
