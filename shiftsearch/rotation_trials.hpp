// The rotation trials' main loop: for each pair, the first k = 0, 1, ..., 6n - 1 that the
// program's `check` passes, or -1. A Trial provides `Stored`, `parse(token)`, a constructor from
// the bit length 6n and `check(A, B, k)`. Pairs are 1-based in messages. Up to 6n checks per pair.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "common/checked_input.hpp"
#include "shiftsearch/pair_input.hpp"

// The checks read each string up to the length of strings of n symbols, so a token of another
// length would be read past its end.
inline void require_length(const std::string& token, uint32_t n, uint32_t pair, const char* name) {
    if (token.size() != n) stop("pair ", pair, ": ", name, " has length ", token.size(), ", not n = ", n);
}

template <class Trial>
void solve_trials() {
    uint32_t n = read<uint32_t>("n");
    uint32_t q = read<uint32_t>("q");
    uint32_t L = 6 * n;
    const Trial trial(L);
    for (uint32_t pair = 1; q; q--, pair++) {
        Pair p = read_pair(pair);
        // With L = 0 no rotation is tried and no string is read, whatever its length.
        if (L != 0) {
            require_length(p.s1, n, pair, "s1");
            require_length(p.s2, n, pair, "s2");
        }
        typename Trial::Stored A = Trial::parse(p.s1), B = Trial::parse(p.s2);
        bool found = false;
        for (uint32_t k = 0; k < L && !found; k++) {
            if (trial.check(A, B, k)) {
                std::cout << k << "\n";
                found = true;
            }
        }
        if (!found) std::cout << "-1\n";
    }
}
