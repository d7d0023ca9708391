// SPDX-License-Identifier: EUPL-1.2
// Cost of the data-file cipher: building the tables once per file, and
// enciphering / deciphering an 8 MiB document, beside its floor: a loop of two
// dependent lookups per byte in the same 64 KiB table. Each pass of the cipher
// is one chain of lookups in which every byte waits for the one before it, so
// no implementation of this format can go below that loop.
//   Argument 0: arbitrary bytes (every table row in use); 1: printable text,
//   like the XML documents of the data files (about a third of the rows).
#include "BenchSupport.h"
#include "UCrypter.h"

#include <string>

namespace {

const std::string KPassPhrase = "QKW:Carpetado-Formularios_Paquetes";
constexpr std::size_t KDocumentSize = std::size_t(8) << 20;

TIdBytes PassPhraseBytes()
{
    return TIdBytes(KPassPhrase.begin(), KPassPhrase.end());
}

TIdBytes Document(bool text)
{
    TIdBytes doc(KDocumentSize);
    uint32_t seed = 1;
    for (auto &b : doc) {
        seed = seed * 1103515245u + 12345u;
        const auto r = static_cast<uint8_t>(seed >> 16);
        b = text ? static_cast<uint8_t>(32 + r % 95) : r;
    }
    return doc;
}

const THBox &Box()
{
    static THBox box;
    [[maybe_unused]] static const bool ready = box.Init(false, false, PassPhraseBytes(), 32);
    return box;
}

void BM_Init(benchmark::State &state)
{
    const TIdBytes key = PassPhraseBytes();
    for (auto _ : state) {
        THBox box;
        benchmark::DoNotOptimize(box.Init(false, false, key, 32));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMicrosecond);

template <bool Encipher> void BM_InPlace(benchmark::State &state)
{
    TIdBytes doc = Document(state.range(0) != 0);
    for (auto _ : state) {
        if (Encipher)
            Box().EncryptInPlace(doc);
        else
            Box().DecryptInPlace(doc);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(KDocumentSize));
}
BENCHMARK(BM_InPlace<true>)->Name("BM_Encrypt8MiB")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InPlace<false>)->Name("BM_Decrypt8MiB")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: per byte, a lookup whose column is the previous result, and a
// second one that depends on the first.
void BM_TwoLookupsPerByte(benchmark::State &state)
{
    TIdBytes doc = Document(state.range(0) != 0);
    const auto *m = Box().Matrix().data();
    for (auto _ : state) {
        uint8_t chain = 0;
        for (uint8_t &b : doc) {
            chain = m[m[b][chain]][b];
            b = chain;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(KDocumentSize));
}
BENCHMARK(BM_TwoLookupsPerByte)->Name("BM_Floor8MiB")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr TComparison kComparisons[] = {
    {"encipher 8 MiB of bytes beside the floor", "BM_Encrypt8MiB/0", "BM_Floor8MiB/0", nullptr, 1.1},
    {"encipher 8 MiB of text beside the floor", "BM_Encrypt8MiB/1", "BM_Floor8MiB/1", nullptr, 1.1},
    {"decipher 8 MiB of bytes beside the floor", "BM_Decrypt8MiB/0", "BM_Floor8MiB/0", nullptr, 1.1},
    {"decipher 8 MiB of text beside the floor", "BM_Decrypt8MiB/1", "BM_Floor8MiB/1", nullptr, 1.1},
};

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv, kComparisons);
}
