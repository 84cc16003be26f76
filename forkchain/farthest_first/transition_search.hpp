// Transition search at v: for every in-edge u->v, ChainMemo[(v, u)] = the state of largest cost
// (earliest on ties) among the states of v turning strictly less than 45 degrees from u->v, found
// by two binary searches and a SegTreeDP query. O(|states| + |in[v]| log |states|).
#pragma once

#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/range_tree.hpp"
#include "forkchain/farthest_first/records.hpp"

// Signature shared by every transition search; in[v] is sorted, states and in[v] are non-empty.
using TransitionSearch = void (*)(const Graph& g, int32_t v, const std::vector<ForkState>& states, ChainMemo& memo);

// A turn-window search over states: out_edge_bin_search_l / _r, exact or floating.
using StateSearch = int32_t (*)(const std::vector<ForkState>&, const std::vector<Point64>&, Point64, const Point64&);

template <StateSearch search_l = out_edge_bin_search_l, StateSearch search_r = out_edge_bin_search_r>
void transition_search_tree(const Graph& g, int32_t v, const std::vector<ForkState>& states, ChainMemo& memo) {
    const SegTreeDP tree(states);
    for (const InEdge& e : g.in[v]) {
        int32_t l = search_l(states, g.P, g.P[e.from], g.P[v]);
        int32_t r = search_r(states, g.P, g.P[e.from], g.P[v]);
        if (r >= l) memo[{v, e.from}] = tree.ssum(l, r + 1, 0, 0, tree.size);
    }
}
