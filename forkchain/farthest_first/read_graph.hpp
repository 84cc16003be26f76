// Reading and orientation: reads the instance through read_instance.hpp (64-bit coordinates),
// directs every segment away from s (equal distances keep the input order) and fills out, in and
// the processing order. O(n log n + m).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/numbers.hpp"
#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/records.hpp"
#include "forkchain/read_instance.hpp"

inline Graph read_graph() {
    Graph g;
    Header h = read_header();
    g.n = h.n;
    g.s = h.s;
    g.P = read_points<Point64>(g.n);

    const std::vector<Point64>& P = g.P;
    const Point64 S = P[g.s];
    g.order.resize(g.n);
    for (int32_t i = 0; i < g.n; i++) g.order[i] = {dist(S, P[i]), i};
    g.out.assign(g.n, {});
    g.in.assign(g.n, {});
    for (int32_t k : numbers(1, h.m)) {
        auto [u, w] = read_segment(k, g.n);
        if (g.order[w].dist < g.order[u].dist) std::swap(u, w);
        double alpha = u == g.s ? std::atan2(static_cast<double>(S.x - P[w].x), static_cast<double>(P[w].y - S.y))
                                : angle(S, P[u], P[u], P[w]);
        g.out[u].push_back({alpha, dist(P[u], P[w]), w});
        g.in[w].push_back({angle(P[w], P[u], P[w], S), u});
    }
    std::sort(g.order.begin(), g.order.end(), [](const VertexOrderKey& a, const VertexOrderKey& b) { return b < a; });
    return g;
}
