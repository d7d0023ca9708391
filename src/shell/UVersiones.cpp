// SPDX-License-Identifier: EUPL-1.2
#include "UVersiones.h"

#include "FicherosDatos.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "UDatos.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using TColumna = TModeloVersiones::TColumna;

// Pairs a column with its heading; the model's constructor and headerData both look columns up
// through this table.
struct TCabecera
{
    TColumna columna;
    const char *titulo;
};
// The order here is the order of the columns in both views: the model's constructor walks it in
// order and keeps only the columns its view shows.
constexpr TCabecera kCabeceras[] = {
    {TColumna::Solicitud, "Solicitud"}, {TColumna::Fecha, "Fecha y hora"}, {TColumna::Origen, "Origen"},
    {TColumna::Tamano, "Tamaño"},       {TColumna::Miembros, "Miembros"},  {TColumna::RazonSocial, "Razón social"},
};

// Dates and sizes are written in Spanish whatever the system's locale is.
const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);

// Text of the Origen column; every kind not named here, that is Guardada, reads "Guardada".
QString Origen(TTipoVersion tipo)
{
    switch (tipo) {
    case TTipoVersion::SinGuardar:
        return QStringLiteral("Cambios sin guardar");
    case TTipoVersion::Eliminada:
        return QStringLiteral("Eliminada");
    default:
        return QStringLiteral("Guardada");
    }
}

} // namespace

// Each view drops one of the six columns: the deleted view has no Origen, as every row there is
// deleted, and the versions view has no Solicitud, as every row is of the open application. In the
// versions view position 0 is therefore Fecha, and in the deleted view it is Solicitud.
TModeloVersiones::TModeloVersiones(TVista vista, QObject *parent) : QAbstractTableModel(parent)
{
    for (const TCabecera &c : kCabeceras) {
        const bool propia =
            vista == TVista::Eliminadas ? c.columna != TColumna::Origen : c.columna != TColumna::Solicitud;
        if (propia)
            _columnas.append(c.columna);
    }
}

// The reset tells attached views to drop their rows and selection. Each file is opened and
// deciphered here, so loading costs one full read per version.
void TModeloVersiones::Cargar(const QList<TVersion> &versiones)
{
    beginResetModel();
    _filas.clear();
    for (const TVersion &version : versiones) {
        TFila fila;
        fila.version = version;
        // The size comes from the file system, so it is shown even when the reading below fails.
        fila.tamano = QFileInfo(version.fichero).size();
        try {
            // Read without a diagnostic copy (nothing is written among the
            // versions) and without the reader's steps on the status bar.
            const TMsgBarEnSilencio silencio;
            TDatosRegistroZOV datos;
            datos.ReadFromFile(version.fichero, kDataFilePassPhrase, TCopiaDiagnostico::Ninguna);
            fila.miembros = int(datos.ZOV.Miembros.size());
            fila.razonSocial = datos.ZOV.Solicitud.Entidad.RazonSocial;
        } catch (const std::exception &) {
            // A file that does not read keeps its date, origin and size; miembros stays empty, so
            // Texto shows a dash.
            fila.razonSocial = QStringLiteral("(no se puede leer)");
        }
        _filas.append(fila);
    }
    endResetModel();
}

// A flat table: only the invisible root has rows, as Qt's item views require.
int TModeloVersiones::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_filas.size());
}

int TModeloVersiones::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_columnas.size());
}

// Texto gives the cell text of one row for one column, whichever position that column has in this
// view.
QString TModeloVersiones::Texto(const TFila &fila, TColumna columna) const
{
    switch (columna) {
    case TColumna::Solicitud:
        return fila.version.Nombre();
    case TColumna::Fecha:
        // Two versions of the same second show the same text; the newer one comes first, as the
        // lists arrive sorted by date and then by orden.
        return kEspanol.toString(fila.version.fecha, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case TColumna::Origen:
        return Origen(fila.version.tipo);
    case TColumna::Tamano:
        // One decimal, with powers of 1024.
        return kEspanol.formattedDataSize(fila.tamano, 1, QLocale::DataSizeTraditionalFormat);
    case TColumna::Miembros:
        // Zero members read from a file show "0", because the optional then holds 0; only an
        // unreadable file shows the dash.
        return fila.miembros ? QString::number(*fila.miembros) : QStringLiteral("—");
    case TColumna::RazonSocial:
        return fila.razonSocial;
    }
    return QString();
}

QVariant TModeloVersiones::data(const QModelIndex &index, int role) const
{
    // Any index outside the current rows or columns gets an empty value instead of reaching _filas
    // or _columnas.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const TColumna columna = Columna(index.column());
    if (role == Qt::DisplayRole)
        return Texto(_filas.at(index.row()), columna);
    // Size and members, the two numeric columns, are right-aligned.
    if (role == Qt::TextAlignmentRole && (columna == TColumna::Tamano || columna == TColumna::Miembros))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeloVersiones::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal titles are given: a position is mapped to its column through _columnas,
    // and the title is then looked up in kCabeceras.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    for (const TCabecera &c : kCabeceras) {
        if (c.columna == Columna(section))
            return QString::fromUtf8(c.titulo);
    }
    return {};
}

// --- The dialog ---------------------------------------------------------------------

TFVersiones::TFVersiones(TPrompts &prompts, const QString &solicitud, TBloquear bloquear, QWidget *parent)
    : QDialog(parent), _prompts(prompts), _solicitud(solicitud), _bloquear(std::move(bloquear)),
      _versiones(new TModeloVersiones(TModeloVersiones::TVista::Versiones, this)),
      _eliminadas(new TModeloVersiones(TModeloVersiones::TVista::Eliminadas, this))
{
    setObjectName(QStringLiteral("FVersiones"));
    setWindowTitle(QStringLiteral("Versiones anteriores"));
    setModal(true);
    resize(760, 420);

    _pestanas = new QTabWidget(this);
    _pestanas->setObjectName(QStringLiteral("tabVersiones"));
    // Turns a member handler into the slot that runs it through ComandoGuardado with this dialog's
    // prompt service; every action below is connected through it.
    const auto guardado = [this](void (TFVersiones::*handler)()) { return ComandoGuardado(_prompts, this, handler); };
    // The two tabs, each a list and the button that acts on its chosen row.
    const struct
    {
        const char16_t *titulo;
        const char16_t *nombre; // of the list ("tv…") and of its heading ("lbl…")
        TModeloVersiones *modelo;
        // These three are references to the dialog's own member pointers: assigning through them
        // in the loop sets tvVersiones, lblVersiones and btnAbrir, and their counterparts for the
        // deleted list, which RefreshView and the handlers use.
        QTreeView *&vista;
        QLabel *&etiqueta;
        QPushButton *&boton;
        const char16_t *textoBoton;
        const char16_t *nombreBoton;
        void (TFVersiones::*handler)();
    } pestanas[] = {
        {u"&Versiones de la solicitud", u"Versiones", _versiones, tvVersiones, lblVersiones, btnAbrir, u"&Abrir",
         u"btnAbrir", &TFVersiones::btnAbrirClick},
        {u"Solicitudes &eliminadas", u"Eliminadas", _eliminadas, tvEliminadas, lblEliminadas, btnRecuperar,
         u"&Recuperar", u"btnRecuperar", &TFVersiones::btnRecuperarClick},
    };
    for (const auto &p : pestanas) {
        const QString nombre = QString::fromUtf16(p.nombre);
        p.vista = Vista(p.modelo);
        p.vista->setObjectName(QStringLiteral("tv") + nombre);
        p.boton = new QPushButton(QString::fromUtf16(p.textoBoton), this);
        p.boton->setObjectName(QString::fromUtf16(p.nombreBoton));
        auto *pagina = new QWidget(_pestanas);
        p.etiqueta = new QLabel(pagina);
        p.etiqueta->setObjectName(QStringLiteral("lbl") + nombre);
        p.etiqueta->setWordWrap(true);
        p.etiqueta->setBuddy(p.vista);
        auto *botones = new QHBoxLayout;
        botones->addStretch();
        botones->addWidget(p.boton);
        auto *columna = new QVBoxLayout(pagina);
        columna->addWidget(p.etiqueta);
        columna->addWidget(p.vista, 1);
        columna->addLayout(botones);
        // Tab index 0 is the versions list and 1 the deleted list; the end of the constructor
        // relies on this order.
        _pestanas->addTab(pagina, QString::fromUtf16(p.titulo));

        // The button, a double click or Enter on a row do the same.
        connect(p.boton, &QPushButton::clicked, this, guardado(p.handler));
        connect(p.vista, &QTreeView::doubleClicked, this, guardado(p.handler));
        for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
            // WidgetShortcut makes Enter act only while the list has the focus.
            auto *atajo = new QShortcut(QKeySequence(tecla), p.vista, nullptr, nullptr, Qt::WidgetShortcut);
            connect(atajo, &QShortcut::activated, this, guardado(p.handler));
        }
        // The selection model exists only after setModel, which Vista has already done.
        connect(p.vista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &TFVersiones::RefreshButtonsState);
    }

    auto *cerrar = new QDialogButtonBox(QDialogButtonBox::Close, this);
    cerrar->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
    cerrar->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnCerrar"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_pestanas, 1);
    layout->addWidget(cerrar);

    // Close has the reject role, so closing leaves the dialog rejected and the caller opens
    // nothing.
    connect(cerrar, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This must come after the loop: it fills the labels and lists through the members the loop
    // set.
    RefreshView();
    // With no application open, or one without versions, the deleted ones are what there is to see.
    if (_versiones->rowCount() == 0 && _eliminadas->rowCount() > 0)
        _pestanas->setCurrentIndex(1);
}

// Builds a read-only list that selects one whole row at a time. The branch decoration is off,
// since the model is flat, and the last column takes the remaining width.
QTreeView *TFVersiones::Vista(TModeloVersiones *modelo)
{
    auto *vista = new QTreeView(this);
    vista->setModel(modelo);
    vista->setRootIsDecorated(false);
    vista->setUniformRowHeights(true);
    vista->setAlternatingRowColors(true);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->header()->setStretchLastSection(true);
    return vista;
}

void TFVersiones::RefreshView()
{
    // With no open application the versions list is left empty rather than searched.
    _versiones->Cargar(_solicitud.isEmpty() ? QList<TVersion>() : VersionesDe(_solicitud));
    _eliminadas->Cargar(SolicitudesEliminadas());
    // "ACME.ZOV" gives "ACME".
    const QString nombre = QFileInfo(_solicitud).completeBaseName();
    if (_solicitud.isEmpty())
        lblVersiones->setText(QStringLiteral("No hay ninguna solicitud abierta."));
    else if (_versiones->rowCount() == 0)
        lblVersiones->setText(QStringLiteral("La solicitud «%1» no tiene versiones anteriores.").arg(nombre));
    else
        lblVersiones->setText(QStringLiteral("Versiones anteriores de «%1». La versión que abra aparece como cambios "
                                             "sin guardar: el fichero de la solicitud no cambia hasta que guarde.")
                                  .arg(nombre));
    lblEliminadas->setText(_eliminadas->rowCount() == 0
                               ? QStringLiteral("No hay solicitudes eliminadas.")
                               : QStringLiteral("Solicitudes eliminadas de la lista de solicitudes. «Recuperar» "
                                                "devuelve la elegida a la lista."));
    for (QTreeView *vista : {tvVersiones, tvEliminadas}) {
        // The first row is the newest, as both lists arrive newest first; selecting it enables the
        // list's button straight away.
        if (vista->model()->rowCount() > 0)
            vista->setCurrentIndex(vista->model()->index(0, 0));
        // Every column but the last is fitted to its contents; the last one stretches.
        for (int c = 0; c < vista->model()->columnCount() - 1; ++c)
            vista->resizeColumnToContents(c);
    }
    RefreshButtonsState();
    // What the dialog found, in one line.
    MsgBar(QStringLiteral("Versiones anteriores: %1. Solicitudes eliminadas: %2.")
               .arg(_versiones->rowCount())
               .arg(_eliminadas->rowCount()));
}

// Each button is enabled only while its own list has a chosen row.
void TFVersiones::RefreshButtonsState()
{
    btnAbrir->setEnabled(Seleccionada(tvVersiones).has_value());
    btnRecuperar->setEnabled(Seleccionada(tvEliminadas).has_value());
}

std::optional<TVersion> TFVersiones::Seleccionada(QTreeView *vista)
{
    const QModelIndexList filas = vista->selectionModel()->selectedRows();
    if (filas.isEmpty())
        return std::nullopt;
    // The cast holds because the constructor gives both lists TModeloVersiones models. With single
    // selection there is at most one row.
    return static_cast<const TModeloVersiones *>(vista->model())->Version(filas.constFirst().row());
}

// Closes the dialog only when a row is chosen. The caller reads that version through Elegida once
// the dialog is accepted.
void TFVersiones::btnAbrirClick()
{
    _elegida = Seleccionada(tvVersiones);
    if (_elegida)
        accept();
}

void TFVersiones::btnRecuperarClick()
{
    const std::optional<TVersion> version = Seleccionada(tvEliminadas);
    if (!version)
        return;
    // When a data file of that name exists, it becomes the destination and is replaced after the
    // question. Otherwise the destination is the data folder plus the version's file name, for
    // example GetDataPath() + "ACME.ZOV".
    const QString nombre = version->Nombre();
    const std::optional<QString> existente = FicheroDatosExistente(nombre);
    const QString destino = existente.value_or(GetDataPath() + version->solicitud);
    // Refused before any question when another program has that application open.
    const TBloqueoSolicitud bloqueo = _bloquear(destino, nombre);
    // The lock stays in the local bloqueo for the rest of this method, through the question and
    // the restore.
    if (existente &&
        _prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNo, PreguntaReemplazar(nombre)) != TMsgResult::Yes)
        return;
    // An EFileError thrown here skips the refresh and the message below.
    RestaurarEliminada(*version, destino);
    // The restored file is no longer a deleted version, so it drops out of the deleted list.
    RefreshView();
    MsgBar(QStringLiteral("Solicitud «%1» recuperada: está de nuevo en la lista de solicitudes.").arg(nombre));
}
