// The pieces of the range-minimum fork search over a vertex's sorted out-edges (0-based indices):
// SegTree, the shortest (squared length, vertex) over a half-open range, earliest on equal lengths;
// edge_bin_search_l / _r, floating halving searches over out[v]. Build O(size), queries O(log d).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "forkchain/geometry.hpp"
#include "forkchain/records.hpp"

// Leaves: size - 1 + k for out-edge k, size the least power of two above the count; node v covers
// [tl, tr), children 2v+1 and 2v+2. The vertex number plays no part in the order.
struct SegTree {
    Key neutral{0, -1};
    int32_t size = 1;
    std::vector<Key> nodes;

    static Key merge(const Key& L, const Key& R) {
        if (L.second == -1) return R;
        if (R.second == -1) return L;
        return R.first < L.first ? R : L;
    }

    explicit SegTree(const std::vector<OutEdge>& edges) {
        while (size <= static_cast<int32_t>(edges.size())) size *= 2;
        nodes.assign(2 * static_cast<size_t>(size), neutral);
        for (size_t k = 0; k < edges.size(); k++) nodes[size - 1 + k] = {edges[k].len, edges[k].to};
        for (int32_t i = size - 2; i >= 0; i--) nodes[i] = merge(nodes[2 * i + 1], nodes[2 * i + 2]);
    }

    // The shortest entry with index in [l, r), from node v covering [tl, tr); neutral when empty.
    Key ssum(int32_t l, int32_t r, int32_t v, int32_t tl, int32_t tr) const {
        if (tr <= l || r <= tl) return neutral;
        if (l <= tl && tr <= r) return nodes[v];
        int32_t mid = (tl + tr) / 2;
        return merge(ssum(l, r, 2 * v + 1, tl, mid), ssum(l, r, 2 * v + 2, mid, tr));
    }
};

// A step as (its end P[w], its start P[v]).
using Segment = std::pair<Point, Point>;

// theta from the step to the out-edge apex->points[x], as the angle from first->second to
// points[x]->apex: both vectors negated, the same cross and dot.
inline double step_turn(const Segment& seg, Point apex, Point x) { return angle(seg.first, seg.second, x, apex); }

// Halving over the open range (lo, hi): keeps hi on entries with theta > -C. Over a range whose
// test holds for a suffix it returns the suffix's first index; elsewhere whatever index it reaches.
inline int32_t edge_bin_search_l(const std::vector<OutEdge>& edges, const std::vector<Point>& points, Point apex,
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
inline int32_t edge_bin_search_r(const std::vector<OutEdge>& edges, const std::vector<Point>& points, Point apex,
                                 int32_t lo, int32_t hi, Segment seg) {
    while (hi - lo > 1) {
        int32_t mid = (lo + hi) / 2;
        if (step_turn(seg, apex, points[edges[mid].to]) < radial_limit) lo = mid;
        else hi = mid;
    }
    return lo;
}
