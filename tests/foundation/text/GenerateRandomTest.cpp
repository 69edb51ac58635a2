/*
 * Checks the random nonce and its SHA-256 form. Random output cannot be compared with a fixed
 * text, so the nonce is judged by its length, its symbols and their spread, while the hash is
 * compared with known digests.
 */
#include "foundation/text/GenerateRandom.h"

#include <gtest/gtest.h>

#include <set>

using foundation::GenerateRandom;

TEST(GenerateRandomTest, NonceHasTheAskedLengthFromTheSixtyFourSymbols) {
    const std::string alphabet = GenerateRandom::ALPHABET;
    ASSERT_EQ(alphabet.size(), 64u);
    // A set drops duplicates, so 64 left of 64 means that no symbol is listed twice and none is
    // favoured by repetition.
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), 64u);
    EXPECT_EQ(alphabet.find('W'), std::string::npos);
    std::set<char> seen;
    for (int length : {1, 2, 16, 32, 33, 500}) {
        std::string nonce = GenerateRandom::GenerateRandomString(length);
        ASSERT_EQ(nonce.size(), size_t(length));
        for (char c : nonce) {
            ASSERT_NE(alphabet.find(c), std::string::npos) << c;
            seen.insert(c);
        }
    }
    // 584 draws over 64 symbols: every symbol but a handful turns up (a constant output would not).
    EXPECT_GT(seen.size(), 50u);
    // Two equal results of 32 symbols are possible in principle, but far too unlikely to upset the
    // test.
    EXPECT_NE(GenerateRandom::GenerateRandomString(32), GenerateRandom::GenerateRandomString(32));
}

TEST(GenerateRandomTest, NonPositiveLengthIsRefused) {
    for (int length : {0, -1}) {
        try {
            GenerateRandom::GenerateRandomString(length);
            // Reached only when nothing was thrown; without it a call that accepts the length
            // would pass unnoticed.
            ADD_FAILURE() << length;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
        }
    }
}

TEST(GenerateRandomTest, HashedNonceIsLowerCaseHexSha256) {
    EXPECT_EQ(GenerateRandom::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(GenerateRandom::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Thai letters put bytes above 0x7F into the input. The random tail rules out a fixed digest,
    // so only the form is checked: 32 bytes as two hex digits each, 64 characters.
    std::string hashed = GenerateRandom::GenerateSHA256NonceFromRawNonce("สวัสดี" + GenerateRandom::GenerateRandomString(32));
    ASSERT_EQ(hashed.size(), 64u);
    EXPECT_EQ(hashed.find_first_not_of("0123456789abcdef"), std::string::npos);
}
