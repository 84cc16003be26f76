// forkchain-toposort-longdouble: the topological-order fork chain solver with long double
// angles, pi in long double and eps 1e-9; the order is not checked. Fast streams.
#include <cassert>

#include "common/frame.hpp"
#include "forkchain/step_graph/toposort.hpp"

using ll = long long;

struct Row {
    using Angle = long double;
    static constexpr long double pi = 3.14159265358979323846264338327950288L;
    static constexpr long double eps = 1e-9;
    static void check_order(const std::vector<int32_t>&, int32_t) {}
    static void check_total(uint64_t ans) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wsign-compare"
        assert(ans >= 0 && ans <= (ll) 9e18);
#pragma GCC diagnostic pop
    }
};

static void solve() { solve_toposort<Row>(); }

int main() { return run_program(Streams::fast, solve); }
