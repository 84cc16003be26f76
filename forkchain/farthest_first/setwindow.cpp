// forkchain-setwindow: the reference fork chain solver with set windows in the fork search as well
// as at the root; the same bytes as forkchain-minqueue on every input. Fast streams.
#include "common/frame.hpp"
#include "forkchain/farthest_first/solver.hpp"

static void solver() { solve_fork_chain(Stages{.fork_search = fork_search_setwindow<>}); }

int main() { return run_program(Streams::fast, solver); }
