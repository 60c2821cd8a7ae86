"""What the recipes are made with. A sound is a list of mono samples from -1 to 1."""

import math
import random
import re
import struct
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI programs.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 11, 12, 13
ACCORDION, HARMONICA, GUITAR, BASS, PIZZICATO, HARP, STRINGS = 21, 22, 24, 32, 45, 46, 49
TUBA, MUTED_TRUMPET, BASSOON, CLARINET, FLUTE, OCARINA = 58, 59, 70, 71, 73, 79
BANJO, KALIMBA, FIDDLE, WOODBLOCK, DRUMS = 105, 108, 110, 115, -1


def run_sox(samples, arguments, channels=1):
    command = ["sox", "-R", "-V1", *RAW, "-c", str(channels), "-", *arguments]
    return subprocess.run(command, input=array("f", samples).tobytes(), stdout=subprocess.PIPE, check=True).stdout


def effect(samples, effects):
    """The sound after a chain of sox effects."""
    return list(array("f", run_sox(gain(samples, 0.25), [*RAW, "-", *effects.split()])))


def synth(seconds, recipe):
    """sox's synth effect and whatever follows it, at full level."""
    return level(effect([0.0] * int(seconds * RATE), f"synth {seconds} {recipe.replace('|', 'vol 0.2', 1)}"))


def gain(samples, factor):
    return [sample * factor for sample in samples]


def level(samples, peak=1.0):
    return gain(samples, peak / max(map(abs, samples)))


def mix(*layers):
    """Layers of (start in seconds, level, sound)."""
    result = []
    for start, peak, samples in layers:
        first = int(start * RATE)
        result += [0.0] * (first + len(samples) - len(result))
        for index, sample in enumerate(level(samples, peak), first):
            result[index] += sample
    return result


def looped(samples, seconds, channels=1):
    """Folds what rings on past the end over the start, so that the seam cannot be heard."""
    length = round(seconds * RATE) * channels
    result = [0.0] * length
    for index, sample in enumerate(samples):
        result[index % length] += sample
    return result


def along(points, position):
    """A contour through evenly spaced points, at a position from 0 to 1."""
    index, fraction = divmod(position * (len(points) - 1), 1)
    low, high = points[int(index)], points[min(int(index) + 1, len(points) - 1)]
    return low + (high - low) * fraction * fraction * (3 - 2 * fraction)


def voice(seconds, pitch, formants, loudness=(1, 1), wobble=(0, 0, 0), breath=0.03):
    """A throat: a buzz that follows the pitch contour, through one moving resonance for each formant contour.

    The wobble is its rate in Hz, its depth in pitch and its depth in loudness.
    """
    chance = random.Random(1)
    count = int(seconds * RATE)
    phase = drift = 0.0
    memory = [[0.0, 0.0] for _ in formants]
    samples = []
    for index in range(count):
        position, time = index / count, index / RATE
        swing = math.sin(math.tau * wobble[0] * time)
        drift += (chance.uniform(-0.5, 0.5) - drift) * 0.002
        step = along(pitch, position) * (1 + wobble[1] * swing + drift) / RATE
        phase = (phase + step) % 1
        buzz = 2 * phase - 1
        if phase < step:  # Rounding the saw's edge keeps it from aliasing.
            buzz += (phase / step - 1) ** 2
        elif phase > 1 - step:
            buzz -= ((phase - 1) / step + 1) ** 2
        source = buzz + breath * chance.uniform(-1, 1)

        sample = 0.0
        for order, (contour, state) in enumerate(zip(formants, memory)):
            tuning = 2 * math.sin(math.pi * along(contour, position) / RATE)
            state[0] += tuning * state[1]
            state[1] += tuning * (source - state[0] - 0.16 * state[1])
            sample += state[1] * 0.8**order
        edges = min(1, time / 0.012, (seconds - time) / min(0.08, seconds / 2))
        samples.append(sample * along(loudness, position) * edges * (1 - wobble[2] * (1 + swing) / 2))
    return effect(level(samples), "highpass 70 lowpass 5500")


@dataclass
class Part:
    """One instrument of a score.

    Notes are written "C5", "F#4:2" (two beats; the last length holds until the next), "C4+E4" for a chord and "-" for a
    rest. Bar lines are for the reader.
    """

    program: int
    notes: str
    velocity: int = 90
    pan: int = 64


def key_of(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def events_of(part, channel):
    """MIDI messages with their beat."""
    yield 0, bytes([0xC0 | channel, max(part.program, 0)])
    yield 0, bytes([0xB0 | channel, 10, part.pan])
    yield 0, bytes([0xB0 | channel, 91, 45])
    beat, length = 0.0, 1.0
    for word in part.notes.replace("|", " ").split():
        names, _, written = word.partition(":")
        length = float(written or length)
        accent = 0 if beat % 1 == 0 else -10
        for name in names.split("+") if names != "-" else []:
            yield beat, bytes([0x90 | channel, key_of(name), part.velocity + accent])
            yield beat + length * 0.9, bytes([0x80 | channel, key_of(name), 0])
        beat += length


def midi_of(tempo, parts):
    events = [event for index, part in enumerate(parts) for event in events_of(part, 9 if part.program == DRUMS else index)]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 2 * tempo / 60, b"\xff\x2f\x00"))
    track, now = b"\x00\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"), 0
    for beat, message in events:
        wait = round(beat * 480) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(tempo, parts):
    """A score as fluidsynth plays it, in interleaved stereo."""
    with tempfile.TemporaryDirectory() as folder:
        score, output = Path(folder, "score.mid"), Path(folder, "output.raw")
        score.write_bytes(midi_of(tempo, parts))
        options = f"-niq -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", output, SOUND_FONT, score], check=True, capture_output=True)
        return list(array("f", output.read_bytes()))


def jingle(seconds, tempo, *parts):
    """A short score in mono, faded out so that it ends on time."""
    stereo = perform(tempo, parts)
    mono = [left + right for left, right in zip(stereo[::2], stereo[1::2])]
    return effect(level(mono), f"fade h 0 {seconds} {seconds * 0.4}")


@dataclass
class Clip:
    """A finished sound. Its loudness is the level of its loudest tenth of a second, in dB below full scale."""

    samples: list
    loudness: float = -19
    channels: int = 1

    def write(self, path):
        window = RATE * self.channels // 10
        windows = (self.samples[start : start + window] for start in range(0, len(self.samples), window // 2))
        loudest = math.sqrt(max(sum(sample * sample for sample in part) for part in windows) / window)
        factor = min(10 ** (self.loudness / 20) / loudest, 0.5 / max(map(abs, self.samples)))
        path.parent.mkdir(parents=True, exist_ok=True)
        run_sox(gain(self.samples, factor), ["-C", "2", "--comment", "", str(path)], self.channels)
