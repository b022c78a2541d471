"""Reference values of query expressions for the parser tests.

Reads one expression tree per line from standard input: the variables as "name value" pairs, a "|",
then the tree in prefix form with parentheses, for example "x 1.5 | ( + 2 ( neg x ) )". Operators:
+ - * / % floordiv pow neg not and or xor eq ne lt gt le ge, and call:<name> for a function.
Writes the value of each tree with 17 digits ("nan", "inf", "-inf"), or "error <code>" when the
evaluation fails (12: a function got a non-finite argument). Arithmetic is IEEE double as numpy does
it, the functions are the C library's own (through ctypes); logical operators truncate to 64-bit integers, NaN and values out of range counting as the most
negative one.
"""
import ctypes
import ctypes.util
import math
import sys

import numpy

numpy.seterr(all="ignore")
f64 = numpy.float64
TOLERANCE = 2.220446049250313e-14


class Failure(Exception):
    def __init__(self, code):
        Exception.__init__(self)
        self.code = code


def truthy(v):
    if math.isnan(v) or not (-9223372036854775808.0 <= v < 9223372036854775808.0):
        return True  # the most negative integer is not zero
    return int(v) != 0


LIBM = ctypes.CDLL(ctypes.util.find_library("m"))


def libm(name, arguments=1):
    """The C library's function itself, so that results agree to the last bit."""
    function = getattr(LIBM, name)
    function.restype = ctypes.c_double
    function.argtypes = [ctypes.c_double] * arguments
    return lambda *x: f64(function(*(float(v) for v in x)))


FUNCTIONS = {name: libm(name) for name in ("sin", "cos", "atan", "sqrt", "exp", "fabs", "floor", "log", "round")}
FUNCTIONS["abs"] = FUNCTIONS.pop("fabs")
POW = libm("pow", 2)
FMOD = libm("fmod", 2)


def evaluate(tokens, variables):
    token = tokens.pop(0)
    if token != "(":
        if token in variables:
            return variables[token]
        return f64(float(token))
    op = tokens.pop(0)
    args = []
    while tokens[0] != ")":
        args.append(evaluate(tokens, variables))
    tokens.pop(0)
    if op.startswith("call:"):
        (x,) = args
        if not math.isfinite(x):
            raise Failure(12)
        return f64(FUNCTIONS[op[5:]](x))
    if op == "neg":
        return -args[0]
    if op == "not":
        return f64(1.0 if args[0] == 0 else 0.0)
    a, b = args
    if op == "+":
        return a + b
    if op == "-":
        return a - b
    if op == "*":
        return a * b
    if op == "/":
        return a / b
    if op == "%":
        return FMOD(a, b)
    if op == "floordiv":
        return numpy.floor(a / b)
    if op == "pow":
        return POW(a, b)
    if op == "and":
        return f64(1.0 if truthy(a) and truthy(b) else 0.0)
    if op == "or":
        return f64(1.0 if truthy(a) or truthy(b) else 0.0)
    if op == "xor":
        return f64(1.0 if (a != 0) != (b != 0) else 0.0)
    if op == "eq":
        return f64(1.0 if abs(a - b) < TOLERANCE else 0.0)
    if op == "ne":
        return f64(0.0 if abs(a - b) < TOLERANCE else 1.0)
    if op == "lt":
        return f64(1.0 if a < b else 0.0)
    if op == "gt":
        return f64(1.0 if a > b else 0.0)
    if op == "le":
        return f64(1.0 if a <= b else 0.0)
    if op == "ge":
        return f64(1.0 if a >= b else 0.0)
    raise ValueError(op)


for line in sys.stdin:
    if not line.strip():
        continue
    names, tree = line.split("|")
    fields = names.split()
    variables = {fields[i]: f64(float(fields[i + 1])) for i in range(0, len(fields), 2)}
    try:
        value = float(evaluate(tree.split(), variables))
        print("%.17g" % value)
    except Failure as failure:
        print("error %d" % failure.code)
    sys.stdout.flush()
