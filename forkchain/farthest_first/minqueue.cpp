// forkchain-minqueue: the reference fork chain solver. queue_min windows in the fork search, set
// windows at the root, exact predicates, binary searches with SegTreeDP; plain streams.
#include "common/frame.hpp"
#include "forkchain/farthest_first/solver.hpp"

static void solver() { solve_fork_chain(Stages{}); }

int main() { return run_program(Streams::plain, solver); }
