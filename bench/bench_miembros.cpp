// SPDX-License-Identifier: EUPL-1.2
// Cost of the members page with a thousand members: loading the list,
// moving to another member, adding, removing and checking every member. The
// page is shown at 1280 × 800 on the offscreen platform, and each step counts
// until the page has been laid out and painted again.
#include "SampleZov.h"
#include "ScriptedPrompts.h"
#include "UParticipantes.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int kMiembros = 1000;

// The page in a window of its own, over an application of a thousand members.
struct TPaginaCargada
{
    TScriptedPrompts prompts;
    TDatosRegistroZOV datos;
    QWidget ventana;
    TFMiembros *pagina;

    TPaginaCargada() : pagina(new TFMiembros(prompts, &ventana))
    {
        datos.ZOV = ExampleWithMembers(kMiembros);
        ventana.resize(1280, 800);
        pagina->resize(ventana.size());
        ventana.show();
        pagina->show();
        pagina->SetZOV(&datos);
        QApplication::processEvents();
    }
};

void BM_Cargar(benchmark::State &state)
{
    TPaginaCargada p;
    for (auto _ : state) {
        // What the main window does after loading an application.
        p.pagina->ReloadZOV();
        p.pagina->RefreshView();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Cargar)->Unit(benchmark::kMillisecond);

void BM_Mover(benchmark::State &state)
{
    TPaginaCargada p;
    int posicion = 1;
    for (auto _ : state) {
        posicion = posicion % kMiembros + 1;
        p.pagina->SetIndex(posicion);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Mover)->Unit(benchmark::kMillisecond);

void BM_Anadir(benchmark::State &state)
{
    TPaginaCargada p;
    for (auto _ : state) {
        p.pagina->Add();
        QApplication::processEvents();
        state.PauseTiming();
        p.pagina->RemoveAt(p.pagina->Count());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Anadir)->Unit(benchmark::kMillisecond);

void BM_BorrarEnMedio(benchmark::State &state)
{
    TPaginaCargada p;
    for (auto _ : state) {
        state.PauseTiming();
        p.pagina->Add();
        p.pagina->SetIndex(kMiembros / 2);
        state.ResumeTiming();
        p.pagina->Remove();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BorrarEnMedio)->Unit(benchmark::kMillisecond);

// Every member passes: the check runs over the whole list.
void BM_Validar(benchmark::State &state)
{
    TPaginaCargada p;
    p.pagina->SetIndex(kMiembros / 2);
    for (auto _ : state) {
        if (p.pagina->ValidateView())
            state.SkipWithError("a member failed the check");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Validar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
