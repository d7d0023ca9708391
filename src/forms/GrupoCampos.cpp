// SPDX-License-Identifier: EUPL-1.2
#include "GrupoCampos.h"

#include "Iconos.h"
#include "Totales.h"
#include "ValoresCampo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Labels longer than this wrap instead of widening their column.
constexpr int kEtiquetaLarga = 28;

bool EsMarca(TTipoCampo tipo)
{
    return tipo == TTipoCampo::Casilla || tipo == TTipoCampo::Radio;
}

// The width a box needs for `caracteres` characters of digits or capitals.
int AnchoPara(const QWidget *caja, int caracteres)
{
    return caja->fontMetrics().horizontalAdvance(QString(caracteres, u'0')) + 16;
}

// A short box (a tax number, a date, a postal code) is no wider than its text.
void LimitarAncho(QWidget *caja, const TVistaCampo &v)
{
    const int caracteres = v.caracteres > 0 ? v.caracteres : (v.maxLength > 0 && v.maxLength <= 25 ? v.maxLength : 0);
    if (caracteres > 0)
        caja->setMaximumWidth(AnchoPara(caja, caracteres + 1));
}

bool AnchoLimitado(const TVistaCampo &v)
{
    if (v.ajustar)
        return false;
    return EsMarca(v.tipo) || v.caracteres > 0 || (v.maxLength > 0 && v.maxLength <= 25);
}

TAlignEdit *CrearCaja(const TVistaCampo &v, QWidget *padre)
{
    auto *caja = new TAlignEdit(padre);
    if (v.maxLength > 0)
        caja->SetLimite(v.maxLength);
    caja->SetUpperCase(v.upper);
    caja->SetAlignment(v.alineacion);
    caja->setText(Utf8(v.textoInicial));
    if (v.soloLectura) {
        // Read-only and greyed; a click may still select its text to copy it.
        caja->setReadOnly(true);
        caja->setFocusPolicy(Qt::ClickFocus);
        QPalette gris = caja->palette();
        gris.setColor(QPalette::Base, gris.color(QPalette::Window));
        caja->setPalette(gris);
    }
    LimitarAncho(caja, v);
    return caja;
}

QComboBox *CrearLista(const TVistaCampo &v, QWidget *padre)
{
    auto *lista = new QComboBox(padre);
    for (const char *elemento : v.elementos)
        lista->addItem(Utf8(elemento));
    lista->setCurrentIndex(-1);
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setMinimumContentsLength(v.caracteres > 0 ? v.caracteres : 12);
    return lista;
}

// The memo has no length limit of its own: what the user types or pastes past
// it is taken out again where it went in, so that the text already there stays
// whole wherever the cursor was (and text the program writes is not cut).
void LimitarMemo(QPlainTextEdit *memo, int maximo)
{
    // Where the last change put text in, and how many characters.
    auto entrada = std::make_shared<std::pair<int, int>>(0, 0);
    QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                     [entrada](int posicion, int, int anadidos) {
                         *entrada = {posicion, anadidos};
                     });
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo, entrada] {
        const int exceso = memo->document()->characterCount() - 1 - maximo;
        const auto [posicion, anadidos] = *entrada;
        if (exceso <= 0 || anadidos <= 0)
            return;
        QTextCursor cursor(memo->document());
        cursor.setPosition(posicion + anadidos - std::min(exceso, anadidos));
        cursor.setPosition(posicion + anadidos, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

QPlainTextEdit *CrearMemo(const TVistaCampo &v, QWidget *padre)
{
    auto *memo = new QPlainTextEdit(padre);
    memo->setTabChangesFocus(true);
    if (v.maxLength > 0)
        LimitarMemo(memo, v.maxLength);
    return memo;
}

QLabel *CrearEtiqueta(const TVistaCampo &v, int numero, QWidget *campo, QWidget *padre)
{
    auto *etiqueta = new QLabel(Utf8(v.etiqueta), padre);
    etiqueta->setBuddy(campo);
    if (*v.ayuda)
        etiqueta->setToolTip(Utf8(v.ayuda));
    if (*v.nombreEtiqueta)
        etiqueta->setObjectName(NombreRepetido(v.nombreEtiqueta, numero));
    if (etiqueta->text().size() > kEtiquetaLarga)
        etiqueta->setWordWrap(true);
    return etiqueta;
}

// A click on a tick box's wrapped caption ticks it, as on its own caption:
// with the left button, let go over the caption. Another button (a right
// click to copy the text) or a press taken away from it ticks nothing.
class TClicEnTexto : public QObject
{
public:
    TClicEnTexto(QAbstractButton *boton, QLabel *texto) : QObject(texto), _boton(boton)
    {
        texto->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || !_boton->isEnabled())
            return false;
        const auto &raton = static_cast<const QMouseEvent &>(*event);
        if (raton.button() == Qt::LeftButton &&
            static_cast<QWidget *>(watched)->rect().contains(raton.position().toPoint()))
            _boton->click();
        return false;
    }

private:
    QAbstractButton *_boton;
};

// A tick box whose long caption wraps: the box without text, and the caption
// beside it as its buddy label.
QWidget *CasillaAjustada(QAbstractButton *casilla, const QString &texto, QWidget *padre)
{
    auto *celda = new QWidget(padre);
    auto *fila = new QHBoxLayout(celda);
    fila->setContentsMargins(0, 0, 0, 0);
    casilla->setParent(celda);
    casilla->setText(QString());
    casilla->setAccessibleName(texto);
    auto *etiqueta = new QLabel(texto, celda);
    etiqueta->setWordWrap(true);
    etiqueta->setBuddy(casilla);
    new TClicEnTexto(casilla, etiqueta);
    fila->addWidget(casilla, 0, Qt::AlignTop);
    fila->addWidget(etiqueta, 1);
    return celda;
}

// A button beside a field or a grid is no Tab stop: Space on it, pressed by a
// user who thinks they are in a box, would change data unasked. The mouse
// reaches it; the keyboard has its own way (a list's blank item, say).
void SinFoco(QAbstractButton *boton)
{
    boton->setFocusPolicy(Qt::NoFocus);
}

// The widget a grid cell holds: the field itself, or the field with its button
// beside it.
QWidget *CrearCelda(const TVistaCampo &v, int numero, QWidget *padre, QWidget *&campo)
{
    if (!v.boton) {
        campo = CrearCampo(v, numero, padre);
        return campo;
    }
    auto *celda = new QWidget(padre);
    auto *fila = new QHBoxLayout(celda);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    campo = CrearCampo(v, numero, celda);
    auto *boton = new QToolButton(celda);
    boton->setObjectName(NombreRepetido(v.boton->nombre, numero));
    SinFoco(boton);
    boton->setToolTip(Utf8(v.boton->ayuda));
    boton->setAccessibleName(Utf8(v.boton->ayuda));
    boton->setIcon(IconoSvg(QString::fromLatin1(v.boton->icono)));
    boton->setAutoRaise(true);
    fila->addWidget(campo, 1);
    fila->addWidget(boton);
    return celda;
}

// A heading over a column of narrow boxes wraps to their width rather than
// widen the column, but never cuts a word.
void AjustarCabecera(QLabel *cabecera, const QWidget *campo)
{
    if (campo->maximumWidth() >= QWIDGETSIZE_MAX)
        return;
    int palabra = 0;
    for (const QString &p : cabecera->text().split(u' ', Qt::SkipEmptyParts))
        palabra = std::max(palabra, cabecera->fontMetrics().horizontalAdvance(p));
    cabecera->setMaximumWidth(std::max(campo->maximumWidth(), palabra));
}

void PonerGris(QLabel *etiqueta)
{
    QPalette gris = etiqueta->palette();
    gris.setColor(QPalette::WindowText, QColor(0x6b, 0x6b, 0x6b));
    etiqueta->setPalette(gris);
}

void PonerFuente(QWidget *w, bool negrita, bool cursiva)
{
    QFont fuente = w->font();
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    w->setFont(fuente);
}

// The grid column of column c (from 0) of a grid of rows × columns: each
// column is a box and, after it, the unit of its total.
int ColumnaCaja(int c)
{
    return 1 + 2 * c;
}

// A box followed by its unit, in one cell.
QWidget *ConUnidad(QWidget *campo, const TVistaCampo &v, QWidget *padre)
{
    if (!*v.unidad)
        return campo;
    auto *celda = new QWidget(padre);
    auto *fila = new QHBoxLayout(celda);
    fila->setContentsMargins(0, 0, 0, 0);
    campo->setParent(celda);
    fila->addWidget(campo);
    auto *unidad = new QLabel(Utf8(v.unidad), celda);
    PonerGris(unidad);
    fila->addWidget(unidad);
    if (AnchoLimitado(v))
        fila->addStretch();
    return celda;
}

// The width the widget of a grid cell asks for, within its limits.
int AnchoPedido(const QWidget *w)
{
    return std::clamp(w->sizeHint().width(), w->minimumWidth(), w->maximumWidth());
}

} // namespace

QString NombreRepetido(const char *patron, int numero)
{
    const QString nombre = QString::fromLatin1(patron);
    return nombre.contains(u"%1") ? nombre.arg(numero) : nombre;
}

QString TRefCampo::Nombre() const
{
    return NombreRepetido(_vista->nombre, _numero);
}

QWidget *CrearCampo(const TVistaCampo &v, int numero, QWidget *padre)
{
    QWidget *campo = nullptr;
    switch (v.tipo) {
    case TTipoCampo::Texto:
        campo = CrearCaja(v, padre);
        break;
    case TTipoCampo::Casilla:
        campo = new QCheckBox(Utf8(v.etiqueta), padre);
        break;
    case TTipoCampo::Radio: {
        auto *radio = new QRadioButton(Utf8(v.etiqueta), padre);
        // The page decides which radio excludes which; both may be clear.
        radio->setAutoExclusive(false);
        campo = radio;
        break;
    }
    case TTipoCampo::Lista:
        campo = CrearLista(v, padre);
        break;
    case TTipoCampo::Memo:
        campo = CrearMemo(v, padre);
        break;
    }
    campo->setObjectName(NombreRepetido(v.nombre, numero));
    if (EsMarca(v.tipo) && *v.ayuda)
        campo->setToolTip(Utf8(v.ayuda));
    return campo;
}

TGrupoCampos::TGrupoCampos(QVBoxLayout *contenido, const QString &titulo)
    : _grupo(new QGroupBox(titulo, contenido->parentWidget())), _capas(new QVBoxLayout(_grupo))
{
    _grupo->setFlat(titulo.isEmpty());
    contenido->addWidget(_grupo);
}

QGridLayout *TGrupoCampos::NuevaRejilla()
{
    auto *rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(6);
    _capas->addLayout(rejilla);
    _ultima = rejilla;
    return rejilla;
}

void TGrupoCampos::Colocar(QWidget *widget, int fila, int columna, int columnas)
{
    widget->setParent(_grupo);
    _ultima->addWidget(widget, fila, columna, 1, columnas);
}

void TGrupoCampos::ColocarDetras(QWidget *widget)
{
    Colocar(widget, 0, _columnaDetras);
}

QList<TGrupoCampos::TCreado> TGrupoCampos::Rejilla(std::span<const TVistaCampo *const> vistas)
{
    QGridLayout *rejilla = NuevaRejilla();
    _rejillas.append(rejilla);
    QList<TCreado> creados;
    QList<const TVistaCampo *> abarcan;
    bool estira = false;
    int ultimaColumna = 0;
    for (int i = 0; i < int(vistas.size()); ++i) {
        const TVistaCampo &v = *vistas[i];
        QWidget *campo = nullptr;
        QWidget *celda = CrearCelda(v, 1, _grupo, campo);
        const int columna = 2 * v.pos.columna;
        if (EsMarca(v.tipo) || !*v.etiqueta) {
            if (v.ajustar)
                celda = CasillaAjustada(qobject_cast<QAbstractButton *>(campo), QString::fromUtf8(v.etiqueta), _grupo);
            rejilla->addWidget(celda, v.pos.fila, EsMarca(v.tipo) ? columna : columna + 1, 1,
                               EsMarca(v.tipo) ? 2 * v.pos.ancho : 2 * v.pos.ancho - 1);
        } else {
            QLabel *etiqueta = CrearEtiqueta(v, 1, campo, _grupo);
            etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla->addWidget(etiqueta, v.pos.fila, columna);
            rejilla->addWidget(ConUnidad(celda, v, _grupo), v.pos.fila, columna + 1, 1, 2 * v.pos.ancho - 1);
        }
        if (!AnchoLimitado(v)) {
            if (EsMarca(v.tipo) || v.pos.ancho == 1)
                rejilla->setColumnStretch(EsMarca(v.tipo) ? columna : columna + 1, 1);
            else
                abarcan.append(&v);
            estira = true;
        }
        ultimaColumna = std::max(ultimaColumna, columna + 2 * v.pos.ancho);
        creados.append({campo, i, 0});
    }
    // A field over several pair columns widens with any of them that widens;
    // only when none does, with the first (so a narrow field below it keeps
    // its width).
    for (const TVistaCampo *v : abarcan) {
        bool estirada = false;
        for (int p = 0; p < v->pos.ancho; ++p)
            estirada = estirada || rejilla->columnStretch(2 * (v->pos.columna + p) + 1) > 0;
        if (!estirada)
            rejilla->setColumnStretch(2 * v->pos.columna + 1, 1);
    }
    // Fields of fixed width keep to the left, side by side.
    if (!estira)
        rejilla->setColumnStretch(ultimaColumna, 1);
    _columnaDetras = ultimaColumna;
    return creados;
}

TGrupoCampos::TBloque TGrupoCampos::Filas(std::span<const TVistaCampo *const> vistas, int veces)
{
    QGridLayout *rejilla = NuevaRejilla();
    QList<QLabel *> cabeceras;
    for (int i = 0; i < int(vistas.size()); ++i) {
        const TVistaCampo &v = *vistas[i];
        // A field whose label stands beside it in every row heads no column.
        auto *cabecera = new QLabel(*v.nombreEtiqueta ? QString() : Utf8(v.etiqueta), _grupo);
        cabecera->setWordWrap(true);
        cabecera->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        if (*v.ayuda)
            cabecera->setToolTip(Utf8(v.ayuda));
        rejilla->addWidget(cabecera, 0, i + 1);
        rejilla->setColumnStretch(i + 1, AnchoLimitado(v) ? 0 : 1);
        cabeceras.append(cabecera);
    }
    TBloque bloque;
    for (int i = 0; i < int(vistas.size()); ++i)
        bloque.campos.cabecerasColumna.append({cabeceras[i], Utf8(vistas[i]->etiqueta)});
    for (int n = 0; n < veces; ++n) {
        auto *numero = new QLabel(QString::number(n + 1), _grupo);
        numero->setAlignment(Qt::AlignCenter);
        rejilla->addWidget(numero, n + 1, 0);
        bloque.campos.cabecerasFila.append({numero, numero->text()});
        bloque.campos.filas.append(QList<TCeldaBloque>());
        for (int i = 0; i < int(vistas.size()); ++i) {
            const TVistaCampo &v = *vistas[i];
            QWidget *campo = nullptr;
            if (*v.nombreEtiqueta) {
                auto *celda = new QWidget(_grupo);
                auto *fila = new QHBoxLayout(celda);
                fila->setContentsMargins(0, 0, 0, 0);
                QLabel *etiqueta = CrearEtiqueta(v, n + 1, nullptr, celda);
                campo = CrearCampo(v, n + 1, celda);
                etiqueta->setBuddy(campo);
                fila->addWidget(etiqueta);
                fila->addWidget(campo, 1);
                rejilla->addWidget(celda, n + 1, i + 1);
            } else {
                rejilla->addWidget(CrearCelda(v, n + 1, _grupo, campo), n + 1, i + 1);
                // The column heading names the first row's field; the others
                // carry the heading and their number for screen readers.
                if (n == 0) {
                    cabeceras[i]->setBuddy(campo);
                    AjustarCabecera(cabeceras[i], campo);
                } else
                    campo->setAccessibleName(QStringLiteral("%1 %2").arg(Utf8(v.etiqueta)).arg(n + 1));
            }
            bloque.celdas.append({campo, i, n});
            bloque.campos.filas.last().append({.campo = campo, .vacia = Utf8(v.textoInicial)});
        }
    }
    return bloque;
}

QLabel *TGrupoCampos::Nota(const QString &texto)
{
    auto *nota = new QLabel(texto, _grupo);
    nota->setWordWrap(true);
    PonerGris(nota);
    _capas->addWidget(nota);
    return nota;
}

void TGrupoCampos::AlinearRejillas()
{
    QHash<int, int> anchos;
    QHash<int, int> estiramientos;
    for (QGridLayout *rejilla : _rejillas) {
        for (int i = 0; i < rejilla->count(); ++i) {
            int fila = 0, columna = 0, filas = 0, columnas = 0;
            rejilla->getItemPosition(i, &fila, &columna, &filas, &columnas);
            if (QWidget *w = rejilla->itemAt(i)->widget(); w && columnas == 1)
                anchos[columna] = std::max(anchos.value(columna), AnchoPedido(w));
        }
        for (int columna = 0; columna < rejilla->columnCount(); ++columna)
            estiramientos[columna] = std::max(estiramientos.value(columna), rejilla->columnStretch(columna));
    }
    for (QGridLayout *rejilla : _rejillas) {
        for (auto a = anchos.cbegin(); a != anchos.cend(); ++a)
            rejilla->setColumnMinimumWidth(a.key(), a.value());
        for (auto e = estiramientos.cbegin(); e != estiramientos.cend(); ++e)
            rejilla->setColumnStretch(e.key(), e.value());
    }
}

TGrupoCampos::TBloque TGrupoCampos::Cuadro(std::span<const TVistaCampo *const> filas, const TColumnasCuadro &columnas)
{
    QGridLayout *rejilla = NuevaRejilla();
    TBloque cuadro;
    const int n = columnas.cuantas;
    // Headings over runs of columns, then the column labels between the buttons.
    for (const TTramoColumnas &tramo : columnas.tramos) {
        auto *titulo = new QLabel(Utf8(tramo.titulo), _grupo);
        titulo->setAlignment(Qt::AlignCenter);
        titulo->setToolTip(Utf8(columnas.ayudaCabeceras));
        titulo->setFrameShape(QFrame::StyledPanel);
        rejilla->addWidget(titulo, 0, ColumnaCaja(tramo.primera - 1), 1, 2 * tramo.cuantas - 1);
    }
    const auto boton = [&](const TBotonColumnas &b, int columna, Qt::Alignment alineacion) {
        if (!*b.nombre)
            return;
        auto *w = new QToolButton(_grupo);
        w->setObjectName(Utf8(b.nombre));
        SinFoco(w);
        w->setText(Utf8(b.texto));
        w->setToolTip(Utf8(b.ayuda));
        w->setAccessibleName(Utf8(b.ayuda));
        rejilla->addWidget(w, 1, columna, alineacion);
        cuadro.otros.append(w);
    };
    boton(columnas.anterior, 0, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < n; ++c) {
        auto *cabecera = new QLabel(_grupo);
        cabecera->setObjectName(NombreRepetido(columnas.nombreCabecera, c + 1));
        cabecera->setAlignment(Qt::AlignCenter);
        cabecera->setToolTip(Utf8(columnas.ayudaCabeceras));
        PonerFuente(cabecera, true, false);
        rejilla->addWidget(cabecera, 1, ColumnaCaja(c));
        rejilla->setColumnStretch(ColumnaCaja(c), 1);
        cuadro.otros.append(cabecera);
        cuadro.campos.cabecerasColumna.append({cabecera, QString::number(c + 1)});
    }
    boton(columnas.siguiente, ColumnaCaja(n), Qt::AlignLeft | Qt::AlignVCenter);

    // The rows: a heading, or a label and one box per column.
    QList<QList<QLineEdit *>> porColumna(n);
    // The heading each row lies under, to tell rows of the same name apart.
    QString apartado;
    QStringList apartados;
    int fila = 2;
    for (int r = 0; r < int(filas.size()); ++r, ++fila) {
        const TVistaCampo &v = *filas[r];
        auto *etiqueta = new QLabel(Utf8(v.etiqueta), _grupo);
        etiqueta->setToolTip(Utf8(v.ayuda));
        rejilla->addWidget(etiqueta, fila, 0);
        if (!*v.nombre) {
            PonerFuente(etiqueta, false, true);
            apartado = etiqueta->text();
            continue;
        }
        cuadro.campos.cabecerasFila.append({etiqueta, etiqueta->text()});
        apartados.append(apartado);
        cuadro.campos.filas.append(QList<TCeldaBloque>());
        for (int c = 0; c < n; ++c) {
            QWidget *celda = CrearCampo(v, c + 1, _grupo);
            auto *caja = qobject_cast<TAlignEdit *>(celda);
            if (const int maximo = c < int(columnas.maxLength.size()) ? columnas.maxLength[c] : 0; caja && maximo > 0)
                caja->SetLimite(maximo);
            if (c == 0)
                etiqueta->setBuddy(celda);
            celda->setAccessibleName(QStringLiteral("%1 %2").arg(etiqueta->text()).arg(c + 1));
            rejilla->addWidget(celda, fila, ColumnaCaja(c));
            if (caja)
                porColumna[c].append(caja);
            cuadro.celdas.append({celda, r, c});
            cuadro.campos.filas.last().append({.campo = celda, .vacia = Utf8(v.textoInicial)});
        }
    }

    NombrarRepetidas(cuadro.campos.cabecerasFila, apartados);

    // The totals row: read-only boxes that follow their column.
    auto *etiquetaTotal = new QLabel(Utf8(columnas.etiquetaTotal), _grupo);
    PonerFuente(etiquetaTotal, true, false);
    rejilla->addWidget(etiquetaTotal, fila, 0);
    const TVistaCampo vistaTotal{
        .nombre = columnas.nombreTotal, .alineacion = TAlignEdit::eaRight, .soloLectura = true};
    for (int c = 0; c < n; ++c) {
        auto *total = static_cast<TAlignEdit *>(CrearCampo(vistaTotal, c + 1, _grupo));
        PonerFuente(total, true, false);
        total->setAccessibleName(QStringLiteral("%1 %2").arg(etiquetaTotal->text()).arg(c + 1));
        if (c == 0)
            etiquetaTotal->setBuddy(total);
        rejilla->addWidget(total, fila, ColumnaCaja(c));
        if (*columnas.unidadTotal) {
            auto *unidad = new QLabel(Utf8(columnas.unidadTotal), _grupo);
            PonerGris(unidad);
            rejilla->addWidget(unidad, fila, ColumnaCaja(c) + 1);
        }
        const QList<QLineEdit *> cajas = porColumna[c];
        const auto sumar = [total, cajas] {
            QList<Currency> importes;
            for (const QLineEdit *caja : cajas)
                importes.append(LeerImporte(caja->text()));
            const std::optional<Currency> suma = SumaExacta(importes);
            total->setText(suma ? TextoTotal(*suma) : MarcaDesbordamiento());
        };
        for (QLineEdit *caja : cajas)
            QObject::connect(caja, &QLineEdit::textChanged, total, sumar);
        cuadro.otros.append(total);
    }
    return cuadro;
}
