// SPDX-License-Identifier: EUPL-1.2
// The main window: its logo band, central panel and status bar, its place on
// the screen, the hosting of the pages and the closing of the window.
#include "UPrincipal.h"

#include "Apertura.h"
#include "Cp1252.h"
#include "Iconos.h"
#include "Informe.h"
#include "MarcasProblemas.h"
#include "PaginaCuestionario.h"
#include "PanelProblemas.h"
#include "Prompts.h"
#include "Recuperacion.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UGestionSolicitudes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kMsgMilisegundos = 5000;
// The shortest time between two repaints of the status bar.
constexpr qint64 kRepintadoMs = 200;
const QSize kTamanoPreferido(1240, 780);
// Room for the frame a window manager draws (title bar and borders), until the
// real one is known: generous, so that the whole window shows from the start.
const QMargins kMarcoHabitual(8, 40, 8, 8);
// The field with the focus stands out from the others.
const QString kEstiloFoco =
    QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus"
                   " { border: 2px solid #1f6fb2; border-radius: 2px; background: #fffbe6; }"
                   "QCheckBox:focus, QRadioButton:focus { background: #fff3c4; }");

} // namespace

TFPrincipal::TFPrincipal(TPrompts &prompts, QWidget *parent)
    : QMainWindow(parent), _prompts(prompts), currentZOV(std::make_unique<TDatosRegistroZOV>())
{
    setObjectName(QStringLiteral("FPrincipal"));
    setWindowTitle(QStringLiteral("TELVO - Aplicación para el Registro de ZOV"));
    setWindowIcon(QIcon(ImagenSvg(QStringLiteral(":/logos/telvo.svg"), 64).copy(0, 0, 64, 64)));
    // The focus frame after the marks: it wins in the field the user is in.
    setStyleSheet(EstiloMarcas() + kEstiloFoco);
    CrearComandos();
    CrearCentro();
    CrearBarraEstado();
    CrearPanelProblemas();

    // Centred on the screen, frame included, as large as the screen allows.
    setGeometry(GeometriaEnPantalla(QGuiApplication::primaryScreen()->availableGeometry(), kMarcoHabitual));

    SetMsgBarSink([this](const QString &text) { MostrarMensaje(text); });
    MsgBar(QStringLiteral("Aplicación iniciada."));
    // The unsaved edits go into the recovery file, which goes once they are
    // in a data file (or thrown away).
    _recuperacion =
        std::make_unique<TRecuperacion>([this] { return CopiaDeLasPaginas(); }, [this] { return FicheroVinculado(); });
    connect(this, &TFPrincipal::Edicion, _recuperacion.get(), &TRecuperacion::Anotar);
    connect(this, &TFPrincipal::CambiosPendientes, _recuperacion.get(), [this](bool pendientes) {
        if (!pendientes)
            _recuperacion->Quitar();
    });
    // A file dropped anywhere on the window opens as one named on the command line.
    QApplication::instance()->installEventFilter(
        new TArrastreFicheros(this, [this](const QString &fichero) { AbrirFichero(fichero); }));
}

TFPrincipal::~TFPrincipal()
{
    SetMsgBarSink({});
    // The pages copy themselves into the data object when hidden: hide them
    // while it still exists.
    if (_ventanas.FSolicitud)
        HideWorkForms();
    // The pages and the problem list die after this window's own part, with
    // its children: what they tell then reaches no one.
    _panelProblemas->disconnect(this);
    if (_ventanas.FSolicitud) {
        for (TPaginaCuestionario *pagina : Paginas())
            pagina->Vista()->disconnect(this);
    }
    _marcas->Quitar();
}

void TFPrincipal::CrearCentro()
{
    auto *centro = new QWidget(this);
    auto *columna = new QVBoxLayout(centro);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    auto *banda = new QFrame(centro);
    banda->setObjectName(QStringLiteral("Panel1"));
    banda->setStyleSheet(QStringLiteral("#Panel1 { background: white; border-bottom: 1px solid #c9d3de; }"));
    auto *logos = new QHBoxLayout(banda);
    logos->setContentsMargins(16, 6, 16, 6);
    auto *image1 = new QLabel(banda);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(ImagenSvg(QStringLiteral(":/logos/telvo.svg"), 52, devicePixelRatioF()));
    auto *logoZOV = new QLabel(banda);
    logoZOV->setObjectName(QStringLiteral("imgLogoZOV"));
    logoZOV->setPixmap(ImagenSvg(QStringLiteral(":/logos/zov.svg"), 52, devicePixelRatioF()));
    logos->addWidget(image1);
    logos->addStretch();
    logos->addWidget(logoZOV);
    columna->addWidget(banda);

    pnlMain = new QWidget(centro);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setAutoFillBackground(true);
    pnlMain->setStyleSheet(QStringLiteral("#pnlMain { background: #eef2f6; }"));
    pnlMain->installEventFilter(this);
    // The background picture: the ZOV mark, large and faint, behind the pages.
    Image2 = new QLabel(pnlMain);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    QPixmap fondo = ImagenSvg(QStringLiteral(":/logos/zov.svg"), 220, devicePixelRatioF());
    Image2->setPixmap(fondo);
    Image2->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *transparencia = new QGraphicsOpacityEffect(Image2);
    transparencia->setOpacity(0.12);
    Image2->setGraphicsEffect(transparencia);
    columna->addWidget(pnlMain, 1);
    setCentralWidget(centro);
}

void TFPrincipal::CrearBarraEstado()
{
    auto *estado = new QStatusBar(this);
    estado->setObjectName(QStringLiteral("STBMain"));
    _mensaje = new QLabel(estado);
    _mensaje->setObjectName(QStringLiteral("lblMensaje"));
    _mensaje->setContentsMargins(6, 0, 6, 0);
    estado->addWidget(_mensaje, 1);
    setStatusBar(estado);

    tmMsg = new QTimer(this);
    tmMsg->setObjectName(QStringLiteral("tmMsg"));
    tmMsg->setInterval(kMsgMilisegundos);
    tmMsg->setSingleShot(true);
    connect(tmMsg, &QTimer::timeout, this, &TFPrincipal::tmMsgTimer);
}

void TFPrincipal::MostrarMensaje(const QString &text)
{
    tmMsg->stop();
    _mensaje->setText(text);
    // At once: a long step may follow before the event loop runs again. Not
    // more often than a reader can follow: the text of every message is set, and
    // the event loop paints the last one when the step is over.
    if (!_repintado.isValid() || _repintado.hasExpired(kRepintadoMs)) {
        _mensaje->repaint();
        _repintado.start();
    }
    tmMsg->start();
}

void TFPrincipal::tmMsgTimer()
{
    tmMsg->stop();
    _mensaje->setText(QStringLiteral("Listo."));
}

void TFPrincipal::SetVentanas(const TVentanas &ventanas)
{
    _ventanas = ventanas;
    // Deleting the application open here is this program's own business.
    _ventanas.FSolicitudes->SetBloquear(std::bind_front(&TFPrincipal::BloqueoDe, this));
    for (TPaginaCuestionario *pagina : Paginas()) {
        connect(pagina->Vista(), &TVistaPagina::Editada, this, &TFPrincipal::AnotarEdicion);
        connect(pagina->Vista(), &TVistaPagina::VistaCambiada, this, &TFPrincipal::ActualizarProblemas);
    }
    connect(_ventanas.FMiembros->Vista(), &TVistaPagina::DeshacerCambiado, this, &TFPrincipal::SeguirBorrado);
}

void TFPrincipal::SetFormData()
{
    for (TPaginaCuestionario *pagina : Paginas())
        pagina->SetZOV(currentZOV.get());
    for (TInforme *informe : {_ventanas.FQRSolicitud, _ventanas.FQRSolicitante, _ventanas.FQRMiembros})
        informe->SetZOV(currentZOV.get());
}

std::array<TPaginaCuestionario *, 3> TFPrincipal::Paginas() const
{
    return {_ventanas.FSolicitud, _ventanas.FSolicitante, _ventanas.FMiembros};
}

void TFPrincipal::AnotarEdicion()
{
    emit Edicion();
    PonerCambiosPendientes(true);
}

void TFPrincipal::PonerCambiosPendientes(bool pendientes)
{
    if (pendientes == _cambiosPendientes)
        return;
    _cambiosPendientes = pendientes;
    emit CambiosPendientes(pendientes);
}

void TFPrincipal::ApplyChanges()
{
    for (TPaginaCuestionario *pagina : Paginas())
        pagina->ApplyChanges();
}

void TFPrincipal::RefrescarPaginas()
{
    _ventanas.FSolicitud->RefreshView();
    _ventanas.FSolicitante->RefreshView();
    _ventanas.FMiembros->ReloadZOV();
    _ventanas.FMiembros->RefreshView();
    // The pages show what the data object holds: earlier edits are not theirs.
    LimpiarModificado();
    ActualizarProblemas();
}

void TFPrincipal::AvisarSustituidos()
{
    AvisarSustituidos(currentZOV->CaracteresSustituidos());
}

void TFPrincipal::AvisarSustituidos(qsizetype sustituidos)
{
    if (sustituidos)
        MsgBar(Cp1252::ReplacedNotice(sustituidos));
}

void TFPrincipal::LimpiarModificado()
{
    for (TPaginaCuestionario *pagina : Paginas())
        pagina->SetModified(false);
    PonerCambiosPendientes(false);
}

// --- Page hosting --------------------------------------------------------------

void TFPrincipal::HideWorkForms()
{
    for (TPaginaCuestionario *pagina : Paginas())
        pagina->Vista()->hide();
}

void TFPrincipal::ShowWorkForm()
{
    QWidget *vista = formWorker->Vista();
    if (vista->parentWidget() != pnlMain)
        vista->setParent(pnlMain);
    vista->setGeometry(pnlMain->rect());
    vista->show();
    vista->raise();
}

void TFPrincipal::pnlMainResize()
{
    Image2->setGeometry(pnlMain->rect());
    if (formWorker)
        formWorker->Vista()->setGeometry(pnlMain->rect());
}

bool TFPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlMain && event->type() == QEvent::Resize)
        pnlMainResize();
    if (AtajoDePagina(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TFPrincipal::PulsarPagina(QAction *boton, TPaginaCuestionario *pagina)
{
    // The group keeps at most one page button down; clicking the one that is
    // down raises it and leaves the panel empty.
    HideWorkForms();
    if (boton->isChecked()) {
        formWorker = pagina;
        ShowWorkForm();
        EnfocarPrimerCampo();
    }
    ActualizarProblemas();
}

void TFPrincipal::EnfocarPrimerCampo()
{
    QWidget *vista = formWorker->Vista();
    if (vista->isAncestorOf(QApplication::focusWidget()))
        return;
    for (QWidget *w = vista->nextInFocusChain(); w != vista; w = w->nextInFocusChain()) {
        if (vista->isAncestorOf(w) && w->isVisibleTo(vista) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TFPrincipal::MostrarPagina(QAction *boton)
{
    // A page already on show stays as it is: hiding it to show it again would
    // run the focused field's exit handler a second time (and its warning).
    if (boton->isChecked() && formWorker && formWorker->Vista()->isVisible() && PaginaDe(boton) == formWorker)
        return;
    boton->setChecked(true);
    if (boton == tbSolicitud)
        tbSolicitudClick();
    else if (boton == tbSolicitante)
        tbSolicitanteClick();
    else
        tbMiembrosClick();
}

TPaginaCuestionario *TFPrincipal::PaginaDe(const QAction *boton) const
{
    if (boton == tbSolicitud)
        return _ventanas.FSolicitud;
    return boton == tbSolicitante ? _ventanas.FSolicitante : _ventanas.FMiembros;
}

void TFPrincipal::tbSolicitudClick()
{
    PulsarPagina(tbSolicitud, _ventanas.FSolicitud);
}

void TFPrincipal::tbSolicitanteClick()
{
    PulsarPagina(tbSolicitante, _ventanas.FSolicitante);
}

void TFPrincipal::tbMiembrosClick()
{
    PulsarPagina(tbMiembros, _ventanas.FMiembros);
}

// --- Place on the screen ---------------------------------------------------------

QRect TFPrincipal::GeometriaEnPantalla(const QRect &disponible, const QMargins &marco)
{
    const QRect libre = disponible.marginsRemoved(marco);
    QRect cliente(QPoint(), kTamanoPreferido.boundedTo(libre.size()));
    cliente.moveCenter(libre.center());
    return cliente;
}

bool TFPrincipal::event(QEvent *event)
{
    // By its first activation the window manager has framed the window: now
    // the frame's real size is known.
    if (event->type() == QEvent::WindowActivate && !_encajada)
        EncajarEnPantalla();
    return QMainWindow::event(event);
}

void TFPrincipal::EncajarEnPantalla()
{
    _encajada = true;
    const QRect disponible = screen()->availableGeometry();
    if (disponible.contains(frameGeometry()))
        return;
    const QRect marco = frameGeometry();
    const QRect cliente = geometry();
    const QMargins margenes(cliente.left() - marco.left(), cliente.top() - marco.top(), marco.right() - cliente.right(),
                            marco.bottom() - cliente.bottom());
    setGeometry(GeometriaEnPantalla(disponible, margenes));
}

// --- Closing ---------------------------------------------------------------------

bool TFPrincipal::FormCloseQuery()
{
    // Closes only once the edits are in the data file, or the user lets them go.
    return GuardarPendientes();
}

void TFPrincipal::closeEvent(QCloseEvent *event)
{
    bool cerrar = false;
    RunGuarded(_prompts, [&] { cerrar = FormCloseQuery(); });
    // Closed normally: the edits are in a data file, or the user let them go.
    if (cerrar)
        _recuperacion->Quitar();
    event->setAccepted(cerrar);
}
