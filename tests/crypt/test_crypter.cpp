// SPDX-License-Identifier: EUPL-1.2
#include "UCrypter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The pass phrase of the data files, one byte per character.
const std::string KPassPhrase = "QKW:Carpetado-Formularios_Paquetes";

// Known answers for Init(false, false, pass phrase, 32), computed by
// tools/thbox_reference.py, an independent, literal transcription of the
// cipher's algorithm (not derived from this C++ code). Rerun that script to see
// where every value comes from.
const char *const KWorkingKey = "b4fd6e4b60f9aec7cc99fe5b5871c65bb8751603082f13d2a784aa70c1964723";
// The value Box.KeyCS() must return; the tests below use it as the column of the first
// substitution.
constexpr uint8_t KWorkingKeyCS = 72;
// Working keys expanded from the first 31 and 33 bytes of the pass phrase.
const char *const KWorkingKey31 = "a1bc895d37b61877fdbdbbaf2b4a342e228e173fc57bd99cc9ee8a863764b5da";
const char *const KWorkingKey33 = "b4fd6e4b60f9aec7cc99fe5b5871c65bb8751603080f83e27794aa60b146f7e3";
// Column 0 of Matrix (the base permutation), rows 0..255.
const char *const KBaseColumn = "a89172daec933620387916aad8a3f27088ddb2660c9ff8334467d4c5e96b9a62"
                                "6a69ee1cde9b9ece26d982c4a20392ba1e01c2741275b91fd2f5577e02321a41"
                                "5e004a27fe7a98d590fcff1b21bf4bf1dc2fb3ed15d771bbb4655b7c8511a1e0"
                                "ea54e637a03c4718c7c01d513d4e8e6d079d5a618caebdbc89f948fb2afa8423"
                                "6e78b5e142b87d402cc93a0d9428b0d605689c3b09cfcaa406b17bcbf7862e0b"
                                "c8d0c6d3f69950e72d9673a9a7107ffdbe568ba664175d80f4457653ef29c15f"
                                "4ce8afcd8f3f2260b6ab973104addb348de5e463776f5543dfe3955c528a3525"
                                "0e2bd187ac2408f31959a56c46814dc3490fe239f058eb30cc144f130ab73e83";
// The column filled at step k = 1..255 of the table fill; it holds column 0 rotated by k.
const char *const KColumnOrder = "12e4a7bea9c4538025d7179d0cc6b909285bb5bad5649136e8fd8b67cb1b3a6d"
                                 "c7372a887b871d2139bf2edc2c4b7ed8483b998c9833d241fbee3e5d90ea5a4d"
                                 "ab9eaa40445ce251e94f6ea116011cb0bc5256f5aefcac81b40f142fbdcf6569"
                                 "5777327594239285e3d6a37d95f8d4d3a2db50e68f9310eba08d4eb104d08370"
                                 "97b772ffce0862d18211adcd66e5b8799a29af9cc39f2d0235f34613c5b2d9f9"
                                 "a8f7a60a68fe03f0cc30632274f4e14adaf18e3124dd43960b54b3493cc9a5a4"
                                 "73786bca602be0867c4720585fedc06159c2711a0d197ac155dfbb1f1e5e076f"
                                 "8427e7ecef05263d9b7f42453f1534064cf2de89b618fa0e388a76c86af66c";
// Ciphertext of SampleText() (1030 bytes: one full unit and a 6-byte unit).
const char *const KCipherText = "7708d39e89409164bf093640629a0dfcf1521e6ff3aaa05f934668a549395848"
                                "d586d61286ad93ae6a069ca62d2a371941a18ad2a3560fbbcf0ab0dd4ff0343d"
                                "b24c2303a5b046ad2e7859e6cfed04b02f1871d38e6054dc24e8aa0c8afd3e2a"
                                "ff4e98f05b5b9220340f56a2f5ea4da94dfd8e8649ea1b33b7630d2b5b10c399"
                                "ed426241c45da6eaf2e3f4921dd816f4d3110d694221969114d9737717be8b92"
                                "2978f4035ec6a5be92bbe5be0a965c45a4913eeec2855a9f33b286a064acc327"
                                "29061d009cbd25052347c6a8e230c32a1887c7103798440dc9ca358449f742e8"
                                "ed567eb749ff0d6d45d948c471f1bdcc7f8d1a476bc2390709d86f26c52a336d"
                                "593f4340bc8e100f1b8f45279628c4d35f346a9cf7d85fc4c0f37c35a3889e1b"
                                "4bb2b310e07d977f841aca28087c0541480a549862dbeb45dc108693480e7029"
                                "6c542a40ad896d195bcfa860a119a1fed677fa7a394d15bbf87785b0b60486d4"
                                "05020e082a2b417bc3f579d78cb5f5b9c4f3c1eae26a7cca512bad917022d891"
                                "16c84b2bc06972fecf7eea121f4e4fe09e4cbde17eab2dc4e4d07c867878ae72"
                                "9af096336431c648821ac04405e4c2ae93eef712a327c4016e74446389557306"
                                "0b33c3f3bc5f815aa267315d68fba9f8ca42c4ffd39af6b8338ca0820637c810"
                                "b053076677fd4a0982a8e24e8ae993a041562d5233f3a74dc5c8aeb40e9c7b48"
                                "edf18a0daf4f5c97f8df0ef3a48928ed1bc910af0bf15c93abf24925cd1e04e7"
                                "0ad7a7168442e2b22429403deaa7749c3a1962591b6c96ff0d7b3ee912bc79b5"
                                "4172d2af52344c490cff5a40a1de2a3eacc369e000312a256d8d86c28bbac712"
                                "3d21824e5c5dc3467e4026922330d32666244c6402dadb69e4431cdb9e39e157"
                                "b1cdb251896db2cced0aeff6e49be392f4b441b58c0fcb7c8da17f3843b39edb"
                                "680287cd5e86209ba418cd53c13becc6c4b7f20bfe1042a213c9c6e214d7b703"
                                "8ae7a5a641dd8d3ee4b359a41cdc6e60af4e5ecfa49a99bab51657a596a3f0a1"
                                "3a9750311ee1711edc0113fb03194236e821886baeb0c73460cd5f0864b3960c"
                                "6152bcbcb3f107a5fe0ad28222a37349a6fa713d78be15b8602cbcb3a0d5c7c1"
                                "aed54f541c2d87a225b3c2d7159520460880bafa64ae5dc2f997e4b1cdc963d4"
                                "a553d54d8c97977640f2df57a6939ca7567616d9e4f4eeb0730750455ba41eb3"
                                "fd4448f22d5547ed4019ed450c0107c5cbec83a47f5713525fbab3755026e417"
                                "fdf0466e7603f741047ecc6db3235fed6e01638bd064694dbbc44adecf5dc851"
                                "164e51701849d35b3a82c50eaf0308df803df9ac6be4aa1e3f3cafce65ee0305"
                                "6f484ddab96809eafee7676365d5714941252c6b2d669867650848160c6ae29c"
                                "6d3f3af4996fdb4bd2a89993b9adfa6cd7c1133b38b11bb443b4d197eeb0100d"
                                "8df649520eab";

// A key on which the base permutation never completes: the state (z, x, m)
// comes back to an earlier value before all 256 rows are filled. Found by
// enciphering random 32-letter keys (used unchanged as working keys) in a
// scratch program until Init refused one (about 1 key in 30 is refused);
// confirmed with a literal transcription that records every visited state.
const std::string KRowNeverFinishes = "DVGNYPVQSBHHLEGKVECBONHMSJVDMIFN";
// A 17-byte key (used unchanged with KeySize 17; 17 divides 255) whose base
// permutation completes but whose column probe runs out of free columns at
// step 255. Found the same way among random 17-letter keys, with the literal
// transcription telling the two kinds of failure apart.
const std::string KColumnsNeverFinish = "KEMUBCRDLSBQGBCNN";

// One byte per character, with no change of encoding.
TIdBytes Bytes(const std::string &s)
{
    return TIdBytes(s.begin(), s.end());
}

// Reads the hex text two digits at a time; an odd last digit is dropped by the loop bound, and a
// pair that is not hexadecimal makes std::stoi throw.
TIdBytes FromHex(const char *hex)
{
    TIdBytes out;
    const std::size_t n = std::strlen(hex);
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    }
    return out;
}

// Lower-case digits, two per byte, the same form as the reference constants.
std::string ToHex(const TIdBytes &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The text behind KCipherText: an XML declaration, CR LF, then byte
// i = (i * 131 + 7) mod 256 up to position 1029.
TIdBytes SampleText()
{
    TIdBytes text = Bytes("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n");
    // The loop starts after the header, so the header bytes are kept and the text reaches 1030
    // bytes: one full 1024-byte unit and a 6-byte unit.
    for (std::size_t i = text.size(); i < 1030; ++i) {
        text.push_back(static_cast<uint8_t>((i * 131 + 7) % 256));
    }
    return text;
}

// Deterministic filler bytes (a small linear congruential generator).
TIdBytes Filler(std::size_t n, uint32_t seed = 1)
{
    TIdBytes out(n);
    for (auto &b : out) {
        // The same seed always gives the same bytes, so test data repeats from run to run;
        // different seeds give different data.
        seed = seed * 1103515245u + 12345u;
        // The cast keeps bits 16 to 23 of the state, the lowest bits of the shifted value.
        b = static_cast<uint8_t>(seed >> 16);
    }
    return out;
}

// A memory stream: reads from In (at most MaxChunk bytes per call), appends
// writes to Out, and can be told to fail.
struct TMemStream : TCryptStream
{
    // Two separate exception types, so a test can tell which side of the stream failed and see
    // that the cipher lets it through unchanged.
    struct TReadError : std::runtime_error
    {
        TReadError() : std::runtime_error("read failed") {}
    };
    struct TWriteError : std::runtime_error
    {
        TWriteError() : std::runtime_error("write failed") {}
    };

    TIdBytes In;
    std::size_t Pos = 0;
    int64_t MaxChunk = std::numeric_limits<int64_t>::max();
    // Added only to the returned count; the bytes copied into the buffer are not affected.
    int64_t Overdeliver = 0; // a faulty stream claiming more than asked
    bool FailRead = false;
    // Counts down at each write; when it reaches 0 the next write throws instead of appending.
    int WritesBeforeFailure = -1; // -1: never fails
    TIdBytes Out;
    // Counts every call, including one that throws.
    int Reads = 0;
    int Writes = 0;

    explicit TMemStream(TIdBytes in = {}) : In(std::move(in)) {}

    int64_t Read(uint8_t *buf, int64_t n) override
    {
        ++Reads;
        if (FailRead) {
            throw TReadError();
        }
        // Delivers the smallest of the request, MaxChunk and what is left of In; once In is used
        // up a read returns 0 (plus any Overdeliver).
        const auto count = static_cast<std::size_t>(std::min<int64_t>({n, MaxChunk, int64_t(In.size() - Pos)}));
        std::copy_n(In.begin() + static_cast<std::ptrdiff_t>(Pos), count, buf);
        Pos += count;
        return static_cast<int64_t>(count) + Overdeliver;
    }

    void Write(const uint8_t *buf, int64_t n) override
    {
        // A write that throws is neither counted nor appended, so Out holds only the writes that
        // went through.
        if (WritesBeforeFailure == 0) {
            throw TWriteError();
        }
        --WritesBeforeFailure;
        ++Writes;
        Out.insert(Out.end(), buf, buf + n);
    }
};

// Each unit enciphered on its own with Encrypt: what a stream must produce.
TIdBytes EncryptUnits(const THBox &box, const TIdBytes &plain, std::size_t unit)
{
    TIdBytes out;
    // The last unit holds what is left, for example 3000 bytes give units of 1024, 1024 and 952.
    for (std::size_t pos = 0; pos < plain.size(); pos += unit) {
        TIdBytes u(plain.begin() + static_cast<std::ptrdiff_t>(pos),
                   plain.begin() + static_cast<std::ptrdiff_t>(std::min(pos + unit, plain.size())));
        TIdBytes dst;
        // Encrypt overwrites its source with the ciphertext, so each unit is enciphered from its
        // own copy and plain stays unchanged.
        box.Encrypt(u, dst);
        out.insert(out.end(), dst.begin(), dst.end());
    }
    return out;
}

// True when each row and each column holds all 256 byte values; 256 entries covering 256 values
// means each value appears exactly once.
bool IsLatinSquare(const THBox::TTable &m)
{
    for (int a = 0; a < 256; ++a) {
        std::bitset<256> row, column;
        for (int b = 0; b < 256; ++b) {
            row.set(m[a][b]);
            column.set(m[b][a]);
        }
        if (!row.all() || !column.all()) {
            return false;
        }
    }
    return true;
}

// True when Matrix_1 undoes Matrix column by column: looking up the enciphered value in the same
// column of Matrix_1 gives back the row.
bool InvertsColumns(const THBox::TTable &m, const THBox::TTable &m1)
{
    for (int r = 0; r < 256; ++r) {
        for (int c = 0; c < 256; ++c) {
            if (m1[m[r][c]][c] != r) {
                return false;
            }
        }
    }
    return true;
}

// The cipher the data files use.
class THBoxSystemKey : public ::testing::Test
{
protected:
    // The same non-random call the reference values were computed for, with a 32-byte working key.
    void SetUp() override { ASSERT_TRUE(Box.Init(false, false, Bytes(KPassPhrase), 32)); }
    THBox Box;
};

} // namespace

// --- tables ----------------------------------------------------------------

TEST(THBoxTables, NewObjectIsInactiveWithZeroTables)
{
    THBox box;
    EXPECT_FALSE(box.Active());
    EXPECT_TRUE(box.Key().empty());
    for (int r = 0; r < 256; ++r) {
        for (int c = 0; c < 256; ++c) {
            ASSERT_EQ(box.Matrix()[r][c], 0);
            ASSERT_EQ(box.Matrix_1()[r][c], 0);
        }
    }
}

TEST(THBoxTables, CheckedInitBuildsLatinSquareAndItsColumnInverse)
{
    struct Case
    {
        bool random;
        std::string key;
    };
    // The pass phrase with and without random, and a one-byte key, all with the checked init.
    for (const Case &c : {Case{false, KPassPhrase}, Case{true, KPassPhrase}, Case{false, "x"}}) {
        SCOPED_TRACE(c.key + (c.random ? " (random)" : ""));
        THBox box;
        ASSERT_TRUE(box.Init(c.random, true, Bytes(c.key), 32));
        EXPECT_TRUE(box.Active());
        EXPECT_TRUE(IsLatinSquare(box.Matrix()));
        EXPECT_TRUE(InvertsColumns(box.Matrix(), box.Matrix_1()));
    }
}

// Every column is column 0 rotated by a different amount; column 0 keeps the
// base permutation (rotation 0) because the column probe never yields 0.
TEST(THBoxTables, ColumnsAreDistinctRotationsOfColumnZero)
{
    for (const std::string &key : {KPassPhrase, KPassPhrase.substr(0, 31), std::string("x")}) {
        SCOPED_TRACE(key);
        THBox box;
        ASSERT_TRUE(box.Init(false, false, Bytes(key), 32));
        const auto &m = box.Matrix();
        // Maps each value of column 0 back to its row; this relies on column 0 holding each value
        // once.
        std::array<int, 256> rowOf{};
        for (int r = 0; r < 256; ++r) {
            rowOf[m[r][0]] = r;
        }
        std::bitset<256> amounts;
        for (int c = 0; c < 256; ++c) {
            // The rotation of column c is the row of column 0 that holds m[0][c]; for example k =
            // 3 means m[l][c] equals m[(l + 3) mod 256][0].
            const int k = rowOf[m[0][c]];
            for (int l = 0; l < 256; ++l) {
                ASSERT_EQ(m[l][c], m[(k + l) % 256][0]) << "column " << c;
            }
            EXPECT_EQ(k == 0, c == 0) << "column " << c << " has rotation " << k;
            amounts.set(static_cast<std::size_t>(k));
        }
        // 256 columns with pairwise different amounts cover every rotation from 0 to 255 exactly
        // once.
        EXPECT_TRUE(amounts.all());
    }
}

// --- known answers -----------------------------------------------------------

TEST_F(THBoxSystemKey, WorkingKeyAndTablesMatchReference)
{
    EXPECT_EQ(ToHex(Box.Key()), KWorkingKey);
    EXPECT_EQ(Box.KeyCS(), KWorkingKeyCS);

    const TIdBytes base = FromHex(KBaseColumn);
    const TIdBytes order = FromHex(KColumnOrder);
    ASSERT_EQ(base.size(), 256u);
    // 255 entries, one for each step k from 1 to 255; column 0 is filled before the steps begin.
    ASSERT_EQ(order.size(), 255u);
    const auto &m = Box.Matrix();
    for (int r = 0; r < 256; ++r) {
        ASSERT_EQ(m[r][0], base[r]) << "row " << r;
    }
    for (int k = 1; k < 256; ++k) {
        // Entry k - 1 is the column filled at step k, which must hold the base column rotated by
        // k.
        const int c = order[k - 1];
        for (int l = 0; l < 256; ++l) {
            ASSERT_EQ(m[l][c], base[(k + l) % 256]) << "step " << k << ", column " << c;
        }
    }
}

TEST_F(THBoxSystemKey, CiphertextMatchesReference)
{
    const TIdBytes plain = SampleText();
    TMemStream in(plain);
    TMemStream out;
    // The stream call returns the number of bytes it processed, here all 1030.
    ASSERT_EQ(Box.EncryptStream(in, out, static_cast<int32_t>(plain.size())), 1030);
    // The stream and the byte-array paths must give the same ciphertext, and deciphering it must
    // give the sample text back.
    EXPECT_EQ(ToHex(out.Out), KCipherText);
    EXPECT_EQ(ToHex(Box.EncryptBytes(plain)), KCipherText);
    EXPECT_EQ(Box.DecryptBytes(FromHex(KCipherText)), plain);
}

TEST(THBoxKey, WorkingKeyFromPassPhraseLength)
{
    // Exactly 32 characters, the size the working key is used at unchanged.
    const TIdBytes exact = Bytes("0123456789abcdefghijklmnopqrstuv");
    struct Case
    {
        TIdBytes passPhrase;
        std::string workingKey;
    };
    const Case cases[] = {
        {Bytes(KPassPhrase), KWorkingKey},
        {Bytes(KPassPhrase.substr(0, 31)), KWorkingKey31},
        {Bytes(KPassPhrase.substr(0, 33)), KWorkingKey33},
        {exact, ToHex(exact)}, // 32 bytes: used unchanged
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.passPhrase.size());
        THBox box;
        ASSERT_TRUE(box.Init(false, false, c.passPhrase, 32));
        EXPECT_EQ(ToHex(box.Key()), c.workingKey);
    }
}

// The working key never gets shorter than 16 bytes; below that size only the
// first KeySize bytes of the expansion are kept and the rest is zero. (Byte i
// of the expansion does not depend on its length, so the prefix is that of the
// 32-byte working key.)
TEST(THBoxKey, ShortKeySizeKeepsPrefixOfExpansion)
{
    const TIdBytes working = FromHex(KWorkingKey);
    // Sizes 0, 8 and 15 all fall below 16; for example size 8 keeps 8 bytes of the expansion and
    // adds 8 zero bytes.
    for (uint16_t keySize : {uint16_t{0}, uint16_t{8}, uint16_t{15}}) {
        SCOPED_TRACE(keySize);
        THBox box;
        // The checked init is used, so these small sizes must still build valid tables.
        ASSERT_TRUE(box.Init(false, true, Bytes(KPassPhrase), keySize));
        TIdBytes expected(working.begin(), working.begin() + keySize);
        expected.resize(16, 0);
        EXPECT_EQ(box.Key(), expected);
    }
}

// --- units -----------------------------------------------------------------

TEST_F(THBoxSystemKey, UnitRoundTrip)
{
    // From a single byte up to one full 1024-byte unit.
    for (std::size_t length : {1u, 2u, 3u, 1023u, 1024u}) {
        SCOPED_TRACE(length);
        const TIdBytes plain = Filler(length, static_cast<uint32_t>(length));
        TIdBytes src = plain;
        TIdBytes cipher;
        Box.Encrypt(src, cipher);
        ASSERT_EQ(cipher.size(), length);
        EXPECT_EQ(src, cipher) << "Encrypt leaves the ciphertext in Src too";
        // A one-byte unit may encipher to itself by chance, so only longer units must differ.
        if (length > 1) {
            EXPECT_NE(cipher, plain);
        }
        // Filled with ten bytes of another size, so the check shows that Decrypt replaces the
        // destination, size included.
        TIdBytes back = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Box.Decrypt(cipher, back);
        EXPECT_EQ(back, plain);
        EXPECT_EQ(src, cipher) << "Decrypt leaves Src alone";
        // Source and destination are the same vector, so the unit is deciphered in place.
        Box.Decrypt(cipher, cipher); // in place
        EXPECT_EQ(cipher, plain);
    }
}

TEST_F(THBoxSystemKey, OneByteUnitIsTheFirstSubstitutionOnly)
{
    for (int b : {0x00, 0x3c, 0xff}) {
        TIdBytes src = {static_cast<uint8_t>(b)};
        TIdBytes dst;
        Box.Encrypt(src, dst);
        // A single byte goes only through the first substitution: the entry of Matrix at row b,
        // column KeyCS().
        EXPECT_EQ(dst, TIdBytes{Box.Matrix()[b][Box.KeyCS()]}) << b;
    }
}

TEST_F(THBoxSystemKey, EmptyUnitLeavesDestinationUntouched)
{
    const TIdBytes previous = {7, 8, 9};
    TIdBytes src;
    TIdBytes dst = previous;
    Box.Encrypt(src, dst);
    // An empty source leaves the destination exactly as it was: nothing is cleared or resized.
    EXPECT_EQ(dst, previous);
    Box.Decrypt(src, dst);
    EXPECT_EQ(dst, previous);
}

// Every output byte of a unit depends on every input byte of it.
TEST_F(THBoxSystemKey, OneChangedByteChangesItsWholeUnitOnly)
{
    const TIdBytes plain = Filler(3000);
    const TIdBytes cipher = Box.EncryptBytes(plain);
    // The first byte of the second unit, a byte inside it, its last byte, and a byte of the
    // 952-byte last unit.
    for (std::size_t pos : {1024u, 1500u, 2047u, 2999u}) {
        SCOPED_TRACE(pos);
        TIdBytes changed = plain;
        changed[pos] ^= 0x01;
        const TIdBytes other = Box.EncryptBytes(changed);
        // For example 1500 gives the unit from 1024 to 2048, and 2999 gives the unit from 2048 to
        // 3000.
        const std::size_t unitStart = pos / 1024 * 1024;
        const std::size_t unitEnd = std::min<std::size_t>(unitStart + 1024, plain.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (i < unitStart || i >= unitEnd) {
                ASSERT_EQ(other[i], cipher[i]) << "byte " << i << " outside the unit";
            } else if (other[i] != cipher[i]) {
                ++differing;
            }
        }
        // A byte may keep its value by chance (1 in 256).
        EXPECT_GT(differing, (unitEnd - unitStart) * 9 / 10);
    }
}

// --- streams ---------------------------------------------------------------

TEST_F(THBoxSystemKey, StreamRoundTrip)
{
    // Also sizes over the eight units the in-place encipherment takes at once.
    for (std::size_t size : {0u, 1u, 1023u, 1024u, 1025u, 3000u, 8192u, 9000u, 3u * 8192u + 1024u}) {
        SCOPED_TRACE(size);
        const TIdBytes plain = Filler(size, 7);
        TMemStream in(plain);
        TMemStream cipher;
        ASSERT_EQ(Box.EncryptStream(in, cipher, static_cast<int32_t>(size)), static_cast<int32_t>(size));
        // A stream gives the same bytes as enciphering each 1024-byte unit on its own.
        EXPECT_EQ(cipher.Out, EncryptUnits(Box, plain, 1024));
        EXPECT_EQ(Box.EncryptBytes(plain), cipher.Out);
        TIdBytes inPlace = plain;
        // The in-place encipherment must agree with the stream for sizes larger than one batch as
        // well.
        Box.EncryptInPlace(inPlace);
        EXPECT_EQ(inPlace, cipher.Out);

        TMemStream in2(cipher.Out);
        TMemStream back;
        ASSERT_EQ(Box.DecryptStream(in2, back, static_cast<int32_t>(size)), static_cast<int32_t>(size));
        EXPECT_EQ(back.Out, plain);
        EXPECT_EQ(Box.DecryptBytes(cipher.Out), plain);
        Box.DecryptInPlace(inPlace);
        EXPECT_EQ(inPlace, plain);
    }
}

TEST_F(THBoxSystemKey, NoSizeReadsAndWritesNothing)
{
    // Zero and negative sizes both mean there is nothing to process.
    for (int32_t size : {0, -1, -1025}) {
        SCOPED_TRACE(size);
        TMemStream in(Filler(10));
        TMemStream out;
        EXPECT_EQ(Box.EncryptStream(in, out, size), 0);
        EXPECT_EQ(Box.DecryptStream(in, out, size), 0);
        // Not even one read call is made, and nothing is written.
        EXPECT_EQ(in.Reads, 0);
        EXPECT_EQ(out.Writes, 0);
    }
}

TEST_F(THBoxSystemKey, LastOneByteUnitGetsFirstSubstitutionOnly)
{
    const TIdBytes plain = Filler(1025, 3);
    const TIdBytes cipher = Box.EncryptBytes(plain);
    ASSERT_EQ(cipher.size(), 1025u);
    // 1025 bytes leave a last unit of one byte, which gets only the first substitution, as a
    // one-byte unit does on its own.
    EXPECT_EQ(cipher.back(), Box.Matrix()[plain.back()][Box.KeyCS()]);
}

TEST_F(THBoxSystemKey, IdenticalUnitsEncipherAlike)
{
    const TIdBytes unit = Filler(1024, 11);
    TIdBytes plain = Filler(1024, 5);
    plain.insert(plain.end(), unit.begin(), unit.end());
    plain.insert(plain.end(), unit.begin(), unit.end());
    // Three units: a different one, then the same 1024 bytes twice.
    const TIdBytes cipher = Box.EncryptBytes(plain);
    const TIdBytes second(cipher.begin() + 1024, cipher.begin() + 2048);
    const TIdBytes third(cipher.begin() + 2048, cipher.end());
    // Each unit depends only on its own bytes and the key, not on its place in the data or on the
    // units before it.
    EXPECT_EQ(second, third);
    // Different plaintext in the first unit gives a different ciphertext.
    EXPECT_NE(second, TIdBytes(cipher.begin(), cipher.begin() + 1024));
}

TEST(THBoxStreams, SameInputGivesSameOutputAcrossObjects)
{
    const TIdBytes plain = Filler(2500, 9);
    THBox a;
    THBox b;
    ASSERT_TRUE(a.Init(false, false, Bytes(KPassPhrase), 32));
    ASSERT_TRUE(b.Init(false, false, Bytes(KPassPhrase), 32));
    const TIdBytes first = a.EncryptBytes(plain);
    EXPECT_EQ(b.EncryptBytes(plain), first);
    // The second call on the same object gives the first result again, so a call leaves no state
    // behind that changes the next one.
    EXPECT_EQ(a.EncryptBytes(plain), first);
}

// A short read shortens its unit; the following units are still asked for in
// full and each is enciphered on its own.
TEST_F(THBoxSystemKey, ShortReadsShortenTheirUnits)
{
    const TIdBytes plain = Filler(3000, 13);
    struct Case
    {
        const char *name;
        int64_t maxChunk;
        std::size_t available;
        std::vector<std::size_t> units; // lengths the input delivers
    };
    // 100 bytes per read give three 100-byte units; 1500 available bytes give a full unit and a
    // 476-byte one; an empty input gives no unit at all.
    const Case cases[] = {
        {"100 bytes per read", 100, 3000, {100, 100, 100}},
        {"input ends early", std::numeric_limits<int64_t>::max(), 1500, {1024, 476}},
        {"input empty", std::numeric_limits<int64_t>::max(), 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMemStream in(TIdBytes(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(c.available)));
        in.MaxChunk = c.maxChunk;
        TMemStream out;
        const int32_t read = Box.EncryptStream(in, out, 3000);
        // Reading goes on after a short or empty read, so three reads are made in every case, even
        // on empty input.
        EXPECT_EQ(in.Reads, 3) << "two full units and the 952-byte rest are asked for";

        TIdBytes expected;
        std::size_t pos = 0;
        for (std::size_t n : c.units) {
            TIdBytes unit = EncryptUnits(Box,
                                         TIdBytes(plain.begin() + static_cast<std::ptrdiff_t>(pos),
                                                  plain.begin() + static_cast<std::ptrdiff_t>(pos + n)),
                                         n);
            expected.insert(expected.end(), unit.begin(), unit.end());
            pos += n;
        }
        // The return value counts the bytes actually read, not the 3000 asked for.
        EXPECT_EQ(read, static_cast<int32_t>(pos));
        EXPECT_EQ(out.Out, expected);
        // A read that returns nothing leads to no write, so there is one write per unit.
        EXPECT_EQ(out.Writes, static_cast<int>(c.units.size()));
    }
}

TEST_F(THBoxSystemKey, StreamErrorsPropagate)
{
    {
        TMemStream in(Filler(3000));
        TMemStream out;
        // The first write goes through and the second throws, so exactly one full unit has been
        // written.
        out.WritesBeforeFailure = 1;
        EXPECT_THROW(Box.EncryptStream(in, out, 3000), TMemStream::TWriteError);
        EXPECT_EQ(out.Out.size(), 1024u);
    }
    {
        TMemStream in(Filler(3000));
        in.FailRead = true;
        TMemStream out;
        // The read fails before any unit exists, so nothing is written.
        EXPECT_THROW(Box.DecryptStream(in, out, 3000), TMemStream::TReadError);
        EXPECT_EQ(out.Writes, 0);
    }
    {
        TMemStream in(Filler(3000));
        // A read that claims more bytes than it was asked for raises the cipher's own error,
        // before anything is written.
        in.Overdeliver = 1;
        TMemStream out;
        EXPECT_THROW(Box.EncryptStream(in, out, 3000), ECrypterError);
        EXPECT_EQ(out.Writes, 0);
    }
}

// --- keys the tables cannot be built from ------------------------------------

TEST(THBoxInit, UnusableKeysThrowAndLeaveObjectUntouched)
{
    struct Case
    {
        const char *name;
        std::string key;
        uint16_t keySize;
        const char *message;
    };
    // The messages are in Spanish; both table failures share one message, whichever stage of the
    // build fails.
    const Case cases[] = {
        {"empty key", "", 32, "La clave de cifrado está vacía."},
        {"base permutation cannot finish", KRowNeverFinishes, 32,
         "La clave no permite construir las tablas de cifrado."},
        {"no free column left", KColumnsNeverFinish, 17, "La clave no permite construir las tablas de cifrado."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        THBox box;
        try {
            // The return value is not used, because a usable result here would already be a
            // failure.
            box.Init(false, false, Bytes(c.key), c.keySize);
            ADD_FAILURE() << "no exception";
        } catch (const ECrypterError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // After the failure the object is still inactive, with no key and zero tables, just like a
        // new object; two corners of Matrix are checked.
        EXPECT_FALSE(box.Active());
        EXPECT_TRUE(box.Key().empty());
        EXPECT_EQ(box.Matrix()[0][0], 0);
        EXPECT_EQ(box.Matrix()[255][255], 0);
    }
}
