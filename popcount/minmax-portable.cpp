// popcount-minmax-a, -b and -c: the min/max tree with the portable popcount of the runtime
// library, stopping repeated popcounts once the value is 0 or 1. Fast streams.
#include "common/frame.hpp"
#include "popcount/minmax.hpp"

static void solve() { solve_minmax<PopcntLoop::stopAtOne>(); }

int main() { return run_program(Streams::fast, solve); }
