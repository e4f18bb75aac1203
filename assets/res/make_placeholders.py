# Writes the placeholder pictures of the login road: PNG (zlib) and baseline JPEG (one colour,
# DC terms only), each under 2 KB. The real art is not ours.
import struct, zlib, sys, os

def png(w, h, rgb):
    raw = b''.join(b'\x00' + bytes(rgb) * w for _ in range(h))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    ihdr = struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')

def jpeg(w, h, rgb):
    # Solid colour: every block has only a DC term; after the first block of each component the
    # DC difference is 0. Huffman tables hold just the categories needed, plus EOB for AC.
    r, g, b = rgb
    y = 0.299*r + 0.587*g + 0.114*b
    cb = 128 - 0.168736*r - 0.331264*g + 0.5*b
    cr = 128 + 0.5*r - 0.418688*g - 0.081312*b
    q = 8  # quantiser of the DC term
    dcs = [round((v - 128) * 8 / q) for v in (y, cb, cr)]  # DC = 8 * mean(level-shifted)
    def cat(v):
        v = abs(v); c = 0
        while v: v >>= 1; c += 1
        return c
    cats = sorted(set([0] + [cat(d) for d in dcs]))
    # Canonical codes of one length; n symbols need n < 2**L, as a code of all ones is reserved.
    L = len(cats).bit_length()
    codes = {c: (i, L) for i, c in enumerate(cats)}
    counts = [0] * 16; counts[L - 1] = len(cats)
    def seg(m, d): return b'\xff' + bytes([m]) + struct.pack('>H', len(d) + 2) + d
    out = b'\xff\xd8'
    out += seg(0xe0, b'JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00')
    out += seg(0xdb, b'\x00' + bytes([q] + [1] * 63))
    out += seg(0xc0, struct.pack('>BHHB', 8, h, w, 3) + b'\x01\x11\x00' + b'\x02\x11\x00' + b'\x03\x11\x00')
    out += seg(0xc4, b'\x00' + bytes(counts) + bytes(cats))          # DC table 0
    out += seg(0xc4, b'\x10' + bytes([1] + [0] * 15) + b'\x00')      # AC table 0: EOB only, code "0"
    out += seg(0xda, b'\x03' + b'\x01\x00' + b'\x02\x00' + b'\x03\x00' + b'\x00\x3f\x00')
    bits = []
    def put(v, n):
        for i in range(n - 1, -1, -1): bits.append((v >> i) & 1)
    blocks = ((w + 7) // 8) * ((h + 7) // 8)
    prev = [0, 0, 0]
    for _ in range(blocks):
        for k in range(3):
            diff = dcs[k] - prev[k]; prev[k] = dcs[k]
            c = cat(diff); code, n = codes[c]; put(code, n)
            if c:
                put(diff if diff > 0 else diff + (1 << c) - 1, c)
            put(0, 1)  # EOB
    while len(bits) % 8: bits.append(1)
    data = bytearray()
    for i in range(0, len(bits), 8):
        byte = int(''.join(map(str, bits[i:i+8])), 2)
        data.append(byte)
        if byte == 0xff: data.append(0)
    return out + bytes(data) + b'\xff\xd9'

# The login road's pictures: (path under the package root, width, height, colour).
PLACEHOLDERS = [
    ('res/xui/login/game_left_title.png', 256, 96, (214, 170, 90)),
    ('res/xui/login/loading_bg_1.jpg', 320, 180, (40, 52, 84)),
    ('res/xui/login/loading_bg_2.jpg', 320, 180, (60, 40, 80)),
    ('res/xui/login/loading_bg_3.jpg', 320, 180, (30, 70, 60)),
    ('res/xui/login/loading_bg_4.jpg', 320, 180, (80, 50, 40)),
    ('res/xui/login/loading_bg_5.jpg', 320, 180, (50, 50, 50)),
    ('res/xui/login/loading_bg_6.jpg', 320, 180, (30, 60, 90)),
    ('res/xui/login/login_btn_bg.png', 200, 64, (170, 60, 40)),
    ('res/xui/login/font_login.png', 96, 32, (250, 230, 180)),
    ('res/xui/login/loading_progress.png', 400, 16, (240, 200, 60)),
    ('res/xui/login/loading_up.png', 420, 24, (90, 70, 50)),
    ('res/xui/painting/role_create.jpg', 320, 240, (70, 60, 90)),
    ('res/xui/common/img9_9.png', 32, 32, (40, 36, 32)),
]

if __name__ == '__main__':
    # make_placeholders.py [package root]; the default is the folder above this one.
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    for rel, w, h, rgb in PLACEHOLDERS:
        p = os.path.join(root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        data = png(w, h, rgb) if rel.endswith('.png') else jpeg(w, h, rgb)
        assert len(data) < 2048, rel
        with open(p, 'wb') as f:
            f.write(data)
