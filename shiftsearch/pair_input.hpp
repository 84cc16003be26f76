// read_pair: the two string tokens of one pair, stopping the program when the input ends before
// them. Pairs are numbered from 1 in messages ("pair 3: s2: input ends early"). O(token length).
#pragma once

#include <cstdint>
#include <string>

#include "common/checked_input.hpp"

struct Pair {
    std::string s1, s2;
};

inline Pair read_pair(uint32_t pair) {
    auto where = [pair](const char* name) { return [=] { return "pair " + std::to_string(pair) + ": " + name; }; };
    Pair p;
    p.s1 = read<std::string>(where("s1"));
    p.s2 = read<std::string>(where("s2"));
    return p;
}
