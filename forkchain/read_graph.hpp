// Reading and orientation: reads n, m, s, the points and the segments, directs every segment away
// from s (equal distances keep the input order) and fills out, in and the processing order.
// Stops on input outside the model (n < 1, m < 0, s or an end outside 1..n, |coordinate| > 10^9).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "common/checked_input.hpp"
#include "forkchain/geometry.hpp"
#include "forkchain/records.hpp"

inline constexpr int64_t coordinate_limit = 1000000000;

inline Graph read_graph() {
    Graph g;
    g.n = read<int32_t>("n");
    if (g.n < 1) stop("n = ", g.n, " must be at least 1");
    int32_t m = read<int32_t>("m");
    if (m < 0) stop("m = ", m, " must be at least 0");
    int32_t s = read<int32_t>("s");
    if (s < 1 || s > g.n) stop("s = ", s, " is outside 1..", g.n);
    g.s = s - 1;

    // Grown as read, so that a short input stops before n points are allocated.
    g.P.reserve(std::min(g.n, int32_t{1} << 20));
    for (int32_t i = 0; i < g.n; i++) {
        Point p;
        for (int64_t* c : {&p.x, &p.y}) {
            const char* name = c == &p.x ? "x" : "y";
            auto where = [&] { return "point " + std::to_string(i + 1) + ": " + name; };
            *c = read<int64_t>(where);
            if (*c < -coordinate_limit || *c > coordinate_limit)
                stop(where(), " = ", *c, " is outside -1000000000..1000000000");
        }
        g.P.push_back(p);
    }

    const std::vector<Point>& P = g.P;
    const Point S = P[g.s];
    g.order.resize(g.n);
    for (int32_t i = 0; i < g.n; i++) g.order[i] = {dist(S, P[i]), i};
    g.out.assign(g.n, {});
    g.in.assign(g.n, {});
    for (int32_t e = 0; e < m; e++) {
        int32_t ends[2];
        for (int32_t t = 0; t < 2; t++) {
            const char* name = t == 0 ? "a" : "b";
            auto where = [&] { return "segment " + std::to_string(e + 1) + ": " + name; };
            ends[t] = read<int32_t>(where);
            if (ends[t] < 1 || ends[t] > g.n) stop(where(), " = ", ends[t], " is outside 1..", g.n);
        }
        int32_t u = ends[0] - 1, w = ends[1] - 1;
        if (g.order[w].dist < g.order[u].dist) std::swap(u, w);
        double alpha = u == g.s ? std::atan2(static_cast<double>(S.x - P[w].x), static_cast<double>(P[w].y - S.y))
                                : angle(S, P[u], P[u], P[w]);
        g.out[u].push_back({alpha, dist(P[u], P[w]), w});
        g.in[w].push_back({angle(P[w], P[u], P[w], S), u});
    }
    std::sort(g.order.begin(), g.order.end(), [](const VertexOrderKey& a, const VertexOrderKey& b) { return b < a; });
    return g;
}
