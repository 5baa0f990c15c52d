"""Building blocks for synthesised sounds. A signal is a list of samples; times are seconds, pitches Hz.

Wherever a pitch or a gain is asked for, a function of time may stand in for the number.
"""

import math
import random

RATE = 32000  # that of the game's mixer
TAU = 2 * math.pi


def samples(seconds):
    return round(seconds * RATE)


def from_decibels(level):
    return 10 ** (level / 20)


def to_decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def over_time(value):
    return value if callable(value) else lambda _: value


# Curves.


def path(*points):
    """Straight lines through (time, value) points, level before the first and after the last."""

    def value_at(time):
        if time <= points[0][0]:
            return points[0][1]
        for (start, low), (end, high) in zip(points, points[1:]):
            if time < end:
                return low + (high - low) * (time - start) / (end - start)
        return points[-1][1]

    return value_at


def strike(decay, attack=0.002):
    """Rises at once and dies away; `decay` is the time in which it falls to 1/e."""
    return lambda time: min(time / attack, 1) * math.exp(-time / decay)


def swell(length):
    """One smooth hump."""
    return lambda time: math.sin(math.pi * min(time / length, 1)) ** 2


def wobble(rate, depth):
    """Swings around 1."""
    return lambda time: 1 + depth * math.sin(TAU * rate * time)


# Sources.


def noise(length):
    return [random.uniform(-1, 1) for _ in range(samples(length))]


def tone(length, pitch, harmonics=(1,)):
    """`harmonics` are the strengths of the fundamental and its multiples."""
    pitch = over_time(pitch)
    phase = 0
    signal = []
    for index in range(samples(length)):
        signal.append(sum(level * math.sin(phase * number) for number, level in enumerate(harmonics, 1)))
        phase += TAU * pitch(index / RATE) / RATE
    return signal


def ring(*modes):
    """Something struck: each mode is (pitch, strength, decay)."""
    return mix(*[(0, level, shape(tone(decay * 7, pitch), strike(decay, 0.001))) for pitch, level, decay in modes])


def scatter(length, per_second, make):
    """Sounds from `make(time)` at random times and strengths."""
    times = [random.uniform(0, length) for _ in range(round(length * per_second))]
    return mix(*[(time, random.uniform(0.25, 1), make(time)) for time in times])


# Treatments.


def shape(signal, *gains):
    for gain in map(over_time, gains):
        signal = [sample * gain(index / RATE) for index, sample in enumerate(signal)]
    return signal


def _filter(signal, pitch, resonance):
    """A state-variable filter, stable however fast its pitch moves. Yields (low, band) for each sample."""
    pitch = over_time(pitch)
    first = second = 0
    for index, sample in enumerate(signal):
        gain = math.tan(math.pi * pitch(index / RATE) / RATE)
        band = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / resonance))
        low = second + gain * band
        first, second = 2 * band - first, 2 * low - second
        yield low, band


def low_pass(signal, pitch):
    return [low for low, _ in _filter(signal, pitch, 0.707)]


def hiss(length, pitch, resonance=1):
    """Noise around a pitch, the narrower the higher its resonance. It peaks at 1."""
    signal = noise(length)
    for _ in range(2):
        signal = [band for _, band in _filter(signal, pitch, resonance)]
    return shape(signal, 1 / peak(signal))


def mix(*layers):
    """Each layer is (start, gain, signal)."""
    total = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for index, sample in enumerate(signal, samples(start)):
            total[index] += gain * sample
    return total


def wrap(signal, length):
    """Makes a loop of `length` by laying whatever rings on after it over the beginning."""
    loop = [0.0] * samples(length)
    for index, sample in enumerate(signal):
        loop[index % len(loop)] += sample
    return loop


# Measures.


def peak(signal):
    return max(map(abs, signal))


def rms(signal):
    return math.sqrt(sum(sample * sample for sample in signal) / len(signal))


def loudness(signal):
    """The RMS of the loudest fifth of a second, which is about as long as the ear adds up."""
    window = samples(0.2)
    padded = signal + [0.0] * window
    return max(rms(padded[start : start + window]) for start in range(0, len(signal), window // 8))
