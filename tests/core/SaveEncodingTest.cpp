/*
 * Tests the three layers of a save's encoding one by one: JSON text, compression and encryption.
 * Cat and Paw stand for a saved record, and their Saved specializations list the members that
 * JsonWriter and JsonReader go through. ToJson gathers the writer's pieces into one string,
 * FromJson feeds the reader in tiny ones, and Noise supplies repeatable bytes for the two layers
 * below.
 */
#include "core/save/Compressor.h"
#include "core/save/Cryptor.h"
#include "core/save/JsonReader.h"
#include "core/save/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

struct Paw
{
    int claws = 0;
    bool operator==(const Paw&) const = default;
};

// Has one member of each kind under test: text, float, bool, fixed array and list of records. Name
// and weight have defaults other than zero, so a member that the text leaves out can be seen to
// keep its default.
struct Cat
{
    std::string name = "Kelpo";
    float weight = 4;
    bool isAsleep = false;
    std::array<int, 2> ears{};
    std::vector<Paw> paws;
    bool operator==(const Cat&) const = default;
};

} // namespace

// A specialization cannot be declared inside the unnamed namespace, which is why that is closed
// here and opened again below.
template <>
struct Saved<Paw>
{
    static constexpr std::tuple fields{Field{"claws", &Paw::claws}};
    static constexpr bool oftenRepeats = true;
};

template <>
struct Saved<Cat>
{
    static constexpr std::tuple fields{Field{"name", &Cat::name}, Field{"weight", &Cat::weight},
                                       Field{"isAsleep", &Cat::isAsleep}, Field{"ears", &Cat::ears},
                                       Field{"paws", &Cat::paws}};
};

namespace {

std::string ToJson(const Cat& cat)
{
    std::string text;
    JsonWriter::Write(cat, [&](std::string_view piece) { text += piece; });
    return text;
}

// In pieces so small that every token is split.
Cat FromJson(std::string_view text)
{
    Cat cat;
    JsonReader::Read(
        [&](std::span<char> buffer) {
            // Copies at most 3 bytes and, once the text is used up, returns 0, which tells the
            // reader that the input has ended.
            const size_t length = text.copy(buffer.data(), 3);
            text.remove_prefix(length);
            return length;
        },
        cat);
    return cat;
}

std::string Noise(size_t length)
{
    // The fixed seed makes equal lengths give equal bytes; the round trip in PadsToWholeBlocks
    // calls this twice and relies on it.
    std::mt19937 random(1);
    std::string bytes(length, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

TEST(Json, WritesCompactTextInFieldOrderAndReadsItBack)
{
    // Equal paws stand side by side and with a different one between them, because Paw is marked
    // oftenRepeats: each must still be written out in full and in its place.
    const Cat cat{"\"ケルポ\"\\\n\t", 0.005f, true, {-1, 2}, {{5}, {5}, {4}, {5}}};
    EXPECT_EQ(ToJson(cat), R"({"name":"\"ケルポ\"\\\n\u0009","weight":0.005,"isAsleep":true,"ears":[-1,2],)"
                           R"("paws":[{"claws":5},{"claws":5},{"claws":4},{"claws":5}]})");
    EXPECT_EQ(FromJson(ToJson(cat)), cat);
    EXPECT_EQ(FromJson(ToJson({})), Cat{});
    // JSON has no form for NaN, so writing must fail rather than produce text that cannot be read
    // back.
    EXPECT_ANY_THROW(ToJson({.weight = std::numeric_limits<float>::quiet_NaN()}));
}

TEST(Json, ReadsWhatOtherProgramsWrite)
{
    // Whole numbers may come as 2.0 or 1e2, null leaves the default, unknown members are skipped
    // however deeply they nest, and a null in a list still makes an entry.
    const std::pair<std::string, Cat> cases[] = {
        {" {\n}\r\n", {}},
        {R"({"ears": [2.0, 1e2], "name": "\u30b1\ud83d\udc08\/"})", {.name = "ケ🐈/", .ears = {2, 100}}},
        {R"({"weight": 0.10000000149011612, "name": null})", {.weight = 0.1f}},
        {R"({"tail": {"name": [1, {"weight": "x"}, 1e300]}, "isAsleep": true})", {.isAsleep = true}},
        {R"({"paws": [{}, null, {"mud": [], "claws": 3}]})", {.paws = {{0}, {0}, {3}}}},
    };
    for (const auto& [text, cat] : cases)
        EXPECT_EQ(FromJson(text), cat) << text;
}

TEST(Json, RejectsWhatIsNotTheRecord)
{
    // One paw here and MaxListLength more from the loop make a list one too long.
    std::string tooManyPaws = R"({"paws":[{})";
    for (size_t i = 0; i < JsonReader::MaxListLength; ++i)
        tooManyPaws += ",{}";

    // 4294967296 is 2 to the power of 32 and would wrap to 0 in a 32-bit int. The explicit length
    // 5 keeps the zero byte inside the string. The last case must end in an exception instead of
    // using up the stack.
    const std::string cases[] = {
        "",
        "null",
        "[]",
        R"({"name":"Kel)",
        "{}{}",
        std::string("{}\0{}", 5),
        R"({"name":7})",
        R"({"weight":"4"})",
        R"({"weight":1e60})",
        R"({"isAsleep":1})",
        R"({"ears":{}})",
        R"({"ears":[1]})",
        R"({"ears":[1,2,3]})",
        R"({"ears":[1,2.5]})",
        R"({"ears":[1,4294967296]})",
        R"({"paws":[[]]})",
        tooManyPaws + "]}",
        R"({"tail":)" + std::string(1'000'000, '['),
    };
    for (const std::string& text : cases)
        EXPECT_THROW(FromJson(text), std::runtime_error) << text.substr(0, 40);
}

TEST(Compressor, RoundTripsAroundThePieceSize)
{
    // Noise hardly shrinks and a run of one letter shrinks to almost nothing, so packed and
    // unpacked sizes pass the piece limit at different moments.
    for (const size_t length : {size_t(0), size_t(1), PieceSize - 1, PieceSize, PieceSize + 1, 3 * PieceSize})
        for (const std::string& data : {Noise(length), std::string(length, 'z')})
            EXPECT_TRUE(Compressor::Decompress(Compressor::Compress(data)) == data) << length;
}

TEST(Compressor, NoticesEveryTruncationAndNeverYieldsOtherData)
{
    const std::string data = ToJson({.paws = std::vector<Paw>(40)});
    const std::string packed = Compressor::Compress(data);
    for (size_t at = 0; at < packed.size(); ++at) {
        EXPECT_ANY_THROW(Compressor::Decompress(packed.substr(0, at))) << at;

        std::string flipped = packed;
        // Flips one bit per byte, moving along: bit 0 of byte 0, bit 2 of byte 10.
        flipped[at] ^= 1 << at % 8;
        // Starting from the right data lets a refusal pass as well; only other data returned
        // without an exception fails.
        std::string outcome = data; // a bit of the header's time stamp, say, does no harm
        try {
            outcome = Compressor::Decompress(flipped);
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(outcome, data) << at;
    }
}

TEST(Cryptor, BringsKeyAndVectorToLength)
{
    // printf meow | openssl enc -aes-256-cbc, with "key" and "iv" padded with dots
    EXPECT_EQ(Cryptor::Encrypt("meow", "key", "iv"),
              "\x8f\x3a\x2c\x8e\x7f\x49\xdc\xc2\x86\x9e\x74\xd9\xfa\x08\x0c\x44");

    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    // Anything beyond 32 bytes of key or 16 of vector is cut off.
    EXPECT_EQ(Cryptor::Encrypt("meow", key + "extra", iv + "extra"), Cryptor::Encrypt("meow", key, iv));
    EXPECT_THROW(Cryptor::Encrypt("meow", "カギ", iv), std::invalid_argument);
}

TEST(Cryptor, PadsToWholeBlocks)
{
    // Padding is always added, so 15 bytes fill one block while 16 already need a second.
    for (const auto& [length, encryptedLength] : {std::pair(0, 16u), {15, 16}, {16, 32}, {17, 32}}) {
        const std::string encrypted = Cryptor::Encrypt(Noise(length));
        EXPECT_EQ(encrypted.size(), encryptedLength);
        EXPECT_EQ(Cryptor::Decrypt(encrypted), Noise(length));
    }
    // 20 bytes are not a whole number of 16-byte blocks.
    EXPECT_ANY_THROW(Cryptor::Decrypt(Noise(20)));
}

} // namespace
