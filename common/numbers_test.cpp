/*
 * Walks numbers() over ordinary, empty and extreme ranges and compares the items visited, in
 * order, with a written-out list.
 */
#include "common/numbers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<int32_t> visited(int32_t first, int32_t last) {
    std::vector<int32_t> seen;
    for (int32_t k : numbers(first, last)) {
        seen.push_back(k);
        if (seen.size() > 8) break;  // a range that runs past its end fails here, not by hanging
    }
    return seen;
}

TEST(Numbers, VisitEachNumberOnceUpToTheExtremes) {
    struct Row {
        int32_t first, last;
        std::vector<int32_t> want;
    };
    // With last = INT32_MAX the end position is 2147483648, which needs the 64-bit counter. When
    // first > last, as in 5 .. 2, end equals begin and nothing is visited.
    const Row rows[] = {
        {1, 0, {}},
        {1, 1, {1}},
        {1, 3, {1, 2, 3}},
        {5, 2, {}},
        {INT32_MAX, INT32_MAX, {INT32_MAX}},
        {INT32_MAX - 2, INT32_MAX, {INT32_MAX - 2, INT32_MAX - 1, INT32_MAX}},
        {INT32_MIN, INT32_MIN + 1, {INT32_MIN, INT32_MIN + 1}},
        {INT32_MAX, INT32_MIN, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(visited(row.first, row.last), row.want) << row.first << " .. " << row.last;
}

}  // namespace
