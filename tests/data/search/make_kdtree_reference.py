#!/usr/bin/python3
# Writes kdtree_reference.txt: random 3D points and queries with the k nearest neighbours and the
# points within a radius as scipy's cKDTree finds them. Run with Debian's python3-scipy:
#   /usr/bin/python3 make_kdtree_reference.py > kdtree_reference.txt
import numpy as np
from scipy.spatial import cKDTree

rng = np.random.default_rng(20240305)
points = rng.uniform(-10.0, 10.0, size=(3000, 3))
# Some points on a coarse grid, so that the tree meets equal coordinates.
points[:300] = np.round(points[:300])
queries = np.vstack([rng.uniform(-11.0, 11.0, size=(60, 3)), points[500:520] + 1e-3])
k = 8
radius = 1.25

tree = cKDTree(points)
distances, neighbours = tree.query(queries, k=k)
balls = tree.query_ball_point(queries, r=radius)

print(len(points), len(queries), k, repr(radius))
for p in points:
    print(" ".join(repr(float(v)) for v in p))
for q, d, n, ball in zip(queries, distances, neighbours, balls):
    print(" ".join(repr(float(v)) for v in q))
    print(" ".join(str(int(i)) for i in n))
    print(" ".join(repr(float(v)) for v in d))
    print(len(ball), " ".join(str(int(i)) for i in sorted(ball)))
