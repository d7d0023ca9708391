// SPDX-License-Identifier: EUPL-1.2
// Importing large applications in the program: the real windows on the
// offscreen platform, the toolbar commands clicked, the file dialog answered
// through the scripted prompt service, and the events that follow (the status
// bar and the pages painting) processed before the clock stops.
//   BM_ImportXml        "Importar datos desde XML" of an application
//   BM_ImportMembers    "Importar datos de miembros" of a data file into an
//                       application of two members
//   BM_RecoveryWrite    the recovery file of an imported application's
//                       unsaved edits: what the user-interface thread spends
//                       (the copy of the pages, the start of the writing thread)
//   BM_RecoveryWriteWhole  the same until the file is written and the status
//                       bar says so (the document, the cipher, the synced file)
#include "BenchSupport.h"
#include "Recuperacion.h"
#include "RegZOV.h"
#include "SampleZov.h"
#include "ScriptedPrompts.h"
#include "UDatos.h"
#include "UPrincipal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct TProgram
{
    TScriptedPrompts prompts;
    TVentanasPrograma windows;
    QTemporaryDir folder;
    // An import has left an application that was not saved.
    bool pending = false;
};

// The windows as start-up creates them, with a data folder of their own.
std::unique_ptr<TProgram> StartProgram()
{
    auto program = std::make_unique<TProgram>();
    qputenv("XDG_DATA_HOME", program->folder.filePath(QStringLiteral("xdg")).toLocal8Bit());
    program->prompts.OnUnexpected = [](const QString &question) {
        std::fprintf(stderr, "Unexpected question: %s\n", qPrintable(question));
        std::abort();
    };
    program->windows = CrearVentanas(program->prompts, {});
    program->windows.FPrincipal->show();
    QApplication::processEvents();
    return program;
}

TProgram &Program()
{
    static const std::unique_ptr<TProgram> program = StartProgram();
    return *program;
}

// An application of `members` members written as a file of the given kind.
QString WrittenApplication(int members, const QString &extension, const QString &pass)
{
    const QString file = Program().folder.filePath(QString::number(members) + extension);
    TDatosRegistroZOV datos;
    datos.ZOV = LargeApplication(members);
    datos.SaveToFile(file, pass);
    return file;
}

// Clicks the button and picks the file. An import that replaces an imported
// application not saved since first asks whether to save it: "No".
void Click(const char *button, const QString &file, bool replaces)
{
    TProgram &program = Program();
    const bool asks = replaces && program.pending;
    if (asks)
        program.prompts.AnswerMessage(TMsgResult::No);
    program.prompts.AnswerFile(file);
    program.windows.FPrincipal->findChild<QToolButton *>(QString::fromLatin1(button))->click();
    QApplication::processEvents();
    // No recovery write of the imported application while the other benchmarks run.
    program.windows.FPrincipal->Recuperacion().Quitar();
    program.pending = true;
    if (!program.prompts.AllAnswersUsed() || program.prompts.TakeMessages().size() != (asks ? 1 : 0))
        std::abort();
}

void BM_ImportXml(benchmark::State &state)
{
    const QString file = WrittenApplication(int(state.range(0)), QStringLiteral(".xml"), QString());
    for (auto _ : state)
        Click("tbImportXML", file, true);
}
BENCHMARK(BM_ImportXml)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportMembers(benchmark::State &state)
{
    const QString file = WrittenApplication(int(state.range(0)), kDataFileExtension, kDataFilePassPhrase);
    const QString twoMembers = WrittenApplication(2, QStringLiteral(".xml"), QString());
    for (auto _ : state) {
        state.PauseTiming();
        Click("tbImportXML", twoMembers, true);
        state.ResumeTiming();
        Click("tbMemberImport", file, false);
    }
}
BENCHMARK(BM_ImportMembers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// An edit of the imported application, then the recovery write; `entera`
// also waits for the writing thread (outside the clock when not).
void RecoveryWrite(benchmark::State &state, bool entera)
{
    Click("tbImportXML", WrittenApplication(int(state.range(0)), QStringLiteral(".xml"), QString()), true);
    TRecuperacion &recuperacion = Program().windows.FPrincipal->Recuperacion();
    for (auto _ : state) {
        recuperacion.Anotar();
        recuperacion.Escribir();
        if (!entera)
            state.PauseTiming();
        recuperacion.Esperar();
        if (!entera)
            state.ResumeTiming();
    }
    if (recuperacion.Fichero().isEmpty())
        std::abort();
    recuperacion.Quitar();
}

void BM_RecoveryWrite(benchmark::State &state)
{
    RecoveryWrite(state, false);
}
BENCHMARK(BM_RecoveryWrite)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecoveryWriteWhole(benchmark::State &state)
{
    RecoveryWrite(state, true);
}
BENCHMARK(BM_RecoveryWriteWhole)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr TComparison kComparisons[] = {
    {"XML import of 10 000 members in the program", "BM_ImportXml/10000/real_time", nullptr, nullptr, 1.0},
    {"member import of 10 000 members in the program", "BM_ImportMembers/10000/real_time", nullptr, nullptr, 1.0},
    {"recovery write of 1 000 members, user-interface thread", "BM_RecoveryWrite/1000/real_time", nullptr, nullptr,
     0.05},
    {"recovery write of 1 000 members, until written", "BM_RecoveryWriteWhole/1000/real_time", nullptr, nullptr, 0},
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = RunBenchmarks(argc, argv, kComparisons);
    Program().windows = TVentanasPrograma();
    return result;
}
