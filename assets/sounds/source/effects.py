"""The synthesized sound effects. scripts/render-audio renders every entry of EFFECTS."""

import numpy as np

RATE = 44100

# Pitched effects keep to C major, the key of the rhythm game's song.
C5, G5, A5, C6, G6, C7 = 523.25, 783.99, 880.0, 1046.5, 1567.98, 2093.0

# The resonances of struck things: (frequency ratio, strength, share of the ringing time).
WOOD = [(1, 1, 1), (2.76, 0.25, 0.4), (5.4, 0.06, 0.2)]
MARIMBA = [(1, 1, 1), (4, 0.2, 0.25), (9.2, 0.03, 0.1)]
BELL = [(1, 1, 1), (2, 0.3, 0.7), (3, 0.1, 0.4), (4.2, 0.06, 0.2)]
STEEL = [(1, 1, 1), (1.58, 0.7, 0.8), (2.31, 0.6, 0.6), (3.17, 0.35, 0.4), (4.43, 0.2, 0.25)]


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(t, points):
    """A smooth line through {share of the duration: value}."""
    line = np.interp(t / t[-1], list(points), list(points.values()))
    window = np.hanning(len(t) // 40 * 2 + 3)
    return np.convolve(np.pad(line, len(window) // 2, "edge"), window / window.sum(), "valid")


def phase(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def decay(t, ring):
    return (1 - np.exp(-t / 0.0005)) * np.exp(-t / ring)


def layer(*events):
    """Mixes (start in seconds, gain, sound) events."""
    mix = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in events))
    for start, gain, sound in events:
        first = round(start * RATE)
        mix[first:first + len(sound)] += gain * sound
    return mix


def noise(t, low, high, seed=0):
    """Noise of unit power between two frequencies."""
    f = np.fft.rfftfreq(len(t), 1 / RATE) + 1e-9
    white = np.fft.rfft(np.random.RandomState(seed).standard_normal(len(t)))
    band = np.fft.irfft(white / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)), len(t))
    return band / band.std()


def puff(low, high, ring, seed=0):
    t = times(7 * ring)
    return noise(t, low, high, seed) * decay(t, ring)


def struck(material, frequency, ring):
    t = times(7 * ring)
    return sum(strength * np.sin(2 * np.pi * frequency * ratio * t) * decay(t, ring * share)
               for ratio, strength, share in material)


def bend(start, end, ring):
    """A tone that slides as it dies away: a thump going down, a bubble going up."""
    t = times(7 * ring)
    return np.sin(phase(end + (start - end) * np.exp(-t / ring))) * decay(t, ring)


def voice(t, pitch, formants, envelope, seed=0):
    """A throat: the harmonics of a slightly unsteady pitch through (center, width, gain) formants."""
    pitch = pitch * (1 + 0.006 * noise(t, 5, 45, seed))
    angle = phase(pitch)
    sound = np.zeros(len(t))
    for n in range(1, int(9000 / pitch.max())):
        resonance = sum(gain / (1 + ((n * pitch - centre) / width) ** 2) for centre, width, gain in formants)
        sound += resonance * np.sin(n * angle) / n ** 0.6
    breath = 0.008 * noise(t, 1200, 4500, seed + 1) * (1 + np.sin(angle))
    return (sound / np.abs(sound).max() + breath) * envelope


def throat(frequency, formants):
    """How a throat's resonances, each (center, bandwidth) in Hz, pass a frequency: 1 far below them all."""
    gain = 1
    for centre, bandwidth in formants:
        gain = gain * centre ** 2 / np.sqrt((centre ** 2 - frequency ** 2) ** 2 + (bandwidth * frequency) ** 2)
    return gain


def meow(seconds=0.7, pitch=1.0, seed=0):
    """Mi-a-oo: the buzz of the vocal folds under an arching pitch, through a mouth that opens from "ee" to "ah"
    and rounds to "oo". A smaller cat has a higher voice and a shorter throat."""
    t = times(seconds)
    glide = curve(t, {0: 520, 0.15: 640, 0.35: 780, 0.55: 760, 0.8: 600, 1: 470}) * pitch
    glide = glide * (1 + 0.005 * noise(t, 4, 30, seed))
    angle = phase(glide)
    size = np.sqrt(pitch)
    formants = [(curve(t, {0: 400, 0.2: 430, 0.42: 1100, 0.6: 1050, 0.82: 500, 1: 450}) * size, 100),
                (curve(t, {0: 2900, 0.2: 2800, 0.42: 1750, 0.6: 1650, 0.82: 1000, 1: 900}) * size, 130),
                (curve(t, {0: 3600, 0.42: 3300, 1: 2900}) * size, 220)]
    # The folds' pulses are even up to the second harmonic and fall by 12 dB an octave above it; the lips lift
    # every octave by 6 dB.
    sound = sum(np.sin(n * angle) * n / (1 + (n / 2) ** 2) * throat(n * glide, formants)
                for n in range(1, int(9000 / glide.max())))
    breath = 0.01 * noise(t, 1500, 5000, seed + 1) * (1 + np.sin(angle))
    envelope = curve(t, {0: 0, 0.05: 0.8, 0.15: 1, 0.55: 1, 0.8: 0.6, 0.94: 0.1, 1: 0})
    return (sound / np.abs(sound).max() + breath) * envelope * np.minimum(t / 0.01, 1)


def squeak(pitch, seconds=0.09):
    t = times(seconds)
    angle = phase(pitch * curve(t, {0: 0.8, 0.4: 1.15, 1: 0.92}) * (1 + 0.02 * np.sin(2 * np.pi * 55 * t)))
    return (np.sin(angle) + 0.2 * np.sin(2 * angle)) * np.sin(np.pi * t / seconds)


def voices():
    """Cats and rats calling to each other, near and far."""
    cats = [(0, 0.8, 0.7, 1.0), (0.4, 0.5, 0.45, 1.35), (0.8, 0.6, 0.85, 0.76), (1.3, 0.35, 0.55, 1.15),
            (1.65, 0.55, 0.4, 1.45), (1.9, 0.35, 0.8, 0.88), (2.35, 0.25, 0.6, 1.22)]
    rats = [(0.2, 0.25, 2500), (0.7, 0.18, 3000), (1.15, 0.28, 2200), (1.6, 0.15, 2800), (2.15, 0.2, 2400),
            (2.7, 0.1, 3100)]
    return layer(*[(start, gain, meow(seconds, pitch, seed)) for seed, (start, gain, seconds, pitch) in enumerate(cats)],
                 *[(start + 0.11 * n, gain, squeak(pitch * (1 + 0.05 * n)))
                   for start, gain, pitch in rats for n in range(3)])


def talk_blip():
    """Grandpa's mumble. Every syllable ends in silence, so the loop joins anywhere between two."""
    t = times(0.09)
    envelope = np.sin(np.pi * np.minimum(t / 0.07, 1) ** 0.5) ** 2
    oh, ah, oo = (480, 850), (700, 1150), (360, 900)
    syllables = [(196, oh), (220, ah), (196, oo), (175, oh), (220, oh), (233, ah),
                 (196, oh), (175, oo), (208, ah), (196, oh), (220, oo), (185, oh)]
    return np.concatenate([
        voice(t, pitch * curve(t, {0: 1.06, 1: 0.94}), [(first, 130, 1), (second, 150, 0.5)], envelope, seed)
        for seed, (pitch, (first, second)) in enumerate(syllables)])


def anvil(pitch, ring):
    return layer((0, 0.6, struck(STEEL, pitch, ring)), (0, 0.6, bend(260, 130, 0.02)), (0, 0.3, puff(1500, 6000, 0.004)))


def mallet(pitch):
    return layer((0, 1, struck(WOOD, pitch, 0.03)), (0, 0.6, bend(220, 110, 0.025)), (0, 0.25, puff(700, 3500, 0.006)))


def explosion():
    rubble = np.random.RandomState(8).uniform(size=(16, 2))
    return layer((0, 1.3, bend(130, 42, 0.2)), (0, 0.4, puff(300, 3000, 0.06)), (0, 0.55, puff(90, 700, 0.22, 1)),
                 (0.05, 0.35, puff(35, 200, 0.4, 2)),
                 *[(0.35 + 1.2 * when, 0.12 * (1.1 - when), struck(WOOD, 350 + 800 * size, 0.012)) for when, size in rubble])


def celebrate():
    """A party popper and applause: unpitched, because it always sounds together with a jingle."""
    claps = np.random.RandomState(17).uniform(size=(110, 3))
    return layer((0, 0.8, bend(700, 180, 0.018)), (0, 0.3, puff(600, 5000, 0.02)),
                 *[(0.1 + 1.7 * when ** 1.3, (0.1 + 0.2 * force) * (1.08 - when),
                    puff(700 + 700 * hands, 1700 + 1800 * hands, 0.009, seed))
                   for seed, (when, force, hands) in enumerate(claps)])


def miss():
    """A rat blows a raspberry as it gets by."""
    t = times(0.26)
    flutter = 1 + 0.45 * np.sin(2 * np.pi * 34 * t)
    return voice(t, curve(t, {0: 330, 0.3: 290, 1: 170}), [(curve(t, {0: 1100, 1: 450}), 300, 1)],
                 flutter * np.minimum(t / 0.003, 1) * (1 - t / t[-1]) ** 0.7)


# name: (loudness of the loudest moment in LUFS, recipe). What is heard most often is softest.
EFFECTS = {
    "cursor": (-27, lambda: layer((0, 1, bend(620, A5, 0.012)), (0, 0.25, struck(WOOD, A5, 0.008)))),
    "decide": (-21, lambda: layer((0, 0.8, struck(MARIMBA, G5, 0.04)), (0.065, 1, struck(MARIMBA, C6, 0.06)))),
    "cancel": (-22, lambda: layer((0, 1, struck(MARIMBA, C5, 0.03)), (0.075, 0.9, bend(420, 330, 0.04)))),
    "meow": (-16, meow),
    "equip": (-22, lambda: layer((0, 0.25, puff(900, 4000, 0.018)), (0, 0.5, struck(WOOD, 420, 0.015)),
                                 (0.07, 0.4, struck(STEEL, 1750, 0.012)), (0.11, 0.5, struck(STEEL, C7, 0.045)))),
    "hammer": (-17, lambda: layer((0, 0.85, anvil(1180, 0.13)), (0.42, 0.85, anvil(1170, 0.13)),
                                  (0.84, 1, anvil(1185, 0.24)))),
    "craft_hammer": (-19, lambda: layer((0, 1, mallet(430)), (0.17, 0.8, mallet(470)), (0.34, 0.7, anvil(1480, 0.05)),
                                        (0.68, 1, mallet(430)), (0.85, 0.8, mallet(470)), (1.02, 0.8, anvil(1480, 0.1)))),
    "explosion": (-16, explosion),
    "tick": (-22, lambda: layer((0, 1, struck(WOOD, 1250, 0.018)), (0, 0.15, puff(2000, 6000, 0.002)))),
    "perfect": (-22, lambda: layer((0, 0.8, struck(BELL, G6, 0.05)), (0.03, 0.7, struck(BELL, C7, 0.07)))),
    "hit": (-25, lambda: bend(C5, G5, 0.025)),
    "strike": (-24, lambda: layer((0, 1, bend(380, 150, 0.022)), (0, 0.25, puff(800, 3500, 0.007)))),
    "miss": (-20, miss),
    "celebrate": (-23, celebrate),
    "voices": (-18, voices),
    "talk_blip": (-26, talk_blip),
}

# These keep their exact length and stay dry.
LOOPS = {"talk_blip"}
