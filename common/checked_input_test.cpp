/*
 * Exercises the checked read on in-memory streams, both the values it returns and the way it
 * stops. Successful reads run in the test process and are compared directly. Failing reads go
 * through EXPECT_EXIT, because a stop ends the whole process: the child must exit with status 1
 * and its stderr must match the expected message.
 */
#include "common/checked_input.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

template <class T>
T read_from(const std::string& text) {
    std::istringstream in(text);
    return read<T>(in, "x");
}

TEST(CheckedInput, ReadsValuesOfEachWidth) {
    EXPECT_EQ(read_from<int32_t>(" -2147483648 "), INT32_MIN);
    EXPECT_EQ(read_from<int64_t>("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(read_from<uint32_t>("4294967295\n"), UINT32_MAX);
    EXPECT_EQ(read_from<std::string>("  ab$#  "), "ab$#");
}

TEST(CheckedInput, WhereIsBuiltOnlyOnFailure) {
    std::istringstream in("5");
    int calls = 0;
    EXPECT_EQ(read<int32_t>(in,
                            [&] {
                                // Only describe() calls this, on the way to a stop, so a read that
                                // succeeds leaves the counter at 0.
                                ++calls;
                                return std::string("element 1");
                            }),
              5);
    EXPECT_EQ(calls, 0);
}

struct BadCase {
    const char* text;
    const char* message;
};

TEST(CheckedInput, UnsignedTokensWithAMinusSignStop) {
    // Extraction would wrap -4294967295 to 1, so the sign is refused before any conversion, even
    // for -0. 4294967296 has no sign and fails in extraction, which leaves the maximum; that
    // nonzero value selects the range message.
    const BadCase cases[] = {
        {"-1", "x: the token is not a 32-bit unsigned integer"},
        {"-4294967295 3", "x: the token is not a 32-bit unsigned integer"},
        {" -0", "x: the token is not a 32-bit unsigned integer"},
        {"-", "x: the token is not a 32-bit unsigned integer"},
        {"4294967296", "x: the number is outside the range of a 32-bit unsigned integer"},
    };
    for (const BadCase& c : cases)
        EXPECT_EXIT(read_from<uint32_t>(c.text), testing::ExitedWithCode(1), c.message) << c.text;
    EXPECT_EXIT(read_from<uint64_t>("-18446744073709551615"), testing::ExitedWithCode(1),
                "x: the token is not a 64-bit unsigned integer");
    EXPECT_EXIT(read_from<uint64_t>("-1"), testing::ExitedWithCode(1), "x: the token is not a 64-bit unsigned integer");
    EXPECT_EQ(read_from<uint32_t>("+7"), 7u);
    EXPECT_EQ(read_from<uint64_t>("18446744073709551615"), UINT64_MAX);
}

TEST(CheckedInput, StopsWithOneLineAndStatusOne) {
    // The prefix is PROGRAM_NAME, so these rows hold only in a binary built with that name. 12abc
    // converts to 12 and 1.5 to 1, then the byte left behind causes the stop.
    const BadCase cases[] = {
        {"", "common-unit-tests: x: input ends early"},
        {"   \n ", "common-unit-tests: x: input ends early"},
        {"abc", "common-unit-tests: x: the token is not a 32-bit signed integer"},
        {"12abc 3", "common-unit-tests: x: the token is not a 32-bit signed integer"},
        {"1.5", "common-unit-tests: x: the token is not a 32-bit signed integer"},
        {"2147483648", "common-unit-tests: x: the number is outside the range of a 32-bit signed integer"},
        {"-2147483649 7", "common-unit-tests: x: the number is outside the range of a 32-bit signed integer"},
        {"-", "common-unit-tests: x: the token is not a 32-bit signed integer"},
        {"+ 5", "common-unit-tests: x: the token is not a 32-bit signed integer"},
    };
    for (const BadCase& c : cases)
        EXPECT_EXIT(read_from<int32_t>(c.text), testing::ExitedWithCode(1), c.message) << c.text;
    EXPECT_EXIT(read_from<std::string>(" "), testing::ExitedWithCode(1), "x: input ends early");
}

}  // namespace
