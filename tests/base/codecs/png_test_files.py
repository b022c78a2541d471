#!/usr/bin/python3
"""Writes the PNG files that the PNG codec tests decode and compare with PIL.

Usage: png_test_files.py FOLDER

PIL writes the 8-bit forms, 16-bit gray, 1-bit gray and the palettes; the 16-bit colour forms and the
interlaced file are put together here with zlib. For every 16-bit colour file a NAME.samples file
holds the samples as a decoded page lays them out: per pixel blue, green, red (, alpha) or gray, gray,
gray, alpha, 16 bits little-endian, rows without padding. Pixel contents are fixed patterns.
"""
import os
import struct
import sys
import zlib

from PIL import Image

WIDTH, HEIGHT = 37, 13


def value(x, y, c, modulo=256):
    return (x * (7 + c * 4) + y * (13 + c * 2) + (x * y) % 11 + c * 61) % modulo


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_file(width, height, bit_depth, colour_type, rows, interlaced=False, extra=b""):
    """rows[y][x] is the list of samples of pixel (x, y) in file order."""
    samples = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    fmt = ">H" if bit_depth == 16 else ">B"

    def scanlines(xs, ys):
        data = bytearray()
        for y in ys:
            data.append(0)
            if bit_depth == 1:
                bits = [s for x in xs for s in rows[y][x]]
                data += bytes(sum(bit << (7 - k) for k, bit in enumerate(bits[start:start + 8]))
                              for start in range(0, len(bits), 8))
                continue
            for x in xs:
                for s in rows[y][x]:
                    data += struct.pack(fmt, s)
        return bytes(data)

    if interlaced:
        passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
        raw = b"".join(scanlines(range(x0, width, dx), range(y0, height, dy))
                       for (x0, y0, dx, dy) in passes if x0 < width and y0 < height)
    else:
        raw = scanlines(range(width), range(height))
    assert samples == len(rows[0][0])
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 1 if interlaced else 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw, 6))
            + chunk(b"IEND", b""))


def page_samples(rows, colour_type, alpha_for=None):
    """The samples a decoded page holds, as NAME.samples stores them."""
    out = bytearray()
    for row in rows:
        for pixel in row:
            if colour_type == 4:
                page = [pixel[0], pixel[0], pixel[0], pixel[1]]
            elif colour_type == 2 and alpha_for is not None:
                page = [pixel[2], pixel[1], pixel[0], 0 if tuple(pixel) == alpha_for else 65535]
            else:
                page = [pixel[2], pixel[1], pixel[0]] + list(pixel[3:])
            for s in page:
                out += struct.pack("<H", s)
    return bytes(out)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def pil_image(mode, samples_per_pixel, modulo=256):
    image = Image.new(mode, (WIDTH, HEIGHT))
    if samples_per_pixel == 1:
        image.putdata([value(x, y, 0, modulo) for y in range(HEIGHT) for x in range(WIDTH)])
    else:
        image.putdata([tuple(value(x, y, c) for c in range(samples_per_pixel))
                       for y in range(HEIGHT) for x in range(WIDTH)])
    return image


def main():
    folder = sys.argv[1]
    save = lambda image, name, **options: image.save(os.path.join(folder, name), **options)

    save(pil_image("L", 1), "gray8.png")
    save(pil_image("L", 1), "gray8_trns.png", transparency=value(0, 0, 0))
    save(pil_image("I;16", 1, 65536), "gray16.png")
    save(pil_image("LA", 2), "gray_alpha8.png")
    save(pil_image("RGB", 3), "rgb8.png")
    save(pil_image("RGB", 3), "rgb8_trns.png", transparency=(value(3, 1, 0), value(3, 1, 1), value(3, 1, 2)))
    save(pil_image("RGBA", 4), "rgba8.png")

    palette = [c for i in range(256) for c in ((i * 67 + 13) % 256, (i * 151 + 40) % 256, (i * 29 + 200) % 256)]
    indexed = pil_image("P", 1)
    indexed.putpalette(palette)
    save(indexed, "palette8.png")
    save(indexed, "palette8_trns.png", transparency=bytes((i * 37) % 256 for i in range(200)))

    bits = Image.new("1", (WIDTH, HEIGHT))
    bits.putdata([255 if value(x, y, 0) % 3 == 0 else 0 for y in range(HEIGHT) for x in range(WIDTH)])
    save(bits, "gray1.png")
    for name, colours in (("palette1_black_white.png", [0, 0, 0, 255, 255, 255]),
                          ("palette1_black_grey.png", [0, 0, 0, 128, 128, 128]),
                          ("palette1_white_black.png", [255, 255, 255, 0, 0, 0]),
                          ("palette1_colours.png", [40, 200, 90, 180, 20, 60])):
        two = Image.new("P", (WIDTH, HEIGHT))
        two.putpalette(colours)
        two.putdata([value(x, y, 0) % 2 for y in range(HEIGHT) for x in range(WIDTH)])
        save(two, name, bits=1)
    sixteen = Image.new("P", (WIDTH, HEIGHT))
    sixteen.putpalette(palette[:48])
    sixteen.putdata([value(x, y, 0) % 16 for y in range(HEIGHT) for x in range(WIDTH)])
    save(sixteen, "palette4.png", bits=4)

    # 16-bit colour forms and interlacing, by hand.
    for name, colour_type, samples in (("rgb16.png", 2, 3), ("rgba16.png", 6, 4), ("gray_alpha16.png", 4, 2)):
        rows = [[[value(x, y, c, 65536) * 37 % 65536 for c in range(samples)] for x in range(WIDTH)]
                for y in range(HEIGHT)]
        write(folder, name, png_file(WIDTH, HEIGHT, 16, colour_type, rows))
        write(folder, name + ".samples", page_samples(rows, colour_type))
    rows = [[[value(x, y, c, 65536) * 37 % 65536 for c in range(3)] for x in range(WIDTH)] for y in range(HEIGHT)]
    key = tuple(rows[2][5])
    write(folder, "rgb16_trns.png", png_file(WIDTH, HEIGHT, 16, 2, rows, extra=chunk(b"tRNS", struct.pack(">HHH", *key))))
    write(folder, "rgb16_trns.png.samples", page_samples(rows, 2, alpha_for=key))

    rows = [[[value(x, y, c) for c in range(3)] for x in range(WIDTH)] for y in range(HEIGHT)]
    write(folder, "rgb8_interlaced.png", png_file(WIDTH, HEIGHT, 8, 2, rows, interlaced=True))
    write(folder, "rgb8_plain_twin.png", png_file(WIDTH, HEIGHT, 8, 2, rows))
    bits = [[[value(x, y, 0) % 2] for x in range(WIDTH)] for y in range(HEIGHT)]
    write(folder, "gray1_interlaced.png", png_file(WIDTH, HEIGHT, 1, 0, bits, interlaced=True))
    write(folder, "palette1_interlaced.png",
          png_file(WIDTH, HEIGHT, 1, 3, bits, interlaced=True, extra=chunk(b"PLTE", bytes([90, 90, 90, 30, 30, 30]))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
