// queue_min and the set window against a plain list scanned for its minimum, and SegTreeDP's size
// rule, ties and empty ranges. Keys remember their position, so a wrong tie-break shows.
#include "forkchain/farthest_first/queue_min.hpp"
#include "forkchain/farthest_first/range_tree.hpp"
#include "forkchain/farthest_first/set_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace {

// No key compares greater than this one, so as the value an empty queue_min reports it cannot pass
// for a shorter edge.
const Key ccw_empty{INT64_MAX, INT32_MAX};

template <class Window>
void expect_window_cases(Window w) {
    w.push({5, 3});
    w.push({2, 7});
    // Ties with (2, 7) on length, so the smaller vertex makes this later arrival the minimum.
    w.push({2, 4});
    EXPECT_EQ(w.minimum(), Key(2, 4));
    EXPECT_EQ(w.front(), Key(5, 3));
    w.pop();
    // The pop took the oldest arrival, (5, 3), not the minimum, so (2, 4) stays the minimum while
    // the front moves on to (2, 7).
    EXPECT_EQ(w.minimum(), Key(2, 4));
    EXPECT_EQ(w.front(), Key(2, 7));
    w.pop();
    w.pop();
    EXPECT_TRUE(w.empty());
    // A repeated segment: two copies in a row, both leave in one trim.
    w.push({9, 1});
    w.push({4, 2});
    w.push({4, 2});
    w.push({6, 0});
    w.pop();
    EXPECT_EQ(w.minimum(), Key(4, 2));
    w.pop();
    // Only the front is checked between the two pops: the set in set_window held one (4, 2) for
    // both copies and has already dropped it, while the arrival list still holds the second.
    EXPECT_EQ(w.front(), Key(4, 2));
    w.pop();
    EXPECT_EQ(w.minimum(), Key(6, 0));
    EXPECT_FALSE(w.empty());
}

TEST(QueueMin, Cases) { expect_window_cases(queue_min<Key>(ccw_empty)); }
TEST(SetWindow, Cases) { expect_window_cases(set_window<Key>{}); }

// For queue_min alone, which keeps the minimum until the last copy leaves. The empty value (0, 0)
// is smaller than (3, 3), so it would show if it took part while keys remain.
TEST(QueueMin, RepeatedKeyStaysAfterOnePop) {
    queue_min<Key> q({0, 0});
    q.push({3, 3});
    q.push({3, 3});
    q.pop();
    EXPECT_FALSE(q.empty());
    EXPECT_EQ(q.minimum(), Key(3, 3));
}

TEST(QueueMin, EmptyValues) {
    EXPECT_EQ(queue_min<Key>(ccw_empty).minimum(), ccw_empty);
    EXPECT_EQ(queue_min<Key>({0, 0}).minimum(), Key(0, 0));
}

// Random pushes and pops, keys distinct (the set window holds equal keys only in runs), against a
// deque scanned for its minimum.
template <class Window>
void expect_like_a_list(Window w, uint32_t seed) {
    std::mt19937 rng(seed);
    std::deque<Key> list;
    for (int32_t step = 0; step < 20000; step++) {
        // An empty list always pushes, so front and pop below have a key to work on. Otherwise two
        // draws in three push, and the list grows to several thousand keys.
        if (list.empty() || rng() % 3 != 0) {
            // The step number keeps keys distinct, while only 50 lengths make ties frequent; among
            // equal lengths the earlier arrival is the smaller key.
            Key k{static_cast<int64_t>(rng() % 50), step};
            w.push(k);
            list.push_back(k);
        } else {
            ASSERT_EQ(w.front(), list.front());
            w.pop();
            list.pop_front();
        }
        ASSERT_EQ(w.empty(), list.empty());
        if (!list.empty()) {
            ASSERT_EQ(w.minimum(), *std::min_element(list.begin(), list.end()));
        }
    }
}

TEST(QueueMin, LikeAList) { expect_like_a_list(queue_min<Key>(ccw_empty), 1); }
TEST(SetWindow, LikeAList) { expect_like_a_list(set_window<Key>{}, 2); }

// Target and ccw carry the position, so states of equal cost still compare unequal and a wrong
// tie-break is caught.
std::vector<ForkState> with_costs(const std::vector<int64_t>& costs) {
    std::vector<ForkState> states;
    for (size_t k = 0; k < costs.size(); k++)
        states.push_back({costs[k], static_cast<int32_t>(10 + k), static_cast<int32_t>(k), -2});
    return states;
}

// Takes r inclusive, while ssum excludes its right end: positions 0 to 3 are asked for as 0, 4.
ForkState range(const SegTreeDP& tree, int32_t l, int32_t r) { return tree.ssum(l, r + 1, 0, 0, tree.size); }

TEST(SegTreeDP, SizeIsTheLeastPowerOfTwoAboveTheCount) {
    for (auto [count, size] :
         std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 4}, {3, 4}, {4, 8}, {5, 8}, {8, 16}}) {
        SegTreeDP tree(with_costs(std::vector<int64_t>(count, 1)));
        EXPECT_EQ(tree.size, size) << count;
        EXPECT_EQ(tree.nodes.size(), 2u * size);
    }
}

TEST(SegTreeDP, LargestCostEarliestOnTies) {
    auto states = with_costs({7, 9, 9, 4});
    SegTreeDP tree(states);
    EXPECT_EQ(range(tree, 0, 3), states[1]);
    EXPECT_EQ(range(tree, 2, 3), states[2]);
    EXPECT_EQ(range(tree, 3, 3), states[3]);
    EXPECT_EQ(range(tree, 0, 0), states[0]);
    // Four states give size 8, so positions 4 to 7 hold no state.
    EXPECT_EQ(range(tree, 5, 7), no_state);
    EXPECT_EQ(range(tree, 4, 4), no_state);
    EXPECT_EQ(range(tree, 3, 6), states[3]);
}

TEST(SegTreeDP, OneState) {
    auto states = with_costs({5});
    SegTreeDP tree(states);
    EXPECT_EQ(tree.size, 2);
    EXPECT_EQ(range(tree, 0, 0), states[0]);
}

TEST(SegTreeDP, EveryRangeLikeAScan) {
    std::mt19937 rng(3);
    for (int32_t count = 1; count <= 20; count++) {
        std::vector<int64_t> costs;
        // Costs -1 .. 2, so that some lie below the neutral value's cost 0, and many are equal.
        for (int32_t k = 0; k < count; k++) costs.push_back(static_cast<int64_t>(rng() % 4) - 1);
        auto states = with_costs(costs);
        SegTreeDP tree(states);
        for (int32_t l = 0; l < count; l++)
            for (int32_t r = l; r < count; r++) {
                // The strict comparison below keeps the earliest of equal costs. In a range
                // holding only costs of -1 the expected answer is its first state, not no_state
                // with its larger cost 0.
                int32_t best = l;
                for (int32_t k = l + 1; k <= r; k++)
                    if (costs[k] > costs[best]) best = k;
                ASSERT_EQ(range(tree, l, r), states[best]) << count << " " << l << " " << r;
            }
    }
}

}  // namespace
