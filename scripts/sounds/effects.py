"""Interface, level and booster sounds. All that has a pitch is in C major, like the music."""

import random

from studio import *


def knock(pitch, seconds=0.12):
    body = synth(seconds, f"sine {pitch}/{pitch * 0.6} | fade l 0.001 {seconds} {seconds - 0.002}")
    tap = synth(0.03, f"pinknoise | bandpass {pitch * 4} 2q fade l 0 0.03 0.03")
    return mix((0, 1, body), (0, 0.5, tap))


def pop(low, high):
    return synth(0.11, f"sine {low}/{high} | fade q 0.004 0.11 0.09")


def whoosh(seconds, centre):
    return synth(seconds, f"pinknoise | bandpass {centre} 1q flanger 0 6 40 70 1.2 fade h {seconds / 2} {seconds} {seconds / 2}")


def sparkle(notes, seconds=0.9):
    return jingle(seconds, 120, Part(CELESTA, notes), Part(GLOCKENSPIEL, notes, 55))


def steps(count, interval, pitch):
    return mix(*((step * interval, 1 - step % 2 * 0.3, knock(pitch * (1 + step % 2 * 0.2), 0.07)) for step in range(count)))


def merge(low, high):
    notes = f"{low}:0.15 {high}:1"
    chime = jingle(0.8, 120, Part(MARIMBA, notes, 110), Part(CELESTA, notes, 80))
    return Clip(mix((0, 0.5, pop(400, 900)), (0.02, 1, chime)), -16)


def zap(seconds):
    return synth(seconds, f"sawtooth 620/140 | tremolo 38 95 phaser 0.8 0.7 3 0.6 2 lowpass 3800 fade q 0.003 {seconds} 0.3")


def fence_hum():
    hum = synth(3, "sawtooth 110 | lowpass 700 tremolo 3 25 trim 0.5 2")
    crackle = synth(0.05, "whitenoise | bandpass 3200 2q tremolo 90 100 fade l 0 0.05 0.05")
    return mix((0, 1, hum), *((start, 0.5, crackle) for start in (0.3, 0.38, 1.1, 1.62)))


def cart_roll():
    rumble = synth(2.2, "brownnoise | bandpass 260 1q tremolo 7.5 45 fade q 0.6 2.2 0.6")
    creak = voice(0.16, (520, 640, 600), [(1200, 1500)], wobble=(55, 0, 0.7))
    return looped(mix((0, 0.7, rumble), (0, 1, steps(8, 0.2, 330)), (0.5, 0.25, creak)), 1.6)


def farm_ambience():
    chance = random.Random(4)
    layers = [(0, 0.3, synth(36, "pinknoise | lowpass 700 highpass 120 tremolo 0.125 45 fade q 4 36 4"))]
    for phrase in range(17):
        start, pitch = phrase * 1.9 + chance.uniform(0, 1.2), chance.uniform(2300, 3700)
        bend, pace, distance = chance.choice((0.72, 1.25, 1.4)), chance.uniform(0.1, 0.17), chance.uniform(0.08, 0.3)
        chirp = synth(0.08, f"sine {pitch:.0f}/{pitch * bend:.0f} | fade h 0.03 0.08 0.05 pad 0 0.3 reverb 40")
        layers += [(start + note * pace, distance, chirp) for note in range(chance.randint(2, 5))]
    return looped(mix(*layers), 32)


def win():
    tune = "G4:0.33 C5 E5 G5:0.5 E5 A5 B5 C6:2"
    chords = "-:1 C4+E4+G4 F4+A4:0.5 G4+B4 C4+E4+G4+C5:2"
    parts = Part(MARIMBA, tune, 115), Part(FLUTE, tune, 85), Part(PIZZICATO, chords, 95), Part(TUBA, "-:1 C3 F2:0.5 G2 C2:1.5", 80)
    return jingle(2.8, 150, *parts, Part(GLOCKENSPIEL, "-:3 C6:0.2 E6 G6 C7:1", 70))


def thud(pitch, seconds):
    body = synth(seconds, f"sine {pitch}/{pitch * 0.45} | fade q 0.002 {seconds} {seconds - 0.01}")
    dust = synth(seconds, f"brownnoise | lowpass 500 fade q 0.005 {seconds} {seconds * 0.8}")
    return mix((0, 1, body), (0, 0.6, dust), (0, 0.5, knock(pitch * 1.6, 0.1)))


def fanfare():
    tune = "C5:0.25 E5 G5 C6:0.5 G5:0.25 C6:1.5"
    chords = "C4+E4+G4:0.75 E4+G4+C5:0.5 G4+C5+E5:0.25 C4+E4+G4+C5:1.5"
    parts = Part(MARIMBA, tune, 115), Part(FLUTE, tune, 80), Part(PIZZICATO, chords, 90), Part(TUBA, "C3:0.75 G2:0.5 C3:0.25 C2:1.5", 75)
    return jingle(2.4, 132, *parts, Part(GLOCKENSPIEL, "-:1.5 C6:0.17 E6 G6 C7:1", 70))


def birdsong(seconds, seed, phrases, distance=(0.08, 0.3)):
    """Far chirps over a breath of wind, folded into a loop."""
    chance = random.Random(seed)
    layers = [(0, 0.3, synth(seconds + 2, f"pinknoise | lowpass 700 highpass 120 tremolo {1 / seconds:.3f} 45 fade q 1 {seconds + 2} 1"))]
    for phrase in range(phrases):
        start, pitch = phrase * seconds / phrases + chance.uniform(0, 0.8), chance.uniform(2300, 3700)
        bend, pace = chance.choice((0.72, 1.25, 1.4)), chance.uniform(0.1, 0.17)
        chirp = synth(0.08, f"sine {pitch:.0f}/{pitch * bend:.0f} | fade h 0.03 0.08 0.05 pad 0 0.3 reverb 40")
        layers += [(start + note * pace, chance.uniform(*distance), chirp) for note in range(chance.randint(2, 5))]
    return mix(*layers)


def ripples(seconds, seed):
    """Water lapping: soft low noise that swells, with drops now and then."""
    chance = random.Random(seed)
    layers = [(0, 0.5, synth(seconds + 1, f"brownnoise | lowpass 420 tremolo 0.5 60 fade q 0.5 {seconds + 1} 0.5"))]
    for _ in range(int(seconds * 1.2)):
        pitch = chance.uniform(700, 1300)
        drop = synth(0.09, f"sine {pitch:.0f}/{pitch * 1.8:.0f} | fade q 0.002 0.09 0.08 reverb 30")
        layers.append((chance.uniform(0, seconds), chance.uniform(0.15, 0.35), drop))
    return mix(*layers)


def buzzing(seconds):
    """Bees at work, near and far."""
    near = synth(seconds, "sawtooth 218 | lowpass 900 tremolo 5.5 40 tremolo 0.7 60")
    far = synth(seconds, "sawtooth 232 | lowpass 700 tremolo 7 50 tremolo 0.45 70")
    return mix((0, 0.5, near), (0, 0.35, far))


def murmur(seconds, seed):
    """A crowd at a distance: voices with no words in them."""
    chance = random.Random(seed)
    layers = [(0, 0.5, synth(seconds + 1, f"pinknoise | bandpass 500 1q tremolo 1.3 40 fade q 0.5 {seconds + 1} 0.5"))]
    for _ in range(int(seconds * 1.5)):
        low = chance.uniform(150, 260)
        chatter = voice(chance.uniform(0.2, 0.45), (low, low * 1.25, low), [(600, 900, 500), (1400, 1700, 1200)], (0.5, 1, 0.4), breath=0.3)
        layers.append((chance.uniform(0, seconds), chance.uniform(0.05, 0.18), chatter))
    return mix(*layers)


def rustle(seconds):
    return synth(seconds, f"pinknoise | highpass 1800 lowpass 6000 tremolo 9 70 fade h {seconds / 3} {seconds} {seconds / 2}")


def creak(seconds):
    return voice(seconds, (330, 390, 360), [(900, 1200), (2200, 2000)], (0.4, 1, 0.3), (40, 0.02, 0.5), 0.2)


def build(pitch, hits):
    """Hammer knocks, quick and close, that end in a pop as the new piece appears."""
    knocks = ((0.09 * hit, 1 - hit % 2 * 0.3, knock(pitch * (1 + hit % 2 * 0.25), 0.07)) for hit in range(hits))
    return mix(*knocks, (0.09 * hits + 0.02, 0.8, pop(300, 820)))


def tinkle(notes, seconds):
    return jingle(seconds, 120, Part(CELESTA, notes, 80), Part(HARP, notes, 70))


RECIPES = {
    "ui/click": lambda: Clip(mix((0, 1, pop(520, 860)), (0, 0.4, knock(700, 0.04)))[: RATE // 11], -21),
    "ui/locked": lambda: Clip(mix((0, 1, knock(260)), (0.1, 0.8, knock(210)))),
    "ui/unlock": lambda: Clip(mix((0, 0.7, knock(800, 0.05)), (0.08, 1, sparkle("G5:0.15 C6 G6:1")))),
    "ui/whoosh": lambda: Clip(whoosh(0.35, 1400), -24),
    "ui/progress": lambda: Clip(jingle(0.8, 120, Part(MARIMBA, "C5:0.125 D5 E5 G5 A5 C6 D6 E6")), -21),
    "ui/wheel": lambda: Clip(mix(*((0.05 * tick + 0.00012 * tick**3, 1, knock(900, 0.04)) for tick in range(24))), -24),
    "ui/star": lambda: Clip(sparkle("E6:0.15 C7:1", 0.6), -21),
    "ui/reward": lambda: Clip(sparkle("C5:0.15 E5 G5 C6 E6 G6:1", 1.3), -17),
    **{
        f"level/merge_{number}": lambda notes=notes: merge(*notes.split())
        for number, notes in enumerate(("G4 C5", "A4 D5", "C5 E5", "D5 G5", "G5 C6"), 1)
    },
    "level/stack": lambda: Clip(pop(300, 720), -20),
    "level/stack_full": lambda: Clip(jingle(0.7, 140, Part(MARIMBA, "E4+F4:0.4 C4+Db4:1", 115), Part(BASSOON, "E3:0.4 C3:0.8")), -17),
    "level/restart": lambda: Clip(mix((0, 0.4, whoosh(0.3, 1200)), (0, 1, jingle(0.36, 120, Part(MARIMBA, "G5:0.14 E5 C5 G5"))))),
    "level/steps_1": lambda: Clip(steps(4, 0.085, 420), -27),
    "level/steps_2": lambda: Clip(steps(5, 0.075, 490), -27),
    "level/bump_1": lambda: Clip(synth(0.28, "sine 240/130 | tremolo 22 50 fade q 0.003 0.28 0.27")),
    "level/bump_2": lambda: Clip(synth(0.28, "sine 300/150 | tremolo 26 50 fade q 0.003 0.28 0.27")),
    "level/fence_1": lambda: Clip(mix((0, 1, knock(310, 0.2)), (0.07, 0.35, knock(390)))),
    "level/fence_2": lambda: Clip(mix((0, 1, knock(260, 0.2)), (0.08, 0.35, knock(350)))),
    "level/electric_hit": lambda: Clip(zap(0.55), -20),
    "level/electric_idle": lambda: Clip(fence_hum(), -35),
    "level/ambience": lambda: Clip(farm_ambience(), -28),
    "level/win": lambda: Clip(win(), -15),
    "farmer/wildwest_lost": lambda: Clip(mix((0, 0.5, whoosh(0.4, 700)), (0.05, 1, jingle(2, 120, Part(BANJO, "G4:0.3 F#4 F4 E4:1.2", 100), Part(22, "-:0.3 D4:1.6", 70)))), -18),
    "farmer/christmas_lost": lambda: Clip(mix((0, 0.6, tinkle("G6:0.1 E6 C6 G5", 0.8)), (0.15, 1, jingle(2, 110, Part(CELESTA, "E5:0.4 D5 C5 B4:1.2", 100), Part(PIZZICATO, "C3:0.4 B2 A2 G2:1", 90)))), -18),
    "level/lose": lambda: Clip(jingle(2.2, 120, Part(CLARINET, "G4:0.6 F#4 F4 E4:1.6"), Part(PIZZICATO, "C3:0.6 B2 Bb2 A2:1", 100)), -18),
    # The season pass: its tutorial's three steps, the bars that fill along and up the stages, taps on a free and on a
    # locked reward, a stage that opens, the horseshoes that fly in, the flash of a stage reached, the pass completed
    # and a reward claimed. The horse is among the voices.
    "season_pass/tutorial_step_1": lambda: Clip(mix((0, 0.6, pop(440, 880)), (0.05, 1, tinkle("C6:0.12 G6:0.6", 0.6))), -21),
    "season_pass/tutorial_step_2": lambda: Clip(mix((0, 0.6, pop(480, 960)), (0.05, 1, tinkle("E6:0.12 A6:0.6", 0.6))), -21),
    "season_pass/tutorial_step_3": lambda: Clip(mix((0, 0.6, pop(520, 1040)), (0.05, 1, tinkle("G6:0.12 C7:0.8", 0.8))), -20),
    "season_pass/fill_horizontal_progress": lambda: Clip(jingle(0.7, 132, Part(MARIMBA, "C5:0.1 D5 E5 F5 G5:0.4", 100)), -22),
    "season_pass/fill_horizontal_full": lambda: Clip(mix((0, 1, jingle(0.9, 132, Part(MARIMBA, "G5:0.1 C6:0.6", 110))), (0.1, 0.7, sparkle("E6:0.1 G6 C7:0.7", 0.8))), -19),
    "season_pass/fill_vertical_progress": lambda: Clip(jingle(0.9, 120, Part(VIBRAPHONE, "C5:0.12 E5 G5 C6:0.5", 95)), -22),
    "season_pass/fill_vertical_full": lambda: Clip(mix((0, 1, jingle(1.1, 120, Part(VIBRAPHONE, "G5:0.12 C6 E6:0.8", 105))), (0.2, 0.7, sparkle("G6:0.1 C7:0.8", 0.9))), -19),
    "season_pass/tap_free": lambda: Clip(mix((0, 1, pop(500, 1000)), (0.03, 0.5, knock(1200, 0.04))), -20),
    "season_pass/tap_locked": lambda: Clip(mix((0, 1, knock(300, 0.1)), (0.09, 0.8, knock(240, 0.12)), (0.02, 0.3, synth(0.2, "brownnoise | lowpass 700 fade q 0.005 0.2 0.15")))),
    "season_pass/unlock": lambda: Clip(mix((0, 0.8, knock(900, 0.05)), (0.05, 0.6, whoosh(0.25, 2400)), (0.1, 1, jingle(1, 120, Part(HARP, "C5:0.1 E5 G5 C6:0.8", 95)))), -18),
    "season_pass/horse_shoe": lambda: Clip(mix((0, 1, knock(1700, 0.06)), (0.01, 0.7, knock(2300, 0.05)), (0.04, 0.6, tinkle("C7:0.3", 0.4))), -21),
    "season_pass/flash": lambda: Clip(mix((0, 0.7, whoosh(0.35, 3200)), (0.08, 1, sparkle("C6:0.08 E6 G6 C7 E7:0.9", 1))), -19),
    "season_pass/congrats": lambda: Clip(mix((0, 1, fanfare()), (0.4, 0.6, sparkle("C6:0.15 E6 G6 C7:1.2", 1.6))), -15),
    "season_pass/bonus_claim": lambda: Clip(mix((0, 0.6, whoosh(0.3, 1800)), (0.12, 1, sparkle("G5:0.12 C6 E6 G6:1", 1.1))), -18),
    "collections/card_add": lambda: Clip(mix((0, 0.6, whoosh(0.22, 2200)), (0.16, 1, pop(380, 900)), (0.18, 0.5, knock(1100, 0.04))), -20),
    "collections/card_collect": lambda: Clip(mix((0, 0.7, pop(420, 980)), (0.05, 1, sparkle("G5:0.12 C6 E6:1", 0.8))), -19),
    "collections/card_whoosh": lambda: Clip(whoosh(0.3, 2600), -23),
    "collections/change_joker": lambda: Clip(mix((0, 0.7, whoosh(0.45, 1600)), (0.2, 1, tinkle("E5:0.1 G5 C6 E6 G6:1", 1))), -19),
    "collections/change_to_open": lambda: Clip(mix((0, 0.8, knock(760, 0.05)), (0.06, 1, jingle(0.9, 120, Part(VIBRAPHONE, "C5:0.12 E5 G5 C6:1", 100)))), -19),
    "collections/convert_joker": lambda: Clip(mix((0, 0.6, whoosh(0.6, 1200)), (0.1, 1, jingle(1.2, 132, Part(MARIMBA, "C5:0.1 D5 E5 G5 A5 C6:0.8", 105), Part(CELESTA, "-:0.5 C6:0.1 G6:0.8", 70)))), -19),
    "collections/flip_legendary": lambda: Clip(mix((0, 0.6, whoosh(0.3, 1800)), (0.12, 1, sparkle("C6:0.1 E6 G6 B6 C7:1.2", 1.4)), (0.12, 0.6, jingle(1.3, 120, Part(HARP, "C5+E5+G5+C6:1.5", 80)))), -17),
    "collections/joker_appears": lambda: Clip(mix((0, 0.5, whoosh(0.5, 900)), (0.3, 1, fanfare())), -18),
    "collections/joker_to_icon": lambda: Clip(mix((0, 0.8, whoosh(0.4, 2000)), (0.34, 1, pop(500, 1200)), (0.36, 0.6, sparkle("G6:0.1 C7:0.8", 0.6))), -20),
    "collections/progress_joker": lambda: Clip(jingle(1.1, 120, Part(MARIMBA, "C5:0.09 D5 E5 F5 G5 A5 B5 C6:0.6", 100), Part(GLOCKENSPIEL, "-:0.7 C7:0.6", 60)), -20),
    "collections/return_card": lambda: Clip(mix((0, 0.8, whoosh(0.25, 1300)), (0.18, 0.7, knock(520, 0.06))), -22),
    "collections/show_card": lambda: Clip(mix((0, 0.8, whoosh(0.28, 1700)), (0.2, 0.6, pop(360, 760))), -21),
    "collections/to_tokens": lambda: Clip(mix(*((0.07 * coin, 1 - coin * 0.12, knock(1400 + coin * 180, 0.05)) for coin in range(4)), (0.3, 0.6, sparkle("E6:0.1 G6:0.6", 0.5))), -21),
    "meta/task_complete": lambda: Clip(mix((0, 0.6, pop(420, 900)), (0.04, 1, sparkle("C5:0.12 G5 C6:1", 0.8))), -19),
    "meta/chest_show": lambda: Clip(mix((0, 0.7, whoosh(0.4, 1000)), (0.34, 1, thud(150, 0.25)), (0.36, 0.5, pop(320, 640))), -20),
    "meta/chest_shake": lambda: Clip(mix(*((0.06 * hit, 1 - hit % 2 * 0.35, knock(300 + hit % 2 * 70, 0.06)) for hit in range(5))), -23),
    "meta/chest_open": lambda: Clip(mix((0, 1, knock(340, 0.1)), (0.05, 0.6, pop(300, 820)), (0.08, 1, sparkle("G5:0.12 C6 E6 G6 C7:1", 1.1))), -17),
    "meta/chest_hide": lambda: Clip(mix((0, 0.8, whoosh(0.35, 1800)), (0.05, 1, pop(880, 360))), -22),
    "meta/area_complete": lambda: Clip(fanfare(), -16),
    "meta/build_thud": lambda: Clip(mix((0, 1, thud(110, 0.42)), (0.12, 0.3, steps(3, 0.06, 520))), -17),
    "meta/area_intro": lambda: Clip(mix((0, 0.8, whoosh(0.7, 900)), (0.3, 1, tinkle("C5:0.12 E5 G5 C6 E6:1", 1.4))), -21),
    "meta/area_cutscene": lambda: Clip(jingle(3.2, 132, Part(MARIMBA, "G4:0.25 C5 E5 G5:0.5 A5:0.25 G5 E5:0.5 G5:0.25 C6:1.5", 115),
                                               Part(FLUTE, "G4:0.25 C5 E5 G5:0.5 A5:0.25 G5 E5:0.5 G5:0.25 C6:1.5", 80),
                                               Part(PIZZICATO, "C4+E4+G4:1 F4+A4:0.75 G4+B4:0.5 C4+E4+G4+C5:1.5", 90),
                                               Part(GLOCKENSPIEL, "-:2.5 C6:0.17 E6 G6 C7:1", 70)), -16),
    "meta/area_cutscene_idle": lambda: Clip(looped(jingle(9, 90, Part(CELESTA, "C5:1 E5 G5 E5 F5 A5 G5:2 -:1 E5:1 D5 C5 G4 A4 B4 C5:2", 60),
                                                         Part(HARP, "C3+G3:4 F3+C4:2 G3+D4:2 C3+G3:4 G2+D3:2 C3+G3:2", 55)), 8), -30),
    "meta/area_idle_birds": lambda: Clip(looped(birdsong(14, 7, 9), 14), -30),
    "meta/area_idle_water": lambda: Clip(looped(mix((0, 1, ripples(14, 3)), (0, 0.5, birdsong(14, 5, 5))), 14), -30),
    "meta/area_idle_bees": lambda: Clip(looped(mix((0, 0.7, buzzing(14)), (0, 0.6, birdsong(14, 9, 6))), 14), -31),
    "meta/area_idle_crowd": lambda: Clip(looped(mix((0, 1, murmur(14, 2)), (0, 0.3, birdsong(14, 4, 4))), 14), -31),
    "meta/step_land": lambda: Clip(thud(130, 0.3), -19),
    "meta/build_wood": lambda: Clip(build(420, 4), -20),
    "meta/build_stone": lambda: Clip(build(260, 3), -20),
    "meta/build_plant": lambda: Clip(mix((0, 0.7, rustle(0.5)), (0.25, 1, tinkle("G5:0.1 C6 E6:1", 0.7))), -21),
    "meta/idle_water": lambda: Clip(looped(ripples(6, 8), 6), -33),
    "meta/idle_leaves": lambda: Clip(looped(mix((0, 1, rustle(2.5)), (3.2, 0.7, rustle(2))), 6), -35),
    "meta/idle_creak": lambda: Clip(looped(mix((0.3, 0.5, creak(0.5)), (3.1, 0.35, creak(0.4))), 6), -34),
    "meta/idle_bees": lambda: Clip(looped(buzzing(6), 6), -33),
    "cart/roll": lambda: Clip(cart_roll(), -25),
    "cart/knock": lambda: Clip(mix((0, 1, knock(190, 0.22)), (0.06, 0.5, steps(3, 0.05, 520)))),
    "cart/stack": lambda: Clip(mix((0, 1, knock(220, 0.2)), (0.05, 0.7, pop(260, 520)))),
    "farmer/steps": lambda: Clip(looped(steps(4, 0.42, 190), 1.68), -31),
    "wolf/walk": lambda: Clip(steps(4, 0.3, 240), -32),
    "wolf/run": lambda: Clip(steps(8, 0.11, 270), -27),
    "wolf/eat": lambda: Clip(mix((0, 1, knock(380)), (0.14, 0.8, knock(320)), (0.34, 1, pop(420, 140)))),
    "wolf/siren": lambda: Clip(voice(1.4, (620, 880, 620, 880, 620), [(900, 900)], breath=0), -23),
    "boosters/hint": lambda: Clip(jingle(1.2, 120, Part(VIBRAPHONE, "C5:0.14 D5 E5 F#5 G#5 A#5 C6:1", 105)), -18),
    "boosters/saucer": lambda: Clip(looped(voice(2.4, (660, 660), [(700, 700)], (0, 1, 1, 1, 1, 1, 0), (7, 0.07, 0.3), 0), 2), -28),
    "boosters/shuffle": lambda: Clip(
        mix((0, 1, whoosh(1.8, 800)), (0.1, 0.8, jingle(1.9, 120, Part(HARP, "C4:0.16 E4 G4 A4 C5 E5 G5 A5 C6 A5 G5 E5 G5 A5 C6 E6:1"))))
    ),
}
