// forkchain-fullscan-nosync: the reference fork chain solver with the
// sides by a side scan at every vertex and at the root, and a transition scan testing every state
// with the exact turn and radial tests. Quadratic in the out-degree. Fast streams.
#include "common/frame.hpp"
#include "forkchain/farthest_first/side_scan.hpp"

static void solver() { solve_fork_chain(fullscan_stages); }

int main() { return run_program(Streams::fast, solver); }
