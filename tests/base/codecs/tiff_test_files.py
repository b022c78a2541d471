#!/usr/bin/python3
# Writes the TIFF files of the TIFF codec tests into the folder given: PIL writes what it can write
# (the reference decoder reads those back); the others are built here byte by byte, with NAME.page
# holding the page the codec must make of them (rows without padding, B, G, R (A) order, gray only
# for gray with alpha), so that they are checked against the values written.
import struct
import sys

from PIL import Image

SHORT, LONG = 3, 4
FORMAT_CHARS = {(1, 8): "B", (1, 16): "H", (1, 32): "I", (1, 64): "Q",
                (2, 8): "b", (2, 16): "h", (2, 32): "i", (2, 64): "q",
                (3, 32): "f", (3, 64): "d"}


def value(kind, bits, x, y, sample):
    """A sample of a smooth pattern that uses the whole range of its type."""
    if kind == 3:
        return (x * 0.37 - y * 1.25 + sample * 100.5) * (1 if bits == 32 else 1.0000001)
    span = 1 << bits
    raw = (x * 2654435761 + y * 40503 * (sample + 1) + sample * 977) % span
    if kind == 2:
        raw -= span // 2
    return raw


class Page:
    def __init__(self, width, height, samples, bits, kind=1, photometric=None, planar=False, tile=None,
                 rows_per_strip=None, extra=None, sample_format_tag=True, pixels=None, orientation=None):
        self.width, self.height, self.samples, self.bits, self.kind = width, height, samples, bits, kind
        self.photometric = photometric if photometric is not None else (1 if samples <= 2 else 2)
        self.planar, self.tile, self.extra = planar, tile, extra
        self.rows_per_strip = rows_per_strip or max(1, height // 3)
        self.sample_format_tag = sample_format_tag
        self.orientation = orientation
        self.lost_strips = False  # strip offsets pointing past the end of the file
        self.lost_strip = None    # the index of one such strip
        self.raw_units = None     # encoded strips given as they are
        # pixels[y][x] = list of samples
        self.pixels = pixels or [[[value(kind, bits, x, y, s) for s in range(samples)] for x in range(width)]
                                 for y in range(height)]

    def pack(self, values, order="<"):
        return struct.pack("%s%d%s" % (order, len(values), FORMAT_CHARS[(self.kind, self.bits)]), *values)

    def units(self, order="<"):
        """Encoded strips or tiles in file order (plane by plane when planar)."""
        if self.raw_units is not None:
            return self.raw_units
        planes = range(self.samples) if self.planar else [None]
        units = []
        for plane in planes:
            def row_values(y, x0, x1):
                out = []
                for x in range(x0, x1):
                    if x >= self.width or y >= self.height:
                        out += [0] * (1 if plane is not None else self.samples)
                    elif plane is None:
                        out += self.pixels[y][x]
                    else:
                        out.append(self.pixels[y][x][plane])
                return out
            if self.tile:
                tw, th = self.tile
                for ty in range(0, self.height, th):
                    for tx in range(0, self.width, tw):
                        values = []
                        for y in range(ty, ty + th):
                            values += row_values(y, tx, tx + tw)
                        units.append(self.pack(values, order))
            else:
                for sy in range(0, self.height, self.rows_per_strip):
                    values = []
                    for y in range(sy, min(self.height, sy + self.rows_per_strip)):
                        values += row_values(y, 0, self.width)
                    units.append(self.pack(values, order))
        return units

    def page_bytes(self, channels, order):
        values = []
        for row in self.pixels:
            for pixel in row:
                values += [pixel[k] for k in order[:channels]]
        return self.pack(values)


def write_tiff(path, pages, order="<"):
    data = bytearray(b"II*\0\0\0\0\0" if order == "<" else b"MM\0*\0\0\0\0")
    link_at = 4
    for index, page in enumerate(pages):
        units = page.units(order)
        offsets = []
        for unit in units:
            offsets.append(len(data))
            data += unit
        if len(data) % 2:
            data += b"\0"
        if page.lost_strips:
            offsets = [0x7FFFFFF0 + k for k in range(len(offsets))]
        if page.lost_strip is not None:
            offsets[page.lost_strip] = 0x7FFFFFF0
        entries = [(256, LONG, [page.width]), (257, LONG, [page.height]),
                   (258, SHORT, [page.bits] * page.samples), (259, SHORT, [1]),
                   (277, SHORT, [page.samples]), (284, SHORT, [2 if page.planar else 1])]
        if page.photometric is not False:
            entries.append((262, SHORT, [page.photometric]))
        if page.tile:
            entries += [(322, LONG, [page.tile[0]]), (323, LONG, [page.tile[1]]), (324, LONG, offsets),
                        (325, LONG, [len(u) for u in units])]
        else:
            entries += [(273, LONG, offsets), (278, LONG, [page.rows_per_strip]),
                        (279, LONG, [len(u) for u in units])]
        if page.orientation:
            entries.append((274, SHORT, [page.orientation]))
        if page.extra:
            entries.append((338, SHORT, page.extra))
        if page.sample_format_tag:
            entries.append((339, SHORT, [page.kind] * page.samples))
        entries.sort()
        # Values longer than 4 bytes go before the directory.
        blobs = {}
        for tag, kind, values in entries:
            packed = struct.pack("%s%d%s" % (order, len(values), "H" if kind == SHORT else "I"), *values)
            if len(packed) > 4:
                blobs[tag] = len(data)
                data += packed
                if len(data) % 2:
                    data += b"\0"
        directory = len(data)
        struct.pack_into(order + "I", data, link_at, directory)
        data += struct.pack(order + "H", len(entries))
        for tag, kind, values in entries:
            packed = struct.pack("%s%d%s" % (order, len(values), "H" if kind == SHORT else "I"), *values)
            field = struct.pack(order + "I", blobs[tag]) if tag in blobs else packed.ljust(4, b"\0")
            data += struct.pack(order + "HHI", tag, kind, len(values)) + field
        link_at = len(data)
        data += b"\0\0\0\0"
    with open(path, "wb") as out:
        out.write(bytes(data))


def built(folder, name, pages, channels, order, byte_order="<"):
    write_tiff("%s/%s.tif" % (folder, name), pages, byte_order)
    with open("%s/%s.page" % (folder, name), "wb") as out:
        out.write(pages[0].page_bytes(channels, order))


def pattern(mode, width, height):
    image = Image.new(mode, (width, height))
    bands = len(image.getbands())
    pixels = []
    for y in range(height):
        for x in range(width):
            v = [(x * 7 + y * 3 + 40 * k + (x * y) % 23) % 256 for k in range(bands)]
            pixels.append(v[0] if bands == 1 else tuple(v))
    image.putdata(pixels)
    return image


def main():
    folder = sys.argv[1]
    # Written by PIL.
    gray, rgb, rgba = pattern("L", 40, 30), pattern("RGB", 33, 21), pattern("RGBA", 20, 10)
    gray.save(folder + "/multipage.tif", save_all=True, append_images=[rgb, rgba])
    pattern("RGB", 61, 47).save(folder + "/lzw.tif", compression="tiff_lzw")
    pattern("RGB", 61, 47).save(folder + "/deflate.tif", compression="tiff_adobe_deflate")
    wide = Image.new("I;16", (45, 17))
    wide.putdata([(x * 1400 + y * 977) % 65536 for y in range(17) for x in range(45)])
    wide.save(folder + "/gray16.tif")
    real = Image.new("F", (23, 19))
    real.putdata([x * 0.25 - y * 3.5 + 0.125 for y in range(19) for x in range(23)])
    real.save(folder + "/float.tif")
    pattern("L", 37, 29).convert("P", palette=Image.ADAPTIVE, colors=200).save(folder + "/palette.tif")
    rgb.convert("P", palette=Image.ADAPTIVE, colors=50).save(folder + "/palette-lzw.tif", compression="tiff_lzw")
    bilevel = pattern("L", 43, 21).point(lambda v: 255 if v > 127 else 0).convert("1")
    bilevel.save(folder + "/bilevel.tif")
    bilevel.save(folder + "/bilevel-g4.tif", compression="group4")
    pattern("CMYK", 26, 14).save(folder + "/cmyk.tif")
    signed = Image.new("I", (17, 9))
    signed.putdata([(x - 8) * 100000 + y * 3 for y in range(9) for x in range(17)])
    signed.save(folder + "/int32.tif")

    # Built here; each with the page the codec must make.
    bgr, bgra = [2, 1, 0], [2, 1, 0, 3]
    built(folder, "rgb16", [Page(19, 11, 3, 16)], 3, bgr)
    built(folder, "rgba16", [Page(19, 11, 4, 16, extra=[2])], 4, bgra)
    built(folder, "graya16", [Page(21, 13, 2, 16, extra=[2])], 1, [0])
    built(folder, "planar8", [Page(31, 17, 3, 8, planar=True)], 3, bgr)
    built(folder, "planar16", [Page(31, 17, 3, 16, planar=True, rows_per_strip=4)], 3, bgr)
    built(folder, "tiled8", [Page(40, 35, 3, 8, tile=(16, 16))], 3, bgr)
    built(folder, "tiled16", [Page(40, 35, 1, 16, tile=(16, 32))], 1, [0])
    built(folder, "uint32", [Page(13, 7, 1, 32, kind=1)], 1, [0])
    built(folder, "uint32-untagged", [Page(13, 7, 1, 32, kind=1, sample_format_tag=False)], 1, [0])
    built(folder, "int64", [Page(13, 7, 1, 64, kind=2)], 1, [0])
    built(folder, "int16", [Page(13, 7, 1, 16, kind=2)], 1, [0])
    built(folder, "rgb-uint32", [Page(9, 5, 3, 32, kind=1)], 3, bgr)
    built(folder, "float32-rgb", [Page(15, 9, 3, 32, kind=3)], 3, bgr)
    built(folder, "float64-gray", [Page(15, 9, 1, 64, kind=3)], 1, [0])
    built(folder, "float64-rgb-tiled", [Page(20, 18, 3, 64, kind=3, tile=(16, 16))], 3, bgr)
    # Big-endian files ("MM"): the samples arrive in the machine's order.
    built(folder, "big-endian-rgb16", [Page(19, 11, 3, 16)], 3, bgr, ">")
    built(folder, "big-endian-float64", [Page(15, 9, 1, 64, kind=3, tile=(16, 16))], 1, [0], ">")
    built(folder, "big-endian-int32", [Page(12, 7, 1, 32, kind=2)], 1, [0], ">")
    # Bottom-up rows (Orientation 4): the page shows the last file row first, as PIL does.
    bottom_up = Page(10, 7, 1, 16, orientation=4, rows_per_strip=3)
    write_tiff(folder + "/bottom-up16.tif", [bottom_up])
    with open(folder + "/bottom-up16.page", "wb") as out:
        out.write(bottom_up.pack([v for row in reversed(bottom_up.pixels) for pixel in row for v in pixel]))
    pattern("L", 37, 29).convert("P", palette=Image.ADAPTIVE, colors=40).save(
        folder + "/palette-bottom-up.tif", tiffinfo={274: 4})
    # JPEG compression of RGB samples, and of YCbCr (read through libtiff's RGBA rendering).
    pattern("RGB", 64, 48).save(folder + "/rgb-jpeg.tif", compression="jpeg", quality=95)
    pattern("RGB", 64, 48).convert("YCbCr").save(folder + "/ycbcr-jpeg.tif", compression="jpeg", quality=95)
    # 1-bit rows of one byte 0x80 (first pixel set), min-is-white and min-is-black.
    for photometric in (0, 1):
        page = Page(8, 2, 1, 8, photometric=photometric, sample_format_tag=False)
        page.bits = 1
        page.raw_units = [b"\x80\x80"]
        page.rows_per_strip = 2
        write_tiff("%s/bilevel-%d.tif" % (folder, photometric), [page])

    # Three pages; the middle one's strips point past the end of the file.
    pages = [Page(12, 10, 1, 8), Page(12, 10, 3, 8, rows_per_strip=3), Page(12, 10, 1, 16)]
    pages[1].lost_strips = True
    write_tiff(folder + "/damaged-middle.tif", pages)
    with open(folder + "/damaged-middle.page", "wb") as out:
        out.write(b"".join(p.page_bytes(c, o) for p, c, o in
                           [(pages[0], 1, [0]), (pages[1], 3, bgr), (pages[2], 1, [0])]))
    # Three strips of four, four and two rows; the second points past the end of the file.
    strips = Page(12, 10, 3, 8, rows_per_strip=4)
    strips.lost_strip = 1
    built(folder, "damaged-strip", [strips], 3, bgr)
    # The last of two pages lacks PhotometricInterpretation.
    write_tiff(folder + "/no-photometric.tif", [Page(6, 5, 1, 8), Page(6, 5, 1, 8, photometric=False)])


if __name__ == "__main__":
    main()
