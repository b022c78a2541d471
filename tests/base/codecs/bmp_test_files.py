#!/usr/bin/python3
"""Writes the bitmap files that the BMP codec tests decode and compare with PIL.

Usage: bmp_test_files.py FOLDER

PIL writes the forms it can write (1-bit, 8-bit grey and palette, 24-bit); the others (4-bit, 16-bit,
top-down, run-length, the core header, the longer headers with masks) are put together here byte by
byte. Pixel contents are fixed patterns, so every run writes the same files.
"""
import os
import struct
import sys

from PIL import Image


def pattern(width, height, x_step, y_step, modulo):
    return [[(x * x_step + y * y_step + (x * y) % 7) % modulo for x in range(width)] for y in range(height)]


def colour_palette(count):
    return [((i * 67 + 13) % 256, (i * 151 + 40) % 256, (i * 29 + 200) % 256) for i in range(count)]


def row_size(width, bits):
    return (width * bits + 31) // 32 * 4


def pack_indices(row, bits):
    data = bytearray()
    per_byte = 8 // bits
    for start in range(0, len(row), per_byte):
        value = 0
        for k in range(per_byte):
            index = row[start + k] if start + k < len(row) else 0
            value |= index << (8 - bits * (k + 1))
        data.append(value)
    return bytes(data)


def bitmap(width, height, bits, pixel_rows, palette=None, compression=0, header_size=40, masks=None,
           top_down=False, pixel_data=None):
    """A bitmap with the information header of header_size bytes. pixel_rows are stored rows, top row
    first; pixel_data (already encoded bytes) replaces them for the run-length forms."""
    palette = palette or []
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    header = struct.pack("<iiHHIIiiII", width, -height if top_down else height, 1, bits, compression, 0, 2834, 2834,
                         len(palette), len(palette))
    extra = b""
    if header_size >= 52:
        extra = struct.pack("<IIII", *(masks + [0] * (4 - len(masks)))) if masks else bytes(16)
        header = header + extra
        header = header + bytes(header_size - len(header) - 4)
    elif masks:
        colour_table = b"".join(struct.pack("<I", m) for m in masks) + colour_table
    if pixel_data is None:
        rows = pixel_rows if top_down else list(reversed(pixel_rows))
        size = row_size(width, bits)
        pixel_data = b"".join(row + bytes(size - len(row)) for row in rows)
    offset = 14 + 4 + len(header) + len(colour_table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixel_data), 0, 0, offset)
    return file_header + struct.pack("<I", header_size) + header + colour_table + pixel_data


def core_bitmap(width, height, bits, index_rows, palette):
    colour_table = b"".join(struct.pack("<BBB", b, g, r) for (r, g, b) in palette)
    header = struct.pack("<IHHHH", 12, width, height, 1, bits)
    size = row_size(width, bits)
    pixel_data = b"".join(pack_indices(row, bits) + bytes(size - len(pack_indices(row, bits)))
                          for row in reversed(index_rows))
    offset = 14 + 12 + len(colour_table)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixel_data), 0, 0, offset) + header + colour_table + pixel_data


def rle8_data(width, height):
    """Rows of encoded runs and absolute runs (odd lengths padded), each ended by an end of line."""
    data = bytearray()
    for y in range(height):
        x = 0
        while x < width:
            if (x + y) % 3 == 0:
                n = min(5 + y % 4, width - x)
                data += bytes([n, (y * 31 + x) % 256])
            else:
                n = min(3 + (x + y) % 3, width - x)
                if n < 3:
                    data += bytes([n, (y * 7 + x) % 256])
                else:
                    data += bytes([0, n]) + bytes((y * 13 + x + k * 5) % 256 for k in range(n))
                    if n % 2:
                        data.append(0)
            x += n
        data += b"\x00\x00"
    data += b"\x00\x01"
    return bytes(data)


def rle4_data(width, height):
    """Encoded runs alternating two nibbles and absolute runs of even length (2 bytes padded to 4
    bytes when odd), each row ended by an end of line."""
    data = bytearray()
    for y in range(height):
        x = 0
        while x < width:
            if (x // 4 + y) % 2 == 0:
                n = min(4 + y % 3, width - x)
                data += bytes([n, ((y + x) % 16) << 4 | (x * 3 + 1) % 16])
            else:
                n = min(6, width - x)
                if n % 2 or n < 3:
                    data += bytes([n, 0x5A])
                else:
                    packed = bytes(((y + x + k) % 16) << 4 | (y * 5 + k) % 16 for k in range(n // 2))
                    data += bytes([0, n]) + packed
                    if len(packed) % 2:
                        data.append(0)
            x += n
        data += b"\x00\x00"
    data += b"\x00\x01"
    return bytes(data)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    folder = sys.argv[1]
    width, height = 37, 11

    # PIL writes these.
    ones = Image.new("1", (width, height))
    ones.putdata([255 if v % 3 == 0 else 0 for row in pattern(width, height, 1, 2, 5) for v in row])
    ones.save(os.path.join(folder, "pil_1bit.bmp"))
    grey = Image.new("L", (width, height))
    grey.putdata([v for row in pattern(width, height, 7, 19, 256) for v in row])
    grey.save(os.path.join(folder, "pil_8bit_grey.bmp"))
    indexed = Image.new("P", (width, height))
    indexed.putpalette([c for entry in colour_palette(256) for c in entry])
    indexed.putdata([v for row in pattern(width, height, 5, 11, 256) for v in row])
    indexed.save(os.path.join(folder, "pil_8bit_palette.bmp"))
    rgb = Image.new("RGB", (width, height))
    rgb.putdata([(v, (v * 3) % 256, (v * 7 + 5) % 256) for row in pattern(width, height, 9, 23, 256) for v in row])
    rgb.save(os.path.join(folder, "pil_24bit.bmp"))

    # Put together by hand.
    palette16 = colour_palette(16)
    indices4 = pattern(width, height, 3, 5, 16)
    write(folder, "4bit.bmp", bitmap(width, height, 4, [pack_indices(r, 4) for r in indices4], palette16))
    grey16 = [(i * 17, i * 17, i * 17) for i in range(16)]
    write(folder, "4bit_grey_palette.bmp", bitmap(width, height, 4, [pack_indices(r, 4) for r in indices4], grey16))
    indices1 = pattern(width, height, 1, 1, 2)
    write(folder, "1bit_colour.bmp",
          bitmap(width, height, 1, [pack_indices(r, 1) for r in indices1], [(200, 30, 90), (10, 220, 140)]))
    write(folder, "1bit_core.bmp", core_bitmap(width, height, 1, indices1, [(0, 0, 0), (255, 255, 255)]))
    indices8 = pattern(width, height, 5, 11, 256)
    palette256 = colour_palette(256)
    write(folder, "8bit_top_down.bmp", bitmap(width, height, 8, [bytes(r) for r in indices8], palette256, top_down=True))
    write(folder, "8bit_core.bmp", core_bitmap(width, height, 8, indices8, palette256))
    write(folder, "8bit_few_colours.bmp",
          bitmap(width, height, 8, [bytes(v % 20 for v in r) for r in indices8], colour_palette(20)))

    values16 = pattern(width, height, 977, 3301, 65536)
    rows16 = [b"".join(struct.pack("<H", v) for v in r) for r in values16]
    write(folder, "16bit_555.bmp", bitmap(width, height, 16, [b"".join(struct.pack("<H", v & 0x7FFF) for v in r)
                                                              for r in values16]))
    write(folder, "16bit_555_fields.bmp",
          bitmap(width, height, 16, [b"".join(struct.pack("<H", v & 0x7FFF) for v in r) for r in values16],
                 compression=3, masks=[0x7C00, 0x3E0, 0x1F]))
    write(folder, "16bit_565.bmp", bitmap(width, height, 16, rows16, compression=3, masks=[0xF800, 0x7E0, 0x1F]))
    write(folder, "16bit_565_v5.bmp", bitmap(width, height, 16, rows16, compression=3, masks=[0xF800, 0x7E0, 0x1F],
                                             header_size=124))

    bytes24 = [bytes((x * 5 + y * 3 + c * 80) % 256 for x in range(width) for c in range(3)) for y in range(height)]
    write(folder, "24bit_top_down.bmp", bitmap(width, height, 24, bytes24, top_down=True))
    bytes32 = [bytes((x * 7 + y * 11 + c * 60) % 256 for x in range(width) for c in range(4)) for y in range(height)]
    write(folder, "32bit_bgra_v5.bmp", bitmap(width, height, 32, bytes32, compression=3,
                                              masks=[0xFF0000, 0xFF00, 0xFF, 0xFF000000], header_size=124))
    write(folder, "32bit_top_down_v4.bmp", bitmap(width, height, 32, bytes32, compression=3,
                                                  masks=[0xFF0000, 0xFF00, 0xFF, 0xFF000000], header_size=108,
                                                  top_down=True))

    write(folder, "rle8.bmp", bitmap(width, height, 8, None, palette256, compression=1,
                                     pixel_data=rle8_data(width, height)))
    grey256 = [(i, i, i) for i in range(256)]
    write(folder, "rle8_grey.bmp", bitmap(width, height, 8, None, grey256, compression=1,
                                          pixel_data=rle8_data(width, height)))
    write(folder, "rle4.bmp", bitmap(width, height, 4, None, palette16, compression=2,
                                     pixel_data=rle4_data(width, height)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
