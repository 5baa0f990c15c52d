"""Writes notes as MIDI and has FluidSynth play them. Time in a score counts in eighth notes."""

import array
import enum
import pathlib
import re
import struct
import subprocess
import tempfile

from dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_PER_EIGHTH = 240
DRUM_CHANNEL = 9
RING_OUT_SECONDS = 4

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}


class Instrument(enum.IntEnum):
    """General MIDI programs, counted from 0."""

    DRUMS = 0
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    MARIMBA = 12
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    SLOW_STRINGS = 49
    FLUTE = 73


# Channel volumes, where the usual 100 is wrong: the sound font's music box is much softer than the rest.
VOLUMES = {Instrument.MUSIC_BOX: 127}


def key_of(name):
    """The MIDI key of a note such as "F#5"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


class Chord:
    """From a symbol such as "Bb", "Dm" or "G7"."""

    def __init__(self, symbol):
        root, kind = re.fullmatch(r"([A-G][#b]?)(m|7|)", symbol).groups()
        self._root = key_of(root + "0")
        self._shape = CHORD_SHAPES[kind]

    def keys(self, lowest):
        """Its notes within the octave above `lowest`, so that one chord leads smoothly to the next."""
        return sorted(self._above(lowest, step) for step in self._shape)

    def root(self, lowest):
        return self._above(lowest, 0)

    def fifth(self, lowest):
        return self._above(lowest, 7)

    def _above(self, lowest, step):
        floor = key_of(lowest)
        return floor + (self._root + step - floor) % 12


class Score:
    def __init__(self, beats_per_minute):
        self.eighth_seconds = 30 / beats_per_minute
        self._channels = {Instrument.DRUMS: DRUM_CHANNEL}
        self._events = []

    def note(self, instrument, start, length, key, velocity):
        channel = self._channel(instrument)
        self._add(start, 0x90 | channel, key, velocity)
        self._add(start + length * 0.95, 0x80 | channel, key, 0)

    def melody(self, instrument, start, notes, velocity, transpose=0):
        """Plays notes such as "E5 G5:2 r": a length in eighths follows the colon, r rests. Returns the end."""
        for word in notes.split():
            name, _, length = word.partition(":")
            length = float(length or 1)
            if name != "r":
                accent = 6 if start % 2 == 0 else -4
                self.note(instrument, start, length, key_of(name) + transpose, velocity + accent)
            start += length
        return start

    def render(self):
        """The signal, with the last notes and the room ringing out."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = pathlib.Path(folder, "score.mid"), pathlib.Path(folder, "score.raw")
            midi.write_bytes(self._midi_file())
            options = ["-niq", "-C0", "-g", "0.5", "-r", str(RATE), "-T", "raw", "-O", "float"]
            settings = ["-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5"]
            subprocess.run(["fluidsynth", *options, *settings, "-F", raw, SOUND_FONT, midi], check=True)
            stereo = array.array("f", raw.read_bytes())
        return [(left + right) / 2 for left, right in zip(stereo[::2], stereo[1::2])]

    def _channel(self, instrument):
        if instrument not in self._channels:
            channel = self._channels[instrument] = len(self._channels) - 1
            self._add(0, 0xC0 | channel, instrument)
            self._add(0, 0xB0 | channel, 7, VOLUMES.get(instrument, 100))
            self._add(0, 0xB0 | channel, 91, 45)  # how much of it goes to the reverb
        return self._channels[instrument]

    def _add(self, time, *message):
        self._events.append((round(time * TICKS_PER_EIGHTH), bytes(message)))

    def _midi_file(self):
        events = sorted(self._events, key=lambda event: event[0])
        end = events[-1][0] + round(RING_OUT_SECONDS / self.eighth_seconds * TICKS_PER_EIGHTH)
        tempo = b"\xff\x51\x03" + round(self.eighth_seconds * 2e6).to_bytes(3, "big")
        track = b""
        previous = 0
        for tick, message in [(0, tempo), *events, (end, b"\xff\x2f\x00")]:
            track += _variable_length(tick - previous) + message
            previous = tick
        header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, 2 * TICKS_PER_EIGHTH)
        return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
