/*
 * Sends stored values to bytes and back through ObjectUtils, pins the exact byte layout of a text,
 * and demands SerializationError for streams that are cut short or damaged. The sample list feeds
 * both the round trip and the truncation test, so a kind added to it is covered by both.
 */
#include "framework/storage/ObjectUtils.h"

using namespace Kestrel;

namespace {

// The explicit length 16 keeps the zero byte inside the text: 6 bytes, the zero, then 9 more.
// Without it the string would end after two characters.
const StoredValue kSamples[] = {
    std::string(),
    std::string("海风\0慢慢写", 16),
    std::string(20'000, 'x'),
    std::int32_t{-7},
    std::numeric_limits<std::int64_t>::min(),
    std::vector<int>(),
    std::vector<int>{3, -1, 3},
    std::map<int, int>{{1, 512}, {-6, 0}},
};

TEST(ObjectUtils, EveryKindReadsBackAsItWasWritten) {
    for (const StoredValue& value : kSamples) {
        EXPECT_EQ(ObjectUtils::ByteArrayToObject(ObjectUtils::ObjectToByteArray(value)), value);
    }
    // No bytes at all read back as an empty value, yet an empty value cannot be written.
    EXPECT_EQ(ObjectUtils::ByteArrayToObject({}), StoredValue());
    EXPECT_THROW(ObjectUtils::ObjectToByteArray({}), SerializationError);
}

TEST(ObjectUtils, ATextIsThePublishedStreamPaddedToItsBuffer) {
    Bytes expected = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,   0, 0, 0, 0, 0, 0, 0,  // header
                      6, 1, 0, 0, 0, 4,    't',  'r',  'u',  'e',                       // string object
                      11};                                                              // message end
    expected.resize(256);
    EXPECT_EQ(ObjectUtils::ObjectToByteArray("true"), expected);

    const Bytes longer = ObjectUtils::ObjectToByteArray(std::string(300, 'x'));
    EXPECT_EQ(longer.size(), 512u);
    // The length starts at offset 22, after 17 header bytes, the type byte and a 4-byte id. It
    // takes 7 bits per byte, low bits first: 300 is 2 * 128 + 44, so 44 | 0x80 gives 0xAC, then
    // 0x02.
    EXPECT_THAT(Bytes(longer.begin() + 22, longer.begin() + 25), testing::ElementsAre(0xAC, 0x02, 'x'));
}

TEST(ObjectUtils, ACutStreamIsRefused) {
    for (const StoredValue& value : kSamples) {
        Bytes stream = ObjectUtils::ObjectToByteArray(value);
        while (stream.back() == 0) stream.pop_back();
        // With the padding stripped, each cut loses at least the end marker. Size 0 is left out
        // because it reads as an empty value.
        for (size_t size = 1; size < std::min<size_t>(stream.size(), 200); ++size) {
            EXPECT_THROW(ObjectUtils::ByteArrayToObject({stream.data(), size}), SerializationError) << size;
        }
    }
}

// Lengths, references and class names are all among the bytes that are damaged here.
TEST(ObjectUtils, DamageOutsideTheDataIsRefused) {
    const StoredValue empty = std::map<int, int>();
    const Bytes blob = ObjectUtils::ObjectToByteArray(empty);
    int accepted = 0;
    for (size_t at = 0; at < blob.size(); ++at) {
        Bytes damaged = blob;
        damaged[at] ^= 0x7F;
        try {
            EXPECT_EQ(ObjectUtils::ByteArrayToObject(damaged), empty) << at;
            // Damage to the zeros after the message may go unnoticed, so it is not counted.
            const bool isPadding =
                std::all_of(blob.begin() + at, blob.end(), [](auto byte) { return byte == 0; });
            if (!isPadding) ++accepted;
        } catch (const SerializationError&) {
        }
    }
    EXPECT_EQ(accepted, 4 + 7) << "only the header's id and the library's name mean nothing";
}

}  // namespace
