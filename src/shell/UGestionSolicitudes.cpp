// SPDX-License-Identifier: EUPL-1.2
#include "UGestionSolicitudes.h"

#include "Cp1252.h"
#include "FicherosDatos.h"
#include "Iconos.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "Versiones.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every side button looks the same: a 32-pixel icon from the SVG named by `icon`, and auto-raise,
// so no frame is drawn until the pointer is over it.
QToolButton *BotonLateral(const char *name, const char *icon, const char *tooltip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(IconoSvg(QString::fromLatin1(icon)));
    b->setIconSize(QSize(32, 32));
    b->setToolTip(QString::fromUtf8(tooltip));
    b->setAutoRaise(true);
    return b;
}

// The accented capitals a name may hold, and the lower-case letters they come from.
const QString kMayusculasAcentuadas = QStringLiteral("ÁÇÉÍÑÓÚÜ");
// The two strings must keep the same order and length. NombreNormalizado maps the lower-case
// letter at position i to the capital at the same i, so "é", at position 2, becomes "É".
const QString kMinusculasAcentuadas = QStringLiteral("áçéíñóúü");

// The characters a normalized name keeps. There are no lower-case letters here, because the name
// is upper-cased before the test, so any left over, such as "ß", becomes a blank.
bool CaracterAdmitido(QChar c)
{
    return c == u' ' || c == u'&' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
           kMayusculasAcentuadas.contains(c);
}

} // namespace

// A frameless modal dialog. The constructor builds the title band, the list with its overlay label
// and the side buttons, connects them, and fills the list with RefreshView, so it is filled even
// before the first showing.
TFSolicitudes::TFSolicitudes(TPrompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), _prompts(prompts)
{
    setObjectName(QStringLiteral("FSolicitudes"));
    setWindowTitle(QStringLiteral("Lista de solicitudes"));
    setModal(true);
    resize(520, 380);
    // Without a title bar the window draws its own frame.
    setStyleSheet(QStringLiteral("#FSolicitudes { background: #f7f9fb; border: 1px solid #1f4e79; }"
                                 "#pnlTitulo { background: #1f4e79; }"
                                 "#lblTitulo { color: white; font-weight: bold; letter-spacing: 1px; }"
                                 "#sbSalir { color: white; font-weight: bold; border: none; padding: 2px 8px; }"
                                 "#sbSalir:hover { background: #c0392b; }"
                                 "#sgSolicitudes::item { padding: 4px 6px; }"
                                 "#lblVacia { color: #5a6b7d; }"));

    auto *banda = new QFrame(this);
    banda->setObjectName(QStringLiteral("pnlTitulo"));
    auto *titulo = new QLabel(QStringLiteral("LISTA DE SOLICITUDES"), banda);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    sbSalir = new QToolButton(banda);
    sbSalir->setObjectName(QStringLiteral("sbSalir"));
    sbSalir->setText(QStringLiteral("X"));
    sbSalir->setToolTip(QStringLiteral("Cerrar"));
    auto *bandaLayout = new QHBoxLayout(banda);
    bandaLayout->setContentsMargins(12, 6, 6, 6);
    bandaLayout->addWidget(titulo);
    bandaLayout->addStretch();
    bandaLayout->addWidget(sbSalir);

    sgSolicitudes = new QListWidget(this);
    sgSolicitudes->setObjectName(QStringLiteral("sgSolicitudes"));
    sgSolicitudes->setSelectionMode(QAbstractItemView::SingleSelection);
    // Said over the empty list, so that a new user knows where to start.
    lblVacia = new QLabel(QStringLiteral("No hay solicitudes guardadas.\nPulse el botón «Nueva solicitud» para "
                                         "empezar una."),
                          sgSolicitudes);
    lblVacia->setObjectName(QStringLiteral("lblVacia"));
    lblVacia->setAlignment(Qt::AlignCenter);
    lblVacia->setWordWrap(true);
    // The hint is a child lying over the list. Letting mouse events through means clicks still
    // reach the list's viewport.
    lblVacia->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Resizes of the viewport reach eventFilter, which keeps the hint over the viewport's area.
    sgSolicitudes->viewport()->installEventFilter(this);
    sbCrear = BotonLateral("sbCrear", "file-plus", "Nueva solicitud", this);
    sbAbrir = BotonLateral("sbAbrir", "folder-open", "Editar solicitud", this);
    sbBorrar = BotonLateral("sbBorrar", "trash-2", "Eliminar solicitud", this);
    auto *columnaBotones = new QVBoxLayout;
    for (QToolButton *b : {sbCrear, sbAbrir, sbBorrar})
        columnaBotones->addWidget(b);
    columnaBotones->addStretch();

    auto *cuerpo = new QHBoxLayout;
    cuerpo->setContentsMargins(12, 12, 12, 12);
    cuerpo->addWidget(sgSolicitudes, 1);
    cuerpo->addLayout(columnaBotones);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(banda);
    layout->addLayout(cuerpo, 1);

    // Commands of the window run guarded, like the main window's.
    const auto guardado = [this](void (TFSolicitudes::*handler)()) { return ComandoGuardado(_prompts, this, handler); };
    connect(sbCrear, &QToolButton::clicked, this, guardado(&TFSolicitudes::sbCrearClick));
    connect(sbAbrir, &QToolButton::clicked, this, guardado(&TFSolicitudes::sbAbrirClick));
    connect(sbBorrar, &QToolButton::clicked, this, guardado(&TFSolicitudes::sbBorrarClick));
    connect(sbSalir, &QToolButton::clicked, this, guardado(&TFSolicitudes::sbSalirClick));
    connect(sgSolicitudes, &QListWidget::itemSelectionChanged, this, &TFSolicitudes::RefreshButtonsState);
    connect(sgSolicitudes, &QListWidget::itemDoubleClicked, this, guardado(&TFSolicitudes::sbAbrirClick));
    // The keyboard: Enter on a name opens it, as a double click does; Delete
    // deletes it; Ctrl+N creates a new one (Escape closes the list).
    const struct
    {
        QKeySequence tecla;
        void (TFSolicitudes::*handler)();
    } atajos[] = {
        {QKeySequence(Qt::Key_Return), &TFSolicitudes::sbAbrirClick},
        {QKeySequence(Qt::Key_Enter), &TFSolicitudes::sbAbrirClick},
        {QKeySequence(Qt::Key_Delete), &TFSolicitudes::sbBorrarClick},
        {QKeySequence(Qt::CTRL | Qt::Key_N), &TFSolicitudes::sbCrearClick},
    };
    for (const auto &a : atajos) {
        // Qt::WidgetShortcut makes the keys act only while the list has the focus, which is why
        // showEvent gives the list the focus. Escape is not in the table: QDialog's own handling
        // rejects the dialog.
        auto *atajo = new QShortcut(a.tecla, sgSolicitudes, nullptr, nullptr, Qt::WidgetShortcut);
        connect(atajo, &QShortcut::activated, this, guardado(a.handler));
    }
    RefreshView();
}

// With SingleSelection at most one item is selected, so the first selected item is the only one.
QString TFSolicitudes::Solicitante() const
{
    const QList<QListWidgetItem *> elegidos = sgSolicitudes->selectedItems();
    return elegidos.isEmpty() ? QString() : elegidos.constFirst()->text();
}

void TFSolicitudes::showEvent(QShowEvent *event)
{
    // The folder may have changed since the last showing.
    RefreshView();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    sgSolicitudes->setFocus();
    QDialog::showEvent(event);
}

void TFSolicitudes::RefreshView()
{
    // clear drops every item and the selection with it, so the selection is rebuilt below from the
    // first row.
    sgSolicitudes->clear();
    QStringList nombres;
    FindFilesNames(GetDataPath(), QStringLiteral("*.zov"), false, nombres);
    sgSolicitudes->addItems(nombres);
    // With, say, three files the first is selected and Abrir and Borrar become enabled; with none,
    // nothing is selected and only the hint and Crear remain.
    if (sgSolicitudes->count() > 0)
        sgSolicitudes->setCurrentRow(0);
    RefreshButtonsState();
}

bool TFSolicitudes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sgSolicitudes->viewport() && event->type() == QEvent::Resize)
        lblVacia->setGeometry(sgSolicitudes->viewport()->geometry().adjusted(12, 0, -12, 0));
    return QDialog::eventFilter(watched, event);
}

void TFSolicitudes::RefreshButtonsState()
{
    lblVacia->setVisible(sgSolicitudes->count() == 0);
    const bool elegido = !sgSolicitudes->selectedItems().isEmpty();
    // Creating needs no selection, so it is always enabled.
    sbCrear->setEnabled(true);
    sbAbrir->setEnabled(elegido);
    sbBorrar->setEnabled(elegido);
}

void TFSolicitudes::sbAbrirClick()
{
    // With nothing selected the dialog closes as rejected, not accepted: for example, Enter on an
    // empty list.
    done(Solicitante().isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}

void TFSolicitudes::sbSalirClick()
{
    reject();
}

QString TFSolicitudes::NombreNormalizado(const QString &typed)
{
    QString nombre = Cp1252::UpperAscii(typed);
    // The name is changed character by character, so its length never changes. A "ñ" becomes "Ñ";
    // a "," or "." becomes a blank, so ", S.L." ends as "  S L ".
    for (QChar &c : nombre) {
        if (const qsizetype i = kMinusculasAcentuadas.indexOf(c); i >= 0)
            c = kMayusculasAcentuadas.at(i);
        if (!CaracterAdmitido(c))
            c = u' ';
    }
    return nombre;
}

QString TFSolicitudes::NombreNuevo(const QString &typed)
{
    // trimmed removes blanks only at the ends; inner runs stay. ".ACME." gives " ACME " and then
    // "ACME", and a name made only of refused characters gives "".
    return NombreNormalizado(typed).trimmed();
}

bool TFSolicitudes::Existe(const QString &nombre) const
{
    for (int i = 0; i < sgSolicitudes->count(); ++i) {
        // The compare ignores case, so a typed "Acme" matches a listed "ACME".
        if (sgSolicitudes->item(i)->text().compare(nombre, Qt::CaseInsensitive) == 0)
            return true;
    }
    // A file written since the list was read counts too.
    return FicheroDatosExistente(nombre).has_value();
}

// The checks run in order: cancel, empty, too long, already there. The dialog stays open after
// each warning.
void TFSolicitudes::sbCrearClick()
{
    const std::optional<QString> tecleado = _prompts.InputText(
        QStringLiteral("Nueva solicitud"), QStringLiteral("Razón Social del solicitante"), QString());
    if (!tecleado)
        return;
    const QString nombre = NombreNuevo(*tecleado);
    if (nombre.isEmpty()) {
        MsgWarning(_prompts, QStringLiteral("Debe introducir la razón social del solicitante: letras, cifras, "
                                            "espacios o «&»."));
        return;
    }
    if (!CabeEnNombreFichero(nombre)) {
        MsgWarning(_prompts, QStringLiteral("La razón social es demasiado larga para dar nombre al fichero de la "
                                            "solicitud. Escriba un nombre más corto."));
        return;
    }
    if (Existe(nombre)) {
        MsgWarning(_prompts, QStringLiteral("Ya existe una solicitud de inscripción para esa ZOV."));
        return;
    }
    // Only the name is added here. Selecting the new row makes Solicitante return it, so
    // sbAbrirClick closes the dialog as accepted with that name.
    sgSolicitudes->addItem(nombre);
    sgSolicitudes->setCurrentRow(sgSolicitudes->count() - 1);
    sbAbrirClick();
}

void TFSolicitudes::sbBorrarClick()
{
    // Nothing is selected, for example after Delete on an empty list: no question is asked.
    if (Solicitante().isEmpty())
        return;
    // Refused before the question when another program has it open.
    const std::optional<QString> fichero = FicheroDatosExistente(Solicitante());
    // `bloqueo` lives until the function returns, so any lock taken here is held across the
    // question and the deletion. When no file exists, an empty TBloqueoSolicitud is used.
    const TBloqueoSolicitud bloqueo = fichero ? _bloquear(*fichero, Solicitante()) : TBloqueoSolicitud();
    if (!MsgConfirm(_prompts, QStringLiteral("Esta acción borrará definitivamente todos los datos de la solicitud de "
                                             "inscripción. ¿Desea continuar? Podrá recuperarla desde «Versiones "
                                             "anteriores».")))
        return;
    // Whether the file goes or not, the list shows what the folder holds; a
    // file that cannot be deleted is reported with its reason.
    const auto refrescar = qScopeGuard([this] { RefreshView(); });
    if (fichero)
        EliminarSolicitud(*fichero);
}
