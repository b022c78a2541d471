"""References of the line figure's tests, from shapely, numpy and OpenCV.

Usage: line_reference.py COMMAND FILE
  intersections  FILE holds one segment pair a line, "x1 y1 x2 y2 x3 y3 x4 y4". Prints a line per
                 pair: "P x y" when shapely finds one common point that is no end of either segment
                 (a crossing), "T" when the one common point is an end of a segment (a touch), "N"
                 when there is none or the segments overlap.
  polyfit        FILE holds a point a line, "u v". Prints the slope and the intercept of numpy's
                 least-squares polynomial of degree 1 of v over u.
  perspective    FILE holds the four corners of the source quadrilateral on the first line, those of
                 the target on the second ("x0 y0 x1 y1 x2 y2 x3 y3"), then a point a line. Prints the
                 point mapped by OpenCV's getPerspectiveTransform and perspectiveTransform, a line each.
"""
import sys

import numpy


def rows(path):
    with open(path) as text:
        return [[float(value) for value in line.split()] for line in text if line.strip()]


def intersections(path):
    from shapely.geometry import LineString, Point

    for x1, y1, x2, y2, x3, y3, x4, y4 in rows(path):
        first = LineString([(x1, y1), (x2, y2)])
        second = LineString([(x3, y3), (x4, y4)])
        common = first.intersection(second)
        if common.is_empty or not isinstance(common, Point):
            print("N")
        elif (common.x, common.y) in ((x1, y1), (x2, y2), (x3, y3), (x4, y4)):
            print("T")
        else:
            print("P %.17g %.17g" % (common.x, common.y))


def polyfit(path):
    points = numpy.array(rows(path))
    slope, intercept = numpy.polyfit(points[:, 0], points[:, 1], 1)
    print("%.17g %.17g" % (slope, intercept))


def perspective(path):
    import cv2

    values = rows(path)
    source = numpy.array(values[0], dtype=numpy.float32).reshape(4, 2)
    target = numpy.array(values[1], dtype=numpy.float32).reshape(4, 2)
    matrix = cv2.getPerspectiveTransform(source, target)
    points = numpy.array(values[2:], dtype=numpy.float64).reshape(-1, 1, 2)
    for x, y in cv2.perspectiveTransform(points, matrix).reshape(-1, 2):
        print("%.17g %.17g" % (x, y))


def main():
    {"intersections": intersections, "polyfit": polyfit, "perspective": perspective}[sys.argv[1]](sys.argv[2])


if __name__ == "__main__":
    main()
