// forkchain-sidescan: the reference fork chain solver with the
// sides by a side scan (the last qualifying candidate per side) at every vertex and at the root,
// and the exact radial test in the fork search. Quadratic in the out-degree. Plain streams.
#include "common/frame.hpp"
#include "forkchain/farthest_first/side_scan.hpp"

static void solver() { solve_fork_chain(sidescan_stages); }

int main() { return run_program(Streams::plain, solver); }
