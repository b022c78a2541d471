#!/usr/bin/python3
# Reference decoder for the codec tests: decodes an image file with PIL (Debian's python3-pil) and
# writes what PIL sees, frame by frame, so that a test can compare its own decode byte for byte.
#
#   pil_reference.py FILE OUT_PREFIX [CONVERT_MODE]
#
# Writes OUT_PREFIX.txt with one line "frames N", then one line per frame
# "index mode width height palette_bytes", and for each frame OUT_PREFIX.<index>.raw holding
# Image.tobytes() of the frame (after Image.convert(CONVERT_MODE) when a mode is given) and, for
# palette images, OUT_PREFIX.<index>.pal holding the palette as R, G, B triples.
# Exit status 0 when PIL read every frame, 1 when it could not open or decode the file.
import sys

from PIL import Image


def main():
    if len(sys.argv) < 3:
        print("usage: pil_reference.py FILE OUT_PREFIX [CONVERT_MODE]", file=sys.stderr)
        return 2
    path, prefix = sys.argv[1], sys.argv[2]
    convert = sys.argv[3] if len(sys.argv) > 3 else None
    try:
        image = Image.open(path)
        frames = getattr(image, "n_frames", 1)
        lines = ["frames %d" % frames]
        for index in range(frames):
            image.seek(index)
            image.load()
            frame = image.convert(convert) if convert else image
            palette = b""
            if frame.mode in ("P", "PA") and frame.palette is not None:
                palette = bytes(frame.getpalette("RGB") or [])
                with open("%s.%d.pal" % (prefix, index), "wb") as out:
                    out.write(palette)
            with open("%s.%d.raw" % (prefix, index), "wb") as out:
                out.write(frame.tobytes())
            lines.append("%d %s %d %d %d" % (index, frame.mode, frame.width, frame.height, len(palette)))
    except Exception as error:  # any PIL failure is a refusal of the file
        print("pil_reference: %s" % error, file=sys.stderr)
        return 1
    with open(prefix + ".txt", "w") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
