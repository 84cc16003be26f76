// divisorshift: for each test (a, b) the least k >= 0 such that some d in [2, min(a, b + k)]
// divides both a and b + k, by trial division of every d (no gcd). Tests are 1-based in messages.
// Cost per test: the sum of min(a, b + k) - 1 over the tried k with min(a, b + k) >= 2.
#include <cstdint>
#include <iostream>
#include <string>

#include "common/frame.hpp"
#include "common/numbers.hpp"

// The least shift of one test, trying every k and every divisor in order.
static int32_t least_shift(int64_t a, int64_t b, int32_t test) {
    int32_t k = 0;
    int64_t x = b;  // b + k, stepped with k
    while (true) {
        int64_t m = x <= a ? x : a;
        if (m > 1) {
            bool found = false;
            for (int64_t d = 2; d <= m; d++) {
                if (a % d == 0 && x % d == 0) {
                    if (d == m) return k;
                    found = true;
                }
            }
            if (found) return k;
        }
        if (k == INT32_MAX) stop("test ", test, ": the shift would pass 2147483647");
        if (x == INT64_MAX) stop("test ", test, ": b + k would pass 9223372036854775807");
        k++;
        x++;
    }
}

static void solve() {
    int32_t t = read<int32_t>("t");
    if (t < 0) stop("t = ", t, " must be at least 0");
    for (int32_t test : numbers(1, t)) {
        auto where = [test](const char* name) { return [=] { return "test " + std::to_string(test) + ": " + name; }; };
        int64_t a = read<int64_t>(where("a"));
        int64_t b = read<int64_t>(where("b"));
        if (a < 2) stop("test ", test, ": a = ", a, " must be at least 2");
        std::cout << least_shift(a, b, test) << "\n";
    }
}

int main() { return run_program(Streams::plain, solve); }
