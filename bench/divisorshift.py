"""divisorshift: tests whose trial divisions cost a few seconds in all: prime a (every k up to
a - 1 is tried), a with a large least prime factor, and many cheap tests."""

from bench import Case


def instance(pairs):
    return f"{len(pairs)}\n" + "".join(f"{a} {b}\n" for a, b in pairs)


def cases():
    return [
        Case("divisorshift", "prime a=40009 b=1", lambda rng: instance([(40009, 1)]), "plain"),
        Case("divisorshift", "a=10^9+7 b=10^9+7", lambda rng: instance([(10 ** 9 + 7, 10 ** 9 + 7)] * 3), "plain"),
        Case("divisorshift", "10^5 small tests",
             lambda rng: instance([(rng.randint(2, 1000), rng.randint(-50, 1000)) for _ in range(10 ** 5)]), "plain"),
    ]
