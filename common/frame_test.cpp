#include "common/frame.hpp"

#include <gtest/gtest.h>

namespace {

int reached_depth = 0;

// Each level holds a 1 MiB frame; 200 levels need far more than the 8 MiB default main stack.
void descend(int depth) {
    volatile char frame[1 << 20];
    frame[0] = static_cast<char>(depth);
    frame[sizeof frame - 1] = frame[0];
    reached_depth = depth;
    if (depth < 200) descend(depth + 1);
}

TEST(Frame, BodyRunsOnTheLargeStack) {
    EXPECT_EQ(run_program(Streams::plain, [] { descend(1); }), 0);
    EXPECT_EQ(reached_depth, 200);
}

}  // namespace
