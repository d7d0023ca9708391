// SPDX-License-Identifier: EUPL-1.2
// Cost of the members page with a thousand members: loading the list,
// moving to another member, adding, removing and checking every member, and
// collecting their problems; then the problem list of the program rebuilt as
// when a field is left. The page (the program's window) is shown at 1280 × 800
// on the offscreen platform, and each step counts until it has been laid out
// and painted again.
#include "PanelProblemas.h"
#include "RegZOV.h"
#include "SampleZov.h"
#include "ScriptedPrompts.h"
#include "UParticipantes.h"
#include "UPrincipal.h"
#include "USolicitante.h"
#include "USolicitud.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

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

// A thousand members, every one valid, or every one without its telephone
// (a thousand problems).
TDatosZOV Miembros(bool conFallos)
{
    TDatosZOV zov = ExampleWithMembers(kMiembros);
    if (conFallos) {
        for (TDatosMiembro &m : zov.Miembros)
            m.Direccion.Telefono.clear();
    }
    return zov;
}

// Every rule on every member, the member on show read from its boxes.
void BM_ProblemasMiembros(benchmark::State &state)
{
    TPaginaCargada p;
    p.datos.ZOV = Miembros(state.range(0) != 0);
    p.pagina->ReloadZOV();
    p.pagina->SetIndex(kMiembros / 2);
    qsizetype problemas = 0;
    for (auto _ : state)
        problemas = p.pagina->Problemas().size();
    state.counters["problemas"] = double(problemas);
}
BENCHMARK(BM_ProblemasMiembros)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The program's windows with an application of a thousand members on show,
// the members page and the problem list in view.
struct TProgramaCargado
{
    QTemporaryDir carpeta;
    TScriptedPrompts prompts;
    TVentanasPrograma ventanas;

    explicit TProgramaCargado(const TDatosZOV &zov)
    {
        qputenv("XDG_DATA_HOME", carpeta.filePath(QStringLiteral("xdg")).toLocal8Bit());
        ventanas = CrearVentanas(prompts, {});
        TFPrincipal &principal = *ventanas.FPrincipal;
        principal.resize(1280, 800);
        principal.show();
        principal.CurrentZOV().ZOV = zov;
        ventanas.FSolicitud->RefreshView();
        ventanas.FSolicitante->RefreshView();
        ventanas.FMiembros->ReloadZOV();
        principal.UpdateViewControls();
        principal.findChild<QAction *>(QStringLiteral("tbMiembros"))->trigger();
        ventanas.FMiembros->SetIndex(kMiembros / 2);
        principal.PanelProblemas().show();
        QApplication::processEvents();
    }
};

// What leaving a field costs with the list on show: the member on show loses
// or regains its telephone and the field is left, so the list is collected
// again, differs, and its model, title and marks are renewed and painted.
void BM_ListaProblemas(benchmark::State &state)
{
    TProgramaCargado p(Miembros(state.range(0) != 0));
    auto *telefono = p.ventanas.FMiembros->findChild<QLineEdit *>(QStringLiteral("txtTelefono"));
    bool vacio = false;
    for (auto _ : state) {
        state.PauseTiming();
        vacio = !vacio;
        telefono->setText(vacio ? QString() : QStringLiteral("983555111"));
        state.ResumeTiming();
        emit p.ventanas.FMiembros->VistaCambiada();
        QApplication::processEvents();
    }
    state.counters["problemas"] = double(p.ventanas.FPrincipal->PanelProblemas().Cuantos());
}
BENCHMARK(BM_ListaProblemas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
