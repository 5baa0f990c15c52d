#!/usr/bin/env python3
"""Makes the files of assets/sounds: all of them, or those whose identifiers are given.

Needs the Debian packages fluidsynth, musescore-general-soundfont-small and sox. Each file is measured
after encoding; the run fails if one is too loud, too soft, or would click.
"""

import argparse
import array
import pathlib
import random
import subprocess
import sys

import dsp
from effects import EFFECTS
from tunes import TUNES

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"
RAW_FORMAT = ["-t", "f32", "-r", str(dsp.RATE), "-c", "1", "-"]

# All in dBFS.
EFFECT_LOUDNESS = -19
TUNE_LOUDNESS = -17
AIMED_PEAKS = (-11, -3)  # inside the allowed ones, since encoding moves a peak a little
ALLOWED_PEAKS = (-12, -1)
SILENCE = -60
LOUDEST_END = -40


def level(signal, loudness):
    """As near to `loudness` as the bounds on the peak allow."""
    peak = dsp.to_decibels(dsp.peak(signal))
    wanted_peak = peak + loudness - dsp.to_decibels(dsp.loudness(signal))
    lowest, highest = AIMED_PEAKS
    return dsp.shape(signal, dsp.from_decibels(min(max(wanted_peak, lowest), highest) - peak))


def trim(signal):
    """Drops the silence at both ends and fades them."""
    heard = [index for index, sample in enumerate(signal) if abs(sample) > dsp.from_decibels(SILENCE)]
    signal = [0.0] * dsp.samples(0.004) + signal[heard[0] : heard[-1]]
    length = len(signal) / dsp.RATE
    return dsp.shape(signal, dsp.path((length - 0.015, 1), (length, 0)))


def start_at_quiet_point(loop):
    """Turns a loop back by a few milliseconds, to where it both starts and ends next to zero."""
    start = min(range(-dsp.samples(0.03), 0), key=lambda index: abs(loop[index - 1]) + abs(loop[index]))
    return loop[start:] + loop[:start]


def make(identifier):
    random.seed(identifier)
    if identifier in TUNES:
        return start_at_quiet_point(level(TUNES[identifier](), TUNE_LOUDNESS))
    maker, offset = EFFECTS[identifier]
    return trim(level(maker(), EFFECT_LOUDNESS + offset))


def encode(signal, file):
    # -R makes the same file from the same signal.
    command = ["sox", "-R", *RAW_FORMAT, "-C", "4", "--comment", "", file]
    subprocess.run(command, input=array.array("f", signal).tobytes(), check=True)


def check(file):
    """Prints the measures of a file, and tells whether they are good."""
    decoded = subprocess.run(["sox", file, *RAW_FORMAT], capture_output=True, check=True).stdout
    signal = list(array.array("f", decoded))
    peak = dsp.to_decibels(dsp.peak(signal))
    ends = dsp.to_decibels(dsp.peak([signal[0], signal[-1]]))
    good = ALLOWED_PEAKS[0] <= peak <= ALLOWED_PEAKS[1] and ends <= LOUDEST_END
    print(
        f"{file.stem:<11} {len(signal) / dsp.RATE:5.2f} s   peak {peak:5.1f}   "
        f"loudness {dsp.to_decibels(dsp.loudness(signal)):5.1f}   ends {ends:6.1f}   {'ok' if good else 'BAD'}"
    )
    return good


def main():
    known = [*TUNES, *EFFECTS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("identifiers", nargs="*", default=known)
    identifiers = parser.parse_args().identifiers
    if unknown := set(identifiers) - set(known):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    all_good = True
    for identifier in identifiers:
        file = FOLDER / f"{identifier}.ogg"
        encode(make(identifier), file)
        all_good &= check(file)
    return 0 if all_good else 1


if __name__ == "__main__":
    sys.exit(main())
