// The angular sweep over the sorted out-edges of one vertex v: a direction group feeding the cw
// window, a look-ahead index j feeding the ccw window, and both windows trimmed at every step.
// Indices into out[v] are 0-based. O(d) window operations for out-degree d.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/records.hpp"

// For every step k of g.out[v] (sorted), in order: move the direction group into cw when the step
// turns away from it; trim ccw; extend ccw from j; trim cw; call evaluate(k, ccw, cw); append the
// step to the group. `circular` lets j run on to k + d over out[v] again (the root stage).
// `same_way_stops`: an entry pointing the step's way stops the extension instead of being passed.
// Tests: same_way / ccw_side / cw_side (Point64 v, Point64 w, Point64 c), as ExactTests.
template <class Tests, class Window, class Evaluate>
void sweep_sides(const Graph& g, int32_t v, Window& ccw, Window& cw, bool circular, bool same_way_stops,
                 Evaluate&& evaluate) {
    const std::vector<OutEdge>& edges = g.out[v];
    const std::vector<Point64>& P = g.P;
    const Point64 V = P[v];
    const int32_t d = static_cast<int32_t>(edges.size());
    std::vector<Key> group;  // out-edges just passed that all point one way; moved last key first
    int32_t j = 1;
    for (int32_t k = 0; k < d; k++) {
        const Point64 W = P[edges[k].to];
        if (!group.empty() && !Tests::same_way(V, W, P[group.back().second])) {
            while (!group.empty()) {
                cw.push(group.back());
                group.pop_back();
            }
        }
        while (!ccw.empty() && !Tests::ccw_side(V, W, P[ccw.front().second])) ccw.pop();
        j = std::max(j, k + 1);
        const int32_t end = circular ? k + d : d;
        while (j < end) {
            const OutEdge& c = edges[j < d ? j : j - d];
            const Point64 C = P[c.to];
            if (!same_way_stops && Tests::same_way(V, W, C)) {
                j++;
            } else if (Tests::ccw_side(V, W, C)) {
                ccw.push(c.key());
                j++;
            } else {
                break;
            }
        }
        while (!cw.empty() && !Tests::cw_side(V, W, P[cw.front().second])) cw.pop();
        evaluate(k, static_cast<const Window&>(ccw), static_cast<const Window&>(cw));
        group.push_back(edges[k].key());
    }
}
