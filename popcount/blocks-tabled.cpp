// popcount-blocks-tabled: square-root blocks of max(10, sqrt(n) / 4) elements, 30 popcount classes,
// block index and position by lookup table, the histogram redone at every pending step. Plain streams.
#include <algorithm>
#include <cstdint>

#include "common/frame.hpp"
#include "popcount/blocks.hpp"

struct Tabled {
    static int32_t blockSize(int32_t, int32_t s) { return std::max(10, s / 4); }
    static constexpr int32_t classes = 30;
    static constexpr bool lookupTables = true;
    static constexpr int32_t histogramStepCap = INT32_MAX;
};

static void solve() { solve_blocks<Tabled>(); }

int main() { return run_program(Streams::plain, solve); }
