// SPDX-License-Identifier: EUPL-1.2
// The main window's problem list: every problem of the application in a panel
// at its foot, marks on their fields while the panel is on show, and the way
// from a problem to its field (Enter or a double click in the list, F8 and
// Shift+F8 from anywhere). Collecting the problems only reads the pages; going
// to one is the user moving through the pages, as the page buttons and the
// members' navigator do.
#include "Foco.h"
#include "MarcasProblemas.h"
#include "PaginaCuestionario.h"
#include "PanelProblemas.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "UPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QTreeView>

void TFPrincipal::CrearPanelProblemas()
{
    _panelProblemas = new TPanelProblemas(this);
    _marcas = std::make_unique<TMarcasProblemas>();
    addDockWidget(Qt::BottomDockWidgetArea, _panelProblemas);
    _panelProblemas->hide();
    connect(_panelProblemas, &TPanelProblemas::Activado, this,
            [this](const TProblema &problema) { RunGuarded(_prompts, [&] { IrAProblema(problema); }); });
    connect(_panelProblemas, &TPanelProblemas::Cerrar, this, [this] { MostrarProblemas(false); });
    // Closed by its own button: the marks go with it.
    connect(_panelProblemas, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && !_panelProblemas->isVisible())
            _marcas->Quitar();
    });
}

TPaginaCuestionario *TFPrincipal::PaginaDe(TCuestionario cuestionario) const
{
    const std::array<TPaginaCuestionario *, 3> paginas = Paginas();
    return paginas[int(cuestionario)];
}

QAction *TFPrincipal::BotonDe(TCuestionario cuestionario) const
{
    const std::array<QAction *, 3> botones{tbSolicitud, tbSolicitante, tbMiembros};
    return botones[int(cuestionario)];
}

void TFPrincipal::ActualizarProblemas()
{
    if (!_panelProblemas || !_panelProblemas->isVisible() || !_ventanas.FSolicitud)
        return;
    _panelProblemas->Mostrar(ProblemasSolicitud(*_ventanas.FSolicitud, *_ventanas.FSolicitante, *_ventanas.FMiembros));
    MarcarProblemas();
}

QWidget *TFPrincipal::CampoEnPagina(const TProblema &problema) const
{
    // The members page shows one member: its fields are that member's.
    if (!problema.campo ||
        (problema.cuestionario == TCuestionario::Miembros && problema.miembro != _ventanas.FMiembros->GetIndex()))
        return nullptr;
    return PaginaDe(problema.cuestionario)->CampoDe(*problema.campo);
}

void TFPrincipal::MarcarProblemas()
{
    QHash<QWidget *, QString> mensajes;
    for (const TProblema &p : _panelProblemas->Problemas()) {
        if (QWidget *campo = CampoEnPagina(p)) {
            QString &mensaje = mensajes[campo];
            mensaje += (mensaje.isEmpty() ? QString() : QStringLiteral("\n")) + p.mensaje;
        }
    }
    _marcas->Marcar(mensajes);
}

void TFPrincipal::MostrarProblemas(bool mostrar)
{
    if (!mostrar) {
        _panelProblemas->hide();
        _marcas->Quitar();
        return;
    }
    _panelProblemas->show();
    ActualizarProblemas();
}

void TFPrincipal::mnuProblemasClick()
{
    QTreeView *lista = _panelProblemas->Lista();
    // Shown and in use: the user is done with it.
    if (_panelProblemas->isVisible() && lista->hasFocus()) {
        MostrarProblemas(false);
        if (_antesDeLaLista)
            _antesDeLaLista->setFocus(Qt::OtherFocusReason);
        return;
    }
    _antesDeLaLista = QApplication::focusWidget();
    MostrarProblemas(true);
    _panelProblemas->EntrarEnLista();
}

void TFPrincipal::IrAlVecino(int paso)
{
    MostrarProblemas(true);
    std::optional<TProblema> desde = _panelProblemas->Elegido();
    // The user is in the field of another problem than the one chosen: the
    // next one is the one after it.
    const QWidget *enfocado = QApplication::focusWidget();
    if (enfocado && (!desde || CampoEnPagina(*desde) != enfocado)) {
        for (const TProblema &p : _panelProblemas->Problemas()) {
            if (CampoEnPagina(p) == enfocado) {
                desde = p;
                break;
            }
        }
    }
    const std::optional<TProblema> destino = _panelProblemas->Vecino(paso, desde);
    if (!destino) {
        MsgBar(QStringLiteral("La solicitud no tiene problemas."));
        return;
    }
    _panelProblemas->Elegir(*destino);
    IrAProblema(*destino);
}

void TFPrincipal::IrAProblema(const TProblema &problema)
{
    MostrarPagina(BotonDe(problema.cuestionario));
    TPaginaMiembros *miembros = _ventanas.FMiembros;
    if (problema.miembro != 0 && problema.miembro != miembros->GetIndex())
        miembros->SetIndex(problema.miembro);
    if (problema.campo)
        EnfocarCampo(PaginaDe(problema.cuestionario)->CampoDe(*problema.campo));
}
