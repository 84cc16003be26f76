// Fork search at a vertex v != s: every step of the sorted out[v] that passes the radial test and
// has a shortest ccw and cw candidate no longer than itself gets a ForkState, in out[v] order.
// Windows are queue_min (reference) or set windows. O(d) window operations per vertex.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/queue_min.hpp"
#include "forkchain/farthest_first/records.hpp"
#include "forkchain/farthest_first/set_window.hpp"
#include "forkchain/farthest_first/sweep.hpp"

// Signature shared by every fork search: appends the states of v (states arrives empty).
using ForkSearch = void (*)(const Graph& g, int32_t v, const ChainMemo& memo, std::vector<ForkState>& states);

template <class Tests, class Window>
void fork_search_windows(const Graph& g, int32_t v, const ChainMemo& memo, std::vector<ForkState>& states, Window ccw,
                         Window cw) {
    const std::vector<OutEdge>& edges = g.out[v];
    sweep_sides<Tests>(g, v, ccw, cw, false, false, [&](int32_t k, const Window& a, const Window& b) {
        const OutEdge& e = edges[k];
        if (!(std::fabs(e.alpha) < radial_limit) || a.empty() || b.empty()) return;
        const Key ccw_side = a.minimum(), cw_side = b.minimum();
        if (ccw_side.first > e.len || cw_side.first > e.len) return;
        states.push_back({e.len + memo_cost(memo, e.to, v), e.to, ccw_side.second, cw_side.second});
    });
}

// The reference: queue_min windows with the empty values (max, max) for ccw and (0, 0) for cw.
inline void fork_search_minqueue(const Graph& g, int32_t v, const ChainMemo& memo, std::vector<ForkState>& states) {
    fork_search_windows<ExactTests>(g, v, memo, states, queue_min<Key>({INT64_MAX, INT32_MAX}), queue_min<Key>({0, 0}));
}

template <class Tests = ExactTests>
void fork_search_setwindow(const Graph& g, int32_t v, const ChainMemo& memo, std::vector<ForkState>& states) {
    fork_search_windows<Tests>(g, v, memo, states, set_window<Key>{}, set_window<Key>{});
}
