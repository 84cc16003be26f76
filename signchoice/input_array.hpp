// The values announced by a count read from the input, kept in input order: `a = input_array<T>(n)`,
// then `a.push(value)` for each value as it is read, and `a[i]` for 0-based i below the number
// pushed. Memory: the one array of n values, a page of it taken when a value is first written
// there. O(1) per value.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <new>

// `values` holds `capacity` slots, the first `size` of them pushed. An array that has no storage
// for all `count` values grows as they come, twice as large each time and never beyond `count`.
template <class T>
struct InputArray {
    std::size_t count;
    std::size_t size = 0;
    std::size_t capacity = 0;
    std::unique_ptr<T[]> values = nullptr;

    void push(T value) {
        if (size == capacity) grow();
        values[size++] = value;
    }

    T& operator[](std::size_t i) { return values[i]; }

    void grow() {
        assert(capacity < count);
        std::size_t larger = std::min(count, std::max(2 * capacity, std::size_t{1} << 16));
        std::unique_ptr<T[]> moved(new T[larger]);
        std::copy(values.get(), values.get() + size, moved.get());
        values = std::move(moved);
        capacity = larger;
    }
};

// Asks for the whole array at once and does not fill it, so that its pages cost memory only once
// values are written to them: a huge count followed by a short input stops in little memory, and a
// full input is read without a copy. A machine that refuses so much at once (the heuristic
// overcommit refuses one request larger than RAM + swap, an address space limit one beyond it)
// cannot hold a full input either; the array then grows as the values come, so that a short input
// still reaches its end, and a full one ends through std::bad_alloc, at the latest when the growth
// asks for the whole array again.
template <class T>
InputArray<T> input_array(std::size_t count) {
    InputArray<T> a{.count = count};
    a.values.reset(new (std::nothrow) T[count]);
    if (a.values) a.capacity = count;
    return a;
}
