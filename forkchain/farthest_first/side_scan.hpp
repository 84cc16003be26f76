// Side-scan stages: the sides of a step found by testing every out-edge of its start directly (the
// last qualifying candidate in out[v] order on each side), with the fork search, root stage and
// transition scan built on it. Exact predicates throughout. Theta(d^2) per vertex of out-degree d.
#pragma once

#include <cstdint>
#include <vector>

#include "forkchain/farthest_first/geometry.hpp"
#include "forkchain/farthest_first/records.hpp"
#include "forkchain/farthest_first/root_stage.hpp"
#include "forkchain/farthest_first/solver.hpp"
#include "forkchain/farthest_first/transition_search.hpp"

struct Sides {
    int32_t ccw = -1, cw = -1;
    bool fork() const { return ccw != -1 && cw != -1; }
};

// Every entry of the sorted out[v], the step's own included, no longer than the step and strictly
// within 45 degrees of it on one side replaces the earlier candidate of that side. Entries
// collinear with the step (or of length zero) have cross 0 and are never sides.
inline Sides side_scan(const Graph& g, int32_t v, const OutEdge& step) {
    const std::vector<Point64>& P = g.P;
    Sides sides;
    for (const OutEdge& x : g.out[v]) {
        if (x.len > step.len) continue;
        if (is_angle_in_0_pid4(P[v], P[step.to], P[v], P[x.to])) sides.ccw = x.to;
        if (is_angle_in_pid4_0(P[v], P[step.to], P[v], P[x.to])) sides.cw = x.to;
    }
    return sides;
}

// The step v->w points strictly within 45 degrees of the ray s->v.
inline bool radial_exact(const Graph& g, int32_t v, int32_t w) {
    return is_angle_in_npid4_pid4(g.P[g.s], g.P[v], g.P[v], g.P[w]);
}

// Every step of out[v] with a fork gets a state, in out[v] order; with `radial`, only those that
// also pass the exact radial test (tested before the scan).
template <bool radial>
void fork_search_sidescan(const Graph& g, int32_t v, const ChainMemo& memo, std::vector<ForkState>& states) {
    for (const OutEdge& e : g.out[v]) {
        if (radial && !radial_exact(g, v, e.to)) continue;
        Sides sides = side_scan(g, v, e);
        if (sides.fork()) states.push_back({e.len + memo_cost(memo, e.to, v), e.to, sides.ccw, sides.cw});
    }
}

// The first step of out[s] with a fork and the largest total; no radial or turn test at s.
inline RootStep root_stage_sidescan(const Graph& g, const ChainMemo& memo) {
    RootStep best;
    for (const OutEdge& e : g.out[g.s]) {
        Sides sides = side_scan(g, g.s, e);
        if (!sides.fork()) continue;
        int64_t total = e.len + memo_cost(memo, e.to, g.s);
        if (total > best.total) best = {total, e.to, sides.ccw, sides.cw};
    }
    return best;
}

// For every in-edge u->v: the first state of largest cost among those passing the exact turn test
// from u->v and the exact radial test. When none passes, the entry is (cost 0, target -1, sides 0),
// which adds nothing and ends a walk, as a missing entry would.
inline void transition_scan(const Graph& g, int32_t v, const std::vector<ForkState>& states, ChainMemo& memo) {
    const std::vector<Point64>& P = g.P;
    for (const InEdge& e : g.in[v]) {
        ForkState best{0, -1, 0, 0};
        for (const ForkState& state : states) {
            bool turn = is_angle_in_npid4_pid4(P[e.from], P[v], P[v], P[state.target]);
            if (turn && radial_exact(g, v, state.target) && state.cost > best.cost) best = state;
        }
        memo[{v, e.from}] = best;
    }
}

// forkchain-sidescan(-nosync): the side scan with the exact radial test in the fork search and at
// the root; the reference transition search.
inline constexpr Stages sidescan_stages{fork_search_sidescan<true>, transition_search_tree<>, root_stage_sidescan};

// forkchain-fullscan(-nosync): states for every step with a fork, both tests in the transition scan.
inline constexpr Stages fullscan_stages{fork_search_sidescan<false>, transition_scan, root_stage_sidescan};
