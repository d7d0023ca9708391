// SPDX-License-Identifier: EUPL-1.2
// A developer's tool: pictures of the main window with each questionnaire page
// as a user sees it, after importing an application, for looking at layouts.
//
//   telvo-capturas [APLICACION.xml] [CARPETA]
//
// Writes CARPETA/<page>.png (the window at 1280 × 800) and
// CARPETA/<page>-completa.png (the page's whole scrolling content). Runs on the
// offscreen platform when no display is set.

#include "RegZOV.h"
#include "ScriptedPrompts.h"
#include "UParticipantes.h"
#include "UPrincipal.h"
#include "USolicitante.h"
#include "USolicitud.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QToolButton>

#include <cstdio>

namespace {

void Pulsar(TFPrincipal &principal, const char *boton)
{
    auto *b = principal.findChild<QToolButton *>(QString::fromLatin1(boton));
    if (b && b->isEnabled())
        b->click();
    QApplication::processEvents();
}

void Capturar(TFPrincipal &principal, QWidget *pagina, const QString &carpeta, const QString &nombre)
{
    principal.grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    if (auto *scroll = pagina->findChild<QScrollArea *>(); scroll && scroll->widget())
        scroll->widget()->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral("-completa.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("telvo"));
    const QStringList args = QApplication::arguments();
    const QString xml = args.value(1, QStringLiteral(TELVO_EXAMPLE_XML));
    const QString carpeta = args.value(2, QStringLiteral("capturas"));
    QDir().mkpath(carpeta);

    TScriptedPrompts prompts;
    prompts.OnUnexpected = [](const QString &q) { std::fprintf(stderr, "%s\n", qPrintable(q)); };
    TVentanasPrograma v = CrearVentanas(prompts, {});
    TFPrincipal &principal = *v.FPrincipal;
    principal.show();
    QApplication::processEvents();
    // The offscreen screen is smaller than our users' 1280 × 800: the size of
    // the window on such a screen, frame excluded, is set after it is placed.
    principal.setGeometry(0, 0, 1280, 800 - 60);
    QApplication::processEvents();
    prompts.AnswerFile(xml);
    Pulsar(principal, "tbImportXML");
    const struct
    {
        const char *boton;
        QWidget *pagina;
        const char *nombre;
    } paginas[] = {{"tbSolicitud", v.FSolicitud, "solicitud"},
                   {"tbSolicitante", v.FSolicitante, "solicitante"},
                   {"tbMiembros", v.FMiembros, "miembros"}};
    for (const auto &p : paginas) {
        auto *boton = principal.findChild<QToolButton *>(QString::fromLatin1(p.boton));
        if (!boton->isChecked())
            Pulsar(principal, p.boton);
        Capturar(principal, p.pagina, carpeta, QString::fromLatin1(p.nombre));
    }
    for (const auto &m : prompts.TakeMessages())
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
    return 0;
}
