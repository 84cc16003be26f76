// Checked formatted extraction and the one-line stop for input a program cannot answer.
// A stop flushes the answers already written, writes "<program>: <message>" to stderr and exits 1.
// Positions in messages are 1-based ("element 5", "query 17").
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME names the program; add_program defines it"
#endif

inline constexpr const char* program_name = PROGRAM_NAME;

// Writes the parts of the message one after another, as formatted insertion would.
template <class... Parts>
[[noreturn]] void stop(const Parts&... parts) {
    std::ostringstream message;
    (message << ... << parts);
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program_name, message.str().c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// White space as the "C" locale's isspace has it (the programs never change the locale), inline:
// the library call costs a few percent of reading a large input.
constexpr bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class T>
constexpr const char* type_description() {
    if constexpr (std::is_same_v<T, int32_t>) return "a 32-bit signed integer";
    else if constexpr (std::is_same_v<T, uint32_t>) return "a 32-bit unsigned integer";
    else if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit signed integer";
    else if constexpr (std::is_same_v<T, uint64_t>) return "a 64-bit unsigned integer";
    else return "a value of the expected type";
}

// `where` names the value for a message: a string, or a callable returning one that is only
// called when the read fails, so hot loops build no strings.
template <class Where>
std::string describe(const Where& where) {
    if constexpr (std::is_invocable_v<const Where&>) return std::string(where());
    else return std::string(where);
}

// Reads one value of type T from `in` by formatted extraction. Stops when the input ends before
// the value, or when the token is not entirely a T (out of range, a minus sign on an unsigned
// type, or followed by other bytes as in "12abc"). A string read only stops when the input has ended.
template <class T, class Where>
T read(std::istream& in, const Where& where) {
    // The buffer's bytes are looked at directly, without peek()'s sentry (which would flush a
    // tied cout); the white space is skipped here, so extraction is told not to look at it again.
    std::streambuf& buffer = *in.rdbuf();
    int next = buffer.sgetc();
    while (next != std::char_traits<char>::eof() && is_space(next)) next = buffer.snextc();
    if (next == std::char_traits<char>::eof()) stop(describe(where), ": input ends early");
    // Extraction would negate the number in the unsigned type: "-1" would read as the maximum.
    if constexpr (std::is_unsigned_v<T>)
        if (next == '-') stop(describe(where), ": the token is not ", type_description<T>());
    T value{};
    const std::ios_base::fmtflags flags = in.flags();
    in.unsetf(std::ios_base::skipws);
    const bool extracted = static_cast<bool>(in >> value);
    in.flags(flags);
    if (extracted) {
        if constexpr (std::is_arithmetic_v<T>) {
            next = buffer.sgetc();
            if (next != std::char_traits<char>::eof() && !is_space(next))
                stop(describe(where), ": the token is not ", type_description<T>());
        }
        return value;
    }
    // A failed numeric extraction leaves 0 when nothing was converted and the nearest limit
    // when the number was out of range.
    if constexpr (std::is_arithmetic_v<T>)
        if (value != T{}) stop(describe(where), ": the number is outside the range of ", type_description<T>());
    stop(describe(where), ": the token is not ", type_description<T>());
}

template <class T, class Where>
T read(const Where& where) {
    return read<T>(std::cin, where);
}
