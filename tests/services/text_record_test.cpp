/*
 * Pins down the text record: a two-byte count, high byte first, then that many bytes of text, with
 * nullopt for whatever does not fit this form.
 */
#include "services/text_record.h"

#include <gtest/gtest.h>

namespace whisk {
namespace {

using namespace std::string_literals;

TEST(TextRecord, CountsBytesBigEndian) {
    // Bytes are counted, not letters: è takes two in UTF-8, so five letters give 6. The s suffix
    // keeps the zero byte in the literal.
    EXPECT_EQ(encodeTextRecord("crème"), "\x00\x06"s + "crème");
    EXPECT_EQ(encodeTextRecord(std::string(0x1F2, 'x')).substr(0, 3), "\x01\xF2x");
}

TEST(TextRecord, KeepsTheLongestTextAndLeavesNoRecordOfALongerOne) {
    const std::string longest(65535, 'x');
    EXPECT_EQ(decodeTextRecord(encodeTextRecord(longest)), longest);
    EXPECT_EQ(decodeTextRecord(encodeTextRecord(longest + "x")), std::nullopt);
}

TEST(TextRecord, IgnoresWhatFollowsAndRefusesWhatIsCutShort) {
    EXPECT_EQ(decodeTextRecord("\x00\x02hi there"s), "hi");
    EXPECT_EQ(decodeTextRecord("\x00\x00"s), "");
    for (const auto& file : {""s, "\x00"s, "\x00\x03hi"s}) {
        EXPECT_EQ(decodeTextRecord(file), std::nullopt);
    }
}

}  // namespace
}  // namespace whisk
