#include "signchoice/input_array.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

int32_t value_at(std::size_t i) { return static_cast<int32_t>(i * 7919 % 100003) - 50000; }

void push_all(InputArray<int32_t>& a) {
    for (std::size_t i = 0; i < a.count; i++) a.push(value_at(i));
}

void expect_all(InputArray<int32_t>& a) {
    ASSERT_EQ(a.size, a.count);
    for (std::size_t i = 0; i < a.count; i++) ASSERT_EQ(a[i], value_at(i)) << "at " << i;
}

TEST(InputArray, WholeArrayAtOnceIsFilledInPlace) {
    InputArray<int32_t> a = input_array<int32_t>(100000);
    ASSERT_EQ(a.capacity, a.count);
    const int32_t* storage = a.values.get();
    push_all(a);
    EXPECT_EQ(a.values.get(), storage);
    expect_all(a);
}

// As after a refused request for the whole array: the values arrive through several growths, and
// the last growth stops at the count (here not a power of two times the first size).
TEST(InputArray, WithoutStorageGrowsAsValuesComeUpToTheCount) {
    InputArray<int32_t> a{.count = 300001};
    push_all(a);
    EXPECT_EQ(a.capacity, a.count);
    expect_all(a);
}

}  // namespace
