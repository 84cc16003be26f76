// The halving searches of the range-minimum fork search over a vertex's sorted out-edges (0-based
// indices): edge_bin_search_l / _r bound the cw and ccw ranges of a step, in which SegTree
// (range_tree.hpp) finds the shortest entry. O(log d) per search.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/range_tree.hpp"
#include "forkchain/farthest_first/records.hpp"

// A step as (its end P[w], its start P[v]).
using Segment = std::pair<Point64, Point64>;

// theta from the step to the out-edge apex->points[x], as the angle from first->second to
// points[x]->apex: both vectors negated, the same cross and dot.
inline double step_turn(const Segment& seg, Point64 apex, Point64 x) { return angle(seg.first, seg.second, x, apex); }

// Halving over the open range (lo, hi): keeps hi on entries with theta > -C. Over a range whose
// test holds for a suffix it returns the suffix's first index; elsewhere whatever index it reaches.
inline int32_t edge_bin_search_l(const std::vector<OutEdge>& edges, const std::vector<Point64>& points, Point64 apex,
                                 int32_t lo, int32_t hi, const Segment& seg) {
    while (hi - lo > 1) {
        int32_t mid = (lo + hi) / 2;
        if (step_turn(seg, apex, points[edges[mid].to]) > -radial_limit) hi = mid;
        else lo = mid;
    }
    return hi;
}

// Halving over the open range (lo, hi): keeps lo on entries with theta < C. Over a range whose
// test holds for a prefix it returns the prefix's last index; elsewhere whatever index it reaches.
inline int32_t edge_bin_search_r(const std::vector<OutEdge>& edges, const std::vector<Point64>& points, Point64 apex,
                                 int32_t lo, int32_t hi, Segment seg) {
    while (hi - lo > 1) {
        int32_t mid = (lo + hi) / 2;
        if (step_turn(seg, apex, points[edges[mid].to]) < radial_limit) lo = mid;
        else hi = mid;
    }
    return lo;
}
