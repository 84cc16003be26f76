// The 1-based numbers of the items that a count read from the input announces:
// `for (int32_t k : numbers(1, m))` visits first .. last in increasing order, none when first > last.
// The position is held in 64 bits, so a last of INT32_MAX ends after its item. O(1) per item.
#pragma once

#include <cstdint>

struct NumberIterator {
    int64_t at;
    int32_t operator*() const { return static_cast<int32_t>(at); }
    NumberIterator& operator++() {
        ++at;
        return *this;
    }
    bool operator!=(NumberIterator other) const { return at != other.at; }
};

struct NumberRange {
    int32_t first, last;
    NumberIterator begin() const { return {first}; }
    NumberIterator end() const { return {first > last ? int64_t{first} : int64_t{last} + 1}; }
};

inline NumberRange numbers(int32_t first, int32_t last) { return {first, last}; }
