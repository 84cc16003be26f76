// forkchain-float-turn: the set-window solver with every side, direction and turn test decided on
// the floating angle against 0 and +-0.7853981633974483 (fork search, root stage and transition
// search). Plain streams.
#include "common/frame.hpp"
#include "forkchain/farthest_first/geometry-float.hpp"
#include "forkchain/farthest_first/solver.hpp"

static void solver() {
    solve_fork_chain(Stages{
        .fork_search = fork_search_setwindow<FloatTests>,
        .transition_search = transition_search_tree<floating::out_edge_bin_search_l, floating::out_edge_bin_search_r>,
        .root_stage = root_stage_windows<FloatTests>,
    });
}

int main() { return run_program(Streams::plain, solver); }
