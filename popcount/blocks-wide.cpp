// popcount-blocks-wide: square-root blocks of min(n, 6 sqrt(n)) elements, 32 popcount classes,
// division by the block size, the histogram redone only up to 8 pending steps. Fast streams.
#include <algorithm>
#include <cstdint>

#include "common/frame.hpp"
#include "popcount/blocks.hpp"

struct Wide {
    static int32_t blockSize(int32_t n, int32_t s) { return std::min(n, 6 * s); }
    static constexpr int32_t classes = 32;
    static constexpr bool lookupTables = false;
    static constexpr int32_t histogramStepCap = 8;
};

static void solve() { solve_blocks<Wide>(); }

int main() { return run_program(Streams::fast, solve); }
