"""Reference areas and bounds of figure morphology, computed with shapely.

Usage: offset_reference.py OPERATION WIDTH HEIGHT POLYGON [POLYGON ...]
  OPERATION  dilate, erode, open, close or outline
  POLYGON    "x,y;x,y;..." outlines of the figure (united first)
Prints "area minx miny maxx maxy" of the result, or "empty".
"""
import sys

from shapely import affinity
from shapely.geometry import Polygon
from shapely.ops import unary_union

RESOLUTION = 512  # segments per quarter circle: far finer than the tolerance of the comparison


def parse(text):
    return Polygon([tuple(float(v) for v in point.split(",")) for point in text.split(";")])


def offset(geometry, distance, width, height):
    """Offsets by an ellipse of the given axes: stretch y so the ellipse is a circle, offset, shrink."""
    ratio = width / height
    stretched = affinity.scale(geometry, 1.0, ratio, origin=(0, 0))
    grown = stretched.buffer(distance, resolution=RESOLUTION)
    return affinity.scale(grown, 1.0, 1.0 / ratio, origin=(0, 0))


def main():
    operation, width, height = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    figure = unary_union([parse(text) for text in sys.argv[4:]])
    half = width / 2.0
    if operation == "dilate":
        result = offset(figure, half, width, height)
    elif operation == "erode":
        result = offset(figure, -half, width, height)
    elif operation == "open":
        result = offset(offset(figure, -half, width, height), half, width, height)
    elif operation == "close":
        result = offset(offset(figure, half, width, height), -half, width, height)
    else:
        result = figure.boundary.buffer(half, resolution=RESOLUTION)
    if result.is_empty:
        print("empty")
    else:
        print(result.area, *result.bounds)


if __name__ == "__main__":
    main()
