"""Drawing of the placeholder kinds. One palette for every picture. The only text drawn is an
entry's `label`, the name a table row gives the picture (a function, skill, item or boss), in
the font the client draws Chinese with; the client itself never writes onto pictures.
Everything is a function of the entry alone, so output is repeatable.

A drawer returns a list of (relative path, PIL image or bytes). Sheets are a PNG with a
"<stem>.sheet.json" beside it naming one frame per step and the animation of the entry.
"""
import colorsys
import hashlib
import json
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import sound

# ---- palette ---------------------------------------------------------------------------

PAL = {
    'ink': (20, 17, 15),
    'night': (26, 30, 46),
    'dusk': (58, 44, 62),
    'deep': (40, 33, 28),
    'panel': (54, 44, 36),
    'panel_hi': (80, 65, 50),
    'gold': (199, 179, 119),
    'gold_dim': (128, 110, 76),
    'gold_hi': (237, 217, 178),
    'amber': (255, 200, 60),
    'ember': (150, 60, 38),
    'ember_hi': (205, 104, 58),
    'jade': (64, 150, 118),
    'sky': (70, 112, 168),
    'rose': (176, 84, 120),
    'stone': (92, 88, 82),
    'stone_dk': (52, 49, 47),
    'moss': (86, 104, 62),
    'earth': (110, 92, 64),
    'skin': (226, 190, 150),
    'grey': (111, 111, 111),
}

# Profession colours of figures (1 warrior, 2 mage, 3 priest).
PROF = {1: PAL['ember_hi'], 2: PAL['sky'], 3: PAL['jade']}


def seed_of(text):
    return int.from_bytes(hashlib.md5(str(text).encode('utf-8')).digest()[:8], 'big')


def hue_colour(key, s=0.5, v=0.72):
    """A colour of the palette's saturation and brightness whose hue comes from the key."""
    h = (seed_of(key) % 360) / 360.0
    r, g, b = colorsys.hsv_to_rgb(h, s, v)
    return (round(r * 255), round(g * 255), round(b * 255))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def scale(c, f):
    return tuple(max(0, min(255, round(x * f))) for x in c[:3])


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def grey_of(c):
    lum = round(0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2])
    return (lum, lum, lum)


# ---- primitives ------------------------------------------------------------------------

def vgradient(w, h, top, bottom):
    mask = Image.linear_gradient('L').resize((max(1, w), max(1, h)), Image.BILINEAR)
    return Image.composite(Image.new('RGBA', (w, h), rgba(bottom)), Image.new('RGBA', (w, h), rgba(top)), mask)


def rounded_mask(w, h, r, ss=1):
    m = Image.new('L', (w * ss, h * ss), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, w * ss - 1, h * ss - 1], radius=max(0, r * ss), fill=255)
    return m.resize((w, h), Image.LANCZOS) if ss > 1 else m


def clip_to(img, mask):
    out = img.copy()
    out.putalpha(ImageChops.multiply(img.getchannel('A'), mask))
    return out


def blended(img, paint):
    """Runs paint(draw) on a clear layer and composites it: ImageDraw replaces the pixels of an
    RGBA picture instead of blending them, so translucent strokes would punch holes."""
    layer = Image.new('RGBA', img.size, (0, 0, 0, 0))
    paint(ImageDraw.Draw(layer))
    img.alpha_composite(layer)
    return img


class Canvas:
    """An RGBA picture drawn at a multiple of its size and scaled down, for smooth edges. Every
    primitive is blended over what is already there."""

    def __init__(self, w, h, ss=3, fill=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new('RGBA', (w * ss, h * ss), fill)

    def p(self, *xy):
        return [v * self.ss for v in xy]

    def _blend(self, xs, ys, pad, paint):
        # A layer only as large as the primitive, so many small strokes stay cheap.
        x0 = max(0, math.floor(min(xs) - pad))
        y0 = max(0, math.floor(min(ys) - pad))
        x1 = min(self.img.width, math.ceil(max(xs) + pad) + 1)
        y1 = min(self.img.height, math.ceil(max(ys) + pad) + 1)
        if x1 <= x0 or y1 <= y0:
            return
        layer = Image.new('RGBA', (x1 - x0, y1 - y0), (0, 0, 0, 0))
        paint(ImageDraw.Draw(layer), lambda x, y: (x - x0, y - y0))
        self.img.alpha_composite(layer, (x0, y0))

    def _width(self, width):
        return max(1, round(width * self.ss))

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=1):
        x0, y0, x1, y1 = self.p(cx - rx, cy - ry, cx + rx, cy + ry)
        w = self._width(width)
        self._blend((x0, x1), (y0, y1), w, lambda d, at: d.ellipse(
            [*at(x0, y0), *at(x1, y1)], fill=fill, outline=outline, width=w))

    def poly(self, pts, fill=None, outline=None):
        pts = [(x * self.ss, y * self.ss) for x, y in pts]
        self._blend([x for x, _ in pts], [y for _, y in pts], 2, lambda d, at: d.polygon(
            [at(x, y) for x, y in pts], fill=fill, outline=outline))

    def line(self, pts, fill, width):
        pts = [(x * self.ss, y * self.ss) for x, y in pts]
        w = self._width(width)
        self._blend([x for x, _ in pts], [y for _, y in pts], w, lambda d, at: d.line(
            [at(x, y) for x, y in pts], fill=fill, width=w, joint='curve'))

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=1):
        x0, y0, x1, y1 = self.p(x0, y0, x1, y1)
        w = self._width(width)
        self._blend((x0, x1), (y0, y1), w, lambda d, at: d.rounded_rectangle(
            [*at(x0, y0), *at(x1, y1)], radius=r * self.ss, fill=fill, outline=outline, width=w))

    def paste(self, layer, x=0, y=0):
        self.img.alpha_composite(layer.resize((layer.width * self.ss, layer.height * self.ss), Image.BILINEAR),
                                 (x * self.ss, y * self.ss))

    def done(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS) if self.ss > 1 else self.img


def soft_glow(w, h, cx, cy, rx, ry, colour, alpha):
    """A blurred ellipse of light on a transparent picture."""
    g = Image.new('RGBA', (w, h), rgba(colour, 0))
    m = Image.new('L', (w, h), 0)
    ImageDraw.Draw(m).ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=alpha)
    m = m.filter(ImageFilter.GaussianBlur(max(1, min(rx, ry) * 0.35)))
    g.putalpha(m)
    return g


def diamond(c, cx, cy, r, fill, outline=None):
    c.poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=fill, outline=outline)


# ---- names -----------------------------------------------------------------------------

# Where the client finds its Chinese font, in its order.
FONT_PLACES = (
    '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc',
    '/usr/share/fonts/wqy-microhei/wqy-microhei.ttc',
    '/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc',
    '/usr/local/share/fonts/wqy-microhei.ttc',
)
_fonts = {}


def font(size):
    """The client's font at a pixel size; nothing when the package is not installed."""
    if size not in _fonts:
        path = next((p for p in FONT_PLACES if os.path.isfile(p)), None)
        _fonts[size] = ImageFont.truetype(path, size) if path else None
    return _fonts[size]


def _glyph(f, ch):
    m = f.getmask(ch)
    return m.size, bytes(m)


_notdef = {}


def missing_glyphs(text):
    """The characters of text the font has no glyph for (all of them without the font)."""
    f = font(32)
    if f is None:
        return sorted(set(text))
    if 'box' not in _notdef:
        _notdef['box'] = _glyph(f, '\ue000')  # a private-use point: the font's missing-glyph box
    return sorted({ch for ch in text if not ch.isspace() and _glyph(f, ch) == _notdef['box']})


def write(img, text, box, colour, max_size, stroke=None, min_size=8):
    """Text centred in box (x0, y0, x1, y1) of img, at the largest size up to max_size that fits."""
    x0, y0, x1, y1 = box
    size = max_size
    while True:
        f = font(size)
        if f is None:
            return img
        l, t, r, b = f.getbbox(text, stroke_width=1 if stroke else 0)
        if (r - l <= x1 - x0 and b - t <= y1 - y0) or size <= min_size:
            break
        size -= 1
    sw = max(1, round(size / 12)) if stroke else 0
    l, t, r, b = f.getbbox(text, stroke_width=sw)
    x = x0 + (x1 - x0 - (r - l)) / 2 - l
    y = y0 + (y1 - y0 - (b - t)) / 2 - t
    return blended(img, lambda d: d.text((round(x), round(y)), text, font=f, fill=rgba(colour),
                                         stroke_width=sw, stroke_fill=rgba(stroke) if stroke else None))


def short_name(label, n=2):
    """The first one or two characters of a name (an id stays whole: it is short)."""
    return label if label.isascii() else label[:n]


# ---- window pieces ---------------------------------------------------------------------

def _ss(w, h):
    """How finely a box is drawn before it is scaled down: big boxes need it least."""
    return 3 if w * h <= 40000 else 2 if w * h <= 160000 else 1


def _frame_box(w, h, top, bottom, border, r, inner=None):
    """A rounded box with a gradient fill, a two-tone border and an inner light line."""
    ss = _ss(w, h)
    body = vgradient(w, h, top, bottom)
    mask = rounded_mask(w, h, r, ss)
    c = Canvas(w, h, ss)
    c.img = body.resize((w * ss, h * ss), Image.BILINEAR)
    bw = 2 if min(w, h) >= 24 else 1
    c.rrect(0.5, 0.5, w - 0.5, h - 0.5, r, outline=rgba(PAL['ink']), width=1)
    c.rrect(1.5, 1.5, w - 1.5, h - 1.5, max(0, r - 1), outline=rgba(border), width=bw)
    if inner and min(w, h) >= 16:
        o = 1.5 + bw + 0.5
        c.rrect(o, o, w - o, h - o, max(0, r - 3), outline=rgba(inner, 110), width=1)
    return clip_to(c.done(), mask)


def _over(img):
    """A canvas to draw on top of a finished picture."""
    w, h = img.size
    c = Canvas(w, h, _ss(w, h))
    c.img = img.resize((w * c.ss, h * c.ss), Image.BILINEAR) if c.ss > 1 else img.copy()
    return c


def draw_panel(e, w, h):
    style = e.get('style')
    if style == 'backdrop':
        # Stretched behind whole screens: nearly flat, a quiet edge only.
        img = vgradient(w, h, mix(PAL['ink'], PAL['night'], 0.5), PAL['ink'])
        ImageDraw.Draw(img).rectangle([0, 0, w - 1, h - 1], outline=rgba(PAL['deep']))
        return img
    r = max(2, min(12, min(w, h) // 5))
    img = _frame_box(w, h, PAL['panel_hi'], PAL['panel'], PAL['gold'], r, inner=PAL['gold_dim'])
    if min(w, h) >= 48:
        c = _over(img)
        for cx, cy in ((7, 7), (w - 7, 7), (7, h - 7), (w - 7, h - 7)):
            diamond(c, cx, cy, 3, rgba(PAL['gold_hi']))
        img = c.done()
    return img


def draw_frame(e, w, h):
    img = draw_panel(e, w, h)
    band = max(24, min(56, round(h * 0.11)))
    c = _over(img)
    strip = vgradient(w - 12, band, PAL['ember'], scale(PAL['ember'], 0.6))
    c.paste(clip_to(strip, rounded_mask(w - 12, band, 6)), 6, 6)
    c.line([(10, 6 + band + 1), (w - 10, 6 + band + 1)], rgba(PAL['gold']), 1.5)
    mid = w / 2
    diamond(c, mid, 6 + band + 1, 5, rgba(PAL['gold_hi']), rgba(PAL['ink']))
    for side in (-1, 1):
        c.line([(mid + side * 12, 6 + band / 2), (mid + side * min(w * 0.3, 120), 6 + band / 2)],
               rgba(PAL['gold'], 120), 1)
    return c.done()


def draw_button(e, w, h, state):
    style = e.get('style')
    r = max(3, min(h // 3, 16))
    if state == 'disabled':
        top, bottom, border = grey_of(PAL['ember_hi']), grey_of(PAL['ember']), PAL['stone']
    elif state == 'pressed':
        top, bottom, border = scale(PAL['ember'], 0.8), scale(PAL['ember_hi'], 0.85), PAL['gold_dim']
    else:
        top, bottom, border = PAL['ember_hi'], PAL['ember'], PAL['gold']
    if style == 'close':
        c = Canvas(w, h)
        rr = min(w, h) / 2 - 2
        c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(bottom), outline=rgba(PAL['ink']), width=1.5)
        c.ellipse(w / 2, h / 2, rr - 2, rr - 2, outline=rgba(border), width=2)
        k = rr * 0.42
        off = 1 if state == 'pressed' else 0
        col = rgba(PAL['gold_hi'] if state != 'disabled' else PAL['grey'])
        c.line([(w / 2 - k, h / 2 - k + off), (w / 2 + k, h / 2 + k + off)], col, max(2, rr * 0.18))
        c.line([(w / 2 + k, h / 2 - k + off), (w / 2 - k, h / 2 + k + off)], col, max(2, rr * 0.18))
        return c.done()
    img = _frame_box(w, h, top, bottom, border, r)
    c = _over(img)
    if state == 'pressed':
        c.line([(r, 4), (w - r, 4)], rgba(PAL['ink'], 120), 2)
    elif state != 'disabled':
        c.line([(r, 4), (w - r, 4)], rgba(PAL['gold_hi'], 90), 1.5)
        c.line([(r, h - 5), (w - r, h - 5)], rgba(PAL['ink'], 90), 1.5)
    if not e.get('label'):
        return c.done()
    # A button that has no title of its own carries its word in the picture.
    return write(c.done(), _label(e), (r * 0.6, 3, w - r * 0.6, h - 3),
                 PAL['gold_hi'] if state != 'disabled' else PAL['grey'], round(h * 0.5), stroke=PAL['ink'])


def draw_input(e, w, h):
    r = max(2, min(8, min(w, h) // 5))
    img = _frame_box(w, h, PAL['ink'], mix(PAL['ink'], PAL['deep'], 0.6), PAL['gold_dim'], r)
    # An inner shadow along the top: the box sits below the panel's surface.
    return blended(img, lambda d: d.line([(r, 3), (w - r - 1, 3)], fill=rgba((0, 0, 0), 150)))


# (top, bottom, border, inner line) of the boxes with a selected and a normal look.
STATE_BOXES = {
    'tab': ((mix(PAL['amber'], PAL['ember_hi'], 0.55), PAL['ember'], PAL['gold_hi'], PAL['gold_hi']),
            (PAL['panel_hi'], PAL['deep'], PAL['gold_dim'], None)),
    'row': ((mix(PAL['panel_hi'], PAL['amber'], 0.25), PAL['panel'], PAL['gold'], PAL['gold_hi']),
            (PAL['panel'], PAL['deep'], PAL['gold_dim'], None)),
}


def _state_box(kind, e, w, h, r):
    selected = e.get('style') == 'selected'
    top, bottom, border, inner = STATE_BOXES[kind][0 if selected else 1]
    return selected, _frame_box(w, h, top, bottom, border, r, inner=inner)


def draw_tab(e, w, h):
    sel, img = _state_box('tab', e, w, h, max(3, min(10, h // 4)))
    if sel and w >= 24:
        c = _over(img)
        c.poly([(w - 14, h / 2 - 6), (w - 7, h / 2), (w - 14, h / 2 + 6)], fill=rgba(PAL['gold_hi']))
        img = c.done()
    return img


def draw_row(e, w, h):
    sel, img = _state_box('row', e, w, h, max(2, min(8, h // 5)))
    accent = rgba(PAL['amber'] if sel else PAL['gold_dim'], 220)
    return blended(img, lambda d: d.rectangle([4, 6, 6, h - 7], fill=accent))


def draw_bar(e, w, h):
    r = max(1, h // 2)
    fill = vgradient(w, h, mix(PAL['amber'], (255, 255, 255), 0.25), scale(PAL['amber'], 0.75))
    blended(fill, lambda d: d.line([(r, max(1, h // 4)), (w - r, max(1, h // 4))], fill=rgba((255, 250, 220), 140),
                                   width=max(1, h // 8)))
    return clip_to(fill, rounded_mask(w, h, r, 3))


def draw_bar_frame(e, w, h):
    r = max(1, h // 2)
    img = _frame_box(w, h, PAL['ink'], mix(PAL['ink'], PAL['deep'], 0.5), PAL['gold'], r)
    return blended(img, lambda d: d.line([(r, 3), (w - r, 3)], fill=rgba((0, 0, 0), 140)))


# ---- icons and emblems -----------------------------------------------------------------

def _symbol(c, kind, cx, cy, r, colour):
    if kind == 0:
        c.ellipse(cx, cy, r, r, fill=colour)
    elif kind == 1:
        diamond(c, cx, cy, r * 1.15, colour)
    elif kind == 2:
        c.poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill=colour)
    elif kind == 3:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rad = r if i % 2 == 0 else r * 0.45
            pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
        c.poly(pts, fill=colour)
    else:
        k = r * 0.35
        c.poly([(cx - k, cy - r), (cx + k, cy - r), (cx + k, cy - k), (cx + r, cy - k), (cx + r, cy + k),
                (cx + k, cy + k), (cx + k, cy + r), (cx - k, cy + r), (cx - k, cy + k), (cx - r, cy + k),
                (cx - r, cy - k), (cx - k, cy - k)], fill=colour)


# ---- pictures that carry a table row's name ---------------------------------------------

SKILL_KINDS = {'attack': PAL['ember_hi'], 'buff': PAL['jade'], 'passive': PAL['sky']}
# Item qualities 0-6 (white, green, blue, purple, orange, red, gold); larger numbers are colours.
QUALITY = [(216, 216, 208), (84, 190, 96), (72, 140, 230), (170, 88, 220), (240, 150, 40), (224, 60, 52),
           (240, 210, 80)]
FIGURE_KINDS = {'monster': PAL['rose'], 'boss': PAL['ember_hi'], 'npc': PAL['jade']}


def quality_colour(q):
    q = int(q)
    if 0 <= q < len(QUALITY):
        return QUALITY[q]
    return ((q >> 16) & 255, (q >> 8) & 255, q & 255)


def _label(e):
    return str(e.get('label') or e.get('id') or '?')


def draw_function_icon(e, w, h):
    """A round badge in the function's own colour with the first characters of its name."""
    hue = hue_colour(e.get('hue_key', e['path']), 0.62, 0.78)
    c = Canvas(w, h)
    rr = min(w, h) / 2 - 2
    c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(scale(hue, 0.55)), outline=rgba(PAL['ink']), width=1.5)
    c.ellipse(w / 2, h / 2 - 1, rr - 3, rr - 4, fill=rgba(hue))
    c.ellipse(w / 2, h / 2 - rr * 0.42, rr * 0.7, rr * 0.38, fill=rgba((255, 255, 255), 46))
    c.ellipse(w / 2, h / 2, rr - 1.5, rr - 1.5, outline=rgba(PAL['gold']), width=2)
    img = c.done()
    k = rr * 0.72
    return write(img, short_name(_label(e)), (w / 2 - k, h / 2 - k * 0.8, w / 2 + k, h / 2 + k * 0.8),
                 (255, 255, 255), round(rr * 0.8), stroke=scale(hue, 0.3))


def draw_word(e, w, h):
    """The pill under a function icon with the function's name written on it."""
    hue = hue_colour(e.get('hue_key', e['path']), 0.62, 0.78)
    c = Canvas(w, h)
    c.rrect(1, 1, w - 1, h - 1, h / 2 - 1, fill=rgba(mix(PAL['ink'], hue, 0.25), 225), outline=rgba(hue), width=1.5)
    return write(c.done(), _label(e), (h / 3, 2, w - h / 3, h - 2), PAL['gold_hi'], h - 6, stroke=PAL['ink'])


def _lines(text):
    """A name in one line up to three characters, else two lines."""
    if len(text) <= 3 or text.isascii():
        return [text]
    half = (len(text) + 1) // 2
    return [text[:half], text[half:half * 2]]


def draw_skill_icon(e, w, h):
    """A square in the colour of the skill's kind with its name; a disc for a round button."""
    col = SKILL_KINDS.get(e.get('skill_kind'), PAL['sky'])
    round_face = e.get('shape') == 'round'
    r = min(w, h) // 2 if round_face else max(3, min(w, h) // 8)
    img = _frame_box(w, h, mix(col, (255, 255, 255), 0.15), scale(col, 0.55), PAL['gold'], r, inner=PAL['gold_hi'])
    lines = _lines(_label(e))
    pad = min(w, h) * (0.22 if round_face else 0.12)
    step = (h - 2 * pad) / len(lines)
    for i, line in enumerate(lines):
        write(img, line, (pad, pad + i * step, w - pad, pad + (i + 1) * step), (255, 255, 255),
              round(min(step, (w - 2 * pad) / max(1, len(line)))), stroke=scale(col, 0.3))
    return img


def _item_shape(c, t, cx, cy, r, fill):
    """The silhouette of an item type: weapons, armour, jewels, tokens, chests, and a round for
    everything else."""
    ink = rgba(PAL['ink'])
    if t == 1:  # a sword
        c.poly([(cx + r * 0.75, cy - r * 0.95), (cx + r * 0.95, cy - r * 0.75), (cx - r * 0.35, cy + r * 0.55),
                (cx - r * 0.55, cy + r * 0.35)], fill=fill, outline=ink)
        c.line([(cx - r * 0.75, cy + r * 0.15), (cx - r * 0.15, cy + r * 0.75)], rgba(PAL['gold']), r * 0.16)
        c.line([(cx - r * 0.5, cy + r * 0.5), (cx - r * 0.9, cy + r * 0.9)], rgba(PAL['earth']), r * 0.16)
    elif 2 <= t <= 15:  # armour and jewels: a shield for the body, a gem for the rest
        if t in (2, 3):
            c.poly([(cx - r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy),
                    (cx, cy + r), (cx - r * 0.8, cy)], fill=fill, outline=ink)
        else:
            diamond(c, cx, cy, r, fill, ink)
    elif 30 <= t < 100:
        _symbol(c, 3, cx, cy, r, fill)
    elif t >= 100:
        c.rrect(cx - r * 0.9, cy - r * 0.55, cx + r * 0.9, cy + r * 0.75, r * 0.15, fill=fill, outline=ink)
        c.line([(cx - r * 0.9, cy - r * 0.1), (cx + r * 0.9, cy - r * 0.1)], ink, r * 0.08)
    else:
        c.ellipse(cx, cy, r * 0.85, r * 0.85, fill=fill, outline=ink, width=1.5)


def draw_item_icon(e, w, h):
    """The item type's shape in the item quality's colour with the item's first character."""
    col = quality_colour(e.get('quality', 0))
    c = Canvas(w, h)
    m = min(w, h)
    c.rrect(1, 1, w - 1, h - 1, m * 0.12, fill=rgba(mix(PAL['ink'], col, 0.18)), outline=rgba(col), width=2)
    _item_shape(c, int(e.get('item_type', 0)), w / 2, h / 2, m * 0.36, rgba(mix(col, PAL['ink'], 0.2)))
    return write(c.done(), short_name(_label(e), 1), (m * 0.2, m * 0.2, w - m * 0.2, h - m * 0.2), (255, 255, 255),
                 round(m * 0.42), stroke=PAL['ink'])


def draw_boss_head(e, w, h):
    """A monster's face in a round frame in its kind's colour, its first character below."""
    kind = e.get('figure_kind', 'boss')
    body = mix(FIGURE_KINDS.get(kind, PAL['rose']), hue_colour(e.get('hue_key', e['path']), 0.5, 0.6), 0.35)
    c = Canvas(w, h)
    m = min(w, h)
    rr = m / 2 - 2
    c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(mix(body, PAL['night'], 0.6)), outline=rgba(PAL['gold']), width=2)
    r = rr * 0.5
    cx, cy = w / 2, h / 2 + rr * 0.05
    for side in (-1, 1):
        c.poly([(cx + side * r * 0.45, cy - r * 0.7), (cx + side * r * 1.05, cy - r * 1.45),
                (cx + side * r * 0.95, cy - r * 0.35)], fill=rgba(PAL['gold_hi'] if kind == 'boss' else scale(body, 0.7)))
    c.ellipse(cx, cy, r * 1.05, r * 0.95, fill=rgba(body), outline=rgba(PAL['ink']), width=1.2)
    for side in (-1, 1):
        c.ellipse(cx + side * r * 0.38, cy - r * 0.15, r * 0.16, r * 0.2, fill=rgba(PAL['amber']))
    c.rrect(w * 0.3, h * 0.72, w * 0.7, h - 3, h * 0.1, fill=rgba(PAL['ink'], 210), outline=rgba(PAL['gold_dim']))
    return write(c.done(), short_name(_label(e), 1), (w * 0.3, h * 0.72, w * 0.7, h - 3), PAL['gold_hi'],
                 round(h * 0.22))


def draw_quality_bg(e, w, h):
    """The cell behind an item: a frame in the quality's colour."""
    col = quality_colour(e.get('quality', 0))
    c = Canvas(w, h)
    m = min(w, h)
    c.rrect(1, 1, w - 1, h - 1, m * 0.12, fill=rgba(mix(PAL['ink'], col, 0.3)), outline=rgba(col), width=3)
    c.rrect(5, 5, w - 5, h - 5, m * 0.08, outline=rgba(mix(col, (255, 255, 255), 0.4), 120), width=1)
    return c.done()


def draw_corner(e, w, h):
    """A corner tag on an icon (double, recommended, not active): red with its word."""
    c = Canvas(w, h)
    c.rrect(1, 1, w - 1, h - 1, h * 0.3, fill=rgba((196, 40, 36)), outline=rgba(PAL['gold_hi']), width=1.2)
    return write(c.done(), _label(e), (3, 1, w - 3, h - 1), (255, 244, 200), h - 6, stroke=(90, 10, 10))


def draw_stamp(e, w, h):
    """A stamp over a sold-out cell: a red frame with its word."""
    red = (214, 52, 44)
    c = Canvas(w, h)
    c.rrect(2, 2, w - 2, h - 2, h * 0.18, fill=rgba(red, 40), outline=rgba(red), width=3)
    c.rrect(6, 6, w - 6, h - 6, h * 0.12, outline=rgba(red, 170), width=1)
    return write(c.done(), _label(e), (8, 6, w - 8, h - 6), red, h - 14)


def draw_light(e, w, h):
    """A ring of light drawn around a button that asks to be pressed; clear in the middle."""
    c = Canvas(w, h)
    rr = min(w, h) / 2
    c.img.alpha_composite(soft_glow(w * c.ss, h * c.ss, w * c.ss // 2, h * c.ss // 2, round(rr * 0.72 * c.ss),
                                    round(rr * 0.72 * c.ss), PAL['amber'], 140))
    c.ellipse(w / 2, h / 2, rr * 0.78, rr * 0.78, outline=rgba(PAL['gold_hi'], 230), width=max(2, rr * 0.08))
    img = c.done()
    hole = Image.new('L', img.size, 0)
    ImageDraw.Draw(hole).ellipse([w / 2 - rr * 0.62, h / 2 - rr * 0.62, w / 2 + rr * 0.62, h / 2 + rr * 0.62], fill=255)
    img.putalpha(ImageChops.subtract(img.getchannel('A'), hole.filter(ImageFilter.GaussianBlur(2))))
    return img


def draw_hurt(e, w, h):
    """The red edge the screen shows while the role is hit: stretched over the screen, clear inside."""
    edge = Image.radial_gradient('L').resize((w, h), Image.BILINEAR).point(lambda v: max(0, min(200, (v - 100) * 2)))
    img = Image.new('RGBA', (w, h), rgba((200, 20, 20)))
    img.putalpha(edge)
    return img


NAMED_ICONS = {'quality_bg': draw_quality_bg, 'corner': draw_corner, 'stamp': draw_stamp, 'light': draw_light,
               'hurt': draw_hurt, 'function': draw_function_icon, 'word': draw_word, 'skill': draw_skill_icon,
               'item': draw_item_icon, 'boss_head': draw_boss_head}


def draw_icon(e, w, h):
    style = e.get('style')
    key = e.get('hue_key', e['path'])
    hue = hue_colour(key)
    c = Canvas(w, h)
    m = min(w, h)
    if style == 'dot':
        hue = tuple(e['colour']) if 'colour' in e else hue
        rr = m / 2 - 3
        c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(hue), outline=rgba(PAL['ink']), width=1.5)
        c.ellipse(w / 2 - rr * 0.3, h / 2 - rr * 0.3, rr * 0.35, rr * 0.3, fill=rgba((255, 255, 255), 110))
        return c.done()
    if style == 'ring':
        rr = m / 2 - 2
        c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(PAL['ink'], 230), outline=rgba(PAL['gold']), width=2.5)
        c.ellipse(w / 2, h / 2, rr - 4, rr - 4, outline=rgba(PAL['gold_dim']), width=1)
        return c.done()
    if style == 'tick':
        c.line([(w * 0.2, h * 0.52), (w * 0.42, h * 0.74), (w * 0.82, h * 0.26)], rgba(PAL['amber']), m * 0.13)
        return c.done()
    if style == 'badge':
        c.rrect(1, 1, w - 1, h - 1, h / 2 - 1, fill=rgba(hue_colour(key, 0.65, 0.8)), outline=rgba(PAL['gold_hi']),
                width=1.5)
        diamond(c, w / 2, h / 2, h * 0.22, rgba(PAL['gold_hi']))
        return c.done()
    if style in NAMED_ICONS:
        return NAMED_ICONS[style](e, w, h)
    if style == 'head':
        # A portrait in a round frame: head and shoulders, in the profession's colour when the
        # picture is one's, else a colour by the picture's name.
        prof = e.get('vars', {}).get('prof')
        if prof is not None:
            hue = PROF.get(int(prof), PAL['gold'])
        rr = m / 2 - 2
        c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(mix(hue, PAL['night'], 0.5)), outline=rgba(PAL['gold']), width=2)
        layer = Canvas(w, h)
        layer.ellipse(w / 2, h * 0.95, rr * 0.75, rr * 0.5, fill=rgba(hue))
        layer.ellipse(w / 2, h * 0.45, rr * 0.36, rr * 0.4, fill=rgba(PAL['skin']))
        layer.ellipse(w / 2, h * 0.32, rr * 0.4, rr * 0.22, fill=rgba(scale(hue, 0.5)))
        lm = Image.new('L', c.img.size, 0)
        ImageDraw.Draw(lm).ellipse(c.p(w / 2 - rr + 2, h / 2 - rr + 2, w / 2 + rr - 2, h / 2 + rr - 2), fill=255)
        layer.img.putalpha(ImageChops.multiply(layer.img.getchannel('A'), lm))
        c.img.alpha_composite(layer.img)
        return c.done()
    if style == 'sex':
        female = str(e.get('vars', {}).get('sex', '0')) == '1'
        col = PAL['rose'] if female else PAL['sky']
        rr = m / 2 - 3
        c.ellipse(w / 2, h / 2, rr, rr, fill=rgba(mix(col, PAL['ink'], 0.55)), outline=rgba(PAL['gold']), width=2)
        k = rr * 0.32
        cx, cy = w / 2 - (0 if female else k * 0.4), h / 2 - (k * 0.5 if female else -k * 0.4)
        c.ellipse(cx, cy, k, k, outline=rgba(PAL['gold_hi']), width=m * 0.06)
        if female:
            c.line([(cx, cy + k), (cx, cy + k * 2.3)], rgba(PAL['gold_hi']), m * 0.06)
            c.line([(cx - k * 0.6, cy + k * 1.7), (cx + k * 0.6, cy + k * 1.7)], rgba(PAL['gold_hi']), m * 0.06)
        else:
            a = (cx + k * 0.7, cy - k * 0.7)
            tip = (cx + k * 1.9, cy - k * 1.9)
            c.line([a, tip], rgba(PAL['gold_hi']), m * 0.06)
            c.poly([tip, (tip[0] - k * 0.8, tip[1]), (tip[0], tip[1] + k * 0.8)], fill=rgba(PAL['gold_hi']))
        return c.done()
    # A rounded square, hue from the name, a symbol from the name.
    rr = max(3, m * 0.22)
    c.rrect(1, 1, w - 1, h - 1, rr, fill=rgba(hue), outline=rgba(PAL['ink']), width=1.5)
    c.rrect(3, 3, w - 3, h / 2, rr * 0.8, fill=rgba((255, 255, 255), 40))
    c.rrect(2.5, 2.5, w - 2.5, h - 2.5, rr - 1, outline=rgba(PAL['gold']), width=1.5)
    _symbol(c, seed_of(key + '#') % 5, w / 2, h / 2, m * 0.22, rgba(mix(hue, (255, 255, 255), 0.7)))
    return c.done()


def draw_emblem(e, w, h):
    style = e.get('style')
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    if style == 'label':
        c.rrect(w * 0.08, h * 0.3, w * 0.92, h * 0.7, h * 0.2, fill=rgba(PAL['gold_hi'], 200))
        diamond(c, w * 0.08, h / 2, h * 0.25, rgba(PAL['gold']))
        diamond(c, w * 0.92, h / 2, h * 0.25, rgba(PAL['gold']))
        return c.done()
    if style == 'title':
        # A ribbon with tapered ends and a jewel in the middle.
        top, bot = h * 0.22, h * 0.78
        c.poly([(w * 0.02, cy), (w * 0.1, top), (w * 0.9, top), (w * 0.98, cy), (w * 0.9, bot), (w * 0.1, bot)],
               fill=rgba(PAL['ember']), outline=rgba(PAL['gold']))
        c.line([(w * 0.12, top + 4), (w * 0.88, top + 4)], rgba(PAL['gold_hi'], 120), 1)
        diamond(c, cx, cy, h * 0.3, rgba(PAL['gold_hi']), rgba(PAL['ink']))
        diamond(c, cx, cy, h * 0.14, rgba(hue_colour(e['path'], 0.6, 0.85)))
        return c.done()
    # The logo: a crest with wings, a jewel, and a soft glow behind.
    c.img.alpha_composite(soft_glow(w, h, cx, cy, w * 0.42, h * 0.4, PAL['amber'], 90).resize(c.img.size))
    for side in (-1, 1):
        for i in range(4):
            span = w * (0.42 - i * 0.07)
            y0 = cy - h * 0.18 + i * h * 0.1
            c.poly([(cx + side * w * 0.1, y0), (cx + side * span, y0 - h * 0.12 + i * h * 0.05),
                    (cx + side * (span - w * 0.06), y0 + h * 0.1), (cx + side * w * 0.1, y0 + h * 0.12)],
                   fill=rgba(mix(PAL['gold'], PAL['ember_hi'], i * 0.2)), outline=rgba(PAL['ink']))
    sh = h * 0.42
    c.poly([(cx - sh * 0.55, cy - sh * 0.8), (cx + sh * 0.55, cy - sh * 0.8), (cx + sh * 0.55, cy + sh * 0.1),
            (cx, cy + sh * 0.9), (cx - sh * 0.55, cy + sh * 0.1)], fill=rgba(PAL['ember']), outline=rgba(PAL['gold_hi']))
    diamond(c, cx, cy - sh * 0.05, sh * 0.32, rgba(PAL['amber']), rgba(PAL['ink']))
    return c.done()


# ---- backgrounds -----------------------------------------------------------------------

BACKGROUND_STYLES = {
    'login': (PAL['night'], mix(PAL['dusk'], PAL['ember'], 0.35)),
    'loading': (PAL['night'], PAL['deep']),
    'create': (mix(PAL['dusk'], PAL['night'], 0.4), PAL['deep']),
    'map': (mix(PAL['moss'], PAL['earth'], 0.5), scale(PAL['earth'], 0.7)),
}


def _vignette(img, strength):
    w, h = img.size
    mask = Image.radial_gradient('L').resize((w, h), Image.BILINEAR).point(lambda v: min(255, int(v * strength)))
    dark = Image.new('RGBA', (w, h), rgba(PAL['ink']))
    dark.putalpha(mask)
    img.alpha_composite(dark)


def draw_background_canvas(e, w, h):
    style = e.get('style') or 'loading'
    rnd = random.Random(seed_of(e.get('canvas_key', e['path'])))
    top, bottom = BACKGROUND_STYLES.get(style, BACKGROUND_STYLES['loading'])
    if style == 'loading':
        # Six of them, one drawn per loading: each its own tint of the same night.
        tint = hue_colour(e['path'], 0.45, 0.5)
        top, bottom = mix(top, tint, 0.35), mix(bottom, tint, 0.2)
    img = vgradient(w, h, top, bottom)
    layer = Image.new('RGBA', (w, h), (0, 0, 0, 0))  # strokes blend over the gradient
    d = ImageDraw.Draw(layer)
    if style in ('login', 'create'):
        for _ in range(int(w * h / 9000)):
            x, y = rnd.random() * w, rnd.random() * h * 0.6
            r = rnd.choice((0.8, 1.0, 1.4))
            d.ellipse([x - r, y - r, x + r, y + r], fill=rgba(PAL['gold_hi'], rnd.randint(40, 110)))
    if style == 'login':
        # Far hills, then a stone terrace where the gate stands.
        for k, (base, amp, col) in enumerate(((0.62, 0.08, scale(PAL['night'], 1.3)),
                                                  (0.7, 0.06, scale(PAL['dusk'], 0.8)))):
            pts = [(0, h)]
            phase = rnd.random() * 6
            for x in range(0, w + 40, 40):
                y = h * base - amp * h * (0.5 + 0.5 * math.sin(x / w * 9 + phase + k))
                pts.append((x, y))
            pts.append((w, h))
            d.polygon(pts, fill=rgba(col, 230))
        ty = h * 0.72
        d.polygon([(w * 0.32, ty), (w * 0.68, ty), (w * 0.78, h), (w * 0.22, h)], fill=rgba(PAL['stone_dk'], 235))
        for i in range(1, 8):
            y = ty + (h - ty) * i / 8
            d.line([(w * 0.3 - i * 8, y), (w * 0.7 + i * 8, y)], fill=rgba(PAL['stone'], 40), width=2)
    elif style == 'create':
        cx, cy = w / 2, h * 0.56
        for i in range(7):
            r = h * (0.12 + i * 0.07)
            d.ellipse([cx - r * 1.6, cy - r * 0.55, cx + r * 1.6, cy + r * 0.55], outline=rgba(PAL['gold'], 40 - i * 4),
                      width=2)
        img.alpha_composite(soft_glow(w, h, round(cx), round(cy - h * 0.1), round(w * 0.22), round(h * 0.35),
                                      PAL['amber'], 60))
    elif style == 'map':
        for _ in range(int(w * h / 400)):
            x, y = rnd.random() * w, rnd.random() * h
            d.point((x, y), fill=rgba(PAL['ink'], 60))
        d.rectangle([0, 0, w - 1, h - 1], outline=rgba(PAL['gold_dim']), width=2)
    else:
        # A quiet lattice.
        step = max(24, w // 24)
        for x in range(-h, w, step):
            d.line([(x, 0), (x + h, h)], fill=rgba(PAL['gold'], 22), width=1)
            d.line([(x + h, 0), (x, h)], fill=rgba(PAL['gold'], 14), width=1)
        img.alpha_composite(soft_glow(w, h, w // 2, h // 2, w // 3, h // 3, PAL['gold_dim'], 40))
    img.alpha_composite(layer)
    if style != 'map':
        _vignette(img, 0.75)
    return img


_canvas_cache = {}


def draw_background(e, w, h):
    if 'canvas' not in e:
        return draw_background_canvas(e, w, h)
    cw, ch = e['canvas']
    key = (e.get('style'), cw, ch, e['path'].rsplit('_', 1)[0])
    if key not in _canvas_cache:
        full = dict(e, canvas_key=key[3])
        _canvas_cache[key] = draw_background_canvas(full, cw, ch)
    part, parts = int(e.get('part', 1)), int(e.get('parts', 1))
    x0 = (part - 1) * cw // parts
    return _canvas_cache[key].crop((x0, 0, x0 + w, h))


# ---- figures ---------------------------------------------------------------------------

# Direction 0 faces up (away from the viewer), counting clockwise: 2 right, 4 down, 6 left.
def facing(d):
    a = int(d) % 8 * math.pi / 4
    return math.sin(a), -math.cos(a)


def _figure(c, cx, feet, height, body, sex, d, step, bob, monster=False, layer=None, crown=False):
    """A standing or running figure whose feet touch (cx, feet)."""
    fx, fy = facing(d)
    back = fy < -0.3
    u = height / 100.0
    y = feet - bob * u
    outline = rgba(PAL['ink'])
    # Scene figures (no layer) stand over the shadow the scene draws; only the role previews,
    # drawn in parts on a plain background, paint their own.
    if layer == 'body':
        c.ellipse(cx, feet, 22 * u, 7 * u, fill=rgba((0, 0, 0), 90))
    if monster:
        if layer not in (None, 'body'):
            return
        r = 30 * u
        c.ellipse(cx, y - r, r * 1.15, r, fill=rgba(body), outline=outline, width=1.2 * u)
        for side in (-1, 1):
            c.poly([(cx + side * r * 0.5, y - r * 1.7), (cx + side * r * 0.9, y - r * 2.35), (cx + side * r * 0.95,
                    y - r * 1.55)], fill=rgba(scale(body, 0.7)), outline=outline)
        if crown:
            # A boss wears gold spikes over its horns and a mantle of its colour.
            c.poly([(cx - r * 0.7, y - r * 1.75), (cx - r * 0.45, y - r * 2.3), (cx - r * 0.2, y - r * 1.85),
                    (cx, y - r * 2.45), (cx + r * 0.2, y - r * 1.85), (cx + r * 0.45, y - r * 2.3),
                    (cx + r * 0.7, y - r * 1.75)], fill=rgba(PAL['gold_hi']), outline=outline)
            c.ellipse(cx, y - r * 0.55, r * 1.3, r * 0.5, fill=rgba(scale(body, 0.55), 200))
        if not back:
            ex, ey = cx + fx * r * 0.45, y - r * 1.15
            for side in (-1, 1):
                c.ellipse(ex + side * r * 0.28 * (1 - abs(fx) * 0.5), ey, r * 0.13, r * 0.16, fill=rgba(PAL['amber']))
        for side in (-1, 1):
            k = step * side
            c.ellipse(cx + side * r * 0.55 + k * 3 * u, feet - 3 * u, 8 * u, 5 * u, fill=rgba(scale(body, 0.6)))
        return
    skin = PAL['skin']
    cloth = body
    dark = scale(cloth, 0.6)
    if layer in (None, 'body'):
        # Legs swing against each other while running.
        for side in (-1, 1):
            k = step * side
            hip = (cx + side * 5 * u, y - 34 * u)
            foot = (cx + side * 6 * u + k * 9 * u * (abs(fx) + 0.3), feet - 2 * u - max(0, k) * 4 * u)
            c.line([hip, foot], rgba(dark), 7 * u)
        # A robe for the women, a tunic and belt for the men.
        if sex == 1:
            c.poly([(cx - 10 * u, y - 62 * u), (cx + 10 * u, y - 62 * u), (cx + 18 * u, y - 22 * u),
                    (cx - 18 * u, y - 22 * u)], fill=rgba(cloth), outline=outline)
        else:
            c.poly([(cx - 13 * u, y - 64 * u), (cx + 13 * u, y - 64 * u), (cx + 11 * u, y - 32 * u),
                    (cx - 11 * u, y - 32 * u)], fill=rgba(cloth), outline=outline)
            c.line([(cx - 11 * u, y - 36 * u), (cx + 11 * u, y - 36 * u)], rgba(PAL['gold']), 3 * u)
        for side in (-1, 1):
            k = -step * side
            c.line([(cx + side * 12 * u, y - 60 * u), (cx + side * 16 * u + k * 6 * u * abs(fx + 0.2),
                                                       y - 40 * u)], rgba(scale(cloth, 0.85)), 5 * u)
        # Head, hair; the face shows towards where the figure looks.
        hx, hy = cx + fx * 1.5 * u, y - 75 * u
        c.ellipse(hx, hy, 10 * u, 11 * u, fill=rgba(skin), outline=outline, width=1 * u)
        hair = scale(cloth, 0.35)
        if back:
            c.ellipse(hx, hy, 10.5 * u, 11.5 * u, fill=rgba(hair))
        else:
            c.ellipse(hx - fx * 3 * u, hy - 5 * u, 10.5 * u, 6.5 * u, fill=rgba(hair))
            for side in (-1, 1):
                ex = hx + fx * 5 * u + side * 3.5 * u * (1 - abs(fx) * 0.7)
                if abs(fx) < 0.9 or side == (1 if fx > 0 else -1):
                    c.ellipse(ex, hy + 1 * u, 1.3 * u, 1.6 * u, fill=rgba(PAL['ink']))
        if sex == 1:
            c.line([(hx - fx * 7 * u, hy - 2 * u), (hx - fx * 9 * u, hy + 16 * u)], rgba(hair), 5 * u)
    if layer in (None, 'weapon'):
        # The weapon rests in the hand on the side the figure turns to.
        side = 1 if fx >= 0 else -1
        hand = (cx + side * 17 * u, y - 40 * u)
        c.line([hand, (hand[0] + side * 6 * u, hand[1] - 40 * u)], rgba(PAL['gold_hi']), 3 * u)
        c.line([(hand[0] - 5 * u, hand[1] - 6 * u), (hand[0] + 5 * u, hand[1] - 6 * u)], rgba(PAL['gold']), 3 * u)


def _sheet(e, frames, fw, fh):
    """Frames side by side (wrapping at 2048 pixels) and the description naming them."""
    per_row = max(1, min(len(frames), 2048 // fw))
    rows = math.ceil(len(frames) / per_row)
    sheet = Image.new('RGBA', (fw * per_row, fh * rows), (0, 0, 0, 0))
    anim = e.get('anim') or e['path'][:-4]
    desc = {'frames': {}, 'animations': {anim: []}}
    for i, f in enumerate(frames):
        x, y = (i % per_row) * fw, (i // per_row) * fh
        sheet.alpha_composite(f, (x, y))
        name = '%s/%d' % (anim, i)
        desc['frames'][name] = {'x': x, 'y': y, 'w': fw, 'h': fh}
        desc['animations'][anim].append(name)
    return [(e['path'], sheet), (e['path'][:-4] + '.sheet.json', json.dumps(desc, sort_keys=True, indent=1).encode())]


def draw_figure(e, w, h):
    v = e.get('vars', {})
    style = e.get('style')
    monster = style in ('monster', 'boss')
    prof, sex = int(v.get('prof', 1)), int(v.get('sex', 0))
    if style in FIGURE_KINDS:
        # Coloured by kind, each model a shade of its own.
        body = mix(FIGURE_KINDS[style], hue_colour('%s %s' % (style, v.get('model')), 0.5, 0.6), 0.35)
    else:
        body = PROF.get(prof, PAL['gold'])
    running = v.get('action') == 'run'
    frames = []
    n = int(e.get('frames', 4))
    for i in range(n):
        t = i / n * 2 * math.pi
        c = Canvas(w, h, 2)
        # Feet at the frame's centre: a sprite anchored in its middle stands on its position.
        step = math.sin(t) if running else 0.0
        bob = abs(math.sin(t)) * 3 if running else (math.sin(t) + 1) * 0.8
        _figure(c, w / 2, h / 2, h * 0.45, body, sex, v.get('dir', 4), step, bob, monster=monster,
                crown=style == 'boss')
        frames.append(c.done())
    return _sheet(e, frames, w, h)


# ---- effects ---------------------------------------------------------------------------

def _effect_frame(e, w, h, i, n):
    style = e.get('style') or 'glow'
    t = i / max(1, n - 1)
    ph = i / n * 2 * math.pi
    c = Canvas(w, h, 2)
    cx, cy = w / 2, h / 2
    if style.startswith('door_'):
        # The gate of the login background, in five layers played together: the arch, the two
        # leaves (shut on the first frame, opening over the others), the light between them and
        # sparks. The door stands on its first frame until the enter effect plays it.
        layer = int(style[5:]) - 214
        aw, ah = w * 0.8, h * 0.9
        x0, x1, top, bot = cx - aw / 2, cx + aw / 2, cy - ah / 2, cy + ah / 2
        if layer == 0:
            c.rrect(x0, top, x1, bot, aw * 0.45, outline=rgba(PAL['stone']), width=w * 0.06)
            c.rrect(x0 + 6, top + 6, x1 - 6, bot, aw * 0.42, outline=rgba(PAL['gold_dim']), width=3)
            diamond(c, cx, top + 10, 12, rgba(PAL['amber']), rgba(PAL['ink']))
        elif layer in (1, 2):
            side = -1 if layer == 1 else 1
            open_ = t * 0.85
            inner = cx + side * (aw * 0.02 + open_ * aw * 0.45)
            outer = cx + side * aw * 0.46
            leaf = [(inner, top + ah * 0.12), (outer, top + ah * 0.22), (outer, bot - 4), (inner, bot - 4)]
            c.poly(leaf, fill=rgba(mix(PAL['ember'], PAL['deep'], 0.45)), outline=rgba(PAL['gold']))
            mid = (inner + outer) / 2
            c.line([(mid, top + ah * 0.25), (mid, bot - 12)], rgba(PAL['gold_dim']), 2)
            c.ellipse(inner - side * 10, cy + 10, 5, 5, fill=rgba(PAL['gold_hi']))
        elif layer == 3:
            c.img.alpha_composite(soft_glow(w * 2, h * 2, cx * 2, cy * 2.1, aw * t * 0.9 + 2, ah * 0.9,
                                            PAL['gold_hi'], round(40 + 200 * t)))
        else:
            rnd = random.Random(seed_of(e['path']) + i)
            for _ in range(18):
                x, y = cx + (rnd.random() - 0.5) * aw, bot - rnd.random() * ah * (0.3 + t)
                r = 1 + rnd.random() * 2.5
                c.ellipse(x, y, r, r, fill=rgba(PAL['amber'], rnd.randint(100, 230)))
        return c.done()
    if style == 'portal':
        c.ellipse(cx, cy, w * 0.42, h * 0.44, fill=rgba(PAL['sky'], 90), outline=rgba(PAL['gold']), width=3)
        for k in range(3):
            a = ph + k * 2 * math.pi / 3
            c.ellipse(cx + math.cos(a) * w * 0.2, cy + math.sin(a) * h * 0.22, 6, 6, fill=rgba(PAL['gold_hi'], 200))
        c.img.alpha_composite(soft_glow(w * 2, h * 2, w, h, w * 0.5, h * 0.6, PAL['sky'], 120))
        return c.done()
    if style == 'model':
        # The role-creation preview: three layers per sex (body, weapon, aura) played together.
        layer = int(e.get('vars', {}).get('layer', 0))
        sex, part = layer // 3, ('body', 'weapon', 'aura')[layer % 3]
        feet = h * 0.93
        if part == 'aura':
            glow = 70 + 50 * math.sin(ph)
            c.img.alpha_composite(soft_glow(w * 2, h * 2, w, round(feet * 1.3), round(w * 0.75), round(h * 0.8),
                                            PAL['rose'] if sex else PAL['amber'], round(glow)))
            return c.done()
        _figure(c, cx, feet, h * 0.82, PROF[1], sex, 4, 0.0, (math.sin(ph) + 1) * 0.8, layer=part)
        return c.done()
    if style == 'platform':
        a = 80 + 40 * math.sin(ph)
        c.ellipse(cx, cy, w * 0.45, h * 0.3, outline=rgba(PAL['gold'], round(a)), width=3)
        c.ellipse(cx, cy, w * 0.35, h * 0.22, outline=rgba(PAL['amber'], round(a * 0.7)), width=2)
        c.img.alpha_composite(soft_glow(w * 2, h * 2, w, h, round(w * 0.8), round(h * 0.5), PAL['amber'], round(a)))
        return c.done()
    if style == 'spark':
        r = w * (0.15 + 0.25 * t)
        c.img.alpha_composite(soft_glow(w * 2, h * 2, w, h, round(r * 2), round(r * 2), PAL['gold_hi'],
                                        round(230 * (1 - t * 0.6))))
        return c.done()
    # A ring that pulses, hue from the table row's name.
    col = hue_colour(e.get('hue_key', e['path']), 0.55, 0.85)
    k = 0.7 + 0.25 * math.sin(ph)
    c.ellipse(cx, cy, w * 0.45 * k, h * 0.42 * k, outline=rgba(col, 200), width=3)
    c.img.alpha_composite(soft_glow(w * 2, h * 2, w, h, round(w * 0.8 * k), round(h * 0.7 * k), col, 90))
    return c.done()


def draw_effect(e, w, h):
    n = int(e.get('frames', 6))
    return _sheet(e, [_effect_frame(e, w, h, i, n) for i in range(n)], w, h)


# ---- ground ----------------------------------------------------------------------------

def draw_ground(e, w, h):
    blocked = e.get('style') == 'block'
    base = PAL['stone_dk'] if blocked else PAL['moss']
    rid = e['path'].split('/')[2]
    base = mix(base, hue_colour('scene ' + rid, 0.35, 0.5), 0.15)
    img = vgradient(w, h, scale(base, 1.06), scale(base, 0.94))
    rnd = random.Random(seed_of(e['path']))

    def paint(d):
        for _ in range(w * h // 24):
            x, y = rnd.randrange(w), rnd.randrange(h)
            d.point((x, y), fill=rgba(scale(base, rnd.choice((0.8, 1.2))), 140))
        for _ in range(3 if blocked else 4):
            if blocked:  # cracks
                x, y = rnd.randrange(w), rnd.randrange(h)
                d.line([(x, y), (x + rnd.randint(-12, 12), y + rnd.randint(-8, 8))], fill=rgba(PAL['ink'], 160))
            else:  # blades of grass
                x, y = rnd.randrange(2, w - 2), rnd.randrange(3, h - 1)
                d.line([(x, y), (x + rnd.choice((-1, 1)), y - 3)], fill=rgba(scale(PAL['moss'], 1.4), 170))
        # A faint edge so the tiles read as a grid without shouting.
        d.rectangle([0, 0, w - 1, h - 1], outline=rgba(PAL['ink'], 40))

    return blended(img, paint)


# ---- folder sheets ---------------------------------------------------------------------

def draw_atlas(e, pictures):
    """The folder's pictures packed into one sheet whose frames carry the pictures' paths, so a
    window that loads the sheet finds each picture as a frame."""
    folder = e['folder']
    items = sorted((p, img) for p, img in pictures.items()
                   if p.startswith(folder) and p.endswith('.png') and '/' not in p[len(folder):])
    items.sort(key=lambda it: (-it[1].height, it[0]))
    width = 2048
    x = y = shelf = 0
    placed = []
    for p, img in items:
        if x + img.width > width:
            x, y, shelf = 0, y + shelf + 1, 0
        placed.append((p, img, x, y))
        x += img.width + 1
        shelf = max(shelf, img.height)
    used_w = max([px + img.width for _, img, px, _ in placed] or [1])
    sheet = Image.new('RGBA', (used_w, max(1, y + shelf)), (0, 0, 0, 0))
    frames = {}
    for p, img, px, py in placed:
        sheet.alpha_composite(img, (px, py))
        frames[p] = {'x': px, 'y': py, 'w': img.width, 'h': img.height}
    desc = json.dumps({'frames': frames}, sort_keys=True, indent=1).encode()
    return [(e['path'], sheet), (e['path'][:-4] + '.sheet.json', desc)]


# ---- dispatch --------------------------------------------------------------------------

def _stem(path):
    return path[:-4]


# ---- digit glyphs ----------------------------------------------------------------------

# Seven segments a..g of a digit: (x0, y0, x1, y1) in a 0..1 cell, y downwards.
_SEGMENTS = {
    'a': (0.2, 0.1, 0.8, 0.1), 'b': (0.8, 0.1, 0.8, 0.5), 'c': (0.8, 0.5, 0.8, 0.9),
    'd': (0.2, 0.9, 0.8, 0.9), 'e': (0.2, 0.5, 0.2, 0.9), 'f': (0.2, 0.1, 0.2, 0.5),
    'g': (0.2, 0.5, 0.8, 0.5),
}
_DIGIT_SEGMENTS = {
    '0': 'abcdef', '1': 'bc', '2': 'abged', '3': 'abgcd', '4': 'fgbc', '5': 'afgcd', '6': 'afgedc',
    '7': 'abc', '8': 'abcdefg', '9': 'abcdfg', '-': 'g',
}


def draw_glyph(e, w, h):
    """A digit or sign of a combat-number set, drawn as bold segments in the set's colour so that
    numbers read in screenshots."""
    ch = str(e.get('vars', {}).get('d', e.get('glyph', '0')))
    colour = tuple(e['colour']) if 'colour' in e else hue_colour(e.get('hue_key', e['path']), 0.8, 0.95)
    c = Canvas(w, h)
    stroke = max(2.0, min(w, h) * 0.16)
    segments = [_SEGMENTS[s] for s in _DIGIT_SEGMENTS.get(ch, '')]
    if ch == '+':
        segments = [_SEGMENTS['g'], (0.5, 0.25, 0.5, 0.75)]
    for outline, width in ((PAL['ink'], stroke + 2.5), (colour, stroke)):
        for x0, y0, x1, y1 in segments:
            c.line([(x0 * w, y0 * h), (x1 * w, y1 * h)], rgba(outline), width)
    return c.done()


def draw(e):
    """The files of one entry."""
    kind = e['kind']
    if kind == 'sound':
        return [(e['path'], sound.silent_mp3())]
    w, h = (int(v) for v in e['size'])
    if kind == 'button':
        out = [(e['path'], draw_button(e, w, h, e.get('style') if e.get('style') in ('pressed', 'disabled')
                                       else 'normal'))]
        if e.get('style') not in ('pressed', 'disabled'):
            for state in ('pressed', 'disabled'):
                out.append((e.get(state) or '%s_%s%s' % (_stem(e['path']), state, e['path'][-4:]),
                            draw_button(e, w, h, state)))
        return out
    drawers = {
        'panel': draw_panel, 'frame': draw_frame, 'input': draw_input, 'tab': draw_tab, 'row': draw_row,
        'bar': draw_bar, 'bar_frame': draw_bar_frame, 'icon': draw_icon, 'emblem': draw_emblem,
        'background': draw_background, 'ground': draw_ground, 'glyph': draw_glyph,
    }
    if kind in ('figure', 'effect'):
        return (draw_figure if kind == 'figure' else draw_effect)(e, w, h)
    if kind not in drawers:
        raise ValueError('%s: unknown kind "%s"' % (e['path'], kind))
    return [(e['path'], drawers[kind](e, w, h))]
