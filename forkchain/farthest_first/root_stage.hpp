// Root stage: the first step from s, the one with the largest total (first in out[s] order on
// ties), by a circular sweep of out[s] with set windows, the cw window filled beforehand across
// the jump of alpha at the downward direction. out[s] sorted, at least 2 entries. O(d log d).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/records.hpp"
#include "forkchain/farthest_first/set_window.hpp"
#include "forkchain/farthest_first/sweep.hpp"

// The chosen first step; centre -1 when no step from s has a fork.
struct RootStep {
    int64_t total = 0;
    int32_t centre = -1;
    int32_t ccw = -1, cw = -1;
};

using RootStage = RootStep (*)(const Graph& g, const ChainMemo& memo);

// same_way_stops: an entry in the step's direction stops the ccw look-ahead (the reference passes
// over it). strict_length: sides must be strictly shorter than the step (the reference: no longer).
template <class Tests = ExactTests, bool same_way_stops = false, bool strict_length = false>
RootStep root_stage_windows(const Graph& g, const ChainMemo& memo) {
    const std::vector<OutEdge>& edges = g.out[g.s];
    const std::vector<Point64>& P = g.P;
    const Point64 S = P[g.s];
    set_window<Key> ccw, cw;
    // The out-edges at the end of out[s] that lie within 45 degrees clockwise of the first step.
    for (std::size_t i = 1; i < edges.size(); i++)
        if (Tests::cw_side(S, P[edges[0].to], P[edges[i].to])) cw.push(edges[i].key());
    RootStep best;
    sweep_sides<Tests>(g, g.s, ccw, cw, true, same_way_stops,
                       [&](int32_t k, const set_window<Key>& a, const set_window<Key>& b) {
                           if (a.empty() || b.empty()) return;
                           const OutEdge& e = edges[k];
                           const Key ccw_side = a.minimum(), cw_side = b.minimum();
                           bool fits = strict_length ? ccw_side.first < e.len && cw_side.first < e.len
                                                     : ccw_side.first <= e.len && cw_side.first <= e.len;
                           if (!fits) return;
                           int64_t total = e.len + memo_cost(memo, e.to, g.s);
                           if (total > best.total) best = {total, e.to, ccw_side.second, cw_side.second};
                       });
    return best;
}
