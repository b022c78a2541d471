#!/usr/bin/env python3
"""Writes a version 6 QVIF file of one plain page of three unsigned 8-bit channels (stored order
blue, green, red), for the thumbnailer's command-line test.

usage: write_qvif.py OUTPUT WIDTH HEIGHT
Channel c of pixel (x, y) holds (x * 3 + y * 5 + c * 70) mod 256.
"""
import hashlib
import struct
import sys


def pixel(x, y, c):
    return (x * 3 + y * 5 + c * 70) % 256


def main():
    output, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray(stride * height)
    for y in range(height):
        for x in range(width):
            for c in range(3):
                pixels[y * stride + x * 3 + c] = pixel(x, y, c)

    page_start = 84 + 8
    info_offset = 536 + 4 + 4  # no figures, no extra data
    head = bytearray()
    head += struct.pack('<qqq', 0, info_offset, info_offset + 72)
    head += 'first'.encode('utf-16-le').ljust(512, b'\0')
    head += struct.pack('<i', 0)  # figure count
    head += struct.pack('<i', 0)  # extra-data count
    head += struct.pack('<qqiqiq', width, height, 8 | (2 << 12), stride, 4, len(pixels))
    struct.pack_into('<q', head, 0, len(head) + 32 + len(pixels))
    page = bytes(head) + hashlib.sha256(head).digest() + bytes(pixels)

    size = page_start + len(page)
    header = b'KestrelvaneImageFormat!' + struct.pack('<bqqiii', 6, size, 52, 0, 1, 0)
    data = header + hashlib.sha256(header).digest() + struct.pack('<q', page_start) + page
    with open(output, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
