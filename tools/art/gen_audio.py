#!/usr/bin/python3
"""Synthesises the game's sound effects and two calm music loops as WAV files.

16-bit mono 22050 Hz, written under assets/Audio/ by address, plus the sound list
tools/art/sounds.txt. Seeded, so a rerun writes the same files.

Usage: /usr/bin/python3 tools/art/gen_audio.py [--out ASSETS_DIR]
"""
import argparse
import os
import wave

import numpy as np

RATE = 22050
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
rng = np.random.default_rng(1234)


def t_axis(dur):
    return np.arange(int(dur * RATE)) / RATE


def note_hz(n):
    """MIDI note number to Hz."""
    return 440.0 * 2 ** ((n - 69) / 12)


def env(n, attack=0.005, release=None, dur=None, curve=4.0):
    """Fast attack then exponential decay over the whole sound."""
    total = n / RATE
    t = np.arange(n) / RATE
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    d = np.exp(-curve * t / max(total, 1e-3))
    tail = np.clip((total - t) / 0.01, 0, 1)
    return a * d * tail


def osc(freq, dur, kind="sine", phase=0.0):
    t = t_axis(dur)
    f = np.broadcast_to(np.asarray(freq, dtype=float), t.shape) if np.ndim(freq) else np.full(t.shape, float(freq))
    ph = 2 * np.pi * np.cumsum(f) / RATE + phase
    if kind == "sine":
        return np.sin(ph)
    if kind == "tri":
        return 2 / np.pi * np.arcsin(np.sin(ph))
    if kind == "square":
        return np.tanh(np.sin(ph) * 4) * 0.7
    if kind == "saw":
        return 2 * ((ph / (2 * np.pi)) % 1.0) - 1
    raise ValueError(kind)


def sweep(f0, f1, dur, kind="sine", expo=True):
    t = t_axis(dur)
    x = t / max(dur, 1e-6)
    f = f0 * (f1 / f0) ** x if expo else f0 + (f1 - f0) * x
    return osc(f, dur, kind)


def noise(dur):
    return rng.uniform(-1, 1, int(dur * RATE))


def lowpass(x, cutoff):
    bins = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    bins *= 1 / np.sqrt(1 + (f / cutoff) ** 4)
    return np.fft.irfft(bins, len(x))


def highpass(x, cutoff):
    bins = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    bins *= 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1)) ** 4)
    return np.fft.irfft(bins, len(x))


def bell(freq, dur, bright=1.0):
    """Soft FM bell: a carrier with a decaying modulator."""
    t = t_axis(dur)
    mod_i = 1.4 * bright * np.exp(-t * 7)
    x = np.sin(2 * np.pi * freq * t + mod_i * np.sin(2 * np.pi * freq * 2.0 * t))
    return x * env(len(t), 0.002, curve=5)


def pluck(freq, dur):
    t = t_axis(dur)
    x = osc(freq, dur, "tri") * 0.7 + np.sin(2 * np.pi * freq * 2 * t) * 0.25
    return x * env(len(t), 0.003, curve=6)


def blip(f0, f1, dur, kind="sine"):
    x = sweep(f0, f1, dur, kind)
    return x * env(len(x), 0.002, curve=5)


def seq(parts, gap=0.0):
    """Parts placed one after another, each starting gap seconds after the previous start when gap > 0."""
    if gap <= 0:
        return np.concatenate(parts)
    starts = [int(i * gap * RATE) for i in range(len(parts))]
    n = max(s + len(p) for s, p in zip(starts, parts))
    out = np.zeros(n)
    for s, p in zip(starts, parts):
        out[s:s + len(p)] += p
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[:len(p)] += p
    return out


def at(x, offset):
    return np.concatenate([np.zeros(int(offset * RATE)), x])


def normalise(x, peak=0.8, fade_ends=True):
    m = np.max(np.abs(x)) or 1
    x = x / m * peak
    if not fade_ends:  # a loop must join its own start without a dip
        return x
    fade = min(len(x), int(0.004 * RATE))
    x[:fade] *= np.linspace(0, 1, fade)
    x[-fade:] *= np.linspace(1, 0, fade)
    return x


def chord_bells(notes, dur, spread=0.0, bright=1.0):
    return seq([bell(note_hz(n), dur, bright) for n in notes], gap=spread) if spread > 0 else mix(*[bell(note_hz(n), dur, bright) for n in notes])


def arpeggio(notes, step, dur, voice=bell):
    return seq([voice(note_hz(n), dur) for n in notes], gap=step)


# ----- effects -----------------------------------------------------------------

def sfx_pop():
    body = blip(900, 260, 0.09)
    click = highpass(noise(0.012), 2500) * np.linspace(1, 0, int(0.012 * RATE))
    return mix(body, click * 0.5)


def sfx_bing():
    return mix(bell(note_hz(84), 0.35, 0.6) * 0.7, blip(1200, 700, 0.05) * 0.3)


def sfx_shot():
    n = noise(0.22)
    whoosh = lowpass(n, 1800) * np.sin(np.linspace(0, np.pi, len(n))) ** 2
    return mix(whoosh * 0.8, blip(300, 900, 0.12, "tri") * 0.5)


def sfx_spurt():
    n = noise(0.3)
    return mix(highpass(lowpass(n, 4000), 600) * env(len(n), 0.01, curve=4) * 0.7, blip(200, 1400, 0.25, "tri") * 0.4)


def sfx_switch():
    return seq([blip(600, 800, 0.06, "tri"), blip(900, 1200, 0.07, "tri")], gap=0.07)


def sfx_combo(level):
    base = 72 + level * 2
    return arpeggio([base, base + 4, base + 7, base + 12][: 2 + min(level, 2)], 0.055, 0.3)


def sfx_getxx():
    return mix(arpeggio([88, 91, 96, 100], 0.05, 0.35), highpass(noise(0.3), 6000) * env(int(0.3 * RATE), 0.01) * 0.15)


def sfx_no_clear(alt=False):
    f = 150 if not alt else 120
    thud = blip(f * 1.6, f, 0.25, "sine")
    return mix(thud, lowpass(noise(0.08), 600) * env(int(0.08 * RATE)) * 0.5)


def sfx_lightning():
    n = noise(0.6)
    crackle = highpass(n, 1200) * (rng.uniform(0, 1, len(n)) > 0.7) * env(len(n), 0.002, curve=3)
    zap = sweep(2400, 180, 0.45, "saw") * env(int(0.45 * RATE), 0.002, curve=3)
    return mix(crackle * 0.8, lowpass(zap, 3000) * 0.6, lowpass(noise(0.6), 300) * env(len(n), 0.01, curve=2) * 0.6)


def sfx_bomb():
    n = noise(1.0)
    boom = lowpass(n, 400) * env(len(n), 0.003, curve=4)
    sub = sweep(110, 35, 0.8) * env(int(0.8 * RATE), 0.003, curve=3)
    return mix(boom * 1.2, sub * 0.9, highpass(noise(0.15), 3000) * env(int(0.15 * RATE)) * 0.3)


def sfx_chain_unlock():
    t = t_axis(0.4)
    parts = [np.sin(2 * np.pi * f * t) * np.exp(-t * d) for f, d in ((2217, 9), (3520, 12), (5134, 16), (1480, 7))]
    clink = sum(parts) * env(len(t), 0.001, curve=2)
    return mix(clink, at(clink * 0.5, 0.09))


def sfx_item_active():
    x = sweep(400, 1600, 0.5, "tri") * np.sin(np.linspace(0, np.pi, int(0.5 * RATE)))
    return mix(x * 0.4, at(arpeggio([84, 88, 91, 96], 0.06, 0.4), 0.25))


def sfx_star(n_notes):
    notes = [79, 84, 88][:n_notes]
    return arpeggio(notes, 0.18, 0.6)


def sfx_star_get():
    return mix(bell(note_hz(91), 0.5), at(bell(note_hz(96), 0.5) * 0.7, 0.07))


def sfx_win():
    lead = arpeggio([72, 76, 79, 84], 0.12, 0.45, voice=pluck)
    chord = at(mix(*[pluck(note_hz(n), 1.2) for n in (72, 76, 79, 84, 88)]), 0.5)
    return mix(lead, chord * 0.7, at(chord_bells([96, 100], 1.0) * 0.3, 0.5))


def sfx_win_girl():
    t = t_axis(0.7)
    f = note_hz(84) * (1 + 0.02 * np.sin(2 * np.pi * 6 * t)) * np.interp(t, [0, 0.1, 0.7], [0.8, 1.0, 1.12])
    voice = osc(f, 0.7, "tri") * env(len(t), 0.03, curve=2.5)
    return mix(lowpass(voice, 2500), at(arpeggio([88, 91, 96], 0.08, 0.4), 0.3) * 0.5)


def sfx_lose():
    notes = [67, 66, 65, 62]
    parts = []
    for i, n in enumerate(notes):
        d = 0.28 if i < 3 else 0.8
        t = t_axis(d)
        f = note_hz(n) * (1 + (0.015 * np.sin(2 * np.pi * 5 * t) if i == 3 else 0))
        parts.append(lowpass(osc(f, d, "saw"), 1200) * env(len(t), 0.02, curve=2 if i == 3 else 1.5))
    return seq(parts, gap=0.3)


def sfx_ready_go():
    beep = lambda n, d: osc(note_hz(n), d, "square") * env(int(d * RATE), 0.005, curve=1.5)
    return seq([beep(72, 0.15), beep(72, 0.15), beep(84, 0.45)], gap=0.45)


def sfx_praise(level):
    roots = {0: (72, 76, 79), 1: (74, 78, 81, 86), 2: (76, 80, 83, 88, 91)}[level]
    stab = mix(*[pluck(note_hz(n), 0.8) for n in roots])
    return mix(stab, at(arpeggio([r + 12 for r in roots], 0.05, 0.4), 0.1) * 0.5)


def sfx_glass():
    n = noise(0.7)
    crash = highpass(n, 2500) * env(len(n), 0.001, curve=6)
    tinkles = mix(*[at(bell(rng.uniform(2500, 5000), 0.25, 0.3) * 0.3, rng.uniform(0.02, 0.4)) for _ in range(8)])
    return mix(crash, tinkles)


def sfx_coin(small=False):
    d1 = osc(note_hz(83), 0.08, "square") * env(int(0.08 * RATE), 0.002, curve=1)
    if small:
        return lowpass(d1, 5000)
    d2 = osc(note_hz(88), 0.4, "square") * env(int(0.4 * RATE), 0.002, curve=4)
    return lowpass(np.concatenate([d1, d2]), 5000)


def sfx_life():
    return mix(arpeggio([76, 81, 85], 0.09, 0.5), lowpass(sweep(300, 700, 0.3, "tri"), 1500) * env(int(0.3 * RATE)) * 0.3)


def sfx_reward_get():
    return mix(arpeggio([79, 84, 88, 91, 96], 0.06, 0.5), highpass(noise(0.5), 7000) * env(int(0.5 * RATE), 0.05, curve=3) * 0.12)


def sfx_unlock():
    click = highpass(noise(0.02), 2000) * np.linspace(1, 0, int(0.02 * RATE))
    return mix(click, at(sfx_chain_unlock() * 0.4, 0.03), at(arpeggio([84, 91], 0.08, 0.5), 0.12))


def sfx_pet_upgrade():
    return mix(sweep(300, 1200, 0.4, "tri") * env(int(0.4 * RATE), 0.1, curve=1) * 0.3, at(arpeggio([72, 76, 79, 84, 88], 0.07, 0.6), 0.25))


def sfx_purchase():
    return mix(sfx_coin(), at(chord_bells([88, 92, 95], 0.8) * 0.6, 0.18))


def sfx_reward():
    return mix(arpeggio([67, 72, 76, 79], 0.1, 0.5, voice=pluck), at(chord_bells([84, 88, 91], 1.0) * 0.6, 0.4))


def sfx_upgrade():
    n = noise(0.5)
    rise = lowpass(n, 2500) * np.linspace(0, 1, len(n)) ** 2
    return mix(rise * 0.5, at(chord_bells([84, 88, 91, 96], 0.8), 0.45))


def sfx_click():
    return blip(1400, 900, 0.04, "tri")


def sfx_popup():
    return blip(500, 1100, 0.12, "tri")


def sfx_close():
    return blip(1000, 450, 0.1, "tri")


# ----- music -------------------------------------------------------------------

def render_loop(bpm, bars, chords, melody_scale, seed, lead_voice, pad_level=0.22, bass=True):
    """A seamless loop: note tails that run past the end wrap to the start."""
    beat = 60.0 / bpm
    n = int(bars * 4 * beat * RATE)
    out = np.zeros(n)
    r = np.random.default_rng(seed)

    def add(x, start):
        s = int(start * RATE) % n
        end = s + len(x)
        if end <= n:
            out[s:end] += x
        else:
            out[s:] += x[:n - s]
            out[:end - n] += x[n - s:]

    for bar in range(bars):
        chord = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        # pad: soft detuned triangles with a slow swell
        d = 4 * beat
        tt = t_axis(d + 0.5)
        swell = np.clip(tt / 0.6, 0, 1) * np.clip((d + 0.5 - tt) / 0.8, 0, 1)
        pad = sum(osc(note_hz(nn) * det, d + 0.5, "tri") for nn in chord for det in (0.997, 1.003)) * swell
        add(lowpass(pad, 1400) * pad_level / len(chord), t0)
        if bass:
            for b in (0, 2):
                bn = chord[0] - 12
                add(pluck(note_hz(bn), beat * 1.8) * 0.35, t0 + b * beat)
        # melody: a gentle pentatonic line, mostly on eighths
        pos = 0.0
        while pos < 4:
            step = r.choice([0.5, 0.5, 1.0, 1.0, 1.5])
            if r.uniform() < 0.78:
                nn = r.choice(melody_scale)
                if r.uniform() < 0.5:
                    nn = r.choice([c + 12 for c in chord])
                add(lead_voice(note_hz(nn), min(step * beat * 1.6, 1.2)) * 0.28, t0 + pos * beat)
            pos += step
    # light ticking hat to keep the pulse
    hat = highpass(noise(0.03), 6000) * env(int(0.03 * RATE), 0.001, curve=6) * 0.05
    for k in range(bars * 8):
        add(hat * (1.0 if k % 2 else 0.6), k * beat / 2)
    return out


def music_main():
    c, am, f, g = [60, 64, 67], [57, 60, 64], [53, 57, 60], [55, 59, 62]
    scale = [72, 74, 76, 79, 81, 84]
    return render_loop(88, 8, [c, am, f, g], scale, 7, lambda fr, d: bell(fr, d, 0.4))


def music_level():
    f, dm, bb, c = [53, 57, 60], [50, 53, 57], [46, 50, 53], [48, 52, 55]
    scale = [65, 67, 69, 72, 74, 77]
    return render_loop(104, 8, [f, dm, bb, c], scale, 11, pluck, pad_level=0.18)


SOUNDS = [
    ("Audio/bg_main", music_main, "music: hall and map loop, calm, 88 bpm"),
    ("Audio/game/musicNei", music_level, "music: in-level loop, 104 bpm"),
    ("Audio/game/pop", sfx_pop, "bubble pops"),
    ("Audio/game/bingBOB", sfx_bing, "bubble lands and sticks"),
    ("Audio/game/shot", sfx_shot, "bubble shot"),
    ("Audio/game/spurtBOB", sfx_spurt, "spurt of the launcher"),
    ("Audio/game/switchBOB", sfx_switch, "swap of the launcher bubbles"),
    ("Audio/game/combo0", lambda: sfx_combo(0), "combo step 1"),
    ("Audio/game/combo1", lambda: sfx_combo(1), "combo step 2"),
    ("Audio/game/combo2", lambda: sfx_combo(2), "combo step 3"),
    ("Audio/game/combo3", lambda: sfx_combo(3), "combo step 4"),
    ("Audio/game/getXX", sfx_getxx, "something collected"),
    ("Audio/game/no_clear", sfx_no_clear, "shot cleared nothing"),
    ("Audio/game/no_clear_1", lambda: sfx_no_clear(True), "shot cleared nothing, second take"),
    ("Audio/game/lightning", sfx_lightning, "lightning strike"),
    ("Audio/game/bomb", sfx_bomb, "bomb blast"),
    ("Audio/game/chain_unlock", sfx_chain_unlock, "chain opens"),
    ("Audio/game/item_game_active", sfx_item_active, "booster starts in the level"),
    ("Audio/game/star_get", sfx_star_get, "star reached in the level"),
    ("Audio/game/star_one", lambda: sfx_star(1), "result: one star"),
    ("Audio/game/star_two", lambda: sfx_star(2), "result: two stars"),
    ("Audio/game/star_three", lambda: sfx_star(3), "result: three stars"),
    ("Audio/game/win", sfx_win, "level won"),
    ("Audio/game/winGirl", sfx_win_girl, "win banner cheer"),
    ("Audio/game/lose", sfx_lose, "level lost"),
    ("Audio/game/ready_go", sfx_ready_go, "level start count-in"),
    ("Audio/game/SE_Good", lambda: sfx_praise(0), "drop banner Good"),
    ("Audio/game/SE_Great", lambda: sfx_praise(1), "drop banner Great"),
    ("Audio/game/SE_Excellent", lambda: sfx_praise(2), "drop banner Excellent"),
    ("Audio/game/ground_broken", sfx_glass, "mirror bubble shatters on the ground"),
    ("Audio/hall/coin_get", sfx_coin, "coins received"),
    ("Audio/hall/coin_get_small", lambda: sfx_coin(True), "a few coins received"),
    ("Audio/hall/life_get", sfx_life, "life received"),
    ("Audio/hall/reward_get", sfx_reward_get, "reward icon arrives"),
    ("Audio/hall/star_get", sfx_star_get, "star flies into the star bar"),
    ("Audio/hall/unlock", sfx_unlock, "chapter or feature unlocked"),
    ("Audio/hall/item_active", sfx_item_active, "item used"),
    ("Audio/pet_upgrade", sfx_pet_upgrade, "pet levels up"),
    ("Audio/purchase_success", sfx_purchase, "purchase done"),
    ("Audio/reward", sfx_reward, "reward popup"),
    ("Audio/upgrade", sfx_upgrade, "hatch or awaken"),
    ("Audio/ui/click", sfx_click, "button click (for button templates)"),
    ("Audio/ui/popup", sfx_popup, "dialog opens"),
    ("Audio/ui/close", sfx_close, "dialog closes"),
]


BRIGHT = {"Audio/game/ground_broken", "Audio/game/lightning"}
QUIET = {"Audio/hall/coin_get": 0.6, "Audio/hall/coin_get_small": 0.55, "Audio/game/ready_go": 0.6, "Audio/game/lose": 0.7}


def write_wav(path, x, peak, loop=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = np.int16(np.clip(normalise(x, peak, not loop), -1, 1) * 32767)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    for address, maker, desc in SOUNDS:
        x = maker()
        music = desc.startswith("music")
        if address not in BRIGHT:
            x = lowpass(x, 6500)  # keeps chimes sweet rather than shrill
        write_wav(os.path.join(args.out, address + ".wav"), x, 0.6 if music else QUIET.get(address, 0.8), loop=music)
        print(address, f"{len(x) / RATE:.2f}s")
    with open(os.path.join(ROOT, "tools", "art", "sounds.txt"), "w") as f:
        f.write("# address<TAB>what it sounds like; generated by tools/art/gen_audio.py\n")
        for address, _, desc in SOUNDS:
            f.write(f"{address}\t{desc}\n")


if __name__ == "__main__":
    main()
