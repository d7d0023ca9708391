// SPDX-License-Identifier: EUPL-1.2
#include "Lienzo.h"

#include <QFile>
#include <QFontMetricsF>
#include <QSvgRenderer>
#include <QTextLayout>

// Resources compiled into a static library must be registered by hand.
static void RegistrarLogos()
{
    // A static local is initialised once, so the resources are registered on the first call only.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(informes);
        return true;
    }();
    (void)registrados;
}

namespace {

using namespace Pagina;

// Lengths are in pixels of the 96-per-inch page image; kAltoLinea is the height of one line of
// cells.
constexpr qreal kAltoLinea = 19;
constexpr qreal kRelleno = 6;     // inside a box, left and right
constexpr qreal kHueco = 8;       // between the cells of a line
constexpr qreal kMargenGrupo = 3; // above and below the lines of a group
constexpr qreal kAnchoNumero = 22;
constexpr qreal kAltoSeccion = 17;
constexpr qreal kTrasCaja = 9;
constexpr qreal kLadoCasilla = 12;
constexpr qreal kAltoLogo = 46;

const QColor kTinta(0x20, 0x20, 0x20);
const QColor kMarco(0x30, 0x30, 0x30);
const QColor kRotulo(0x33, 0x3b, 0x45);
const QColor kBordeCampo(0x9a, 0xa3, 0xad);
const QColor kSombraSeccion(0xdc, 0xe2, 0xe9);
const QColor kSombraCabecera(0xec, 0xef, 0xf3);
const QColor kGris(0x70, 0x78, 0x80);

QFont FuenteRotulo()
{
    // Labels print in 9-pixel bold type, values in 11-pixel regular type.
    return TLienzo::Fuente(9, true);
}

QFont FuenteValor()
{
    return TLienzo::Fuente(11);
}

// The logo as a recorded drawing, read once.
const QPicture &Logo(const QString &nombre)
{
    // Logos are cached by name: the first request reads and records the drawing, and later
    // requests reuse it.
    static QMap<QString, QPicture> logos;
    auto it = logos.find(nombre);
    if (it == logos.end()) {
        RegistrarLogos();
        QFile fichero(QStringLiteral(":/informes/") + nombre);
        // A file that cannot be opened gives empty data. The renderer is then invalid, nothing is
        // drawn, but the picture still gets the logo's size.
        QSvgRenderer svg(fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray());
        QPicture dibujo;
        const QSizeF natural = svg.defaultSize();
        // The width keeps the drawing's proportions at a height of 46: a natural 200 × 100 gives a
        // width of 92. Without a height the logo is square.
        const qreal ancho = natural.height() > 0 ? natural.width() * kAltoLogo / natural.height() : kAltoLogo;
        QPainter painter(&dibujo);
        if (svg.isValid())
            svg.render(&painter, QRectF(0, 0, ancho, kAltoLogo));
        painter.end();
        // The bounding rectangle is set by hand so that Cabecera can right-align the right-hand
        // logo by its width, even when nothing was drawn.
        dibujo.setBoundingRect(QRectF(0, 0, ancho, kAltoLogo).toAlignedRect());
        it = logos.insert(nombre, dibujo);
    }
    return *it;
}

void Marco(QPainter &painter, const QRectF &area, const QColor &color, qreal grosor = 1.0)
{
    painter.setPen(QPen(color, grosor));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

void Sombra(QPainter &painter, const QRectF &area, const QColor &relleno)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(relleno);
    painter.drawRect(area);
    // The brush is reset so that later frames are not filled.
    painter.setBrush(Qt::NoBrush);
}

void Escribir(QPainter &painter, const QRectF &area, const QString &texto, const QFont &fuente, const QColor &color,
              int flags)
{
    painter.setFont(fuente);
    painter.setPen(color);
    painter.drawText(area, flags, texto);
}

// A text wrapped in the rectangle, set smaller until it fits.
void EscribirEnvuelto(QPainter &painter, const QRectF &area, const QString &texto, QFont fuente, int flags)
{
    // The smallest type is three quarters of the given size, but never below 6: 11 gives 8, and 9
    // gives 6.
    const int minimo = std::max(6, fuente.pixelSize() * 3 / 4);
    // The type shrinks one pixel at a time until the wrapped text fits both dimensions. At the
    // minimum it is drawn anyway, even if it still overflows.
    while (fuente.pixelSize() > minimo) {
        const QRectF necesario =
            QFontMetricsF(fuente, painter.device()).boundingRect(area, flags | Qt::TextWordWrap, texto);
        if (necesario.height() <= area.height() && necesario.width() <= area.width())
            break;
        fuente.setPixelSize(fuente.pixelSize() - 1);
    }
    Escribir(painter, area, texto, fuente, kTinta, flags | Qt::TextWordWrap);
}

qreal AnchoRotulo(const QPainter &painter, const QString &rotulo)
{
    // Four pixels separate a label from the box that follows it. An empty label takes no width.
    return rotulo.isEmpty() ? 0 : QFontMetricsF(FuenteRotulo(), painter.device()).horizontalAdvance(rotulo) + 4;
}

// The type, from `fuente` down to three quarters of its size, in which the
// text is no wider than `ancho`; the smallest when none is.
QFont TipoQueCabe(const QPainter &painter, const QString &texto, const QFont &fuente, qreal ancho)
{
    QFont f = fuente;
    const int minimo = std::max(6, fuente.pixelSize() * 3 / 4);
    // The same three-quarter minimum as EscribirEnvuelto applies. The text may still be too wide
    // at the minimum; callers elide it or squeeze it.
    while (QFontMetricsF(f, painter.device()).horizontalAdvance(texto) > ancho && f.pixelSize() > minimo)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

} // namespace

void EscribirAjustado(QPainter &painter, const QRectF &area, const QString &texto, const QFont &fuente,
                      Qt::Alignment alineacion)
{
    // Centred or right-aligned texts are trimmed so that padding spaces do not shift them;
    // left-aligned texts keep their leading spaces.
    const QString t = alineacion & Qt::AlignLeft ? texto : texto.trimmed();
    const QFont f = TipoQueCabe(painter, t, fuente, area.width());
    // A text still too wide at the smallest type is cut short with an ellipsis.
    const QString visible = QFontMetricsF(f, painter.device()).elidedText(t, Qt::ElideRight, area.width());
    Escribir(painter, area, visible, f, kTinta, int(alineacion | Qt::AlignVCenter | Qt::TextSingleLine));
}

void EscribirNumero(QPainter &painter, const QRectF &area, const QString &texto, const QFont &fuente,
                    Qt::Alignment alineacion)
{
    // Numbers are always trimmed, because right-aligned totals arrive padded to 9 characters.
    const QString t = texto.trimmed();
    const QFont f = TipoQueCabe(painter, t, fuente, area.width());
    const int flags = int(alineacion | Qt::AlignVCenter | Qt::TextSingleLine);
    const qreal ancho = QFontMetricsF(f, painter.device()).horizontalAdvance(t);
    // A number is never cut short: if it fits at the chosen type, it is drawn as it is.
    if (ancho <= area.width()) {
        Escribir(painter, area, t, f, kTinta, flags);
        return;
    }
    // Narrower: drawn at its natural width, then squeezed into the area.
    painter.save();
    // Only x is translated and scaled, so the text keeps its height. Text 60 pixels wide in a
    // 50-pixel area is drawn at a horizontal scale of 50/60.
    painter.translate(area.left(), 0);
    painter.scale(area.width() / ancho, 1);
    Escribir(painter, QRectF(0, area.top(), ancho, area.height()), t, f, kTinta, flags);
    painter.restore();
}

QFont TLienzo::Fuente(int pixeles, bool negrita)
{
    QFont fuente;
    fuente.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setPixelSize(pixeles);
    fuente.setBold(negrita);
    // The same advances on the screen, in the PDF and on paper.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

// The painter begins on the picture here, and the destructor ends it, so a canvas must be
// destroyed before its page is used.
TLienzo::TLienzo(QPicture &pagina) : _pagina(pagina), _painter(&pagina)
{
    _painter.setRenderHint(QPainter::Antialiasing);
    _painter.setRenderHint(QPainter::TextAntialiasing);
}

TLienzo::~TLienzo()
{
    _painter.end();
    // The bounding rectangle is set to the full page whatever was drawn, so TamanoPDF and the
    // package check see every page as kAncho × kAlto.
    _pagina.setBoundingRect(QRect(0, 0, kAncho, kAlto));
}

void TLienzo::Cabecera(const QString &titulo)
{
    const QPicture &izquierda = Logo(QStringLiteral("registro.svg"));
    const QPicture &derecha = Logo(QStringLiteral("zov.svg"));
    // The header advances _y by the logo height plus 8, then 22 for the title, then 14 more, with
    // the rule drawn 3 below the title.
    _painter.drawPicture(QPointF(kIzquierda, _y), izquierda);
    _painter.drawPicture(QPointF(kDerecha - derecha.boundingRect().width(), _y), derecha);
    _y += kAltoLogo + 8;
    Escribir(_painter, QRectF(kIzquierda, _y, kAnchoUtil, 22), titulo, Fuente(15, true), kTinta,
             Qt::AlignCenter | Qt::TextSingleLine);
    _y += 22;
    _painter.setPen(QPen(kMarco, 1.5));
    _painter.drawLine(QPointF(kIzquierda, _y + 3), QPointF(kDerecha, _y + 3));
    _y += 14;
}

void TLienzo::Pie(const QString &control)
{
    // The footer sits at a fixed distance above the bottom margin and does not move _y.
    Escribir(_painter, QRectF(kIzquierda, kAbajo - 13, kAnchoUtil, 13), control, Fuente(9), kGris,
             Qt::AlignCenter | Qt::TextSingleLine);
}

void TLienzo::Seccion(const QString &titulo)
{
    const QRectF banda(kIzquierda, _y, kAnchoUtil, kAltoSeccion);
    Sombra(_painter, banda, kSombraSeccion);
    Marco(_painter, banda, kMarco);
    // The title is drawn inside the band's padding, shrunk or cut short to fit.
    EscribirAjustado(_painter, banda.adjusted(kRelleno, 0, -kRelleno, 0), titulo, Fuente(10, true), Qt::AlignLeft);
    _y += kAltoSeccion;
}

void TLienzo::Caja(const QList<TGrupo> &grupos, const TEtiquetas &e)
{
    const qreal arriba = _y;
    for (qsizetype g = 0; g < grupos.size(); ++g) {
        const TGrupo &grupo = grupos[g];
        // Each line takes 19 pixels plus a 3-pixel margin above and below: three lines give 63.
        const qreal alto = grupo.lineas.size() * kAltoLinea + 2 * kMargenGrupo;
        const qreal sangria = grupo.numero.isEmpty() ? 0 : kAnchoNumero;
        // Separators go between groups only; the outer frame is drawn once all groups are done.
        if (g > 0) {
            _painter.setPen(QPen(kBordeCampo, 0.8));
            _painter.drawLine(QPointF(kIzquierda, _y), QPointF(kDerecha, _y));
        }
        if (!grupo.numero.isEmpty()) {
            const QRectF numero(kIzquierda, _y, kAnchoNumero, alto);
            Sombra(_painter, numero, kSombraCabecera);
            _painter.setPen(QPen(kBordeCampo, 0.8));
            _painter.drawLine(numero.topRight(), numero.bottomRight());
            Escribir(_painter, numero, grupo.numero, Fuente(11, true), kTinta, Qt::AlignCenter);
        }
        qreal y = _y + kMargenGrupo;
        const qreal x = kIzquierda + sangria + kRelleno;
        // kHueco is added back because each cell gives up kHueco on its right, so the last cell
        // ends kRelleno short of the box's right edge.
        const qreal ancho = kAnchoUtil - sangria - 2 * kRelleno + kHueco;
        for (const TLinea &linea : grupo.lineas) {
            // Linea draws at _y, so the line's own y is swapped into _y and then swapped back,
            // keeping _y at the top of the group until the group's height is added.
            std::swap(y, _y);
            Linea(linea, x, ancho, e);
            std::swap(y, _y);
            y += kAltoLinea;
        }
        _y += alto;
    }
    // The outer frame runs from the box's top to the bottom of its last group.
    Marco(_painter, QRectF(kIzquierda, arriba, kAnchoUtil, _y - arriba), kMarco);
    _y += kTrasCaja;
}

void TLienzo::Linea(const TLinea &linea, qreal x, qreal ancho, const TEtiquetas &e)
{
    for (const TCelda &celda : linea) {
        // Each cell's `ancho` is a fraction of the line's width, and the cells are laid out from
        // left to right.
        const qreal w = ancho * celda.ancho;
        CeldaLinea(celda, QRectF(x, _y, w - kHueco, kAltoLinea), e);
        x += w;
    }
}

void TLienzo::CeldaLinea(const TCelda &celda, const QRectF &area, const TEtiquetas &e)
{
    const int centrado = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const qreal rotulo = AnchoRotulo(_painter, celda.rotulo);
    // The box is centred vertically at x 0; each case below moves it to its own x.
    const QRectF casilla(0, area.center().y() - kLadoCasilla / 2, kLadoCasilla, kLadoCasilla);
    switch (celda.tipo) {
    case TCelda::Campo:
    case TCelda::Numero: {
        Escribir(_painter, area, celda.rotulo, FuenteRotulo(), kRotulo, centrado);
        // The value's frame starts after the label and sits 2 pixels inside the line at the top
        // and bottom.
        const QRectF campo = area.adjusted(rotulo, 2, 0, -2);
        Marco(_painter, campo, kBordeCampo, 0.8);
        const QRectF valor = campo.adjusted(3, 0, -3, 0);
        // Numbers are squeezed rather than cut short; other values are shrunk and cut with an
        // ellipsis.
        if (celda.tipo == TCelda::Numero)
            EscribirNumero(_painter, valor, e.Pintar(celda.etiqueta), FuenteValor(), Qt::AlignRight);
        else
            EscribirAjustado(_painter, valor, e.Pintar(celda.etiqueta), FuenteValor(), Qt::AlignLeft);
        break;
    }
    case TCelda::Marca:
        // A Marca cell puts its box first and the label after it; a RotuloMarca cell puts the
        // label first and the box after it.
        Casilla(casilla.translated(area.left(), 0), e.Pintar(celda.etiqueta));
        EscribirAjustado(_painter, area.adjusted(kLadoCasilla + 5, 0, 0, 0), celda.rotulo, FuenteRotulo(),
                         Qt::AlignLeft);
        break;
    case TCelda::RotuloMarca:
        Escribir(_painter, area, celda.rotulo, FuenteRotulo(), kRotulo, centrado);
        Casilla(casilla.translated(area.left() + rotulo, 0), e.Pintar(celda.etiqueta));
        break;
    case TCelda::Rotulo:
        Escribir(_painter, area, celda.rotulo, FuenteRotulo(), kRotulo, centrado);
        break;
    case TCelda::Nota:
        Escribir(_painter, area, celda.rotulo, Fuente(9), kGris, centrado);
        break;
    }
}

void TLienzo::Casilla(const QRectF &area, const QString &texto)
{
    Marco(_painter, area, kMarco);
    // The mark is trimmed, so the single blank Marca gives for an unset mark prints nothing.
    Escribir(_painter, area, texto.trimmed(), Fuente(11, true), kTinta, Qt::AlignCenter | Qt::TextSingleLine);
}

void TLienzo::Tabla(const TTabla &tabla, const TEtiquetas &e)
{
    // Column edges add up fractions of the usable width from the left margin: widths of {0.5, 0.5}
    // give three edges, with the middle one halfway across.
    QList<qreal> xs{kIzquierda};
    for (const qreal ancho : tabla.anchos)
        xs.append(xs.last() + ancho * kAnchoUtil);
    QList<qreal> ys{_y};
    for (const qreal alto : tabla.altos)
        ys.append(ys.last() + alto);
    for (const TCeldaTabla &c : tabla.celdas) {
        // A cell runs from its first column and row to the edge `columnas` and `filas` further on,
        // so these must stay within the widths and heights given.
        const QRectF area(QPointF(xs[c.columna], ys[c.fila]),
                          QPointF(xs[c.columna + c.columnas], ys[c.fila + c.filas]));
        // Shading is drawn before the frame so the frame stays visible over it.
        if (c.estilo == TCeldaTabla::Cabecera || c.estilo == TCeldaTabla::CabeceraEtiqueta)
            Sombra(_painter, area, kSombraCabecera);
        Marco(_painter, area, kMarco, 0.8);
        const QRectF dentro = area.adjusted(5, 1, -5, -1);
        switch (c.estilo) {
        case TCeldaTabla::Cabecera:
            EscribirEnvuelto(_painter, dentro, c.texto, FuenteRotulo(), Qt::AlignCenter);
            break;
        case TCeldaTabla::CabeceraEtiqueta:
            // For this style and for Valor, Centrado and Texto, `c.texto` is a label name read
            // through Pintar; the other styles print it as it stands.
            EscribirAjustado(_painter, dentro, e.Pintar(c.texto), FuenteRotulo(), Qt::AlignHCenter);
            break;
        case TCeldaTabla::Nota:
            Escribir(_painter, dentro, c.texto, Fuente(9), kGris, Qt::AlignCenter | Qt::TextSingleLine);
            break;
        case TCeldaTabla::Rotulo:
            EscribirEnvuelto(_painter, dentro, c.texto, FuenteRotulo(), Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TCeldaTabla::Valor:
            EscribirNumero(_painter, dentro, e.Pintar(c.texto), FuenteValor(), Qt::AlignRight);
            break;
        case TCeldaTabla::Centrado:
            EscribirNumero(_painter, dentro, e.Pintar(c.texto), FuenteValor(), Qt::AlignHCenter);
            break;
        case TCeldaTabla::Texto:
            EscribirAjustado(_painter, dentro, e.Pintar(c.texto), FuenteValor(), Qt::AlignLeft);
            break;
        }
    }
    Marco(_painter, QRectF(QPointF(xs.first(), ys.first()), QPointF(xs.last(), ys.last())), kMarco);
    // _y moves to the table's bottom edge plus the usual gap.
    _y = ys.last() + kTrasCaja;
}

void TLienzo::Parrafo(const QString &texto, const QFont &fuente, qreal sangria)
{
    // Using the whole page height means the text is never clipped; the space it really takes is
    // measured just below.
    const QRectF area(kIzquierda + sangria, _y, kAnchoUtil - sangria, kAlto);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF ocupado = QFontMetricsF(fuente, _painter.device()).boundingRect(area, flags, texto);
    Escribir(_painter, area, texto, fuente, kTinta, flags);
    // _y advances by the measured height of the wrapped text.
    _y += ocupado.height();
}

void TLienzo::MarcaParrafo(const QString &marca, const QString &texto)
{
    // The box is dropped 1 pixel to line up with the first line of the paragraph beside it.
    Casilla(QRectF(kIzquierda, _y + 1, kLadoCasilla, kLadoCasilla), marca);
    Parrafo(texto, FuenteRotulo(), kLadoCasilla + 6);
    _y += kTrasCaja;
}

void TLienzo::CajaTexto(const QString &texto, qreal anchoTexto, qreal alto)
{
    const QRectF caja(kIzquierda, _y, kAnchoUtil, alto);
    Marco(_painter, caja, kMarco);
    QRectF dentro = caja.adjusted(kRelleno, 4, -kRelleno, -4);
    // The text area is no wider than anchoTexto, even when the box is wider.
    dentro.setWidth(std::min(dentro.width(), anchoTexto));
    QString lineas = texto;
    // CRLF is replaced first so it becomes a single break rather than two; QTextLayout breaks
    // lines at LineSeparator.
    lineas.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    lineas.replace(u'\n', QChar::LineSeparator);
    lineas.replace(u'\r', QChar::LineSeparator);
    QTextLayout layout(lineas, FuenteValor(), _painter.device());
    QTextOption opcion(Qt::AlignLeft);
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcion);
    layout.beginLayout();
    qreal y = 0;
    QList<QTextLine> visibles;
    for (QTextLine linea = layout.createLine(); linea.isValid(); linea = layout.createLine()) {
        linea.setLineWidth(dentro.width());
        linea.setPosition(QPointF(0, y));
        y += linea.height();
        // The first line that would overrun the box ends the layout; it and any text after it are
        // not drawn.
        if (y > dentro.height())
            break;
        visibles.append(linea);
    }
    layout.endLayout();
    _painter.setPen(kTinta);
    for (const QTextLine &linea : visibles)
        linea.draw(&_painter, dentro.topLeft());
    // _y moves past the box's fixed height, however much text was drawn in it.
    _y += alto + kTrasCaja;
}
