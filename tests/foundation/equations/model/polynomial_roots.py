"""Reference roots of polynomials for the equation tests.

Reads one polynomial per line from standard input: the reference ("numpy" or "mpmath"), then the
coefficients in ascending powers as pairs of real and imaginary parts. Writes one line per
polynomial: its roots as pairs of real and imaginary parts, or "failed" when the reference found none.
numpy.roots works in double through the companion matrix; mpmath.polyroots iterates with 40 digits.
"""
import sys

import mpmath
import numpy

mpmath.mp.dps = 40


def roots(reference, coefficients):
    descending = coefficients[::-1]
    if reference == "numpy":
        return [complex(r) for r in numpy.roots(numpy.array(descending, dtype=complex))]
    try:
        found = mpmath.polyroots([mpmath.mpc(c.real, c.imag) for c in descending], maxsteps=400, extraprec=80)
    except mpmath.libmp.libhyper.NoConvergence:
        return None
    if not isinstance(found, (list, tuple)):
        found = [found]
    return [complex(r) for r in found]


for line in sys.stdin:
    fields = line.split()
    if not fields:
        continue
    values = [float(v) for v in fields[1:]]
    coefficients = [complex(values[i], values[i + 1]) for i in range(0, len(values), 2)]
    found = roots(fields[0], coefficients)
    if found is None:
        print("failed")
    else:
        print(" ".join("%.17g %.17g" % (r.real, r.imag) for r in found))
    sys.stdout.flush()
