// symbol_value: the value of one string byte by four range tests on it as a signed 8-bit integer.
// On the alphabet '#', '$', '0'..'9', 'A'..'Z', 'a'..'z' it is the symbol's position 0..63; other
// bytes get a value outside 0..63 (0x80..0xFF are negative) or one that a symbol also has. O(1).
#pragma once

#include <cstdint>

inline int32_t symbol_value(char byte) {
    int8_t c = static_cast<int8_t>(byte);
    if (c <= 0x2F) return c - 35;
    if (c <= 0x39) return c - 46;
    if (c <= 0x5A) return c - 53;
    return c - 59;
}
