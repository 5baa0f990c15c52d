"""The sound effects. Chimes keep to C, D, F, G and A, which are at home in the keys of both tunes."""

import random

from dsp import hiss, low_pass, mix, path, peak, ring, scatter, shape, strike, swell, tone, wobble
from score import Instrument, Score

# A machine sound has to outlast the longest animation that it runs under; the clip then cuts it off.
BLENDER_SECONDS = 4.8
APPLIANCE_SECONDS = 3.6


# Parts that several effects share.


def chime(beats_per_minute, length, *voices):
    """Each voice is (instrument, notes, velocity). It peaks at 1 and has faded out after `length`."""
    score = Score(beats_per_minute)
    for instrument, notes, velocity in voices:
        score.melody(instrument, 0, notes, velocity)
    signal = score.render()
    return shape(signal, 1 / peak(signal), path((length * 0.5, 1), (length, 0)))


def bubble(pitch, decay):
    """A bubble's pitch rises as it nears the surface."""
    return shape(tone(decay * 6, path((0, pitch), (decay * 6, pitch * 1.9))), strike(decay))


def tick(pitch, decay=0.004):
    return shape(hiss(decay * 7, pitch, 1.5), strike(decay, 0.0005))


def knock(pitch):
    """On wood."""
    body = ring((pitch, 1, 0.03), (pitch * 2.3, 0.6, 0.018), (pitch * 4.1, 0.3, 0.01))
    return mix((0, 1, body), (0, 0.5, tick(2200)))


def crunch(length, pitch):
    cracks = scatter(length, 260, lambda _: tick(pitch * random.uniform(0.5, 1.6), 0.002))
    return shape(cracks, strike(length / 2))


def whoosh(length, low, high):
    return shape(hiss(length, path((0, low), (length, high)), 2), swell(length))


def pour(length, pitch, bubbles_per_second, decay, splash):
    """Bubbles and splashing, both rising in pitch as the vessel fills."""
    filling = path((0, pitch), (length, pitch * 1.5))
    bubbles = scatter(length, bubbles_per_second, lambda t: bubble(filling(t) * random.uniform(0.7, 1.6), decay))
    stream = shape(hiss(length, lambda t: filling(t) * 2.5, 1.2), wobble(9, 0.25))
    return shape(mix((0, 1, bubbles), (0, splash, stream)), path((0, 0), (0.06, 1), (length * 0.7, 1), (length, 0)))


def motor(length, pitch, harmonics, air_pitch, air, turns_per_second):
    """Spins up, runs a little unevenly, and spins down."""
    speed = path((0, 0.4), (0.22, 1), (length - 0.3, 1.04), (length, 0.5))
    unevenness = wobble(turns_per_second, 0.012)
    hum = tone(length, lambda t: pitch * speed(t) * unevenness(t), harmonics)
    rush = shape(hiss(length, lambda t: air_pitch * speed(t)), wobble(turns_per_second, 0.4))
    return shape(mix((0, 0.4, hum), (0, air, rush)), path((0, 0), (0.1, 1), (length - 0.25, 1), (length, 0)))


# Buttons, praise and refusal.


def click():
    return mix((0, 1, bubble(620, 0.016)), (0, 0.25, tick(3000, 0.002)))


def star_burst():
    run = (Instrument.CELESTA, "C5 F5 G5 C6 F6 G6 C7:8", 90)
    return mix((0, 1, chime(520, 1.2, run)), (0, 0.07, whoosh(0.6, 3000, 8000)))


def praise():
    fanfare = (Instrument.MARIMBA, "C5 F5 A5 C6:2 A5 C6:6", 100)
    bells = (Instrument.GLOCKENSPIEL, "C6 F6 A6 C7:2 A6 C7:6", 76)
    harp = (Instrument.HARP, "r:6 F4:0.3 A4:0.3 C5:0.3 F5:6", 84)
    return chime(300, 1.7, fanfare, bells, harp)


def appear():
    slide = shape(tone(0.22, path((0, 392), (0.16, 1047)), (1, 0.15)), swell(0.22))
    return mix((0, 0.6, slide), (0, 0.4, whoosh(0.22, 900, 3000)), (0.15, 0.5, ring((1568, 1, 0.06))))


def panel():
    return mix((0, 0.3, whoosh(0.25, 600, 2600)), (0.05, 1, chime(400, 0.6, (Instrument.CELESTA, "G5 C6:4", 84))))


def wrong():
    """A friendly "uh-oh"."""
    return chime(190, 0.75, (Instrument.MARIMBA, "F4 D4:3", 96))


def not_here():
    """A rubbery wobble, for a good that shakes."""
    pitch, shake = path((0, 392), (0.4, 262)), wobble(14, 0.07)
    boing = tone(0.5, lambda t: pitch(t) * shake(t), (1, 0.35, 0.12))
    return shape(boing, strike(0.13, 0.01), path((0.4, 1), (0.5, 0)))


def till_beep():
    return shape(tone(0.13, 1397, (1, 0.05, 0.08)), path((0, 0), (0.008, 1), (0.09, 0.9), (0.13, 0)))


# Handling things.


def pick_up():
    return mix((0, 0.8, bubble(440, 0.018)), (0.06, 1, bubble(700, 0.022)))


def put_down():
    return mix((0, 1, knock(290)), (0.075, 0.3, knock(340)))


def peel():
    rip = scatter(0.24, 300, lambda t: tick(1200 + 9000 * t, 0.0015))
    return mix((0, 0.6, shape(rip, swell(0.3))), (0.22, 0.8, bubble(780, 0.02)))


def bottle_open():
    squeak = shape(tone(0.1, path((0, 900), (0.1, 1300)), (1, 0.4)), swell(0.1), wobble(70, 0.6))
    fizz = shape(hiss(0.4, 5500), strike(0.08, 0.01))
    return mix((0, 0.12, squeak), (0.12, 1, bubble(380, 0.022)), (0.12, 0.5, tick(1500)), (0.14, 0.15, fizz))


def egg():
    crack = mix((0, 0.5, knock(1000)), (0, 1, crunch(0.13, 3200)))
    return mix((0, 0.5, knock(900)), (0.12, 1, crack), (0.42, 0.7, bubble(240, 0.035)))


def scissors():
    blades = ring((2900, 1, 0.012), (4700, 0.6, 0.02))
    snip = mix((0, 0.5, whoosh(0.08, 3000, 6000)), (0.07, 0.5, blades), (0.07, 0.6, tick(1800)))
    return mix((0, 0.9, snip), (0.2, 1, snip))


def slice_through():
    return mix((0, 0.7, whoosh(0.22, 3800, 1500)), (0.19, 0.6, knock(330)))


def chop():
    return mix((0, 0.7, crunch(0.06, 2400)), (0.035, 1, knock(410)))


def eat():
    """A bite and two munches."""
    hum = shape(tone(0.13, path((0, 290), (0.13, 210)), (1, 0.5, 0.2)), swell(0.13))
    munch = mix((0, 0.6, crunch(0.1, 1000)), (0, 0.35, hum))
    return mix((0, 1, crunch(0.16, 2100)), (0, 0.35, knock(220)), (0.22, 0.9, munch), (0.42, 0.7, munch))


# Pouring.


def milk():
    glugs = [(0.04 + 0.16 * count, 1, bubble(230 + 22 * count, 0.035)) for count in range(7)]
    return mix((0, 0.45, pour(1.3, 520, 40, 0.01, 0.7)), *glugs)


def cream():
    nozzle = shape(hiss(0.7, path((0, 1300), (0.7, 2600)), 1.6), wobble(31, 0.35))
    splutter = scatter(0.6, 30, lambda _: bubble(random.uniform(350, 800), 0.006))
    return shape(mix((0, 1, nozzle), (0, 0.35, splutter)), path((0, 0), (0.05, 1), (0.45, 0.8), (0.7, 0)))


def flour():
    slide = shape(hiss(0.85, path((0, 2600), (0.85, 1500)), 0.7), path((0, 0), (0.15, 1), (0.45, 0.7), (0.85, 0)))
    return mix((0, 1, shape(slide, wobble(7, 0.25))), (0.1, 0.6, whoosh(0.35, 500, 300)))


def grains():
    shake = shape(scatter(0.2, 900, lambda _: tick(random.uniform(3000, 6500), 0.001)), swell(0.21))
    return mix((0, 0.9, shake), (0.2, 1, shake), (0.4, 0.8, shake), (0.6, 0.45, shake))


# Tools and machines.


def whisk():
    """One turn, short enough to be cued three times a second."""
    wires = ring((2350, 1, 0.025), (3620, 0.6, 0.018))
    return mix((0, 1, whoosh(0.3, 800, 2100)), (0.06, 0.12, wires), (0.17, 0.09, wires), (0.12, 0.3, bubble(420, 0.014)))


def blender():
    chopping = scatter(1.4, 25, lambda _: tick(random.uniform(700, 1800), 0.006))
    whirr = motor(BLENDER_SECONDS, 196, (1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.08), 1500, 0.9, 11)
    return mix((0, 1, whirr), (0.15, 0.6, chopping))


def oven_open():
    hinge = shape(tone(0.25, path((0, 520), (0.25, 760)), (1, 0.5, 0.3)), swell(0.25), wobble(42, 0.7))
    return mix((0, 0.7, knock(520)), (0.03, 0.5, whoosh(0.4, 400, 1300)), (0.08, 0.08, hinge))


def oven_close():
    door = ring((130, 1, 0.06), (245, 0.8, 0.045), (610, 0.35, 0.05), (1330, 0.12, 0.07))
    return mix((0, 0.25, whoosh(0.1, 1000, 400)), (0.07, 1, door), (0.1, 0.7, tick(2600)))


def oven_running():
    fan = motor(APPLIANCE_SECONDS, 131, (1, 0.8, 0.3, 0.2), 550, 0.9, 3)
    sizzle = shape(scatter(APPLIANCE_SECONDS, 40, lambda _: tick(4500, 0.001)), swell(APPLIANCE_SECONDS))
    return mix((0, 1, fan), (0, 0.25, sizzle))


def timer():
    counts = range(int(APPLIANCE_SECONDS * 4) + 1)
    ticks = [(0.25 * count, 1, knock(784 if count % 2 else 1047)) for count in counts]
    return mix((0, 0.08, motor(APPLIANCE_SECONDS, 131, (1, 0.6, 0.2), 500, 0.8, 2)), *ticks)


# Identifier: (maker, decibels above or below the common level). What is long or frequent is softer.
EFFECTS = {
    "starMc": (star_burst, 1),
    "Choco": (lambda: low_pass(pour(1.4, 190, 14, 0.04, 0.35), 1500), -1),
    "Milk": (milk, -1),
    "Mixer": (lambda: motor(2, 147, (1, 0.8, 0.45, 0.3, 0.2, 0.1), 1100, 0.7, 8), -2),
    "OvenClose": (oven_close, 0),
    "OvenOpen": (oven_open, 0),
    "appear1": (appear, 0),
    "blender": (blender, -2),
    "bottleopen": (bottle_open, 0),
    "click": (click, -2),
    "cream": (cream, -2),
    "cut": (slice_through, 0),
    "cut1": (chop, 0),
    "eat": (eat, 0),
    "effects": (praise, 1),
    "egg": (egg, 0),
    "mixer1": (whisk, -2),
    "noobj": (not_here, 0),
    "numbersnd": (till_beep, -2),
    "objectPut": (put_down, 0),
    "objup": (pick_up, -1),
    "oilPouring": (lambda: pour(1.3, 400, 55, 0.014, 0.6), -1),
    "ovanrun": (oven_running, -2),
    "peel": (peel, -1),
    "powder": (flour, -2),
    "powder2": (grains, -3),
    "process": (lambda: motor(APPLIANCE_SECONDS, 175, (1, 0.4, 0.55, 0.15, 0.25), 900, 0.8, 5), -2),
    "water": (lambda: pour(1.5, 750, 130, 0.007, 1.2), -1),
    "wrong": (wrong, 0),
    "timesound": (timer, -2),
    "scissors": (scissors, -1),
    "panel": (panel, -1),
}
