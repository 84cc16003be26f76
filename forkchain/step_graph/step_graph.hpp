// What the four step-graph programs share: the point template, the step record `edge`, lists per
// vertex, Kahn's order of the step graph, the shortcut angle tests and the answer lines. Reading
// is read_instance.hpp's. Vertices 0-based. Linear in the input; O(1) per angle test.
#pragma once

#include <cmath>
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "forkchain/read_instance.hpp"

template <class T>
struct Point {
    T x, y;
};

template <class T>
Point<T> operator-(Point<T> p, Point<T> q) {
    return {p.x - q.x, p.y - q.y};
}

inline int64_t dist2(Point<int64_t> a, Point<int64_t> b) {
    int64_t dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// A step candidate: squared length, target, and the far ends of its ccw and cw side edges.
struct edge {
    int64_t len2;
    int32_t to, ccw, cw;
};

// One list per vertex, stored back to back: list v is items[start[v] .. start[v + 1]).
template <class T>
struct Lists {
    std::vector<int32_t> start{0};
    std::vector<T> items;
    // Appends list by list: close() ends the current vertex's list.
    void close() { start.push_back(int32_t(items.size())); }
    std::span<const T> operator[](int32_t v) const { return {items.data() + start[v], items.data() + start[v + 1]}; }
    int32_t size(int32_t v) const { return start[v + 1] - start[v]; }
};

// Builds lists from (vertex, item) appends made in any vertex order; each list keeps the order
// of its appends (a stable counting sort).
template <class T>
Lists<T> group_by_vertex(int32_t n, const std::vector<std::pair<int32_t, T>>& appends) {
    Lists<T> lists;
    lists.start.assign(int64_t{n} + 1, 0);
    for (const auto& [v, item] : appends) lists.start[v + 1]++;
    for (int32_t v = 0; v < n; v++) lists.start[v + 1] += lists.start[v];
    lists.items.resize(appends.size());
    std::vector<int32_t> next(lists.start.begin(), lists.start.end() - 1);
    for (const auto& [v, item] : appends) lists.items[next[v]++] = item;
    return lists;
}

// Kahn's order of the step graph: the vertices of in-degree 0 in increasing order, then each
// vertex once its last in-edge is taken. Vertices on or behind a cycle never enter it.
inline std::vector<int32_t> topo_order(const Lists<int32_t>& dagAdj) {
    int32_t n = int32_t(dagAdj.start.size()) - 1;
    std::vector<int32_t> indeg(n, 0);
    for (int32_t v : dagAdj.items) indeg[v]++;
    std::vector<int32_t> ts;
    for (int32_t v = 0; v < n; v++)
        if (indeg[v] == 0) ts.push_back(v);
    for (size_t k = 0; k < ts.size(); k++)
        for (int32_t v : dagAdj[ts[k]])
            if (--indeg[v] == 0) ts.push_back(v);
    return ts;
}

// Angle tests on atan2(cross, dot) of the products converted to double, evaluated in long
// double. atan2 is only called where the answer could depend on it: for |cross| <= 0.99 dot the
// angle is at most 0.7804, for |cross| >= dot > 0 it is at least pi/4, for dot <= 0 at least pi/2
// (or exactly 0 when both are 0), and near 0 it lies within a factor 1 +- 10^-17 of cross / dot.
inline long double atan2_of(double cross, double dot) {
    return std::atan2(static_cast<long double>(cross), static_cast<long double>(dot));
}

// |angle| < bound, for a bound within 10^-8 below pi/4.
inline bool within_quarter_turn(int64_t cross, int64_t dot, long double bound) {
    double c = static_cast<double>(cross), d = static_cast<double>(dot);
    if (d <= 0) return c == 0 && d == 0;
    if (std::fabs(c) >= d) return false;
    if (std::fabs(c) <= 0.99 * d) return true;
    return std::fabs(atan2_of(c, d)) < bound;
}

// 1 when dead < angle < bound, -1 when -bound < angle < -dead, else 0; for a bound within 10^-8
// below pi/4 and a dead zone near 10^-9.
inline int32_t side_of(int64_t cross, int64_t dot, long double bound, long double dead) {
    double c = static_cast<double>(cross), d = static_cast<double>(dot);
    if (d <= 0 || std::fabs(c) >= d) return 0;
    double ratio = std::fabs(c) / d;
    long double angle;
    if (ratio <= 0.99 && ratio >= 2 * static_cast<double>(dead)) angle = 0.5L;  // plainly inside
    else if (ratio <= 0.5 * static_cast<double>(dead)) angle = 0;               // plainly in the dead zone
    else angle = std::fabs(atan2_of(c, d));
    if (!(dead < angle && angle < bound)) return 0;
    return c > 0 ? 1 : -1;
}

// Chains that need not move away from s (zig-zags, laps around s) can total more than 2^63 - 1,
// so their totals are kept exact in 128 bits and printed in decimal.
using int128 = __int128;

inline std::string decimal(int128 value) {
    if (value == 0) return "0";
    bool negative = value < 0;
    std::string digits;
    for (; value != 0; value /= 10)
        digits.insert(digits.begin(), char('0' + int(negative ? -(value % 10) : value % 10)));
    return negative ? "-" + digits : digits;
}

// One printed step: ccw side, end, cw side, 0-based.
struct ChainStep {
    int32_t ccw, to, cw;
};

// The answer: steps and total on the first line, then one line per step, 1-based.
template <class Total>
void write_chain(const std::vector<ChainStep>& steps, const Total& total) {
    std::cout << uint32_t(steps.size()) << " " << total << "\n";
    for (const ChainStep& step : steps) std::cout << step.ccw + 1 << " " << step.to + 1 << " " << step.cw + 1 << "\n";
}
