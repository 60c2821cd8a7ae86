"""The music: the farm's two loops in C major, the level and home loops of each event mode, and the space league's
level and home loops."""

from studio import *

# Root, fifth and the chord's voicing.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
    "D": ("D3", "A2", "A3 D4 F#4"),
    "D7": ("D3", "A2", "A3 C4 F#4"),
    "Em": ("E2", "B2", "G3 B3 E4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
}


def accompany(chords, pattern):
    """One bar of the pattern for each chord; it may name the root, the fifth, the chord and its notes 0 to 2."""
    bars = []
    for name in chords.split():
        root, fifth, voicing = CHORDS[name]
        bars.append(pattern.format(*voicing.split(), root=root, fifth=fifth, chord=voicing.replace(" ", "+")))
    return " | ".join(bars)


def loop(tempo, beats, parts):
    return Clip(looped(perform(tempo, parts), beats * 60 / tempo, channels=2), loudness=-17, channels=2)


def level_theme():
    """A stroll: verse on the marimba, verse on the clarinet, a bridge on the flute, and the verse together."""
    opening = """E5:0.5 G5 G5:1 E5:0.5 D5 C5:1 | A4:0.5 C5 E5:1 E5:1.5 -:0.5 | F5:0.5 A5 A5:1 G5:0.5 F5 E5:1 | D5:0.5 E5 D5 B4 G4:1 - |
                 E5:0.5 G5 G5:1 E5:0.5 G5 C6:1 | A5:0.5 G5 F5:1 A5:1.5 -:0.5 |"""
    asking = opening + " G5:0.5 E5 C5:1 D5:0.5 E5 C5:1 | D5:2 -:1 G4:0.5 B4 |"
    answering = opening + " G5:0.5 F5 D5:1 B4:0.5 C5 D5:1 | C5:2 - |"
    bridge = """A5:1.5 G5:0.5 F5:1 C5 | D5:1.5 E5:0.5 F5:1 G5 | G5:1.5 E5:0.5 B4:1 D5 | C5:0.5 D5 E5:2 -:1 |
                F5:1.5 E5:0.5 D5:1 A5 | G5:1.5 E5:0.5 C5:1 E5 | F#5:1 A5 D5 F#5 | G5:2.5 -:1.5 |"""
    echoes = "-:7 E6:0.5 C6 | -:7 D6:0.5 B5 | -:7 C6:0.5 F6 | -:6 G6:0.5 E6 C6:1"
    chords = "C Am F G C F C G  C Am F G C F G C  F G Em Am Dm C D7 G  C Am F G C F G C"
    return loop(104, 128, [
        Part(MARIMBA, f"{asking} -:64 {answering}", 100, 56),
        Part(CLARINET, f"-:32 {answering}", 66, 72),
        Part(FLUTE, f"-:64 {bridge}", 72, 70),
        Part(OCARINA, f"-:96 {answering}", 50, 76),
        Part(GLOCKENSPIEL, f"-:32 {echoes} -:32 {echoes}", 52, 92),
        Part(GUITAR, accompany(chords, "-:1 {chord}:0.5 - - {2} {chord} -"), 66, 38),
        Part(PIZZICATO, accompany(chords, "{0}:1 - {1} -"), 54, 88),
        Part(BASS, accompany(chords, "{root}:1 - {fifth} -"), 88),
        Part(DRUMS, "A#4:0.5 A#4 A#4+C#2 A#4 A#4 A#4 A#4+E5 A#4 | " * 32, 42),
    ])


def home_theme():
    """A slow waltz on the porch."""
    opening = """G4:1 C5 E5 | G5:2 E5:1 | F5 A5 F5 | E5:2 C5:1 | D5 F5 A5 | G5:1.5 E5:0.5 C5:1 |"""
    first = opening + " A4:1 D5 F#5 | G5:2 -:1 |" + opening + " B4:1 E5 D5 | C5:2 -:1 |"
    second = """E5:1.5 A5:0.5 A5:1 | G5:2 E5:1 | F5:1.5 G5:0.5 A5:1 | G5:3 | F5:1 E5 D5 | E5 G5 C6 | A5:1.5 F#5:0.5 D5:1 | G5:2 -:1 |"""
    last = opening + " B4:1 E5 D5 | C5:2 -:1 |"
    chords = "C C F C Dm C D7 G  C C F C Dm C G C  Am Em F C Dm C D7 G  C C F C Dm C G C"
    return loop(108, 96, [
        Part(FLUTE, f"{first} -:24 {last}", 72, 70),
        Part(ACCORDION, f"-:48 {second}", 62, 56),
        Part(CELESTA, f"-:72 {last}", 62, 88),
        Part(GUITAR, accompany(chords, "{root}:0.5 {0} {1} {2} {1} {0}"), 72, 42),
        Part(STRINGS, accompany(chords, "{chord}:3"), 40, 80),
        Part(BASS, accompany(chords, "{root}:3"), 76),
    ])


TAMBOURINE = "F#3"


def prairie_level_theme():
    """A trot across the prairie: the banjo picks, the harmonica answers, the woodblock keeps the hooves."""
    tune = """G4:0.5 B4 D5:1 D5:0.5 E5 D5:1 | C5:0.5 E5 G5:1 E5:1.5 -:0.5 | D5:0.5 B4 G4:1 A4:0.5 B4 C5:1 | A4:0.5 B4 A4 F#4 D4:1 - |
              G4:0.5 B4 D5:1 D5:0.5 G5 D5:1 | E5:0.5 D5 C5:1 E5:1.5 -:0.5 | D5:0.5 B4 A4:1 D4:0.5 F#4 A4:1 | G4:2 - |"""
    answer = "-:6 D5:0.5 B4 | -:6 G5:0.5 E5 | -:6 C5:0.5 A4 | -:4 D5:1 F#4 G4:2 |"
    chords = "G G C C G G D7 D7  G G C C G C D7 G"
    chords = f"{chords}  {chords}"
    return loop(116, 128, [
        Part(BANJO, f"{tune} {tune} {tune} {tune}", 92, 60),
        Part(HARMONICA, f"-:32 {answer} {answer} -:32 {answer} {answer}", 64, 74),
        Part(GUITAR, accompany(chords, "{root}:0.5 {chord} {fifth} {chord} {root} {chord} {fifth} {chord}"), 62, 40),
        Part(BASS, accompany(chords, "{root}:1 {fifth} {root} {fifth}"), 84),
        Part(WOODBLOCK, "C5:0.5 G4 C5 G4 C5:0.5 G4 C5 G4 | " * 32, 40, 64),
    ])


def snowy_level_theme():
    """Sleigh bells in the snow: the celesta leads, the glockenspiel sparkles, pizzicato strings skip along."""
    tune = """E5:0.5 E5 E5:1 E5:0.5 E5 E5:1 | E5:0.5 G5 C5:0.75 D5:0.25 E5:2 | F5:0.5 F5 F5:0.75 F5:0.25 F5:0.5 E5 E5 E5:0.25 E5 |
              E5:0.5 D5 D5 E5 D5:1 G5:1 | E5:0.5 E5 E5:1 E5:0.5 E5 E5:1 | E5:0.5 G5 C5:0.75 D5:0.25 E5:2 |
              F5:0.5 F5 F5:0.75 F5:0.25 F5:0.5 E5 E5 E5:0.25 E5 | G5:0.5 G5 F5 D5 C5:2 |"""
    sparkle = "-:3 G6:0.5 E6 | -:3 C7:0.5 G6 | -:3 A6:0.5 F6 | -:2 B6:0.5 G6 D6:1 |"
    chords = "C C F C  C C F G  C C F C  C G C C"
    chords = f"{chords}  {chords}"
    return loop(112, 128, [
        Part(CELESTA, f"{tune} {tune} {tune} {tune}", 96, 64),
        Part(FLUTE, f"-:32 {tune} -:32 {tune}", 58, 72),
        Part(GLOCKENSPIEL, " ".join([sparkle] * 8), 44, 90),
        Part(PIZZICATO, accompany(chords, "{0}:1 {1} {2} {1}"), 60, 80),
        Part(BASS, accompany(chords, "{root}:2 {fifth}"), 80),
        Part(DRUMS, f"{TAMBOURINE}:0.5 {TAMBOURINE} {TAMBOURINE} {TAMBOURINE} {TAMBOURINE} {TAMBOURINE} {TAMBOURINE} {TAMBOURINE} | " * 32, 36),
    ])


def wildwest_home_theme():
    """A trot across the ranch in G: the tune on the harmonica, a bridge on the fiddle, the banjo rolling under both
    and the wood blocks clip-clopping."""
    tune = """D4:0.5 G4 B4 D5 D5:1 B4:0.5 G4 | A4:0.5 B4 C5 A4 B4:1 G4:1 | D4:0.5 G4 B4 D5 E5:1 D5:0.5 B4 | A4:1.5 G4:0.5 A4:2 |
              D4:0.5 G4 B4 D5 D5:1 B4:0.5 G4 | C5:0.5 E5 D5 C5 B4:1 G4 | A4:0.5 B4 A4 F#4 D4:1 F#4 | G4:3 -:1 |"""
    bridge = """E5:1 E5:0.5 D5 C5:1 E5 | D5:1 B4:0.5 G4 B4:2 | C5:1 C5:0.5 B4 A4:1 C5 | B4:1 G4:0.5 A4 B4:2 |
                E5:1 E5:0.5 D5 C5:1 E5 | D5:1 B4:0.5 G4 B4:1 D5 | C5:0.5 B4 A4 G4 F#4:1 A4 | G4:3 -:1 |"""
    chords = "G D7 G D G C D7 G  C G Am G C G D7 G  G D7 G D G C D7 G"
    return loop(120, 96, [
        Part(HARMONICA, f"{tune} -:32 {tune}", 84, 60),
        Part(FIDDLE, f"-:32 {bridge} -:32", 78, 70),
        Part(BANJO, accompany(chords, "{root}:0.5 {0} {1} {2} {fifth} {0} {1} {2}"), 62, 40),
        Part(GUITAR, accompany(chords, "{root}:1 {chord} {fifth} {chord}"), 58, 88),
        Part(BASS, accompany(chords, "{root}:1 - {fifth} -"), 86),
        Part(DRUMS, "E5:0.5 F5 - F5 E5 F5 - F5 | " * 24, 46),
    ])


def christmas_home_theme():
    """A snowy waltz in C: the tune on the celesta and the flute, with sleigh bells, plucked strings and a soft pad."""
    first = "E5:1 E5 E5 | G5:2 E5:1 | D5:1 D5 D5 | F5:2 D5:1 | C5:1 E5 G5 | C6:2 B5:1 | A5:1 G5 F5 | G5:3 |"
    second = "A5:1 A5 A5 | G5:2 E5:1 | F5:1 F5 F5 | E5:2 C5:1 | D5:1 E5 F5 | G5:2 C5:1 | D5:1.5 E5:0.5 D5:1 | C5:3 |"
    chords = "C C G G C Am F G  F C Dm C G C G C  C C G G C Am F G  F C Dm C G C G C"
    return loop(126, 96, [
        Part(CELESTA, f"{first} -:24 {first} -:24", 86, 56),
        Part(FLUTE, f"-:24 {second} -:24 {second}", 70, 72),
        Part(GLOCKENSPIEL, f"-:48 {first} -:24", 44, 92),
        Part(PIZZICATO, accompany(chords, "{root}:1 {chord} {chord}"), 58, 40),
        Part(STRINGS, accompany(chords, "{chord}:3"), 38, 80),
        Part(BASS, accompany(chords, "{root}:3"), 72),
        Part(DRUMS, "B5:1 B5:0.5 B5 B5:1 | " * 32, 40),
    ])


NEW_AGE_PAD, CRYSTAL = 88, 98


def space_home_theme():
    """A drift among the stars in A minor: the celesta's tune over a slow pad, harp arpeggios and crystal chimes."""
    tune = """E5:1 A5 B5 C6 | B5:2 G5:2 | A5:1 F5 E5 C5 | E5:4 | E5:1 A5 B5 C6 | D6:2 B5:2 | C6:1 B5 G5 E5 | A5:4 |"""
    answer = """C6:2 B5:1 A5 | G5:2 E5:2 | F5:1 A5 C6 A5 | G5:4 | A5:2 G5:1 E5 | F5:2 D5:2 | E5:1 G5 B5 G5 | A5:4 |"""
    chimes = "-:3 E6:0.5 A6 | -:3 G6:0.5 D6 | -:3 F6:0.5 C7 | -:2 B6:1 E6 |"
    chords = "Am G F Em Am G F Am  F C Dm Em Am F Em Am"
    return loop(80, 64, [
        Part(CELESTA, f"{tune} {answer}", 84, 60),
        Part(VIBRAPHONE, f"-:32 {answer}", 50, 70),
        Part(CRYSTAL, " ".join([chimes] * 4), 40, 92),
        Part(HARP, accompany(chords, "{root}:0.5 {0} {1} {2} {1} {2} {1} {0}"), 58, 40),
        Part(NEW_AGE_PAD, accompany(chords, "{chord}:4"), 52, 80),
        Part(BASS, accompany(chords, "{root}:2 {fifth}"), 70),
    ])


def space_level_theme():
    """Afloat among the stars in A minor: the celesta leads slowly, the glockenspiel twinkles high, a soft pad and
    plucked strings drift under it, and the bass keeps a calm pulse."""
    tune = """A4:1 C5 E5 A5 | G5:2 E5:1 D5 | C5:1 E5 G5 C6 | B5:3 -:1 | F5:1 A5 C6 A5 | G5:2 E5:1 C5 | D5:1 E5 F5 D5 |
              E5:3 -:1 |"""
    answer = """A5:1.5 G5:0.5 E5:1 C5 | D5:2 B4:2 | C5:1.5 D5:0.5 E5:1 G5 | A5:3 -:1 | F5:1.5 E5:0.5 D5:1 F5 |
                E5:2 C5:2 | B4:1 C5 D5 B4 | A4:3 -:1 |"""
    twinkle = "-:3 E6:0.5 A6 | -:3 G6:0.5 C7 | -:3 A6:0.5 F6 | -:2 B6:0.5 G6 E6:1 |"
    chords = "Am Em C G F C Dm Em  F C Am Em F Am Dm Am"
    chords = f"{chords}  {chords}"
    return loop(84, 128, [
        Part(CELESTA, f"{tune} {answer} {tune} {answer}", 84, 60),
        Part(FLUTE, f"-:32 {answer} -:32 {answer}", 52, 74),
        Part(GLOCKENSPIEL, " ".join([twinkle] * 8), 40, 92),
        Part(STRINGS, accompany(chords, "{chord}:4"), 42, 80),
        Part(PIZZICATO, accompany(chords, "{0}:1 {1} {2} {1}"), 46, 40),
        Part(BASS, accompany(chords, "{root}:2 {fifth}"), 70),
    ])


RECIPES = {"level": level_theme, "home": home_theme, "wildwest_level": prairie_level_theme,
           "christmas_level": snowy_level_theme, "home_wildwest": wildwest_home_theme,
           "home_christmas": christmas_home_theme, "space_level": space_level_theme, "home_space": space_home_theme}
