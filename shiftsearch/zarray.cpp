// shiftsearch-zarray: least bit rotation per pair by the Z-array of the search text B '$' A A;
// a Z-value |A| at position i is the rotation k = i - |A| - 1. Plain streams.
// 0-based positions. O(n) time and memory per pair.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/frame.hpp"
#include "shiftsearch/linear_matcher.hpp"

// z[i]: the longest common prefix of T and T[i..]; [l, r) the match window reaching furthest.
static int32_t z_scan(const std::string& T, int32_t lengthA, int32_t* z) {
    int32_t size = static_cast<int32_t>(T.size());
    int32_t l = 0, r = 0;
    for (int32_t i = 1; i < size; i++) {
        int32_t x = std::min(r - i, z[i - l]);
        if (x <= 0) x = 0;
        while (i + x < size && T[x] == T[i + x]) x++;
        z[i] = x;
        if (i + x > r) l = i, r = i + x;
        if (z[i] == lengthA) return i - lengthA - 1;
    }
    return -1;
}

int main() { return run_program(Streams::plain, solve_linear<z_scan>); }
