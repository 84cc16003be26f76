// popcount-minmax-d: the min/max tree built for processors with the population-count instruction
// and SSE4.1 (set by its build options), running every pending popcount step. Fast streams.
#include "common/frame.hpp"
#include "popcount/minmax.hpp"

static void solve() { solve_minmax<PopcntLoop::exact>(); }

int main() { return run_program(Streams::fast, solve); }
