#!/usr/bin/env python3
"""Independent model of the display conversion.

Reads the cases that DisplayModelTest writes (a page, a request, the destination before and after
the conversion, the result code), computes every case again from the formulas of the conversion with
numpy and plain Python arithmetic, and compares byte for byte. Prints "agree: N" when all N cases agree,
else the first differences, and exits with 1.
"""
import math
import struct
import sys

import numpy as np

HEADER = struct.Struct("<i qqq iii BBBB i Bd Bd Bd Bd Bi qq B dddddd BBBBB i qq")
# Float arithmetic follows IEEE rules silently: NaN and infinities are values like any other.
np.seterr(all="ignore")

INT64_MIN = -(1 << 63)
INT32_MIN = -(1 << 31)

# ---- arithmetic of the x86-64 conversions -------------------------------------------------------


def to_i64(v):
    """float -> signed 64-bit integer, truncating; NaN and out-of-range give the minimum."""
    v = float(v)
    if v != v or not (-9223372036854775808.0 <= v < 9223372036854775808.0):
        return INT64_MIN
    return int(v)


def to_i32(v):
    v = float(v)
    if v != v or not (-2147483649.0 < v < 2147483648.0):
        return INT32_MIN
    return int(v)


def to_u64(v):
    v = float(v)
    if v < 9223372036854775808.0:
        return to_i64(v) & 0xFFFFFFFFFFFFFFFF
    return (to_i64(v - 9223372036854775808.0) & 0xFFFFFFFFFFFFFFFF) ^ (1 << 63)


def low_byte(v):
    """Truncated toward zero to a 32-bit integer; its low eight bits."""
    return to_i32(v) & 0xFF


def f32(v):
    return np.float32(v)


def wrap16(v, signed):
    v &= 0xFFFF
    if signed and v >= 0x8000:
        v -= 0x10000
    return v


def div(a, b):
    """IEEE double division (x / 0 gives an infinity or NaN)."""
    with np.errstate(all="ignore"):
        return float(np.float64(a) / np.float64(b))


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def seq_sum(values):
    """Left-to-right double sum, as a loop accumulating from 0.0 adds."""
    total = 0.0
    for v in values:
        total += float(v)
    return total


# ---- tables --------------------------------------------------------------------------------------

FLOAT_TABLE = [i * 255 // 1000 for i in range(1001)]


def palette(index):
    """(red, green, blue) of the label colour map: bit 3t + j of the index is bit 7 - t of component j."""
    c = [0, 0, 0]
    for t in range(8):
        for j in range(3):
            if index >> (3 * t + j) & 1:
                c[j] |= 1 << (7 - t)
    return tuple(c)


SEGMENTATION = [palette(i) for i in range(1001)]


def table_level(q):
    index = to_i64(q) & 0xFFFFFFFF
    return FLOAT_TABLE[min(index, 1000)]


def is_unit_range(lo, hi):
    eps = 2.220446049250313e-16
    return abs(lo) < eps and abs(hi - 1.0) < eps


def unit_level(v):
    if 0.0 > v:
        return 0
    if v > 1.0:
        return 255
    return table_level(v * 1000.0)


def range_level(v, lo, hi, step):
    if lo > v:
        return 0
    if v > hi:
        return 255
    return table_level(div(v - lo, step))


# ---- the case --------------------------------------------------------------------------------------


class Case:
    pass


def read_cases(data):
    pos = 0
    while pos < len(data):
        f = HEADER.unpack_from(data, pos)
        pos += HEADER.size
        c = Case()
        (magic, c.width, c.height, c.ws, c.channels, c.depth, c.ps, c.signed, c.floating, c.separated,
         c.has_color, c.sequence, c.has_ct, c.ct_max, c.has_st, c.st_max, c.has_ft, c.ft_max, c.has_rft,
         c.rft_max, c.has_xyz, c.xyz_sequence, c.dw, c.dh, c.has_offset, c.ox, c.oy, c.sx, c.sy, c.rmin,
         c.rmax, c.seg, c.reduction, c.aligned, c.bgr, c.bottom_up, c.code, page_bytes, dest_bytes) = f
        assert magic == 0x4C444F4D
        c.page = data[pos:pos + page_bytes]
        pos += page_bytes
        c.before = data[pos:pos + dest_bytes]
        pos += dest_bytes
        c.after = data[pos:pos + dest_bytes]
        pos += dest_bytes
        yield c


def dtype_of(c):
    if c.floating:
        return np.dtype("<f4") if c.depth == 32 else np.dtype("<f8")
    size = 1 if c.depth <= 8 else 2 if c.depth <= 16 else 4 if c.depth <= 32 else 8
    return np.dtype(("<i" if c.signed else "<u") + str(size))


def plane_bytes(c):
    return c.height * c.ws


def sample(c, x, y, k):
    """Channel k of pixel (x, y) as a Python number (pages of 8 bits and more)."""
    dt = dtype_of(c)
    off = y * c.ws + (x * c.ps + k * plane_bytes(c) if c.separated else x * c.ps + k * dt.itemsize)
    v = np.frombuffer(c.page, dtype=dt, count=1, offset=off)[0]
    return v


def sub_sample(c, x, y, k):
    """Channel k of column x of row y of a 1-bit or 4-bit page."""
    row = y * c.ws + (k * plane_bytes(c) if c.separated else 0)
    i = x if c.separated else c.channels * x + k
    if c.depth == 1:
        return c.page[row + i // 8] >> (i % 8) & 1
    b = c.page[row + i // 2]
    return (b >> 4) if i % 2 else (b & 15)


# ---- where the page lands ----------------------------------------------------------------------------


def limit(v, size):
    if not (v > 0.0) or size <= 0:
        return 0
    if v >= size:
        return size
    return int(v)


def source_index(distance, inverse, last):
    q = distance * inverse
    if not (q > 0.0):
        return 0
    if q >= last:
        return last
    return int(q)


def sampling(c):
    """Visible rectangle and, for each visible column and row, the source column and row; each list has
    one more entry that ends the last block. None when nothing is visible."""
    ox = math.floor(c.ox) if c.has_offset else 0.0
    oy = math.floor(c.oy) if c.has_offset else 0.0
    x_end = c.width * c.sx + ox
    y_end = c.height * c.sy + oy
    if x_end - ox < 1.0:
        x_end = ox + 1.0
    if y_end - oy < 1.0:
        y_end = oy + 1.0
    x0, x1 = limit(ox, c.dw), limit(x_end, c.dw)
    y0, y1 = limit(oy, c.dh), limit(y_end, c.dh)
    if x1 <= x0 or y1 <= y0:
        return None
    ix, iy = 1.0 / c.sx, 1.0 / c.sy
    cols = [source_index(float(x) - ox, ix, c.width - 1) for x in range(x0, x1)]
    cols.append(source_index(float(x1) - ox, ix, c.width))
    rows = [source_index(float(y) - oy, iy, c.height - 1) for y in range(y0, y1)]
    rows.append(source_index(float(y1) - oy, iy, c.height))
    return x0, x1, y0, y1, cols, rows


def place(c, pixels):
    """The destination after writing pixels {(x, y): (blue, green, red)}."""
    out = bytearray(c.before)
    row_bytes = 3 * c.dw
    if c.aligned:
        row_bytes = (row_bytes + 3) // 4 * 4
    for (x, y), (b, g, r) in pixels.items():
        row = c.dh - 1 - y if c.bottom_up else y
        p = row * row_bytes + 3 * x
        out[p:p + 3] = bytes((b, g, r) if c.bgr else (r, g, b))
    return bytes(out)


# ---- level rules ------------------------------------------------------------------------------------


def integer_level(c, v):
    shift = c.depth - 8
    v = int(v)
    if c.signed:
        return ((v >> shift) + 128) & 0xFF
    return ((v & 0xFFFFFFFFFFFFFFFF) >> shift) & 0xFF


def floating_level(c, v):
    v = float(v)
    if is_unit_range(c.rmin, c.rmax):
        return unit_level(v)
    return range_level(v, c.rmin, c.rmax, (c.rmax - c.rmin) / 1000.0)


def gray(v):
    return (v, v, v)


def label(index):
    r, g, b = SEGMENTATION[index]
    return (b, g, r)


def full_scale(depth):
    return 18446744073709551616.0 if depth >= 64 else float((1 << depth) - 1)


def half_scale(depth):
    return float(1 << (depth - 1))


# ---- block means -------------------------------------------------------------------------------------


def block_pixels(c, cols, rows, xi, yi):
    """The source pixels of the block of visible column index xi and row index yi, rows outer."""
    return [(x, y) for y in range(rows[yi], rows[yi + 1]) for x in range(cols[xi], cols[xi + 1])]


def block_value(c, kind, pixels, ncols, nrows, order=None):
    ch = c.channels
    shift = c.depth - 8
    if kind == "colour":
        if ncols == 0 or nrows == 0:
            return (0, 0, 0)
        count = float(ncols * nrows)
        comps = []
        for k in range(3):
            s = seq_sum(float(sample(c, x, y, order[k])) for (x, y) in pixels)
            m = to_u64(s / count)
            comps.append(0 if shift >= 64 else (m >> shift) & 0xFF)
        return tuple(comps)
    if kind in ("unit", "range"):
        if ncols == 0 or nrows == 0:
            return gray(0)
        total = 0
        for (x, y) in pixels:
            m = seq_sum(float(sample(c, x, y, k)) for k in range(ch)) / ch
            total += unit_level(m) if kind == "unit" else range_level(m, c.rmin, c.rmax, (c.rmax - c.rmin) / 1000.0)
        v = to_i64(float(total) / float(ncols * nrows))
        return gray(min(v, 255))
    if kind in ("sep-unit", "sep-range"):
        if ncols == 0 or nrows == 0:
            return gray(0)
        s = seq_sum(float(sample(c, x, y, k)) for (x, y) in pixels for k in range(ch))
        m = s / float(ncols * ch * nrows)
        if kind == "sep-unit":
            return gray(unit_level(m))
        return gray(range_level(m, c.rmin, c.rmax, (c.rmax - c.rmin) / 1000.0))
    if kind in ("signed", "unsigned"):
        signed = kind == "signed"
        if ncols == 0 or nrows == 0:
            return gray(128 if signed else 0)
        s = seq_sum(float(sample(c, x, y, k)) for (x, y) in pixels for k in range(ch))
        den = math.pow(2.0, shift) * float(ncols) * float(ch) * float(nrows)
        v = to_i64(s / den)
        return gray(mean_level(v, signed))
    if kind in ("sep-signed", "sep-unsigned"):
        signed = kind == "sep-signed"
        total = 0
        for (x, y) in pixels:
            p = 0
            for k in range(ch):
                v = int(sample(c, x, y, k))
                p = wrap16(p + ((v >> shift) if signed else ((v & 0xFFFFFFFFFFFFFFFF) >> shift)), signed)
            total += p
        d = ncols * ch * nrows or 1
        q = trunc_div(total, d)
        return gray(mean_level(q, signed))
    if kind == "labels":
        count = ncols * nrows or 1
        sums = [0, 0, 0]
        for (x, y) in pixels:
            col = label(label_index(c, sample(c, x, y, 0)))
            for k in range(3):
                sums[k] += col[k]
        return tuple(s // count for s in sums)
    raise AssertionError(kind)


def mean_level(v, signed):
    low = wrap16(v, signed)
    if signed:
        return ((127 if low >= 127 else low) + 128) & 0xFF
    return 255 if low >= 255 else low


def label_index(c, v):
    if c.floating:
        return (to_i64(abs(float(np.float32(v)))) & 0xFFFFFFFF) % 1001
    v = int(v)
    if c.signed:
        return 500 + (abs(v) % 500) * (1 if v >= 0 else -1)
    return (v & 0xFFFFFFFFFFFFFFFF) % 1001


def draw_blocks(c, s, kind, order=None):
    x0, x1, y0, y1, cols, rows = s
    out = {}
    for yi in range(y1 - y0):
        for xi in range(x1 - x0):
            pixels = block_pixels(c, cols, rows, xi, yi)
            ncols = cols[xi + 1] - cols[xi]
            nrows = rows[yi + 1] - rows[yi]
            out[(x0 + xi, y0 + yi)] = block_value(c, kind, pixels, ncols, nrows, order)
    return out


def draw_nearest(c, s, pixel):
    x0, x1, y0, y1, cols, rows = s
    return {(x0 + xi, y0 + yi): pixel(cols[xi], rows[yi]) for yi in range(y1 - y0) for xi in range(x1 - x0)}


def block_mode(c):
    return c.reduction and (c.sx < 1.0 or c.sy < 1.0)


# ---- colour sequences --------------------------------------------------------------------------------

FOUR_CHANNEL_SEQUENCES = (2, 3, 4, 5, 9, 10)
REVERSED = (1, 8, 12, 14, 16, 18, 20, 22)


def is_colour_sequence(c):
    if not c.has_color:
        return False
    s = c.sequence
    if s == -1:
        return True
    if s in FOUR_CHANNEL_SEQUENCES:
        return c.channels == 4
    return 0 <= s <= 22 and c.channels == 3


def channel_order(c):
    order = list(range(10))
    if not is_colour_sequence(c):
        return 0, order
    s = c.sequence
    if s in REVERSED:
        order[0:3] = [2, 1, 0]
    elif s == 3:
        order[0:4] = [2, 1, 0, 3]
    elif s == 4:
        order[0:4] = [1, 2, 3, 0]
    elif s in (5, 10):
        order[0:4] = [3, 2, 1, 0]
    return s, order


def ycbcr(y, cb, cr):
    def lv(v):
        v = v if v < 1.0 else 1.0
        v = v if v > 0.0 else 0.0
        return low_byte(v * 255.0)
    r = y + 1.403 * cr
    g = y - 0.344 * cb - 0.714 * cr
    b = y + 1.773 * cb
    return (lv(b), lv(g), lv(r))


def hsv(h, s, v):
    k = v * s
    x = k * (1.0 - abs(math.fmod(h / 60.0, 2.0) - 1.0))
    m = v - k
    if h < 60.0:
        r, g, b = k, x, 0.0
    elif h < 120.0:
        r, g, b = x, k, 0.0
    elif h < 180.0:
        r, g, b = 0.0, k, x
    elif h < 240.0:
        r, g, b = 0.0, x, k
    elif h < 300.0:
        r, g, b = x, 0.0, k
    else:
        r, g, b = k, 0.0, x
    return (low_byte((b + m) * 255.0), low_byte((g + m) * 255.0), low_byte((r + m) * 255.0))


def capped(v):
    """trunc(min(v, 255)) with the minimum keeping v when it is NaN."""
    return low_byte(255.0 if 255.0 < v else v)


def srgb(v):
    v = 1.055 * math.pow(v, 0.4166666666666667) - 0.055 if v > 0.0031308 else 12.92 * v
    v = 0.0 if v < 0.0 else (1.0 if v > 1.0 else v)
    return capped(v * 255.0)


def lab(l, a, b):
    def g(f):
        cube = f * f * f
        return cube if cube > 0.008856 else (f - 0.13793103448275862) / 7.787
    fy = (l + 16.0) / 116.0
    fx = fy + a / 500.0
    fz = fy - b / 200.0
    X = 0.950456 * g(fx)
    Y = g(fy)
    Z = 1.088754 * g(fz)
    R = 3.2404542 * X - 1.5371385 * Y - 0.4985314 * Z
    G = -0.969266 * X + 1.8760108 * Y + 0.041556 * Z
    B = 0.0556434 * X - 0.2040259 * Y + 1.0572252 * Z
    return (srgb(B), srgb(G), srgb(R))


def oklab(l, a, b):
    lp = l + 0.3963377774 * a + 0.2158037573 * b
    mp = l - 0.1055613458 * a - 0.0638541728 * b
    sp = l - 0.0894841775 * a - 1.291485548 * b
    lc, mc, sc = lp * lp * lp, mp * mp * mp, sp * sp * sp
    R = 4.0767416621 * lc - 3.3077115913 * mc + 0.2309699292 * sc
    G = -1.2684380046 * lc + 2.6097574011 * mc - 0.3413193965 * sc
    B = -0.0041960863 * lc - 0.7034186147 * mc + 1.707614701 * sc
    return (srgb(B), srgb(G), srgb(R))


def hsi(h, s, i):
    deg, third = 0.017453292519943295, 1.0471975511965976
    if 0.0 <= h < 120.0:
        w = h * deg
        b = i * (1.0 - s)
        r = i * (1.0 + s * math.cos(w) / math.cos(third - w))
        g = 3.0 * i - (r + b)
    elif 120.0 <= h < 240.0:
        w = (h - 120.0) * deg
        r = i * (1.0 - s)
        g = i * (1.0 + s * math.cos(w) / math.cos(third - w))
        b = 3.0 * i - (r + g)
    elif 240.0 <= h <= 360.0:
        w = (h - 240.0) * deg
        g = i * (1.0 - s)
        b = i * (1.0 + s * math.cos(w) / math.cos(third - w))
        r = 3.0 * i - (g + b)
    else:
        r = g = b = 0.0
    return (capped(b * 255.0), capped(g * 255.0), capped(r * 255.0))


def hsl(h, s, l):
    q = l * (1.0 + s) if l <= 0.5 else l + s - l * s
    p = 2.0 * l - q
    if s == 0.0:
        r = g = b = l
    else:
        if h == 360.0:
            k, f = 0, 0.0
        else:
            k = to_i64(h / 60.0)
            f = h / 60.0 - float(k)
        table = {0: (q, p + f * (q - p), p), 1: (p + (1.0 - f) * (q - p), q, p), 2: (p, q, p + f * (q - p)),
                 3: (p, p + (1.0 - f) * (q - p), q), 4: (p + f * (q - p), p, q), 5: (q, p, p + (1.0 - f) * (q - p))}
        r, g, b = table.get(k, (0.0, 0.0, 0.0))
    return (capped(b * 255.0), capped(g * 255.0), capped(r * 255.0))


def cmyk(cy, mg, ye, bk):
    return (low_byte((1.0 - ye) * 255.0 * (1.0 - bk)), low_byte((1.0 - mg) * 255.0 * (1.0 - bk)),
            low_byte((1.0 - cy) * 255.0 * (1.0 - bk)))


def direct_level(c, v):
    """A component shown directly."""
    if not c.floating:
        return integer_level(c, v)
    if not is_unit_range(c.rmin, c.rmax):
        return range_level(float(v), c.rmin, c.rmax, (c.rmax - c.rmin) / 1000.0)
    if c.depth == 32:
        v = np.float32(v)
        if v < np.float32(0):
            return 0
        if v > np.float32(1):
            return 255
        return table_level(float(v * np.float32(1000.0)))
    return unit_level(float(v))


def unit_value(c, v):
    """A component as a value in 0 to 1 (the input of YCbCr, HSV and the inks)."""
    if c.floating:
        v = float(v)
        if is_unit_range(c.rmin, c.rmax):
            return 0.0 if v < 0.0 else (1.0 if v > 1.0 else v)
        if v < c.rmin:
            return 0.0
        if v > c.rmax:
            return 1.0
        return div(v - c.rmin, c.rmax - c.rmin)
    if c.signed:
        return (float(int(v)) + half_scale(c.depth)) / full_scale(c.depth)
    return float(int(v)) / full_scale(c.depth)


def chroma_value(c, v):
    if not c.floating and c.signed:
        return float(int(v)) / full_scale(c.depth)
    return unit_value(c, v) - 0.5


def ink(c, v):
    if c.floating and not is_unit_range(c.rmin, c.rmax):
        v = float(v)
        width = c.rmax - c.rmin
        if width == 0.0:
            width = 1.0
        if v < c.rmin:
            return 0.0
        if v > c.rmax:
            return 1.0
        return (v - c.rmin) / width
    return unit_value(c, v)


# ---- the kernels ---------------------------------------------------------------------------------------


def convert_gray(c, s):
    if c.floating and c.seg:
        return draw_nearest(c, s, lambda x, y: label(label_index(c, sample(c, x, y, 0))))
    if block_mode(c):
        if c.floating:
            return draw_blocks(c, s, "unit" if is_unit_range(c.rmin, c.rmax) else "range")
        if c.seg:
            return draw_blocks(c, s, "labels")
        return draw_blocks(c, s, "signed" if c.signed else "unsigned")
    if c.seg:
        return draw_nearest(c, s, lambda x, y: label(label_index(c, sample(c, x, y, 0))))
    if c.floating:
        return draw_nearest(c, s, lambda x, y: gray(floating_level(c, sample(c, x, y, 0))))
    return draw_nearest(c, s, lambda x, y: gray(integer_level(c, sample(c, x, y, 0))))


def mean_kinds(c):
    if c.floating:
        unit = is_unit_range(c.rmin, c.rmax)
        if c.separated:
            return "sep-unit" if unit else "sep-range"
        return "unit" if unit else "range"
    if c.signed:
        return "sep-signed" if c.separated else "signed"
    return "sep-unsigned" if c.separated else "unsigned"


def convert_two(c, s):
    if block_mode(c):
        return draw_blocks(c, s, mean_kinds(c))
    shift = c.depth - 8

    def pixel(x, y):
        a, b = sample(c, x, y, 0), sample(c, x, y, 1)
        if c.floating:
            m = float(a + b) * 0.5  # the sum in the sample type
            return gray(floating_level(c, m))
        a, b = int(a), int(b)
        if c.signed:
            return gray((trunc_div((a >> shift) + (b >> shift), 2) + 128) & 0xFF)
        return gray(((((a & 0xFFFFFFFFFFFFFFFF) >> shift) + ((b & 0xFFFFFFFFFFFFFFFF) >> shift)) >> 1) & 0xFF)
    return draw_nearest(c, s, pixel)


def convert_multi(c, s):
    if block_mode(c):
        return draw_blocks(c, s, mean_kinds(c))
    shift, n = c.depth - 8, c.channels

    def pixel(x, y):
        if c.floating:
            return gray(floating_level(c, seq_sum(float(sample(c, x, y, k)) for k in range(n)) / n))
        total = 0
        for k in range(n):
            v = int(sample(c, x, y, k))
            total = wrap16(total + ((v >> shift) if c.signed else ((v & 0xFFFFFFFFFFFFFFFF) >> shift)), c.signed)
        if c.signed:
            return gray((trunc_div(total, n) + 128) & 0xFF)
        return gray((total // n) & 0xFF)
    return draw_nearest(c, s, pixel)


def convert_colour3(c, s):
    seq, order = channel_order(c)
    unit = c.floating and is_unit_range(c.rmin, c.rmax)
    if seq == 6:
        model = "ycbcr"
    elif seq in (7, 8):
        model = "hsv"
    elif unit and seq in (11, 12):
        model = "lab"
    elif unit and seq in (17, 18):
        model = "lch"
    elif unit and seq in (19, 20):
        model = "oklab"
    elif unit and seq in (21, 22):
        model = "oklch"
    elif unit and seq in (13, 14):
        model = "hsi"
    elif unit and seq in (15, 16):
        model = "hsl"
    else:
        model = "direct"
    if model == "direct" and not c.floating and not c.signed and not c.separated and block_mode(c):
        return draw_blocks(c, s, "colour", order)

    def pixel(x, y):
        c0, c1, c2 = (sample(c, x, y, order[k]) for k in range(3))
        if model == "direct":
            return (direct_level(c, c0), direct_level(c, c1), direct_level(c, c2))
        if model == "ycbcr":
            return ycbcr(unit_value(c, c0), chroma_value(c, c1), chroma_value(c, c2))
        if model == "hsv":
            return hsv(unit_value(c, c0) * 360.0, unit_value(c, c1), unit_value(c, c2))
        a, b, d = float(c0), float(c1), float(c2)
        if model == "lab":
            return lab(a, b, d)
        if model == "lch":
            return lab(a, b * math.cos(d), b * math.sin(d))
        if model == "oklab":
            return oklab(a, b, d)
        if model == "oklch":
            return oklab(a, b * math.cos(d), b * math.sin(d))
        if model == "hsi":
            return hsi(a, b, d)
        return hsl(a, b, d)
    return draw_nearest(c, s, pixel)


def convert_colour4(c, s):
    seq, order = channel_order(c)
    subtractive = seq in (9, 10)
    if not subtractive and not c.floating and not c.signed and not c.separated and block_mode(c):
        return draw_blocks(c, s, "colour", order)

    def pixel(x, y):
        comps = [sample(c, x, y, order[k]) for k in range(4)]
        if subtractive:
            return cmyk(*(ink(c, v) for v in comps))
        return tuple(direct_level(c, v) for v in comps[:3])
    return draw_nearest(c, s, pixel)


def sub_level(c, v):
    return 255 * v if c.depth == 1 else 17 * v


def sub_unit(c, v):
    return float(v) if c.depth == 1 else float(v) / 15.0


def convert_sub_byte(c, s, family):
    seq, order = channel_order(c)

    def pixel(x, y):
        if family == "gray":
            v = sub_sample(c, x, y, 0)
            return label(v) if c.seg else gray(sub_level(c, v))
        if family == "multi":
            total = sum(sub_level(c, sub_sample(c, x, y, k)) for k in range(c.channels))
            return gray((total // c.channels) & 0xFF)
        v = [sub_sample(c, x, y, order[k]) for k in range(4 if family == "colour4" else 3)]
        if family == "colour3" and seq in (7, 8):
            return hsv(sub_unit(c, v[0]) * 360.0, sub_unit(c, v[1]), sub_unit(c, v[2]))
        if family == "colour3" and seq == 6:
            return ycbcr(sub_unit(c, v[0]), sub_unit(c, v[1]) - 0.5, sub_unit(c, v[2]) - 0.5)
        if family == "colour4" and seq in (9, 10):
            return cmyk(*(sub_unit(c, a) for a in v))
        return (sub_level(c, v[0]), sub_level(c, v[1]), sub_level(c, v[2]))
    return draw_nearest(c, s, pixel)


def convert_xyz(c, s):
    seq, n = c.xyz_sequence, c.channels
    required, shown = {1: (3, 0), 2: (4, 3), 5: (4, 3), 3: (4, 0), 4: (4, 0)}.get(seq, (3, 2))
    if n != required:
        shown = None
    shift = c.depth - 8

    def pixel(x, y):
        if shown is not None:
            v = sample(c, x, y, shown)
            return gray(floating_level(c, v) if c.floating else integer_level(c, v))
        if c.floating:
            return gray(floating_level(c, seq_sum(float(sample(c, x, y, k)) for k in range(n)) / n))
        total = 0
        for k in range(n):
            v = int(sample(c, x, y, k))
            total = wrap16(total + ((v >> shift) if c.signed else ((v & 0xFFFFFFFFFFFFFFFF) >> shift)), c.signed)
        if c.signed:
            return gray((trunc_div(total, n) + 128) & 0xFF)
        return gray((total // n) & 0xFF)
    return draw_nearest(c, s, pixel)


def single_log(d):
    d = float(d)
    if d != d or d < 0.0:
        return np.float32(math.nan)
    if d == 0.0:
        return np.float32(-math.inf)
    if d == math.inf:
        return np.float32(math.inf)
    return np.float32(math.log(d))


def double_log(d):
    if d != d or d < 0.0:
        return math.nan
    if d == 0.0:
        return -math.inf
    if d == math.inf:
        return math.inf
    return math.log(d)


def magnitude_levels(c, s, vmin, vmax, fourier):
    """Gray levels of coefficient magnitudes. Single precision: with real and imaginary parts (Fourier)
    the squares, their sum and the root in double, rounded to single; otherwise all in single."""
    k = c.channels
    if fourier:
        double = c.depth == 64 or vmax > 1.8446743e19
    else:
        double = c.depth == 64 or math.sqrt(float(k) * (vmax * vmax)) > 1.8446743e19
    if double:
        span = vmax - vmin
        if not fourier and c.depth == 32:
            hi = seq_sum(vmax * vmax for _ in range(k))
            lo = seq_sum(vmin * vmin for _ in range(k))
            log_range = double_log(math.sqrt(hi) - math.sqrt(lo))
        else:
            log_range = double_log(span)
        logarithmic = not (log_range <= 0.0 or span == 0.0)
        factor = 0.0 if span == 0.0 else 255.0 / (log_range if logarithmic else span)
    else:
        span = f32(vmax) - f32(vmin)
        log_range = single_log(span)
        logarithmic = not (log_range <= np.float32(0) or span == np.float32(0))
        factor = np.float32(0) if span == np.float32(0) else np.float32(255.0) / (log_range if logarithmic else span)

    def pixel(x, y):
        values = [sample(c, x, y, j) for j in range(k)]
        if double:
            total = 0.0
            for v in values:
                total += float(v) * float(v)
            d = math.sqrt(total) - vmin
            if not logarithmic:
                t = d * factor
                t = 255.0 if t > 255.0 else t
                t = 0.0 if t < 0.0 else t
                return gray(low_byte(t))
            if d < 1.0:
                return gray(0)
            l = double_log(d)
            l = log_range if log_range < l else l
            return gray(low_byte(l * factor))
        if fourier:
            total = 0.0
            for v in values:
                total += float(v) * float(v)
            m = np.float32(math.sqrt(total))
        else:
            total = np.float32(0)
            for v in values:
                total = np.float32(total + np.float32(v) * np.float32(v))
            m = np.sqrt(total)
        d = np.float32(m - f32(vmin))
        if not logarithmic:
            t = np.float32(d * factor)
            t = np.float32(255) if t > np.float32(255) else t
            t = np.float32(0) if t < np.float32(0) else t
            return gray(low_byte(float(t)))
        if d < np.float32(1):
            return gray(0)
        l = single_log(d)
        l = log_range if log_range < l else l
        return gray(low_byte(float(np.float32(l * factor))))
    return draw_nearest(c, s, pixel)


def expected(c):
    """(code, destination) of the conversion of case c."""
    if abs(c.sx) < 2.220446049250313e-16 or abs(c.sy) < 2.220446049250313e-16:
        return -1, c.before
    floating_depth = c.floating and c.depth in (32, 64)
    s = sampling(c)
    nothing = (-1, c.before)
    if c.has_ct or c.has_st:
        if not floating_depth or s is None:
            return nothing
        default = c.rmin == 0.0 and c.rmax == 1.0
        maximum = c.ct_max if c.has_ct else c.st_max
        vmin, vmax = (0.0, maximum) if default else (c.rmin, c.rmax)
        return 0, place(c, magnitude_levels(c, s, vmin, vmax, False))
    if c.has_xyz:
        if s is None:
            return 12, c.before
        return 0, place(c, convert_xyz(c, s))
    if c.channels == 2 and c.floating and (c.has_ft or c.has_rft):
        if s is None:
            return nothing
        default = c.rmin == 0.0 and c.rmax == 1.0
        maximum = float(np.float32(c.ft_max if c.has_ft else c.rft_max))
        vmin, vmax = (0.0, maximum) if default else (c.rmin, c.rmax)
        return 0, place(c, magnitude_levels(c, s, vmin, vmax, True))
    if c.channels == 1 and not c.floating and c.depth not in (1, 4) and (c.dw == 0 or c.dh == 0):
        return 24, c.before
    if s is None:
        return nothing
    sub = not c.floating and c.depth in (1, 4)
    if c.channels == 1:
        return 0, place(c, convert_sub_byte(c, s, "gray") if sub else convert_gray(c, s))
    if c.channels == 2:
        return 0, place(c, convert_sub_byte(c, s, "multi") if sub else convert_two(c, s))
    colour = is_colour_sequence(c)
    if c.channels == 3 and colour:
        return 0, place(c, convert_sub_byte(c, s, "colour3") if sub else convert_colour3(c, s))
    if c.channels == 4 and colour:
        return 0, place(c, convert_sub_byte(c, s, "colour4") if sub else convert_colour4(c, s))
    return 0, place(c, convert_sub_byte(c, s, "multi") if sub else convert_multi(c, s))


def describe(c):
    return ("page %dx%d ch %d depth %d signed %d float %d separated %d colour %d/%d ct %d st %d ft %d rft %d "
            "xyz %d/%d; dest %dx%d offset %s (%g, %g) zoom (%g, %g) range (%g, %g) seg %d reduce %d format %d%d%d" %
            (c.width, c.height, c.channels, c.depth, c.signed, c.floating, c.separated, c.has_color, c.sequence,
             c.has_ct, c.has_st, c.has_ft, c.has_rft, c.has_xyz, c.xyz_sequence, c.dw, c.dh, c.has_offset, c.ox,
             c.oy, c.sx, c.sy, c.rmin, c.rmax, c.seg, c.reduction, c.aligned, c.bgr, c.bottom_up))


def main():
    data = open(sys.argv[1], "rb").read()
    count, failures, drawn, written = 0, 0, 0, 0
    for c in read_cases(data):
        count += 1
        code, dest = expected(c)
        if code == 0:
            drawn += 1
            written += sum(1 for i in range(len(dest)) if dest[i] != c.before[i])
        if code != c.code or dest != c.after:
            failures += 1
            if failures <= 5:
                print("case %d differs: %s" % (count, describe(c)))
                print("  code: model %d, conversion %d" % (code, c.code))
                diff = [i for i in range(len(dest)) if dest[i] != c.after[i]]
                if diff:
                    print("  %d bytes differ, first at %d: model %s, conversion %s" %
                          (len(diff), diff[0], list(dest[diff[0]:diff[0] + 6]), list(c.after[diff[0]:diff[0] + 6])))
    if failures:
        print("%d of %d cases differ" % (failures, count))
        return 1
    print("agree: %d (%d drawn, %d bytes changed)" % (count, drawn, written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
