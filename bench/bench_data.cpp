// SPDX-License-Identifier: EUPL-1.2
// Cost of the data layer on generated applications of 100, 1 000 and 10 000
// members, each beside what libxml2 (or zlib) alone takes for the same bytes:
//   BM_Libxml2Parse      the bare parse of the application's document
//   BM_Libxml2Serialise  the bare serialisation of that parsed document
//   BM_LoadDataFile      ReadFromFile: read, decipher, parse, fill the records
//   BM_SaveDataFile      SaveToFile: build, serialise, check, encipher, write
//   BM_Convert           what "telvo-cli convertir x.xml x.ZOV" does
//   BM_ZlibDeflate       raw deflate (level 6) of the document
//   BM_ExportPackage     SaveToZip without PDF
// Every benchmark also reports peak_MiB: the most heap it held at one time.
#include "BenchSupport.h"
#include "HeapPeak.h"
#include "SampleZov.h"
#include "UDatos.h"

#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zlib.h>

#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

// The parse the program's load makes: no network, whitespace between elements dropped.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// One generated application: its records, its document, and both files on disk.
struct TSample
{
    TDatosZOV records;
    QByteArray xml;
    QString xmlFile;
    QString dataFile;
    QString outFile;
};

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

const TSample &Sample(int members)
{
    static std::map<int, std::unique_ptr<TSample>> samples;
    std::unique_ptr<TSample> &sample = samples[members];
    if (!sample) {
        sample = std::make_unique<TSample>();
        const QString base = Folder().filePath(QString::number(members));
        sample->records = LargeApplication(members);
        sample->xmlFile = base + QStringLiteral(".xml");
        sample->dataFile = base + QStringLiteral(".ZOV");
        sample->outFile = base + QStringLiteral("-salida");
        TDatosRegistroZOV datos;
        datos.ZOV = sample->records;
        datos.SaveToFile(sample->xmlFile, QString());
        datos.SaveToFile(sample->dataFile, kDataFilePassPhrase);
        sample->xml = ReadAll(sample->xmlFile);
    }
    return *sample;
}

// Runs the benchmark loop over operation, then once more to count its peak heap.
// The loop starts on a tidy heap: what the benchmark before left freed (millions
// of blocks after 10 000 members) would otherwise be sorted out by glibc's
// allocator inside the first iterations of this one.
template <class F> void Measure(benchmark::State &state, F &&operation)
{
    malloc_trim(0);
    for (auto _ : state)
        operation();
    state.counters["peak_MiB"] = double(HeapPeak::Of(operation)) / (1 << 20);
    state.SetBytesProcessed(int64_t(state.iterations()) * Sample(int(state.range(0))).xml.size());
}

xmlDocPtr BareParse(const QByteArray &xml)
{
    return xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, kParseOptions);
}

void BM_Libxml2Parse(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    Measure(state, [&] { xmlFreeDoc(BareParse(s.xml)); });
}

void BM_Libxml2Serialise(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(BareParse(s.xml), xmlFreeDoc);
    const auto serialise = [&] {
        xmlChar *bytes = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc.get(), &bytes, &size, "ISO-8859-15", 1);
        return std::unique_ptr<xmlChar, void (*)(void *)>(bytes, xmlFree);
    };
    // The same bytes as the program writes, or the comparison means nothing.
    if (QByteArray(reinterpret_cast<const char *>(serialise().get())) != s.xml)
        std::abort();
    Measure(state, serialise);
}

void BM_LoadDataFile(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    Measure(state, [&] {
        TDatosRegistroZOV datos;
        datos.ClearZOV();
        datos.ReadFromFile(s.dataFile, kDataFilePassPhrase);
        benchmark::DoNotOptimize(datos.ZOV.Miembros.size());
    });
}

void BM_SaveDataFile(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    TDatosRegistroZOV datos;
    datos.ZOV = s.records;
    Measure(state, [&] { datos.SaveToFile(s.outFile, kDataFilePassPhrase); });
}

void BM_Convert(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    Measure(state, [&] {
        TDatosRegistroZOV datos;
        datos.ClearZOV();
        datos.ReadFromXMLFile(s.xmlFile);
        datos.SaveToFile(s.outFile, kDataFilePassPhrase);
    });
}

void BM_ZlibDeflate(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    QByteArray out(qsizetype(compressBound(uLong(s.xml.size()))), Qt::Uninitialized);
    Measure(state, [&] {
        z_stream z{};
        deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(s.xml.constData()));
        z.avail_in = uInt(s.xml.size());
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        deflateEnd(&z);
    });
}

void BM_ExportPackage(benchmark::State &state)
{
    const TSample &s = Sample(int(state.range(0)));
    TDatosRegistroZOV datos;
    datos.ZOV = s.records;
    Measure(state, [&] { datos.SaveToZip(s.outFile, nullptr); });
}

void Sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Libxml2Parse)->Apply(Sizes);
BENCHMARK(BM_Libxml2Serialise)->Apply(Sizes);
BENCHMARK(BM_LoadDataFile)->Apply(Sizes);
BENCHMARK(BM_SaveDataFile)->Apply(Sizes);
BENCHMARK(BM_Convert)->Apply(Sizes);
BENCHMARK(BM_ZlibDeflate)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPackage)->Arg(1000)->Unit(benchmark::kMillisecond);

constexpr TComparison kComparisons[] = {
    {"load, 100 members", "BM_LoadDataFile/100", "BM_Libxml2Parse/100", nullptr, 0},
    {"load, 1 000 members", "BM_LoadDataFile/1000", "BM_Libxml2Parse/1000", nullptr, 2},
    {"load, 10 000 members", "BM_LoadDataFile/10000", "BM_Libxml2Parse/10000", nullptr, 2},
    {"save, 100 members", "BM_SaveDataFile/100", "BM_Libxml2Parse/100", nullptr, 0},
    {"save, 1 000 members", "BM_SaveDataFile/1000", "BM_Libxml2Parse/1000", nullptr, 2},
    {"save, 10 000 members", "BM_SaveDataFile/10000", "BM_Libxml2Parse/10000", nullptr, 2},
    {"save beside a bare serialisation, 1 000 members", "BM_SaveDataFile/1000", "BM_Libxml2Serialise/1000", nullptr, 0},
    {"save beside a bare serialisation, 10 000 members", "BM_SaveDataFile/10000", "BM_Libxml2Serialise/10000", nullptr,
     0},
    {"conversion, 10 000 members", "BM_Convert/10000", "BM_Libxml2Parse/10000", nullptr, 0},
    {"peak heap of a conversion, 10 000 members", "BM_Convert/10000", "BM_Libxml2Parse/10000", "peak_MiB", 2},
    {"package export beside deflate, 1 000 members", "BM_ExportPackage/1000", "BM_ZlibDeflate/1000", nullptr, 0},
    // Ten times the members: linear cost gives 10, as far as the caches allow.
    {"bare parse, 10 000 members beside 1 000", "BM_Libxml2Parse/10000", "BM_Libxml2Parse/1000", nullptr, 0},
    {"load, 10 000 members beside 1 000", "BM_LoadDataFile/10000", "BM_LoadDataFile/1000", nullptr, 0},
    {"save, 10 000 members beside 1 000", "BM_SaveDataFile/10000", "BM_SaveDataFile/1000", nullptr, 0},
};

} // namespace

int main(int argc, char **argv)
{
    xmlInitParser();
    return RunBenchmarks(argc, argv, kComparisons);
}
