// Checked reading of a fork chain instance for every program of the problem: n, m, s, the points
// in the program's coordinate width, and the segments one at a time (1-based in the input and in
// messages, 0-based in the results). Stops on n < 1, m < 0, s or an end outside 1..n, or a
// coordinate beyond 10^9. O(1) per value.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/checked_input.hpp"
#include "common/numbers.hpp"

struct Header {
    int32_t n, m, s;  // s 0-based
};

inline Header read_header() {
    int32_t n = read<int32_t>("n");
    if (n < 1) stop("n = ", n, " must be at least 1");
    int32_t m = read<int32_t>("m");
    if (m < 0) stop("m = ", m, " must be at least 0");
    int32_t s = read<int32_t>("s");
    if (s < 1 || s > n) stop("s = ", s, " is outside 1..", n);
    return {n, m, s - 1};
}

// Coordinates beyond 10^9 could overflow the 64-bit products, so they are refused.
inline constexpr int64_t coordinate_limit = 1000000000;

// The n points as {x, y}, each coordinate read in the width of XY::x. The list grows as it is read
// from a reserve of at most 2^20 points, so a short input stops before a large allocation.
template <class XY>
std::vector<XY> read_points(int32_t n) {
    using Coordinate = decltype(XY::x);
    std::vector<XY> P;
    P.reserve(std::min(n, int32_t{1} << 20));
    for (int32_t i : numbers(1, n)) {
        Coordinate c[2];
        for (int32_t k = 0; k < 2; k++) {
            const char* name = k == 0 ? "x" : "y";
            c[k] = read<Coordinate>([=] { return "point " + std::to_string(i) + ": " + name; });
            if (c[k] < -coordinate_limit || c[k] > coordinate_limit)
                stop("point ", i, ": ", name, " = ", c[k], " is outside -", coordinate_limit, "..", coordinate_limit);
        }
        P.push_back({c[0], c[1]});
    }
    return P;
}

// Segment k (1-based in messages), as two 0-based vertex numbers.
inline std::pair<int32_t, int32_t> read_segment(int32_t k, int32_t n) {
    int32_t ends[2];
    for (int32_t e = 0; e < 2; e++) {
        const char* name = e == 0 ? "a" : "b";
        ends[e] = read<int32_t>([=] { return "segment " + std::to_string(k) + ": " + name; });
        if (ends[e] < 1 || ends[e] > n) stop("segment ", k, ": ", name, " = ", ends[e], " is outside 1..", n);
    }
    return {ends[0] - 1, ends[1] - 1};
}
