// SPDX-License-Identifier: EUPL-1.2
#include "PanelProblemas.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>

#include <algorithm>

namespace {

// The column indices, in the order of kColumnas, which data() switches on.
enum TColumna
{
    Cuestionario,
    Miembro,
    Campo,
    Mensaje,
};

struct TColumnaLista
{
    const char *titulo;
    // The starting width; the last column takes the rest.
    int ancho;
};

// An ancho of 0 sets no width, leaving that column to the header's stretch of the last section.
constexpr TColumnaLista kColumnas[] = {{"Cuestionario", 170}, {"Miembro", 220}, {"Campo", 280}, {"Problema", 0}};

} // namespace

// The rows of the list: the problems, read-only. A new list replaces the
// whole model at once, which costs the same for ten problems as for ten
// thousand: the view lays out only the rows on show.
class TModeloProblemas : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    const QList<TProblema> &Problemas() const { return _problemas; }
    void Poner(const QList<TProblema> &problemas)
    {
        // A reset rather than row inserts: the view drops its current index and selection, which
        // is why Mostrar chooses the row again through Elegir.
        beginResetModel();
        _problemas = problemas;
        endResetModel();
    }

    // A flat table: only the invisible root has children, so any valid parent has no rows and no
    // columns.
    int rowCount(const QModelIndex &padre) const override { return padre.isValid() ? 0 : int(_problemas.size()); }
    int columnCount(const QModelIndex &padre) const override { return padre.isValid() ? 0 : int(std::size(kColumnas)); }
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        if (!indice.isValid())
            return {};
        const TProblema &p = _problemas[indice.row()];
        // Every cell's tooltip is the whole description, so that a cell cut short by ElideRight
        // can still be read.
        if (rol == Qt::ToolTipRole)
            return DescribirProblema(p);
        if (rol != Qt::DisplayRole)
            return {};
        switch (indice.column()) {
        case Cuestionario:
            return NombreCuestionario(p.cuestionario);
        case Miembro:
            return DescribirMiembro(p);
        case Campo:
            return p.rotulo;
        // Mensaje, the last column.
        default:
            return p.mensaje;
        }
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole)
            return QString::fromUtf8(kColumnas[seccion].titulo);
        return {};
    }

private:
    QList<TProblema> _problemas;
};

TPanelProblemas::TPanelProblemas(QWidget *parent)
    : QDockWidget(parent), _modelo(new TModeloProblemas(this)), _lista(new QTreeView),
      _vacia(new QLabel(QStringLiteral("La solicitud no tiene problemas."))), _paginas(new QStackedWidget)
{
    setObjectName(QStringLiteral("dckProblemas"));
    // Closable only, so neither movable nor floatable, and kept to the bottom area.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);

    _lista->setObjectName(QStringLiteral("lstProblemas"));
    _lista->setAccessibleName(QStringLiteral("Problemas"));
    _lista->setModel(_modelo);
    _lista->setRootIsDecorated(false);
    _lista->setUniformRowHeights(true);
    _lista->setAlternatingRowColors(true);
    _lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    _lista->setSelectionMode(QAbstractItemView::SingleSelection);
    _lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _lista->setTextElideMode(Qt::ElideRight);
    for (int c = 0; c < int(std::size(kColumnas)); ++c) {
        if (kColumnas[c].ancho)
            _lista->setColumnWidth(c, kColumnas[c].ancho);
    }
    _lista->header()->setStretchLastSection(true);
    // The filter sees Escape before the tree view does.
    _lista->installEventFilter(this);
    connect(_lista, &QTreeView::activated, this, [this](const QModelIndex &indice) {
        // A copy rather than a reference, so that it outlives the model's list should a slot
        // connected to Activado replace it.
        const TProblema problema = _modelo->Problemas()[indice.row()];
        Elegir(problema);
        emit Activado(problema);
    });

    _vacia->setObjectName(QStringLiteral("lblSinProblemas"));
    _vacia->setAlignment(Qt::AlignCenter);
    _paginas->addWidget(_lista);
    _paginas->addWidget(_vacia);
    setWidget(_paginas);
    // Starts as "Problemas (0)" with the empty label showing; this call stops early, since the
    // model is empty too.
    Mostrar({});
    hide();
}

const QList<TProblema> &TPanelProblemas::Problemas() const
{
    return _modelo->Problemas();
}

void TPanelProblemas::Mostrar(const QList<TProblema> &problemas)
{
    setWindowTitle(QStringLiteral("Problemas (%1)").arg(problemas.size()));
    // Title and page are set even when the list is unchanged.
    _paginas->setCurrentWidget(problemas.isEmpty() ? static_cast<QWidget *>(_vacia) : _lista);
    // Equal lists leave the model, and so the view's current row and selection, untouched.
    if (problemas == Problemas())
        return;
    _modelo->Poner(problemas);
    // The problem chosen stays the reference for the next one, also when it
    // is gone (fixed).
    if (_elegido)
        Elegir(*_elegido);
}

void TPanelProblemas::Elegir(const TProblema &problema)
{
    // Stored even when the problem is not in the list, so that Vecino can still start from its
    // place.
    _elegido = problema;
    const QList<TProblema> &problemas = Problemas();
    const auto encontrado = std::find(problemas.begin(), problemas.end(), problema);
    // A problem not in the list leaves the current row as it is.
    if (encontrado != problemas.end())
        ElegirFila(int(encontrado - problemas.begin()));
}

void TPanelProblemas::EntrarEnLista()
{
    // An existing current row is kept; with none and at least one problem, the first row becomes
    // current.
    if (!_lista->currentIndex().isValid() && Cuantos() > 0)
        ElegirFila(0);
    _lista->setFocus(Qt::ShortcutFocusReason);
}

void TPanelProblemas::ElegirFila(int fila)
{
    const QModelIndex indice = _modelo->index(fila, 0);
    // ClearAndSelect with Rows makes this the only selected row as well as the current one; going
    // through the selection model does not move the focus.
    _lista->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    _lista->scrollTo(indice);
}

std::optional<TProblema> TPanelProblemas::Vecino(int paso, const std::optional<TProblema> &desde) const
{
    const QList<TProblema> &problemas = Problemas();
    if (problemas.isEmpty())
        return std::nullopt;
    // With orders 2, 5 and 9 and `desde` at 5, paso 1 gives 9 and paso -1 gives 2; from 9, paso 1
    // finds nothing greater and wraps to the first. The first greater one is the next only because
    // the list is in ascending Orden.
    if (paso > 0) {
        for (const TProblema &p : problemas) {
            if (!desde || p.Orden() > desde->Orden())
                return p;
        }
        return problemas.first();
    }
    // Any paso of zero or less searches backwards.
    for (auto p = problemas.rbegin(); p != problemas.rend(); ++p) {
        if (!desde || p->Orden() < desde->Orden())
            return *p;
    }
    return problemas.last();
}

bool TPanelProblemas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _lista && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        emit Cerrar();
        // Returning true consumes the key, so the view never handles it.
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}
