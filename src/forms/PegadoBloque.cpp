// SPDX-License-Identifier: EUPL-1.2
#include "PegadoBloque.h"

#include "AlignEdit.h"
#include "FiltrosTeclado.h"
#include "Prompts.h"
#include "Regional.h"
#include "RegistroCampos.h"
#include "UAuxiliar.h"
#include "ValoresCampo.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The refused cells named in the warning; the others are counted.
constexpr int kRechazadasNombradas = 12;
// A pasted value longer than this is shown cut in the warning.
constexpr int kValorMostrado = 30;

// Counts a noun in Spanish with its number: `n == 1` picks the singular ("1 fila"), and any other
// count, 0 included, picks the plural ("0 filas", "3 filas").
QString Cuantas(qsizetype n, const char *una, const char *varias)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? una : varias));
}

// `simplified()` folds the tabs and line breaks a quoted cell may hold into single spaces, so each
// refused cell stays on one warning line. A 45-character value shows its first 30 characters and
// "…".
QString Mostrado(const QString &valor)
{
    const QString limpio = valor.simplified();
    return limpio.size() <= kValorMostrado ? limpio : limpio.left(kValorMostrado) + u'…';
}

// Only the first character is raised, so a line built from NombreCelda reads "Fila «…»" at the
// start of a warning line. An empty text comes back empty.
QString Mayuscula(QString texto)
{
    if (!texto.isEmpty())
        texto[0] = texto[0].toUpper();
    return texto;
}

} // namespace

// The label's current text wins over `texto`, so a heading that changes on the page is named as it
// shows now. For example, "- OTROS" with apartado "Inversiones" gives "OTROS (Inversiones)".
QString TCabeceraBloque::Texto() const
{
    QString titulo = etiqueta ? etiqueta->text().simplified() : QString();
    if (titulo.isEmpty())
        titulo = texto;
    // The rows of a grid under a heading begin with a dash ("- OTROS").
    if (titulo.startsWith(QLatin1String("- ")))
        titulo.remove(0, 2);
    if (!apartado.isEmpty())
        titulo += QStringLiteral(" (%1)").arg(apartado.simplified());
    return titulo;
}

// All texts are taken before any apartado is set, so naming one heading cannot change the count
// for the others. Two headings both reading "OTROS" each get their own apartado. A unique heading
// is left alone, and so is a repeated one past the end of `apartados`, because `value(i)` then
// gives "".
void NombrarRepetidas(QList<TCabeceraBloque> &cabeceras, const QStringList &apartados)
{
    QStringList textos;
    for (const TCabeceraBloque &c : std::as_const(cabeceras))
        textos.append(c.Texto());
    for (qsizetype i = 0; i < cabeceras.size(); ++i) {
        if (textos.count(textos[i]) > 1)
            cabeceras[i].apartado = apartados.value(i);
    }
}

// A double quote opens a quoted cell only while the cell is still empty; a quote in the middle of
// a cell is kept as a character. Inside quotes, `""` gives one quote and a lone quote closes the
// quoting, but later characters still go into the same cell. Outside quotes, `\r` is dropped, so
// CRLF text parses like LF. For example, "a\tb\n" gives [["a","b"]], "a\t" gives [["a",""]], and
// "" gives no rows.
QList<QStringList> CeldasCopiadas(const QString &texto)
{
    QList<QStringList> filas;
    QStringList fila;
    QString celda;
    bool entreComillas = false;
    bool celdaEmpezada = false;
    const auto cerrarCelda = [&] {
        fila.append(celda);
        celda.clear();
        celdaEmpezada = false;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreComillas) {
            if (c != u'"')
                celda.append(c);
            else if (i + 1 < texto.size() && texto[i + 1] == u'"')
                celda.append(texto[++i]);
            else
                entreComillas = false;
            continue;
        }
        if (c == u'"' && !celdaEmpezada) {
            // Marking the cell as begun keeps a quoted empty cell (`""`) at the end of the text
            // from being lost.
            entreComillas = celdaEmpezada = true;
        } else if (c == u'\t') {
            cerrarCelda();
        } else if (c == u'\n') {
            cerrarCelda();
            filas.append(std::exchange(fila, {}));
        } else if (c != u'\r') {
            celda.append(c);
            celdaEmpezada = true;
        }
    }
    // A last row without a closing line break is kept when it has any content, a trailing empty
    // cell after a tab included. After a final `\n` both tests are false, so no empty row is
    // added.
    if (celdaEmpezada || !fila.isEmpty()) {
        cerrarCelda();
        filas.append(fila);
    }
    return filas;
}

// One trailing % or € is dropped. The separators are escaped because a "." separator is a regex
// wildcard. With "." for thousands and "," for decimals, "1.250,00 €" matches sign "" and digits
// "1.250" and returns "1250". "12.50" fails, since a group needs three digits, and so does "+5",
// since only a minus is allowed.
std::optional<QString> CifraDeHoja(const QString &celda)
{
    QString t = celda.trimmed();
    if (t.endsWith(u'%') || t.endsWith(u'€'))
        t = t.chopped(1).trimmed();
    const QString miles = QRegularExpression::escape(Regional::ThousandSeparator());
    const QString decimal = QRegularExpression::escape(Regional::DecimalSeparator());
    // Groups of three after the first, or no grouping; decimals only of zeros.
    const QRegularExpression cifra(QStringLiteral("^(-?)(\\d{1,3}(?:") + miles + QStringLiteral("\\d{3})+|\\d+)(?:") +
                                   decimal + QStringLiteral("0+)?$"));
    const QRegularExpressionMatch m = cifra.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1) + m.captured(2).remove(Regional::ThousandSeparator());
}

// Parenting to `registro` deletes the paster with it, so `_registro` never outlives its target.
TPegadoBloques::TPegadoBloques(TRegistroCampos &registro) : QObject(&registro), _registro(registro) {}

void TPegadoBloques::Registrar(TBloqueCampos bloque)
{
    // The new block's index is the size of `_bloques` before the append at the end, so
    // `_posiciones` entries point at it. A field already in an earlier block is overwritten, so
    // the last registration wins. Null cells get no position and no hooks.
    const int indice = int(_bloques.size());
    for (int f = 0; f < bloque.filas.size(); ++f) {
        for (int c = 0; c < bloque.filas[f].size(); ++c) {
            QWidget *campo = bloque.filas[f][c].campo;
            if (!campo)
                continue;
            _posiciones.insert(campo, {indice, f, c});
            // After the key filter, so that the paste keys come here first.
            campo->installEventFilter(this);
            if (auto *caja = qobject_cast<TAlignEdit *>(campo))
                caja->SetPegadoPrevio([this, caja](const QString &texto) { return Pegar(caja, texto); });
        }
    }
    _bloques.append(std::move(bloque));
}

// Only key presses that match the platform's Paste sequence are taken; every other event passes
// on. Returning true consumes the key, so the widget's own handling never pastes it a second time.
bool TPegadoBloques::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return false;
    // The filter is installed only on the block fields in Registrar, so `watched` is always a
    // QWidget.
    auto *campo = static_cast<QWidget *>(watched);
    // A paste key is a paste here, not a key the box's filter refuses.
    if (auto *caja = qobject_cast<TAlignEdit *>(campo))
        caja->PegarFiltrado();
    else
        Pegar(campo, QGuiApplication::clipboard()->text());
    return true;
}

// Text for an unregistered field, or text that parses to no cells, goes back unchanged for an
// ordinary paste. One cell into a TAlignEdit comes back unquoted for the same ordinary paste.
// Anything else, including one cell into a combo box, is a block paste: it must fit, every cell
// must convert, and only then is anything written. The result is nullopt either way.
std::optional<QString> TPegadoBloques::Pegar(QWidget *campo, const QString &texto)
{
    const auto posicion = _posiciones.constFind(campo);
    const QList<QStringList> copiadas = CeldasCopiadas(texto);
    if (posicion == _posiciones.cend() || copiadas.isEmpty())
        return texto;
    if (copiadas.size() == 1 && copiadas[0].size() == 1 && qobject_cast<TAlignEdit *>(campo))
        return copiadas[0][0];

    const TBloqueCampos &bloque = _bloques[posicion->bloque];
    // Rows may be ragged: the widest row decides the width, and shorter rows fill fewer fields.
    // The free width is measured on the row of the target field.
    qsizetype ancho = 0;
    for (const QStringList &fila : copiadas)
        ancho = std::max(ancho, fila.size());
    const qsizetype filasLibres = bloque.filas.size() - posicion->fila;
    const qsizetype columnasLibres = bloque.filas[posicion->fila].size() - posicion->columna;
    // For example, a target at row index 2 of a 5-row block, column 1 of a row of 4 fields, leaves
    // 3 free rows and 3 free columns. A 2×4 paste is then refused.
    if (copiadas.size() > filasLibres || ancho > columnasLibres) {
        Rechazar(campo,
                 QStringLiteral("No se ha pegado nada: lo copiado tiene %1 y %2, y desde la %3 sólo caben %4 y %5.")
                     .arg(Cuantas(copiadas.size(), "fila", "filas"), Cuantas(ancho, "columna", "columnas"),
                          NombreCelda(bloque, posicion->fila, posicion->columna), Cuantas(filasLibres, "fila", "filas"),
                          Cuantas(columnasLibres, "columna", "columnas")));
        return std::nullopt;
    }

    QList<TEscritura> escrituras;
    QStringList rechazadas;
    for (int f = 0; f < copiadas.size(); ++f) {
        for (int c = 0; c < copiadas[f].size(); ++c) {
            const int fila = posicion->fila + f;
            const int columna = posicion->columna + c;
            const TCeldaBloque &celda = bloque.filas[fila][columna];
            const TResultado resultado = Convertir(celda, copiadas[f][c]);
            if (resultado.texto)
                escrituras.append({&celda, *resultado.texto});
            else
                rechazadas.append(QStringLiteral("%1: «%2». %3")
                                      .arg(Mayuscula(NombreCelda(bloque, fila, columna)), Mostrado(copiadas[f][c]),
                                           resultado.motivo));
        }
    }
    // At most 12 cells are named. With 15 refused, 12 lines are shown plus "… y 3 celdas más.",
    // while the heading still says 15.
    if (!rechazadas.isEmpty()) {
        const qsizetype todas = rechazadas.size();
        if (todas > kRechazadasNombradas) {
            rechazadas.resize(kRechazadasNombradas);
            rechazadas.append(
                QStringLiteral("… y %1 más.").arg(Cuantas(todas - kRechazadasNombradas, "celda", "celdas")));
        }
        const QString cabecera =
            todas == 1 ? QStringLiteral("No se ha pegado nada: una celda no vale en su casilla.")
                       : QStringLiteral("No se ha pegado nada: %1 celdas no valen en sus casillas.").arg(todas);
        Rechazar(campo, cabecera + QStringLiteral("\n\n") + rechazadas.join(u'\n'));
        return std::nullopt;
    }
    Escribir(escrituras);
    MsgBar(QStringLiteral("Se han pegado %1.").arg(Cuantas(escrituras.size(), "casilla", "casillas")));
    return std::nullopt;
}

// A whitespace-only cell takes the field's initial text and skips the number parsing. In a text
// box, that initial text still goes through the filter and the length limit below. A number that
// cannot be read is refused with the filter's own message when the field restricts keys, and with
// a generic one otherwise.
TPegadoBloques::TResultado TPegadoBloques::Convertir(const TCeldaBloque &celda, const QString &pegado) const
{
    const bool blanca = pegado.trimmed().isEmpty();
    const bool numero = !blanca && celda.valor != TValorCelda::Texto;
    const TFiltro *filtro = _registro.Filtro(celda.campo);
    const QString noAcepta = filtro && !filtro->AceptaTodo() ? QString::fromUtf8(filtro->mensaje)
                                                             : QStringLiteral("No es un número entero.");
    QString texto = blanca ? celda.vacia : pegado;
    if (numero) {
        const std::optional<QString> cifra = CifraDeHoja(pegado);
        if (!cifra)
            return {std::nullopt, noAcepta};
        texto = *cifra;
    }
    if (auto *lista = qobject_cast<QComboBox *>(celda.campo)) {
        // A blank cell is accepted in a list without being looked up among its items.
        if (!blanca && ElementoIgual(lista, texto) < 0)
            return {std::nullopt, QStringLiteral("No es ninguno de los valores de la lista.")};
        return {texto, {}};
    }
    // As the user could type it into the box.
    auto *caja = qobject_cast<TAlignEdit *>(celda.campo);
    if (!caja || caja->isReadOnly())
        return {std::nullopt, QStringLiteral("Esta casilla no admite valores pegados.")};
    // Upper case is applied before the filter, as typing into the box would do, so lowercase
    // letters pass a box that raises them.
    if (caja->UpperCase())
        texto = texto.toUpper();
    if (filtro && !filtro->AceptaTodo() &&
        !std::all_of(texto.cbegin(), texto.cend(), [filtro](QChar c) { return c != kRetroceso && filtro->acepta(c); }))
        return {std::nullopt, noAcepta};
    if (caja->Limite() > 0 && texto.size() > caja->Limite())
        return {std::nullopt,
                QStringLiteral("Tiene más de %1.").arg(Cuantas(caja->Limite(), "carácter", "caracteres"))};
    // And as the model field can hold it: no number read as 0.
    const bool cabe = !numero || (celda.valor == TValorCelda::Importe ? Currency::Parse(texto).has_value()
                                                                      : LeerEntero(texto).has_value());
    if (!cabe)
        return {std::nullopt, QStringLiteral("Es un número demasiado grande para esta casilla.")};
    return {texto, {}};
}

// `value()` gives an empty heading for an index with no heading, so the name reads "fila «»,
// columna «»" instead of failing.
QString TPegadoBloques::NombreCelda(const TBloqueCampos &bloque, int fila, int columna) const
{
    return QStringLiteral("fila «%1», columna «%2»")
        .arg(bloque.cabecerasFila.value(fila).Texto(), bloque.cabecerasColumna.value(columna).Texto());
}

void TPegadoBloques::Rechazar(QWidget *campo, const QString &mensaje)
{
    MsgWarning(_registro.Prompts(), mensaje);
    // Focus goes back to the field the paste was aimed at, after the warning has closed.
    campo->setFocus(Qt::OtherFocusReason);
}

// An empty text empties the field through VaciarCampo; any other text is set through PonerTexto.
void TPegadoBloques::Escribir(const QList<TEscritura> &escrituras)
{
    for (const TEscritura &e : escrituras) {
        if (e.texto.isEmpty())
            VaciarCampo(e.celda->campo);
        else
            PonerTexto(e.celda->campo, e.texto);
    }
    // Each field tidied as leaving it tidies it, after all are written.
    for (const TEscritura &e : escrituras)
        _registro.Salir(e.celda->campo);
    // One paste, one edit.
    _registro.MarcarModificado();
    _registro.Asentado();
}
