// SPDX-License-Identifier: EUPL-1.2
// Cost of the PDF of the printed questionnaires: the example application with
// N members (N + 3 pages), run and written into memory as the package command
// does. The counters give the pages and the process's peak memory so far.
#include "InformePDF.h"
#include "SampleZov.h"
#include "UDatos.h"
#include "UQRParticipantes.h"
#include "UQRSolicitante.h"
#include "UQRSolicitud.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include <sys/resource.h>

namespace {

double PicoMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// The printed forms paint text: they need a GUI application object, on the
// offscreen platform unless another is chosen.
void AsegurarAplicacion()
{
    static int argc = 1;
    static char nombre[] = "bench_pdf";
    static char *argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: it lives until the process ends, after the benchmarks.
    static const QGuiApplication *app = new QGuiApplication(argc, argv);
    (void)app;
}

void BM_InformePDF(benchmark::State &state)
{
    AsegurarAplicacion();
    const int miembros = int(state.range(0));
    TDatosRegistroZOV datos;
    datos.ZOV = ExampleWithMembers(miembros);
    datos.GenerateControlID();
    TFQRSolicitud solicitud;
    TFQRSolicitante solicitante;
    TFQRMiembros impresosMiembros;
    for (TInforme *informe : std::initializer_list<TInforme *>{&solicitud, &solicitante, &impresosMiembros})
        informe->SetZOV(&datos);
    const QList<TInforme *> lista = ListaInformes(&solicitud, &solicitante, &impresosMiembros, datos.ZOV);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        InformePDFToStream(lista, pdf);
        bytes = pdf.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["paginas"] = miembros + 3;
    state.counters["KiB_pdf"] = double(bytes) / 1024.0;
    state.counters["pico_MB"] = PicoMemoriaMB();
    state.SetComplexityN(miembros);
}
BENCHMARK(BM_InformePDF)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
