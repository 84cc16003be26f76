// popcount-blocks-narrow: square-root blocks of min(n, sqrt(n)) elements, 32 popcount classes,
// division by the block size, the histogram redone only up to 8 pending steps. Plain streams.
#include <algorithm>
#include <cstdint>

#include "common/frame.hpp"
#include "popcount/blocks.hpp"

struct Narrow {
    static int32_t blockSize(int32_t n, int32_t s) { return std::min(n, s); }
    static constexpr int32_t classes = 32;
    static constexpr bool lookupTables = false;
    static constexpr int32_t histogramStepCap = 8;
};

static void solve() { solve_blocks<Narrow>(); }

int main() { return run_program(Streams::plain, solve); }
