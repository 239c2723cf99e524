#!/usr/bin/env python3
"""Writes the game's own pictures and sounds into assets/.

Everything is drawn here from simple shapes (SVG written as text) or synthesised
(WAV through the wave module), so the output is the same on every run and the files
can be committed as they come out. Run it from anywhere:

    python3 scripts/make-assets.py [--out DIR]

Card faces carry the role's Persian name as SVG text for image viewers; SDL2_image's
SVG reader draws shapes only, so the game writes the name over the card itself.
"""

import argparse
import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GOLD = "#e8b43c"
GOLD_DARK = "#a8741c"
INK = "#1c2030"


def svg(width, height, body, defs=""):
    head = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
    )
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


def vertical_gradient(ident, top, bottom):
    return (
        f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">\n'
        f'  <stop offset="0" stop-color="{top}"/>\n'
        f'  <stop offset="1" stop-color="{bottom}"/>\n'
        "</linearGradient>\n"
    )


def button():
    defs = vertical_gradient("face", "#f6cf6a", "#c98a24")
    body = (
        '<rect x="2" y="6" width="316" height="88" rx="28" fill="#7a4f12"/>\n'
        '<rect x="2" y="2" width="316" height="86" rx="28" fill="url(#face)"/>\n'
        '<rect x="14" y="10" width="292" height="26" rx="13" fill="#ffffff" opacity="0.25"/>\n'
    )
    return svg(320, 96, body, defs)


def panel():
    defs = vertical_gradient("paper", "#3a3f58", "#23273a")
    body = (
        f'<rect x="4" y="4" width="632" height="392" rx="32" fill="url(#paper)" '
        f'stroke="{GOLD}" stroke-width="6"/>\n'
        f'<rect x="20" y="20" width="600" height="360" rx="22" fill="none" '
        f'stroke="{GOLD_DARK}" stroke-width="2" opacity="0.8"/>\n'
    )
    return svg(640, 400, body, defs)


def toast():
    body = (
        '<rect x="0" y="0" width="800" height="80" rx="40" fill="#101420" opacity="0.85"/>\n'
        f'<rect x="3" y="3" width="794" height="74" rx="37" fill="none" stroke="{GOLD}" '
        'stroke-width="3" opacity="0.9"/>\n'
    )
    return svg(800, 80, body)


def login_background():
    """The lobby's backdrop: a deep gradient under a faint lattice of diamonds."""
    defs = vertical_gradient("sky", "#2a2f4a", "#12141f")
    tiles = []
    for row in range(10):
        for col in range(18):
            cx = 40 + col * 72 + (36 if row % 2 else 0)
            cy = 36 + row * 72
            tiles.append(
                f'<polygon points="{cx},{cy - 18} {cx + 18},{cy} {cx},{cy + 18} {cx - 18},{cy}" '
                f'fill="none" stroke="{GOLD_DARK}" stroke-width="2" opacity="0.18"/>'
            )
    glow = '<ellipse cx="640" cy="360" rx="520" ry="300" fill="#3c4470" opacity="0.35"/>\n'
    body = '<rect x="0" y="0" width="1280" height="720" fill="url(#sky)"/>\n' + glow
    return svg(1280, 720, body + "\n".join(tiles) + "\n", defs)


def card_frame(fill_top, fill_bottom):
    defs = vertical_gradient("bg", fill_top, fill_bottom)
    frame = (
        f'<rect x="4" y="4" width="292" height="412" rx="22" fill="url(#bg)" '
        f'stroke="{GOLD}" stroke-width="6"/>\n'
        f'<rect x="18" y="18" width="264" height="384" rx="14" fill="none" '
        f'stroke="{GOLD_DARK}" stroke-width="2"/>\n'
    )
    return defs, frame


def card_back(top="#5a1e2c", bottom="#2c0c16", accent=GOLD_DARK):
    defs, frame = card_frame(top, bottom)
    # A lattice of diamonds and a central medallion.
    pattern = []
    for row in range(9):
        for col in range(6):
            cx = 40 + col * 44 + (22 if row % 2 else 0)
            cy = 44 + row * 42
            if cx > 270:
                continue
            pattern.append(
                f'<polygon points="{cx},{cy - 12} {cx + 12},{cy} {cx},{cy + 12} {cx - 12},{cy}" '
                f'fill="{accent}" opacity="0.45"/>'
            )
    medallion = (
        f'<circle cx="150" cy="210" r="62" fill="{bottom}" stroke="{GOLD}" stroke-width="6"/>\n'
        f'<circle cx="150" cy="210" r="40" fill="none" stroke="{GOLD}" stroke-width="3"/>\n'
        f'<polygon points="150,178 172,210 150,242 128,210" fill="{GOLD}"/>\n'
    )
    return svg(300, 420, frame + "\n".join(pattern) + "\n" + medallion, defs)


def star_points(cx, cy, outer, inner, count):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / count - math.pi / 2
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return " ".join(points)


def emblem_bozorgzade():
    # A crown with three points and jewels: the noble.
    return (
        f'<polygon points="80,250 80,160 115,200 150,140 185,200 220,160 220,250" '
        f'fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>\n'
        f'<rect x="74" y="248" width="152" height="24" rx="6" fill="{GOLD_DARK}"/>\n'
        '<circle cx="150" cy="222" r="12" fill="#c0283c"/>\n'
        '<circle cx="110" cy="230" r="8" fill="#2860c0"/>\n'
        '<circle cx="190" cy="230" r="8" fill="#2860c0"/>\n'
    )


def emblem_killer():
    # A dagger pointing down: the assassin.
    return (
        '<polygon points="150,300 132,170 150,150 168,170" fill="#d8dce6" stroke="#8890a0" '
        'stroke-width="3"/>\n'
        f'<rect x="100" y="140" width="100" height="16" rx="6" fill="{GOLD_DARK}"/>\n'
        '<rect x="140" y="96" width="20" height="46" rx="6" fill="#5a3418"/>\n'
        f'<circle cx="150" cy="90" r="12" fill="{GOLD}"/>\n'
        '<path d="M150 300 L146 316 L154 316 Z" fill="#c0283c"/>\n'
    )


def emblem_farmande():
    # A shield with crossed swords: the commander.
    return (
        '<line x1="90" y1="110" x2="210" y2="290" stroke="#d8dce6" stroke-width="10" '
        'stroke-linecap="round"/>\n'
        '<line x1="210" y1="110" x2="90" y2="290" stroke="#d8dce6" stroke-width="10" '
        'stroke-linecap="round"/>\n'
        f'<path d="M150 130 L205 150 L200 220 Q190 265 150 290 Q110 265 100 220 L95 150 Z" '
        f'fill="#2a4a8a" stroke="{GOLD}" stroke-width="6"/>\n'
        f'<polygon points="{star_points(150, 205, 30, 13, 5)}" fill="{GOLD}"/>\n'
    )


def emblem_safir():
    # A sealed scroll: the ambassador.
    return (
        '<rect x="95" y="120" width="110" height="170" rx="8" fill="#efe2c0" stroke="#a08858" '
        'stroke-width="3"/>\n'
        '<ellipse cx="150" cy="120" rx="64" ry="14" fill="#d8c89c" stroke="#a08858" '
        'stroke-width="3"/>\n'
        '<ellipse cx="150" cy="290" rx="64" ry="14" fill="#d8c89c" stroke="#a08858" '
        'stroke-width="3"/>\n'
        '<line x1="115" y1="160" x2="185" y2="160" stroke="#8a7448" stroke-width="4"/>\n'
        '<line x1="115" y1="185" x2="185" y2="185" stroke="#8a7448" stroke-width="4"/>\n'
        '<line x1="115" y1="210" x2="165" y2="210" stroke="#8a7448" stroke-width="4"/>\n'
        '<circle cx="168" cy="250" r="18" fill="#b02030"/>\n'
    )


def emblem_shahdokht():
    # A tiara over a rose: the princess.
    return (
        f'<path d="M90 190 Q150 110 210 190 L200 205 Q150 150 100 205 Z" fill="{GOLD}" '
        f'stroke="{GOLD_DARK}" stroke-width="3"/>\n'
        '<circle cx="150" cy="148" r="11" fill="#58c0d8"/>\n'
        '<circle cx="118" cy="166" r="7" fill="#58c0d8"/>\n'
        '<circle cx="182" cy="166" r="7" fill="#58c0d8"/>\n'
        '<line x1="150" y1="230" x2="150" y2="300" stroke="#3a8a3a" stroke-width="6"/>\n'
        '<circle cx="150" cy="236" r="26" fill="#d8406a"/>\n'
        '<circle cx="150" cy="236" r="14" fill="#f07090"/>\n'
    )


ROLES = [
    # (file name, Persian name, emblem, background top, background bottom)
    ("bozorgzade", "بزرگ زاده", emblem_bozorgzade, "#5a3c8a", "#2a1a48"),
    ("killer", "آدم کش", emblem_killer, "#3a3a44", "#16161c"),
    ("farmande", "فرمانده", emblem_farmande, "#8a3a2a", "#401810"),
    ("safir", "سفیر", emblem_safir, "#2a6a5a", "#10302a"),
    ("shahdokht", "شاهدخت", emblem_shahdokht, "#8a4a6a", "#401c30"),
]


def card_face(persian_name, emblem, top, bottom, court=False):
    defs, frame = card_frame(top, bottom)
    if court:
        # The court model: a second gilt border and corner studs.
        frame += (
            f'<rect x="28" y="28" width="244" height="364" rx="10" fill="none" '
            f'stroke="{GOLD}" stroke-width="2" stroke-dasharray="10 6"/>\n'
            + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{GOLD}"/>\n'
                      for x, y in ((40, 40), (260, 40), (40, 380), (260, 380)))
        )
    banner = (
        f'<rect x="40" y="338" width="220" height="50" rx="12" fill="{INK}" opacity="0.75" '
        f'stroke="{GOLD}" stroke-width="3"/>\n'
        f'<text x="150" y="372" font-family="Noto Naskh Arabic" font-size="30" fill="{GOLD}" '
        f'text-anchor="middle" direction="rtl">{persian_name}</text>\n'
    )
    halo = '<circle cx="150" cy="205" r="112" fill="#ffffff" opacity="0.08"/>\n'
    return svg(300, 420, frame + halo + emblem() + banner, defs)


def plate(width, height, top, bottom, radius=14, stroke=GOLD_DARK):
    """A rounded plate with a soft gradient: rows, tiles, seats and the user strip."""
    defs = vertical_gradient("plate", top, bottom)
    body = (
        f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="{radius}" '
        f'fill="url(#plate)" stroke="{stroke}" stroke-width="3"/>\n'
    )
    return svg(width, height, body, defs)


def dot():
    """A white disc; the views tint it for online and offline."""
    return svg(32, 32, '<circle cx="16" cy="16" r="14" fill="#ffffff"/>\n')


RANK_COLOURS = ["#8b5a2b", "#8a8d91", "#cd7f32", "#c0c0c0", "#e8b43c", "#7fd1d6",
                "#b9f2ff", "#ff7b54", "#b15cff", "#ff3860"]


def rank(index, colour):
    """A shield with as many pips as the rank's step (one to ten)."""
    pips = "".join(
        f'<circle cx="{20 + (i % 5) * 22}" cy="{70 + (i // 5) * 20}" r="6" fill="{INK}"/>\n'
        for i in range(index + 1))
    body = (
        f'<path d="M64 4 L120 24 L112 92 L64 124 L16 92 L8 24 Z" fill="{colour}" '
        f'stroke="{INK}" stroke-width="4"/>\n' + pips
    )
    return svg(128, 128, body)


def click_sound(path):
    """A short wooden tick: a fast-decaying 1.6 kHz tone with a little lower body."""
    rate = 44100
    length = int(rate * 0.06)
    frames = bytearray()
    for i in range(length):
        t = i / rate
        envelope = math.exp(-t * 90)
        sample = 0.6 * math.sin(2 * math.pi * 1600 * t) + 0.3 * math.sin(2 * math.pi * 420 * t)
        value = int(max(-1.0, min(1.0, sample * envelope)) * 24000)
        frames += struct.pack("<h", value)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def tone_sound(path, parts, seconds, decay):
    """A short clip of summed sine tones (frequency, loudness) under an exponential decay."""
    rate = 44100
    frames = bytearray()
    for i in range(int(rate * seconds)):
        t = i / rate
        sample = sum(level * math.sin(2 * math.pi * freq * t) for freq, level in parts)
        value = int(max(-1.0, min(1.0, sample * math.exp(-t * decay))) * 24000)
        frames += struct.pack("<h", value)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


# --- The lobby's small pictures: badges, marks, medallions, avatars, stickers.

HUES = ["#e05a47", "#4f9de0", "#5cc27a", "#b46ad8", "#e0a33c", "#3cc2c2", "#d8607f", "#8f9bb0",
        "#c27a4f", "#6a7ad8", "#9bc24f", "#e07ab4"]


def disc(size, fill, ring=GOLD, extra=""):
    r = size / 2
    body = (
        f'<circle cx="{r}" cy="{r}" r="{r - 3}" fill="{fill}" stroke="{ring}" stroke-width="4"/>\n'
        + extra
    )
    return svg(size, size, body)


def badge():
    return disc(64, "#d8342c", "#ffe0a0")


def glow():
    defs = (
        '<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">\n'
        f'  <stop offset="0" stop-color="{GOLD}" stop-opacity="0.9"/>\n'
        f'  <stop offset="1" stop-color="{GOLD}" stop-opacity="0"/>\n'
        "</radialGradient>\n"
    )
    return svg(128, 128, '<circle cx="64" cy="64" r="64" fill="url(#g)"/>\n', defs)


def medallion(fill, points):
    star = star_points(64, 64, 40, 18, points)
    return disc(128, fill, GOLD, f'<polygon points="{star}" fill="{GOLD}"/>\n')


def avatar(fill):
    face = (
        '<circle cx="64" cy="52" r="24" fill="#f2d2b0"/>\n'
        '<path d="M22 118 Q64 70 106 118 Z" fill="#f2d2b0"/>\n'
    )
    return disc(128, fill, GOLD, face)


def sticker(fill, dots):
    marks = "".join(
        f'<circle cx="{64 + 38 * math.cos(2 * math.pi * i / dots):.1f}" '
        f'cy="{64 + 38 * math.sin(2 * math.pi * i / dots):.1f}" r="5" fill="#ffffff"/>\n'
        for i in range(dots)
    )
    smile = (
        '<circle cx="50" cy="54" r="7" fill="#1c2030"/><circle cx="78" cy="54" r="7" fill="#1c2030"/>\n'
        '<path d="M44 76 Q64 96 84 76" stroke="#1c2030" stroke-width="6" fill="none"/>\n'
    )
    return disc(128, fill, "#ffffff", smile + marks)


def landscape(sky, ground):
    defs = vertical_gradient("sky", sky, "#ffffff")
    body = (
        '<rect x="0" y="0" width="190" height="250" rx="18" fill="url(#sky)"/>\n'
        f'<path d="M0 170 Q60 120 110 160 T190 150 V250 H0 Z" fill="{ground}"/>\n'
        f'<rect x="2" y="2" width="186" height="246" rx="16" fill="none" stroke="{GOLD}" '
        'stroke-width="4"/>\n'
    )
    return svg(190, 250, body, defs)


def coin_stack(count):
    coins = "".join(
        f'<ellipse cx="64" cy="{104 - 14 * i}" rx="40" ry="14" fill="{GOLD}" stroke="{GOLD_DARK}" '
        'stroke-width="3"/>\n'
        for i in range(count + 1)
    )
    return svg(128, 128, coins)


def crown():
    body = (
        f'<path d="M16 96 L24 36 L48 64 L64 28 L80 64 L104 36 L112 96 Z" fill="{GOLD}" '
        f'stroke="{GOLD_DARK}" stroke-width="4"/>\n'
        '<rect x="16" y="96" width="96" height="14" rx="4" fill="#b46ad8"/>\n'
    )
    return svg(128, 128, body)


def check_mark():
    return disc(64, "#3c9a5a", "#e6ffe6",
                '<path d="M16 34 L28 46 L48 20" stroke="#ffffff" stroke-width="7" fill="none"/>\n')


def lock():
    body = (
        '<path d="M18 30 V20 A14 14 0 0 1 46 20 V30" stroke="#c8ccd8" stroke-width="6" '
        'fill="none"/>\n'
        '<rect x="10" y="30" width="44" height="34" rx="6" fill="#8f9bb0" stroke="#1c2030" '
        'stroke-width="3"/>\n'
    )
    return svg(64, 72, body)


def rank_shield():
    body = (
        f'<path d="M32 4 L60 14 V34 Q60 54 32 62 Q4 54 4 34 V14 Z" fill="#4f9de0" '
        f'stroke="{GOLD}" stroke-width="4"/>\n'
    )
    return svg(64, 66, body)


def new_tag():
    body = '<rect x="2" y="2" width="60" height="32" rx="10" fill="#3cc25a" stroke="#e6ffe6" stroke-width="3"/>\n'
    return svg(64, 36, body)


def slide():
    defs = vertical_gradient("band", "#6a4fd8", "#2a2060")
    body = (
        '<rect x="0" y="0" width="520" height="200" rx="24" fill="url(#band)"/>\n'
        f'<rect x="3" y="3" width="514" height="194" rx="22" fill="none" stroke="{GOLD}" '
        'stroke-width="5"/>\n'
        f'<polygon points="{star_points(90, 100, 60, 26, 5)}" fill="{GOLD}"/>\n'
    )
    return svg(520, 200, body, defs)


def vip_card():
    defs = vertical_gradient("vip", "#5a3a78", "#2a1a40")
    body = (
        f'<rect x="4" y="4" width="352" height="432" rx="28" fill="url(#vip)" stroke="{GOLD}" '
        'stroke-width="6"/>\n'
    )
    return svg(360, 440, body, defs)


# --- The lucky wheel: the disc that turns, its rim and the pointer.

WHEEL_COLOURS = ["#f6cf6a", "#e05a47", "#f2ead8", "#4f9de0", "#f6cf6a", "#5cc27a", "#f2ead8",
                 "#b46ad8"]


def wheel(size=400, slots=8):
    """Slot k's wedge is centred k slots clockwise from the top; a hub in the middle."""
    c = size / 2
    r = c - 2

    def at(degrees, radius):
        a = math.radians(degrees)
        return f"{c + radius * math.sin(a):.2f} {c - radius * math.cos(a):.2f}"

    step = 360 / slots
    wedges = "".join(
        f'<path d="M{c} {c} L{at(k * step - step / 2, r)} A{r} {r} 0 0 1 '
        f'{at(k * step + step / 2, r)} Z" fill="{WHEEL_COLOURS[k % len(WHEEL_COLOURS)]}" '
        f'stroke="{GOLD_DARK}" stroke-width="3"/>\n'
        for k in range(slots)
    )
    hub = (
        f'<circle cx="{c}" cy="{c}" r="34" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="5"/>\n'
        f'<circle cx="{c}" cy="{c}" r="12" fill="{GOLD_DARK}"/>\n'
    )
    return svg(size, size, wedges + hub)


def wheel_rim(size=470, studs=16):
    c = size / 2
    studs_svg = "".join(
        f'<circle cx="{c + (c - 17) * math.sin(2 * math.pi * i / studs):.2f}" '
        f'cy="{c - (c - 17) * math.cos(2 * math.pi * i / studs):.2f}" r="6" fill="#fff3c8"/>\n'
        for i in range(studs)
    )
    body = (
        f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="#7a4f12" stroke="{GOLD}" stroke-width="4"/>\n'
        f'<circle cx="{c}" cy="{c}" r="{c - 30}" fill="#3a2408"/>\n' + studs_svg
    )
    return svg(size, size, body)


def wheel_pointer():
    body = (
        f'<path d="M4 4 H36 L20 32 Z" fill="#d8342c" stroke="#fff3c8" stroke-width="3" '
        'stroke-linejoin="round"/>\n'
    )
    return svg(40, 34, body)


def lobby_pictures():
    """Every lobby picture by its key under ui/."""
    pictures = {
        "badge": badge(),
        "vip_glow": glow(),
        "rank": rank_shield(),
        "slide": slide(),
        "selected": check_mark(),
        "lock": lock(),
        "coin": coin_stack(0),
        "vip": crown(),
        "vip_card": vip_card(),
        "new": new_tag(),
        "sticker": sticker("#8f9bb0", 0),
        "wheel": wheel(),
        "wheel_rim": wheel_rim(),
        "wheel_pointer": wheel_pointer(),
        # The notices' small and large icons.
        "icon_0": crown(),
        "icon_1": medallion(HUES[0], 5),
    }
    for i, points in enumerate([5, 8, 6]):
        pictures[f"room_{i}"] = medallion(HUES[i + 1], points)
    for i in range(8):
        pictures[f"avatar_{i}"] = avatar(HUES[i])
    for i in range(1, 13):
        pictures[f"sticker_{i}"] = sticker(HUES[i - 1], i)
    grounds = [("#7ab0e0", "#3c8a4a"), ("#7ab0e0", "#2a6a3a"), ("#e0c07a", "#c29a4f"),
               ("#4f9de0", "#2a5a9a")]
    for i, (sky, ground) in enumerate(grounds):
        pictures[f"env_{i}"] = landscape(sky, ground)
    for i in range(1, 5):
        pictures[f"coin_pack_{i}"] = coin_stack(i)
    return pictures


# --- The match screen: backs, the court faces, challenge marks, table, seat frames.

BACKS = [
    # (top, bottom, lattice) of card backs 0 to 5
    ("#5a1e2c", "#2c0c16", GOLD_DARK),
    ("#8a2a10", "#3a0c04", "#e07a2a"),
    ("#8a6a1a", "#3a2a08", "#f0d070"),
    ("#2a2a2a", "#0c0c0c", "#9a9aa0"),
    ("#2a5a2a", "#0c240c", "#8ad05a"),
    ("#3a6a9a", "#142a44", "#bfe4ff"),
]

COURT_COLOURS = {
    "bozorgzade": ("#7a5aa8", "#3a2268"),
    "killer": ("#5a5a64", "#22222a"),
    "farmande": ("#a85a3a", "#582010"),
    "safir": ("#3a8a78", "#14443a"),
    "shahdokht": ("#a86a8a", "#582a44"),
}

# Seat frames of the six table themes: (key, fill top, fill bottom, border, pattern)
THEMES = [
    ("classic", "#3a3f58", "#23273a", GOLD, ""),
    ("snake", "#2e5a2e", "#12301a", "#9ad05a", "scales"),
    ("metal", "#6a7280", "#2e333c", "#d8dce6", "rivets"),
    ("interstellar", "#1a1a48", "#06061c", "#8a9aff", "stars"),
    ("fire", "#8a2a10", "#3a0c04", "#ffb040", "flames"),
    ("icy", "#8ac8e8", "#3a7aa8", "#e8f8ff", "crystals"),
]


def challenge_card(mark):
    """The card a challenger shows: a question, then a tick or a cross for the verdict."""
    defs, frame = card_frame("#2a3a6a", "#101a34")
    signs = {
        # Shapes only: the game's SVG reader draws no text.
        "ask": f'<path d="M108 170 Q108 120 150 120 Q192 120 192 165 Q192 195 160 208 '
               f'Q150 214 150 240 L150 252" fill="none" stroke="{GOLD}" stroke-width="22" '
               'stroke-linecap="round"/>\n'
               f'<circle cx="150" cy="292" r="14" fill="{GOLD}"/>\n',
        "won": '<path d="M80 215 L130 265 L225 150" fill="none" stroke="#5cc27a" '
               'stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>\n',
        "lost": '<path d="M90 140 L210 280 M210 140 L90 280" stroke="#e05a47" stroke-width="26" '
                'stroke-linecap="round"/>\n',
    }
    ring = f'<circle cx="150" cy="210" r="100" fill="none" stroke="{GOLD}" stroke-width="6"/>\n'
    return svg(300, 420, frame + ring + signs[mark], defs)


def seat_frame(top, bottom, border, pattern):
    defs = vertical_gradient("fill", top, bottom)
    body = (
        f'<rect x="4" y="4" width="312" height="152" rx="22" fill="url(#fill)" '
        f'stroke="{border}" stroke-width="6"/>\n'
    )
    marks = []
    if pattern == "scales":
        for row in range(4):
            for col in range(10):
                marks.append(f'<path d="M{22 + col * 30 + (15 if row % 2 else 0)} {36 + row * 30} '
                             f'q15 -18 30 0" fill="none" stroke="{border}" opacity="0.35" '
                             'stroke-width="3"/>')
    elif pattern == "rivets":
        for x in (20, 300):
            for y in (20, 80, 140):
                marks.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{border}" opacity="0.8"/>')
    elif pattern == "stars":
        for i in range(18):
            marks.append(f'<circle cx="{(i * 53) % 300 + 10}" cy="{(i * 37) % 140 + 10}" '
                         f'r="{1 + i % 3}" fill="#ffffff" opacity="0.7"/>')
    elif pattern == "flames":
        for i in range(9):
            x = 16 + i * 32
            marks.append(f'<path d="M{x} 156 q10 -40 18 -20 q6 -30 14 20 Z" fill="{border}" '
                         'opacity="0.55"/>')
    elif pattern == "crystals":
        for i in range(7):
            x = 30 + i * 43
            marks.append(f'<polygon points="{x},8 {x + 8},24 {x},40 {x - 8},24" fill="{border}" '
                         'opacity="0.6"/>')
    return svg(320, 160, body + "\n".join(marks) + "\n", defs)


def star_field():
    """A tile of small stars that repeats vertically: the moving texture of three themes."""
    dots = "".join(f'<circle cx="{(i * 71) % 256}" cy="{(i * 43) % 256}" r="{1 + i % 2}" '
                   'fill="#ffffff" opacity="0.6"/>\n' for i in range(40))
    return svg(256, 256, dots)


def table():
    defs = ('<radialGradient id="felt" cx="0.5" cy="0.5" r="0.7">\n'
            '  <stop offset="0" stop-color="#2a6a4a"/>\n'
            '  <stop offset="1" stop-color="#0c2a1c"/>\n'
            '</radialGradient>\n')
    body = ('<rect x="0" y="0" width="1280" height="720" fill="#0c1418"/>\n'
            '<ellipse cx="640" cy="360" rx="600" ry="320" fill="url(#felt)" '
            f'stroke="{GOLD_DARK}" stroke-width="10"/>\n'
            '<ellipse cx="640" cy="360" rx="560" ry="284" fill="none" '
            f'stroke="{GOLD}" stroke-width="2" opacity="0.4"/>\n')
    return svg(1280, 720, body, defs)


def bubble():
    body = ('<rect x="3" y="3" width="314" height="74" rx="24" fill="#ffffff" stroke="#1c2030" '
            'stroke-width="3"/>\n'
            '<path d="M150 77 L160 96 L172 77 Z" fill="#ffffff" stroke="#1c2030" '
            'stroke-width="3"/>\n')
    return svg(320, 100, body)


def out_mark():
    body = (f'<circle cx="64" cy="64" r="58" fill="{INK}" opacity="0.8" stroke="#e05a47" '
            'stroke-width="8"/>\n'
            '<path d="M34 34 L94 94 M94 34 L34 94" stroke="#e05a47" stroke-width="12" '
            'stroke-linecap="round"/>\n')
    return svg(128, 128, body)


def offline_mark():
    arcs = "".join(f'<path d="M{64 - r} {96 - r * 0.6} Q64 {96 - r * 1.6} {64 + r} {96 - r * 0.6}" '
                   'fill="none" stroke="#e0a33c" stroke-width="8" stroke-linecap="round"/>\n'
                   for r in (20, 40, 58))
    slash = '<path d="M20 20 L108 108" stroke="#e05a47" stroke-width="10" stroke-linecap="round"/>\n'
    return svg(128, 128, '<circle cx="64" cy="100" r="8" fill="#e0a33c"/>\n' + arcs + slash)


def match_pictures():
    """Every match picture by its key under the assets folder."""
    pictures = {}
    for i, (top, bottom, accent) in enumerate(BACKS):
        pictures[f"cards/back_{i}"] = card_back(top, bottom, accent)
    for name, persian, emblem, _, _ in ROLES:
        top, bottom = COURT_COLOURS[name]
        pictures[f"cards/{name}_1"] = card_face(persian, emblem, top, bottom, court=True)
    for mark in ("ask", "won", "lost"):
        pictures[f"cards/challenge_{mark}"] = challenge_card(mark)
    for key, top, bottom, border, pattern in THEMES:
        pictures[f"match/frame_{key}"] = seat_frame(top, bottom, border, pattern)
    pictures["match/stars"] = star_field()
    pictures["match/table"] = table()
    pictures["match/bubble"] = bubble()
    pictures["match/out"] = out_mark()
    pictures["match/offline"] = offline_mark()
    pictures["match/board"] = plate(1180, 560, "#2a2f48", "#151826", radius=28, stroke=GOLD)
    pictures["match/seat_box"] = plate(216, 300, "#3a3f58", "#23273a", radius=18)
    return pictures


# Sound effects by number (3 a strako hit, 5 an announcement, 6 a claim proved, 7 a claim
# caught, 8 the local player lost, 9 won): (frequency, loudness) parts, seconds, decay.
EFFECTS = {
    3: ([(110, 0.6), (70, 0.4)], 0.45, 7),
    5: ([(660, 0.4), (990, 0.2)], 0.4, 6),
    6: ([(523, 0.4), (784, 0.3)], 0.5, 5),
    7: ([(220, 0.5), (233, 0.4)], 0.5, 6),
    8: ([(196, 0.5), (147, 0.3)], 0.9, 3),
    9: ([(523, 0.3), (659, 0.3), (784, 0.3)], 0.9, 3),
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets"), help="assets folder")
    out = parser.parse_args().out

    write(os.path.join(out, "ui", "button.svg"), button())
    write(os.path.join(out, "ui", "panel.svg"), panel())
    write(os.path.join(out, "ui", "toast.svg"), toast())
    write(os.path.join(out, "ui", "login_background.svg"), login_background())
    for key, picture in lobby_pictures().items():
        write(os.path.join(out, "ui", key + ".svg"), picture)
    write(os.path.join(out, "cards", "back.svg"), card_back())
    for name, persian, emblem, top, bottom in ROLES:
        write(os.path.join(out, "cards", name + ".svg"), card_face(persian, emblem, top, bottom))
    # The plates of the profile, score, friends and party-room scenes, and the ranks.
    write(os.path.join(out, "ui", "lobby_background.svg"),
          plate(1280, 720, "#2a2f48", "#151826", radius=0, stroke="#151826"))
    write(os.path.join(out, "ui", "user_box.svg"), plate(1280, 96, "#3a3f58", "#23273a", radius=0))
    write(os.path.join(out, "ui", "tile.svg"), plate(160, 104, "#3a3f58", "#2a2e44"))
    write(os.path.join(out, "ui", "row.svg"), plate(600, 64, "#343a52", "#262a3e"))
    write(os.path.join(out, "ui", "seat.svg"), plate(236, 290, "#3a3f58", "#23273a", radius=20))
    write(os.path.join(out, "ui", "dot.svg"), dot())
    for i, colour in enumerate(RANK_COLOURS):
        write(os.path.join(out, "ui", f"rank_{i}.svg"), rank(i, colour))
    for key, picture in match_pictures().items():
        write(os.path.join(out, key + ".svg"), picture)
    os.makedirs(os.path.join(out, "sounds"), exist_ok=True)
    for number, (parts, seconds, decay) in EFFECTS.items():
        tone_sound(os.path.join(out, "sounds", f"effect_{number}.wav"), parts, seconds, decay)
    click_sound(os.path.join(out, "sounds", "select.wav"))
    # A low buzz for a refused press, a soft two-note chime for a toast.
    tone_sound(os.path.join(out, "sounds", "error.wav"), [(180, 0.5), (190, 0.4)], 0.25, 12)
    tone_sound(os.path.join(out, "sounds", "message.wav"), [(880, 0.4), (1320, 0.25)], 0.35, 10)
    print("assets written to", out)


if __name__ == "__main__":
    main()
