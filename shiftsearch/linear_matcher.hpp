// The linear matchers: bit texts of '0'/'1' characters (bit 0 of the bit string first), the search
// text B '$' A A, and the main loop; a program supplies only its scan of the search text.
// Positions are 0-based. O(n) time and memory per pair of n-symbol strings.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "common/checked_input.hpp"
#include "shiftsearch/pair_input.hpp"
#include "shiftsearch/symbol_value.hpp"

// The bit text of a token: six characters per byte, its value's bits 5..0. A byte outside the
// alphabet contributes the bits of its value modulo 64.
inline std::string parse(const std::string& s) {
    std::string text(6 * s.size(), '0');
    char* out = text.data();
    for (char c : s) {
        uint32_t v = static_cast<uint32_t>(symbol_value(c));
        for (int32_t b = 5; b >= 0; b--) *out++ = static_cast<char>('0' + ((v >> b) & 1));
    }
    return text;
}

struct FreeMemory {
    void operator()(void* p) const { std::free(p); }
};
using ZeroedArray = std::unique_ptr<int32_t[], FreeMemory>;

// An array of `size` zeros. calloc takes the zeros of a large array from fresh pages, so the part
// past a scan's first hit is never touched.
inline ZeroedArray zeroed_array(size_t size) {
    void* p = std::calloc(size, sizeof(int32_t));
    if (!p) throw std::bad_alloc();
    return ZeroedArray(static_cast<int32_t*>(p));
}

// A scan fills its array of |T| zeros (the Z-array or the prefix function) and returns the
// answer at its first position whose value reaches |A|, or -1.
using Scan = int32_t (*)(const std::string& searchText, int32_t lengthA, int32_t* values);

// No match of a prefix of the search text runs across its '$', so a match of length |A| = |B| is
// an occurrence of B in A A; both scans meet the occurrences in increasing k.
template <Scan scan>
int32_t check(const std::string& A, const std::string& B) {
    std::string searchText;
    searchText.reserve(B.size() + 1 + 2 * A.size());
    searchText += B;
    searchText += '$';
    searchText += A;
    searchText += A;
    ZeroedArray values = zeroed_array(searchText.size());
    if (searchText.size() <= 1) return -1;
    return scan(searchText, static_cast<int32_t>(A.size()), values.get());
}

// n is read but not used: the lengths come from the tokens, so tokens of any equal length are
// answered as an instance of that length.
template <Scan scan>
void solve_linear() {
    read<uint32_t>("n");
    uint32_t q = read<uint32_t>("q");
    for (uint32_t pair = 1; q; q--, pair++) {
        Pair p = read_pair(pair);
        // The scans hold positions of the search text in 32-bit signed integers.
        uint64_t textBits = 6 * uint64_t{p.s2.size()} + 1 + 12 * uint64_t{p.s1.size()};
        if (textBits > INT32_MAX)
            stop("pair ", pair, ": strings of ", p.s1.size(), " and ", p.s2.size(),
                 " symbols make a search text longer than 2147483647 characters");
        std::cout << check<scan>(parse(p.s1), parse(p.s2)) << "\n";
    }
}
