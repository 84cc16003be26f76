// signchoice: counts the sign choices that make an array non-decreasing, from one normalised
// candidate (negative before the first least absolute value, absolute values from it on).
// 0-based positions inside, 1-based in messages. O(n) time, one array of n 32-bit integers.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "common/frame.hpp"
#include "signchoice/input_array.hpp"

const int64_t mod = 998244353;

static void solve() {
    int32_t n = read<int32_t>("n");
    if (n < 1) stop("n = ", n, " must be at least 1");
    // Not zero-filled: a short input stops in little memory whatever n says.
    InputArray<int32_t> a = input_array<int32_t>(n);

    int32_t pivot = 0;
    for (int32_t i = 0; i < n; i++) {
        int32_t e = read<int32_t>([&] { return "element " + std::to_string(i + 1); });
        if (e == INT32_MIN) stop("element ", i + 1, ": -2147483648 has no 32-bit absolute value");
        a.push(e);
        if (std::abs(a[i]) < std::abs(a[pivot])) pivot = i;
    }
    for (int32_t i = 0; i < pivot; i++)
        if (a[i] > 0) a[i] = -a[i];
    for (int32_t i = pivot; i < n; i++) a[i] = std::abs(a[i]);

    for (int32_t i = 1; i < n; i++) {
        if (a[i - 1] > a[i]) {
            std::cout << int32_t{0};
            return;
        }
    }

    int32_t v = a[pivot];
    int32_t c = 0;
    for (int32_t i = 0; i < n; i++)
        if (a[i] == v) c++;

    if (v != 0) {
        // c + 1 in 64 bits: the same digits, and no overflow when every one of 2^31 - 1 elements counts.
        std::cout << int64_t{c} + 1;
        return;
    }
    int64_t r = 1;
    for (int32_t i = 0; i < c; i++) r = (2 * r) % mod;
    std::cout << r;
}

int main() { return run_program(Streams::fast, solve); }
