/*
 * Checks int_power against fixed cases, including zero exponents and 32-bit wraparound, and checks
 * high_nibble and low_nibble against literal cases and against shift-and-mask over a range of
 * negative and positive values.
 */
#include "decode/hires_picture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct PowerCase {
    int base, exponent, result;
};

TEST(IntPower, RaisesBaseToWholeExponent)
{
    const PowerCase cases[] = {
        {2, 0, 1},
        {2, 1, 2},
        {2, 7, 128},
        {0, 0, 1},
        {0, 3, 0},
        {7, 0, 1},
        {10, 1, 10},
        {-3, 3, -27},
        {-2, 2, 4},
        // 32-bit arithmetic that wraps.
        {2, 31, INT_MIN},
        {2, 32, 0},
        {3, 21, 1870418611},
        {-1, 1001, -1},
    };
    // The base and exponent are streamed so that a failure names its case.
    for (const PowerCase &c : cases)
        EXPECT_EQ(int_power(c.base, c.exponent), c.result) << c.base << " ^ " << c.exponent;
}

struct NibbleCase {
    int value, high, low;
};

TEST(Nibbles, SplitTheLowByte)
{
    // Cases such as -1, -256 and INT_MIN show that bits above bit 7, sign bits included, are
    // ignored.
    const NibbleCase cases[] = {
        {0xAB, 10, 11},
        {0xFF, 15, 15},
        {-1, 15, 15},
        {0, 0, 0},
        {0x10, 1, 0},
        {0x0F, 0, 15},
        // Only bits 0 to 7 count.
        {0x1F0, 15, 0},
        {0x100, 0, 0},
        {INT_MIN, 0, 0},
        {INT_MAX, 15, 15},
        {-256, 0, 0},
    };
    for (const NibbleCase &c : cases) {
        EXPECT_EQ(high_nibble(c.value), c.high) << "high nibble of " << c.value;
        EXPECT_EQ(low_nibble(c.value), c.low) << "low nibble of " << c.value;
    }
}

TEST(Nibbles, MatchShiftAndMaskOverARange)
{
    // Plus and minus 70000 reach beyond 16 bits on both sides; ASSERT stops at the first mismatch
    // instead of reporting up to 140001 failures.
    for (int value = -70000; value <= 70000; ++value) {
        ASSERT_EQ(high_nibble(value), (value >> 4) & 0xF) << value;
        ASSERT_EQ(low_nibble(value), value & 0xF) << value;
    }
}

}  // namespace
