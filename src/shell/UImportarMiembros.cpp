// SPDX-License-Identifier: EUPL-1.2
#include "UImportarMiembros.h"

#include "UAuxiliar.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

// The column order is also the order of kCabeceras. Columnas is the count, which sizes that array
// and is what columnCount returns.
enum TColumna
{
    Numero, // ticked: imported
    RazonSocial,
    NIF,
    Tipo,
    YaExiste,
    Reemplazar, // ticked: in place of the member that has its tax number
    Columnas
};

// Indexed by TColumna; headerData reads it only for horizontal sections, with section numbers from
// 0 to Columnas - 1.
constexpr const char *kCabeceras[Columnas] = {"Nº",        "RAZÓN SOCIAL", "NIF", "TIPO DE ENTIDAD",
                                              "YA EXISTE", "REEMPLAZAR"};

// The rows of a member that is already there stand out, besides their words.
const QColor kFondoExistente(0xff, 0xf3, 0xc4);

} // namespace

// The members of the other application, each with its two tick boxes.
class TModeloImportacion : public QAbstractTableModel
{
public:
    // There is one row per member of `otros`. A row starts ticked unless MiembroConNIF finds its
    // tax number among `propios`: if otros[2] matches propios[0], row 2 starts unticked with
    // existente 0. The model keeps a reference to `otros`, so `otros` must outlive it.
    TModeloImportacion(const TDatosMiembros &propios, const TDatosMiembros &otros, QObject *parent)
        : QAbstractTableModel(parent), _otros(otros)
    {
        _filas.reserve(otros.size());
        for (const TDatosMiembro &m : otros) {
            const int existente = MiembroConNIF(propios, m.Miembro.CIF);
            _filas.push_back({existente < 0, false, existente});
        }
    }

    // A flat table: a valid parent has no children.
    int rowCount(const QModelIndex &padre = {}) const override { return padre.isValid() ? 0 : int(_filas.size()); }
    int columnCount(const QModelIndex &padre = {}) const override { return padre.isValid() ? 0 : Columnas; }

    QVariant headerData(int seccion, Qt::Orientation orientacion, int papel) const override
    {
        if (orientacion == Qt::Horizontal && papel == Qt::DisplayRole)
            return QString::fromUtf8(kCabeceras[seccion]);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The Numero cell is always checkable. The Reemplazar cell is checkable only when a member
        // with the same tax number exists; the other cells are never checkable.
        if (i.column() == Numero || (i.column() == Reemplazar && Existente(i.row())))
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    QVariant data(const QModelIndex &i, int papel) const override
    {
        const TFila &fila = _filas[i.row()];
        const TDatosMiembro &m = _otros[i.row()];
        if (papel == Qt::CheckStateRole) {
            if (i.column() == Numero)
                return fila.importar ? Qt::Checked : Qt::Unchecked;
            if (i.column() == Reemplazar && Existente(i.row()))
                return fila.reemplazar ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        // Every cell of a row whose member already exists gets the colour, whatever its column.
        if (papel == Qt::BackgroundRole && Existente(i.row()))
            return kFondoExistente;
        if (papel == Qt::ToolTipRole && i.column() == Reemplazar && Existente(i.row()))
            return QStringLiteral("Reemplazar al miembro nº %1 en lugar de añadir una copia").arg(fila.existente + 1);
        if (papel != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case Numero:
            return i.row() + 1;
        case RazonSocial:
            return m.Miembro.RazonSocial;
        case NIF:
            return m.Miembro.CIF;
        case Tipo:
            return m.FormaJuridica.Naturaleza;
        case YaExiste:
            return Existente(i.row()) ? QStringLiteral("ya existe (nº %1)").arg(fila.existente + 1) : QString();
        case Reemplazar:
            return Existente(i.row()) ? QStringLiteral("al nº %1").arg(fila.existente + 1) : QString();
        default:
            return {};
        }
    }

    bool setData(const QModelIndex &i, const QVariant &valor, int papel) override
    {
        // Other roles are refused, and so are cells that flags() does not make checkable, so a
        // Reemplazar tick on a row with no matching member fails.
        if (papel != Qt::CheckStateRole || !(flags(i) & Qt::ItemIsUserCheckable))
            return false;
        const bool marcado = valor.value<Qt::CheckState>() == Qt::Checked;
        TFila &fila = _filas[i.row()];
        if (i.column() == Numero) {
            Importar(fila, marcado);
        } else {
            fila.reemplazar = marcado;
            if (marcado) {
                // Replacing imports it; one member replaces a given one.
                fila.importar = true;
                // Suppose rows 3 and 5 both match member 0. Ticking Reemplazar on row 5 unticks it
                // on row 3, and row 3 stays imported as a copy.
                for (int otra = 0; otra < rowCount(); ++otra) {
                    if (otra != i.row() && _filas[otra].existente == fila.existente && _filas[otra].reemplazar) {
                        _filas[otra].reemplazar = false;
                        emit dataChanged(index(otra, Reemplazar), index(otra, Reemplazar));
                    }
                }
            }
        }
        // The whole row is refreshed because a Reemplazar tick may also tick Numero. Each
        // dataChanged also reaches Contar.
        emit dataChanged(index(i.row(), Numero), index(i.row(), Reemplazar));
        return true;
    }

    // Every member ticked, or none.
    void MarcarTodos(bool marcar)
    {
        for (TFila &fila : _filas)
            Importar(fila, marcar);
        // One signal covers every cell from the first row to the last.
        emit dataChanged(index(0, Numero), index(rowCount() - 1, Reemplazar));
    }

    // Rows are taken in their order. A row gives its existing member only when Reemplazar is
    // ticked: row 2 replacing member 0 gives {2, 0}, and row 4 ticked alone gives {4, -1}.
    QList<TEleccionMiembro> Eleccion() const
    {
        QList<TEleccionMiembro> eleccion;
        for (int i = 0; i < rowCount(); ++i) {
            if (_filas[i].importar)
                eleccion.append({i, _filas[i].reemplazar ? _filas[i].existente : -1});
        }
        return eleccion;
    }

private:
    struct TFila
    {
        bool importar;
        bool reemplazar;
        // The member of the open application with the same tax number, or -1.
        int existente;
    };

    // Ticks or unticks a member for import; not imported, it replaces nobody.
    static void Importar(TFila &fila, bool marcar)
    {
        fila.importar = marcar;
        fila.reemplazar = fila.reemplazar && marcar;
    }

    bool Existente(int fila) const { return _filas[fila].existente >= 0; }

    const TDatosMiembros &_otros;
    std::vector<TFila> _filas;
};

int MiembroConNIF(const TDatosMiembros &miembros, const QString &cif)
{
    // Both sides are cleaned by LimpiarCif before the compare. The first match wins, so when
    // several members share a number, the lowest position is returned.
    const QString limpio = LimpiarCif(cif);
    if (limpio.isEmpty())
        return -1;
    for (int i = 0; i < miembros.size(); ++i) {
        if (LimpiarCif(miembros[i].Miembro.CIF) == limpio)
            return i;
    }
    return -1;
}

void ImportarElegidos(TDatosMiembros &propios, const TDatosMiembros &otros, const QList<TEleccionMiembro> &eleccion)
{
    // The size is taken before anything is appended, so a `reemplaza` at or past it, or below 0,
    // adds the member instead. With 3 members, {0, -1} then {1, 2} appends otros[0] at position 3
    // and overwrites position 2 with otros[1].
    const qsizetype propiosAntes = propios.size();
    for (const TEleccionMiembro &e : eleccion) {
        if (e.reemplaza >= 0 && e.reemplaza < propiosAntes)
            propios[e.reemplaza] = otros.at(e.otro);
        else
            propios.append(otros.at(e.otro));
    }
}

// The model is a child of the dialog. It holds a reference to `otros`, which must outlive the
// dialog.
TFImportarMiembros::TFImportarMiembros(const TDatosMiembros &propios, const TDatosMiembros &otros,
                                       const QString &fichero, QWidget *parent)
    : QDialog(parent), _modelo(new TModeloImportacion(propios, otros, this)), _lista(new QTableView(this)),
      _cuenta(new QLabel(this))
{
    setObjectName(QStringLiteral("FImportarMiembros"));
    setWindowTitle(QStringLiteral("Importar miembros"));
    auto *explicacion =
        new QLabel(QStringLiteral("Miembros de «%1». Marque los que desea importar. Los que ya existen en esta "
                                  "solicitud (con el mismo NIF) están sin marcar; si marca uno, se añade como copia, "
                                  "o reemplaza al existente si marca «Reemplazar».")
                       .arg(fichero),
                   this);
    explicacion->setWordWrap(true);

    _lista->setObjectName(QStringLiteral("tblMiembros"));
    _lista->setModel(_modelo);
    _lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    _lista->setSelectionMode(QAbstractItemView::SingleSelection);
    _lista->verticalHeader()->hide();
    _lista->setWordWrap(false);
    QHeaderView *cabecera = _lista->horizontalHeader();
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(RazonSocial, QHeaderView::Stretch);
    _lista->setAccessibleName(QStringLiteral("Miembros que se pueden importar"));
    explicacion->setBuddy(_lista);

    auto *todos = new QPushButton(QStringLiteral("Marcar &todos"), this);
    todos->setObjectName(QStringLiteral("btnTodos"));
    auto *ninguno = new QPushButton(QStringLiteral("&Ninguno"), this);
    ninguno->setObjectName(QStringLiteral("btnNinguno"));
    connect(todos, &QPushButton::clicked, this, [this] { _modelo->MarcarTodos(true); });
    connect(ninguno, &QPushButton::clicked, this, [this] { _modelo->MarcarTodos(false); });
    // Without auto-default, Enter goes to Importar, the default button, and not to these.
    for (QPushButton *b : {todos, ninguno})
        b->setAutoDefault(false);

    auto *botones = new QDialogButtonBox(this);
    _importar = botones->addButton(QStringLiteral("Importar"), QDialogButtonBox::AcceptRole);
    _importar->setObjectName(QStringLiteral("btnImportar"));
    _importar->setDefault(true);
    QPushButton *cancelar = botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every tick change recounts and enables or disables Importar.
    connect(_modelo, &QAbstractItemModel::dataChanged, this, &TFImportarMiembros::Contar);

    auto *pie = new QHBoxLayout;
    pie->addWidget(todos);
    pie->addWidget(ninguno);
    pie->addWidget(_cuenta, 1);
    pie->addWidget(botones);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(explicacion);
    columna->addWidget(_lista, 1);
    columna->addLayout(pie);
    resize(860, 480);
    // Sets the count and Importar's state before any change, because no dataChanged has been sent
    // yet.
    Contar();
    // The current cell is the first member's tick box, so keyboard use starts there.
    _lista->setCurrentIndex(_modelo->index(0, Numero));
    _lista->setFocus();
}

TFImportarMiembros::~TFImportarMiembros() = default;

QList<TEleccionMiembro> TFImportarMiembros::Eleccion() const
{
    return _modelo->Eleccion();
}

void TFImportarMiembros::Contar()
{
    // Counts the rows Eleccion returns, which are the ticked ones; for example "3 de 5 marcados."
    const qsizetype marcados = _modelo->Eleccion().size();
    _cuenta->setText(QStringLiteral("%1 de %2 marcados.").arg(marcados).arg(_modelo->rowCount()));
    // Nothing ticked, nothing to import: "Cancelar" says it.
    _importar->setEnabled(marcados > 0);
}
