// The pieces the programs share: symbol values on and off the alphabet, the bit text of the
// linear matchers, and the word forms of the trials across a word boundary.
#include <gtest/gtest.h>

#include <string>

#include "shiftsearch/linear_matcher.hpp"
#include "shiftsearch/symbol_value.hpp"
#include "shiftsearch/word_form.hpp"

TEST(SymbolValue, AlphabetInOrder) {
    const std::string alphabet = "#$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int32_t i = 0; i < 64; i++) EXPECT_EQ(symbol_value(alphabet[i]), i) << alphabet[i];
}

TEST(SymbolValue, BytesOutsideTheAlphabet) {
    EXPECT_EQ(symbol_value('/'), 12);                        // first range, shares 'A'
    EXPECT_EQ(symbol_value(' '), -3);                        // first range, below '#'
    EXPECT_EQ(symbol_value('['), 32);                        // fourth range, shares 'U'
    EXPECT_EQ(symbol_value('~'), 67);                        // above 63
    EXPECT_EQ(symbol_value(static_cast<char>(0x80)), -163);  // signed byte: first range
    EXPECT_EQ(symbol_value(static_cast<char>(0xFF)), -36);
}

TEST(BitText, SixCharactersPerByteModulo64) {
    EXPECT_EQ(parse("U$"), "100000000001");
    EXPECT_EQ(parse(std::string(1, static_cast<char>(0x80))), "011101");  // -163 = 29 mod 64
    EXPECT_EQ(parse(""), "");
}

TEST(WordForm, SymbolAcrossTheWordBoundary) {
    // Ten '#' fill 60 bits; 'z' puts its top four bits into word 0 and its low two into word 1.
    EXPECT_EQ(parse_words<false>("##########z"), (Words{0xF, 0x3}));
    // The whole-symbol form keeps the four high bits above the two real ones.
    EXPECT_EQ(parse_words<true>("##########z"), (Words{0xF, 0x3F}));
    // Later symbols shift the surplus bits up until they leave the word at the top.
    EXPECT_EQ(parse_words<true>("##########z#"), (Words{0xF, 0x3F << 6}));
}

TEST(WordForm, FullWordsAndShortStrings) {
    EXPECT_EQ(parse_words<false>("U"), (Words{32}));
    EXPECT_EQ(parse_words<true>(std::string(32, 'z')), (Words(3, ~uint64_t{0})));
    EXPECT_EQ(parse_words<false>(std::string(32, 'z')), (Words(3, ~uint64_t{0})));
}

TEST(WordForm, NegativeValueSetsTheBitsAbove) {
    EXPECT_EQ(parse_words<false>("$" + std::string(1, static_cast<char>(0xFF))),
              (Words{static_cast<uint64_t>(int64_t{-36})}));
}
