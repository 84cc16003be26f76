// shiftsearch-groups: least bit rotation per pair by rotating the first string one bit at a time,
// held as base-64 values of groups of ten symbols, until it equals the second or comes back.
// Groups and symbols 0-based, pairs 1-based in messages. Up to 6n rotations of O(n / 10) per pair.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "common/frame.hpp"
#include "shiftsearch/alphabet.hpp"
#include "shiftsearch/pair_input.hpp"

// This program's own tests: unsigned 8-bit differences find the digits and the capitals, and every
// other byte, the small letters included, gets c - 59 as a signed byte. On the alphabet this is the
// symbol value.
static int32_t code(char byte) {
    uint8_t c = static_cast<uint8_t>(byte);
    if (c == '#') return 0;
    if (c == '$') return 1;
    if (static_cast<uint8_t>(c - '0') <= 9) return c - 46;
    if (static_cast<uint8_t>(c - 'A') <= 25) return c - 53;
    return static_cast<int8_t>(byte) - 59;
}

// The group values of the first n bytes of a token, the first symbol of a group its most
// significant base-64 digit. Only codes 0..63 keep every value below its limit, which the rotation
// needs to come back to its start, so the n bytes must all be symbols; later bytes are ignored.
static std::vector<int64_t> group_values(const std::string& s, int32_t n, int32_t G, uint32_t pair, const char* name) {
    if (n > 0 && s.size() < static_cast<uint32_t>(n))
        stop("pair ", pair, ": ", name, " has ", s.size(), " bytes, fewer than n = ", n);
    std::vector<int64_t> value(G);
    for (int32_t j = 0; j < n; j++) {
        if (!in_alphabet(s[j]))
            stop("pair ", pair, ": ", name, ": byte ", j + 1, " is 0x", std::hex, int32_t{static_cast<uint8_t>(s[j])},
                 std::dec, ", outside the alphabet");
        value[j / 10] = value[j / 10] * 64 + code(s[j]);
    }
    return value;
}

// One left rotation of the bit string by one bit: doubling moves every group's bits up, and a
// group's top bit, which brings it to its limit or above, moves to the lowest bit of the group
// before it (group 0's to the last group). A doubled value is even and every limit a power of two,
// so a carry in never decides whether a group overflows: each new value follows from the old
// values of its group and the next, in one pass without a chain from group to group.
static void rotate_left_one(std::vector<int64_t>& X, const std::vector<int64_t>& groupLimit) {
    int32_t G = static_cast<int32_t>(X.size());
    auto overflows = [&](int32_t g) { return int64_t{2 * X[g] >= groupLimit[g]}; };
    int64_t intoLast = overflows(0);
    for (int32_t g = 0; g + 1 < G; g++) X[g] = 2 * X[g] - overflows(g) * groupLimit[g] + overflows(g + 1);
    X[G - 1] = 2 * X[G - 1] - overflows(G - 1) * groupLimit[G - 1] + intoLast;
}

static void solve() {
    int32_t n = read<int32_t>("n");
    if (n > INT32_MAX - 9) stop("n = ", n, " is too large: the group count (n + 9) / 10 overflows");
    // Down to n = -18 there are no groups and every pair is answered 0, as for n = 0.
    int32_t G = (n + 9) / 10;
    if (G < 0) stop("n = ", n, " gives a negative group count (n + 9) / 10 = ", G);
    int32_t q = read<int32_t>("q");

    std::vector<int64_t> groupLimit(G);
    for (int32_t g = 0; g < G; g++) groupLimit[g] = int64_t{1} << (6 * std::min(10, n - 10 * g));

    for (int32_t i = 0; i < q; i++) {
        uint32_t pair = static_cast<uint32_t>(i) + 1;
        Pair p = read_pair(pair);
        std::vector<int64_t> S = group_values(p.s1, n, G, pair, "s1");
        std::vector<int64_t> T = group_values(p.s2, n, G, pair, "s2");
        // X comes back to S after as many rotations as the period of the bit string, at most 6n;
        // the first k with X equal to T is below the period. With n = 0 both are empty and equal,
        // so a rotation always has a group to work on.
        std::vector<int64_t> X = S;
        for (int32_t k = 0;; k++) {
            if (X == T) {
                std::cout << k;
                break;
            }
            if (k != 0 && X == S) {
                std::cout << int32_t{-1};
                break;
            }
            if (k == INT32_MAX) stop("pair ", pair, ": the rotation count would pass 2147483647");
            rotate_left_one(X, groupLimit);
        }
        std::cout << "\n";
    }
}

int main() { return run_program(Streams::fast, solve); }
