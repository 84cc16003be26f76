// The farthest-first fork chain routine as replaceable stages: reading and orientation,
// processing the vertices farthest first (fork search, transition search), the root stage, the walk
// and the output. Stages{} is the reference; a variant replaces one or more of its stages.
// Vertex numbers 0-based inside, 1-based in the output. O((n + m) log(n + m)) for the reference.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "forkchain/farthest_first/fork_search.hpp"
#include "forkchain/farthest_first/read_graph.hpp"
#include "forkchain/farthest_first/records.hpp"
#include "forkchain/farthest_first/root_stage.hpp"
#include "forkchain/farthest_first/transition_search.hpp"

struct Stages {
    ForkSearch fork_search = fork_search_minqueue;
    TransitionSearch transition_search = transition_search_tree<>;
    RootStage root_stage = root_stage_windows<>;
    bool memo_cw_first = false;  // the fork search stores (cw, ccw) in ForkState::ccw, ForkState::cw
};

// Every vertex v != s with out-edges, farthest first: sort out[v], fork search, and when both
// states and in[v] are non-empty, sort in[v] and transition search. Every step from v that gets a
// state ends strictly farther from s than v, so the memo entries it reads are final.
inline void process_vertices(Graph& g, const Stages& stages, ChainMemo& memo) {
    std::vector<ForkState> states;
    for (const VertexOrderKey& key : g.order) {
        int32_t v = key.vertex;
        if (v == g.s || g.out[v].empty()) continue;
        std::sort(g.out[v].begin(), g.out[v].end());
        states.clear();
        stages.fork_search(g, v, memo, states);
        if (states.empty() || g.in[v].empty()) continue;
        std::sort(g.in[v].begin(), g.in[v].end());
        stages.transition_search(g, v, states, memo);
    }
}

inline void write_empty_answer() { std::cout << 0 << " " << 0 << "\n"; }

// Follows the memo from the root step and writes the count, the total and one line per step.
inline void write_answer(const ChainMemo& memo, int32_t s, const RootStep& root, bool memo_cw_first) {
    struct Line {
        int32_t ccw, end, cw;
    };
    std::vector<Line> lines;
    int32_t cur = root.centre, prev = s, ccw = root.ccw, cw = root.cw;
    while (true) {
        lines.push_back({ccw + 1, cur + 1, cw + 1});
        auto it = memo.find({cur, prev});
        if (it == memo.end() || it->second.target < 0) break;
        const ForkState& e = it->second;
        prev = cur;
        cur = e.target;
        ccw = memo_cw_first ? e.cw : e.ccw;
        cw = memo_cw_first ? e.ccw : e.cw;
    }
    std::cout << static_cast<uint32_t>(lines.size()) << " " << root.total << "\n";
    for (const Line& line : lines) std::cout << line.ccw << " " << line.end << " " << line.cw << "\n";
}

inline void solve_fork_chain(const Stages& stages) {
    Graph g = read_graph();
    ChainMemo memo;
    process_vertices(g, stages, memo);
    std::vector<OutEdge>& root_edges = g.out[g.s];
    if (root_edges.size() < 2) return write_empty_answer();
    std::sort(root_edges.begin(), root_edges.end());
    RootStep root = stages.root_stage(g, memo);
    if (root.centre == -1) return write_empty_answer();
    write_answer(memo, g.s, root, stages.memo_cw_first);
}
