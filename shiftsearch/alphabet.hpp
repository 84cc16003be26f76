// The 64 symbols in value order ('#', '$', '0'..'9', 'A'..'Z', 'a'..'z', which is also ASCII
// order) and a membership test for a string byte. Symbol values are 0-based positions. O(1).
#pragma once

#include <string_view>

inline constexpr std::string_view alphabet = "#$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(alphabet.size() == 64);

inline bool in_alphabet(char c) {
    return c == '#' || c == '$' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
