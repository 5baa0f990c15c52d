"""The two tunes, each 32 bars in the form A A' B A'. A bar is (chords, melody); two chords share it evenly."""

from dsp import wrap
from score import Chord, Instrument, Score

SHAKER = 70
WOOD_BLOCK = 76
TRIANGLE = 81

MENU_OPENING = [
    ("C", "E5 G5 G5:2 E5 G5 C6:2"),
    ("F C", "A5 C6 B5 A5 G5:3 r"),
    ("Dm", "F5 A5 A5:2 D5 F5 A5:2"),
    ("G", "G5 F5 E5 F5 D5:3 r"),
    ("C", "E5 G5 G5:2 E5 G5 C6:2"),
    ("F", "A5 C6 D6 C6 A5:3 r"),
]
MENU_QUESTION = MENU_OPENING + [("Am D7", "C6 A5 E5 A5 F#5 A5 D6 C6"), ("G", "B5:2 G5:2 r D5 E5 F5")]
MENU_ANSWER = MENU_OPENING + [("C G7", "G5 C6 G5 E5 F5 G5 B4 D5"), ("C", "C5:2 E5 G5 C6:2 r:2")]
MENU_BRIDGE = [
    ("F", "A5:3 G5 F5:2 A5:2"),
    ("G", "B5:3 A5 G5:4"),
    ("Em", "G5:3 F5 E5:2 G5:2"),
    ("Am", "C6:3 B5 A5:4"),
    ("Dm", "F5:2 A5:2 D6:2 C6:2"),
    ("G C", "B5:2 G5:2 C6:2 E6:2"),
    ("D7", "D6:2 C6:2 A5:2 F#5:2"),
    ("G7", "G5:4 r G5 F5 D5"),
]

KITCHEN_OPENING = [
    ("F", "A5:3 G5 F5:2"),
    ("C", "G5:2 C5:4"),
    ("Dm", "F5:3 E5 D5:2"),
    ("Am", "E5:2 A4:4"),
    ("Bb", "D5:2 F5:2 Bb5:2"),
]
KITCHEN_QUESTION = KITCHEN_OPENING + [("F", "A5:3 G5 F5:2"), ("Gm", "G5:2 A5 G5 D5:2"), ("C", "E5:2 G5:4")]
KITCHEN_ANSWER = KITCHEN_OPENING + [("F", "A5:2 C6:2 A5:2"), ("C7", "G5:3 F5 E5:2"), ("F", "F5:4 r:2")]
KITCHEN_BRIDGE = [
    ("Bb", "D6:4 C6 Bb5"),
    ("C", "C6:4 G5:2"),
    ("Am", "C6:4 Bb5 A5"),
    ("Dm", "A5:4 F5:2"),
    ("Gm", "Bb5:3 A5 G5:2"),
    ("Dm", "A5:2 F5:2 D5:2"),
    ("G7", "D5 F5 G5:2 B5:2"),
    ("C7", "C6:4 Bb5:2"),
]


def oom_pah(score, start, chords):
    """Bass on the first and third beat, plucked chords between, and a shaker."""
    first, second = chords[0], chords[-1]
    second_bass = second.fifth("G2") if first is second else second.root("G2")
    for time, chord, bass in ((start, first, first.root("G2")), (start + 4, second, second_bass)):
        score.note(Instrument.BASS, time, 1.8, bass, 74)
        for key in chord.keys("G3"):
            score.note(Instrument.PIZZICATO, time + 2, 1, key, 82)
    for eighth in range(8):
        score.note(Instrument.DRUMS, start + eighth, 0.5, SHAKER, 62 if eighth % 2 else 42)


def skipping(score, start, chords):
    """The oom-pah with a marimba rippling through the chords and a wood block."""
    oom_pah(score, start, chords)
    for half, chord in enumerate((chords[0], chords[-1])):
        keys = chord.keys("C4")
        for eighth, index in enumerate((0, 1, 2, 1)):
            score.note(Instrument.MARIMBA, start + 4 * half + eighth, 1, keys[index], 58)
    score.note(Instrument.DRUMS, start + 6, 0.5, WOOD_BLOCK, 50)


def waltz(score, start, chords):
    """A bass note and a harp's broken chord."""
    score.note(Instrument.BASS, start, 5, chords[0].root("F2"), 54)
    keys = chords[0].keys("A3")
    for eighth, index in enumerate((0, 1, 2, 1, 0), 1):
        score.note(Instrument.HARP, start + eighth, 1.5, keys[index], 50 - 2 * eighth)


def warm_waltz(score, start, chords):
    """The waltz over held strings."""
    waltz(score, start, chords)
    for key in chords[0].keys("F3"):
        score.note(Instrument.SLOW_STRINGS, start, 6, key, 34)


def perform(beats_per_minute, eighths_per_bar, sections):
    """A section is (bars, accompaniment, voices), and a voice (instrument, velocity, semitones up)."""
    score = Score(beats_per_minute)
    start = 0
    for bars, accompany, voices in sections:
        score.note(Instrument.DRUMS, start + eighths_per_bar * (len(bars) - 1), 2, TRIANGLE, 40)
        for chords, notes in bars:
            accompany(score, start, [Chord(symbol) for symbol in chords.split()])
            for instrument, velocity, transpose in voices:
                end = score.melody(instrument, start, notes, velocity, transpose)
                assert end == start + eighths_per_bar, f"not one bar long: {notes}"
            start += eighths_per_bar
    return wrap(score.render(), start * score.eighth_seconds)


def menu_tune():
    """A bright polka in C."""
    marimba = (Instrument.MARIMBA, 96, 0)
    sections = [
        (MENU_QUESTION, oom_pah, [marimba]),
        (MENU_ANSWER, oom_pah, [marimba, (Instrument.MUSIC_BOX, 80, 0)]),
        (MENU_BRIDGE, skipping, [(Instrument.FLUTE, 66, 0)]),
        (MENU_ANSWER, skipping, [marimba, (Instrument.GLOCKENSPIEL, 66, 12)]),
    ]
    return perform(120, 8, sections)


def kitchen_tune():
    """A calm waltz in F."""
    music_box = (Instrument.MUSIC_BOX, 114, 0)
    sections = [
        (KITCHEN_QUESTION, waltz, [music_box]),
        (KITCHEN_ANSWER, waltz, [music_box, (Instrument.MARIMBA, 56, -12)]),
        (KITCHEN_BRIDGE, warm_waltz, [(Instrument.CELESTA, 84, 0), (Instrument.FLUTE, 42, -12)]),
        (KITCHEN_ANSWER, warm_waltz, [music_box]),
    ]
    return perform(100, 6, sections)


TUNES = {"bgSound": menu_tune, "bgSound1": kitchen_tune}
