// forkchain-rangemin: the reference fork chain solver with a range-minimum fork search (sides are
// the shortest entries, strictly shorter than the step, of the ranges of out[v] that the halving
// searches reach on each side, whatever their angle), a root stage with floating tests whose
// look-ahead stops at the step's own direction, and the floating turn searches. Plain streams.
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/frame.hpp"
#include "forkchain/farthest_first/geometry-float.hpp"
#include "forkchain/farthest_first/range_min.hpp"
#include "forkchain/farthest_first/solver.hpp"

// States hold (cw side, ccw side) in ForkState::ccw, ForkState::cw. O(d log d) per vertex.
static void fork_search_rangemin(const Graph& g, int32_t v, const ChainMemo& memo, std::vector<ForkState>& states) {
    const std::vector<OutEdge>& edges = g.out[v];
    const int32_t d = static_cast<int32_t>(edges.size());
    const SegTree tree(edges, &OutEdge::key);
    for (int32_t k = 0; k < d; k++) {
        const OutEdge& e = edges[k];
        if (!(std::fabs(e.alpha) < radial_limit)) continue;
        const Segment seg{g.P[e.to], g.P[v]};
        int32_t l = edge_bin_search_l(edges, g.P, g.P[v], -1, k, seg);  // cw range l .. k - 1
        int32_t r = edge_bin_search_r(edges, g.P, g.P[v], k, d, seg);   // ccw range k + 1 .. r
        if (l == k || r == k) continue;
        const Key cw = tree.ssum(l, k, 0, 0, tree.size);
        const Key ccw = tree.ssum(k + 1, r + 1, 0, 0, tree.size);
        if (!(cw.first < e.len && ccw.first < e.len)) continue;
        states.push_back({e.len + memo_cost(memo, e.to, v), e.to, cw.second, ccw.second});
    }
}

static void solver() {
    solve_fork_chain(Stages{
        .fork_search = fork_search_rangemin,
        .transition_search = transition_search_tree<floating::out_edge_bin_search_l, floating::out_edge_bin_search_r>,
        .root_stage = root_stage_windows<FloatTests, true, true>,
        .memo_cw_first = true,
    });
}

int main() { return run_program(Streams::plain, solver); }
