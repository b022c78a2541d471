#!/usr/bin/python3
# Writes the JPEG files of the JPEG codec tests with PIL into the folder given.
import sys

from PIL import Image


def pattern(mode, width, height):
    image = Image.new(mode, (width, height))
    bands = len(image.getbands())
    pixels = []
    for y in range(height):
        for x in range(width):
            value = [(x * 7 + y * 3 + 40 * k + (x * y) % 23) % 256 for k in range(bands)]
            pixels.append(value[0] if bands == 1 else tuple(value))
    image.putdata(pixels)
    return image


def markers(data):
    """(marker, start, end) of every segment before the scan data."""
    found = []
    position = 2
    while position + 4 <= len(data) and data[position] == 0xFF:
        marker = data[position + 1]
        length = (data[position + 2] << 8) | data[position + 3]
        found.append((marker, position, position + 2 + length))
        if marker == 0xDA:
            break
        position += 2 + length
    return found


def without_huffman_tables(data):
    kept = bytearray(data[:2])
    last = 2
    for marker, start, end in markers(data):
        if marker == 0xC4:
            kept += data[last:start]
            last = end
    kept += data[last:]
    return bytes(kept)


def quantization_tables(data):
    return b"".join(data[start:end] for marker, start, end in markers(data) if marker == 0xDB)


def main():
    folder = sys.argv[1]
    pattern("L", 67, 45).save(folder + "/gray.jpg", quality=90)
    color = pattern("RGB", 70, 51)
    color.save(folder + "/color.jpg", quality=90)
    color.save(folder + "/color444.jpg", quality=95, subsampling=0)
    color.save(folder + "/progressive.jpg", quality=85, progressive=True)
    pattern("CMYK", 33, 29).save(folder + "/cmyk.jpg", quality=92)
    with open(folder + "/color.jpg", "rb") as source:
        data = source.read()
    with open(folder + "/motion.jpg", "wb") as out:
        out.write(without_huffman_tables(data))
    # The quantization tables libjpeg writes for each quality, from PIL's own encoder.
    for quality in (100, 50, 25, 10):
        path = "%s/quality%d.jpg" % (folder, quality)
        color.save(path, quality=quality)
        with open(path, "rb") as source:
            tables = quantization_tables(source.read())
        with open("%s/quality%d.dqt" % (folder, quality), "wb") as out:
            out.write(tables)


if __name__ == "__main__":
    main()
