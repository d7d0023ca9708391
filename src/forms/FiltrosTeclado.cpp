// SPDX-License-Identifier: EUPL-1.2
#include "FiltrosTeclado.h"

#include "AlignEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool EsDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Each of the filter predicates below builds on this one, so each passes Backspace (character 8,
// as Caracter reports it) and a filtered box can always delete.
bool Numerico(QChar c)
{
    return c == kRetroceso || EsDigito(c);
}

bool NumericoConSigno(QChar c)
{
    return Numerico(c) || c == u'-';
}

bool NIF(QChar c)
{
    return Numerico(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool Fecha(QChar c)
{
    return Numerico(c) || c == u'/' || c == u'\t';
}

// The character a key event types, or nothing for a key that types none
// (arrows, Home, Delete, Escape...). Backspace types character 8 whatever
// the platform puts in the event's text.
std::optional<QChar> Caracter(const QKeyEvent &e)
{
    if (e.key() == Qt::Key_Backspace)
        return QChar(kRetroceso);
    // Delete and Escape can carry text in their event; reporting no character lets them through
    // unfiltered, like the arrows.
    if (e.text().isEmpty() || e.key() == Qt::Key_Delete || e.key() == Qt::Key_Escape)
        return std::nullopt;
    return e.text().at(0);
}

bool ConControl(const QKeyEvent &e)
{
    return e.modifiers().testFlag(Qt::ControlModifier) || e.modifiers().testFlag(Qt::MetaModifier);
}

bool EsIntro(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// The handlers of every page, for DeshaceSuEdicion.
std::vector<const TManejadorTeclas *> gManejadores;

} // namespace

// With no predicate, AceptaTodo is true: every typed character only marks the page modified, and
// Instalar sets no paste filter.
const TFiltro kCheckChanges{nullptr, "", TMsgKind::Warning};
const TFiltro kNumericKeyPress{Numerico, "Este campo sólo acepta entradas númericas.", TMsgKind::Warning};
const TFiltro kNIFKeyPress{NIF, "Este campo no acepta caracteres que no sean números o letras.", TMsgKind::Warning};
const TFiltro kDateKeyPress{Fecha, "Este campo sólo acepta números y barras de separación.", TMsgKind::Warning};
const TFiltro kNumericoConSigno{NumericoConSigno, "Este campo sólo acepta entradas númericas sin decimales.",
                                TMsgKind::Warning};
const TFiltro kNumericoMiembros{Numerico, "Este campo sólo acepta entradas númericas sin decimales.",
                                TMsgKind::Information};

TManejadorTeclas::TManejadorTeclas(TPrompts &prompts, std::function<void()> alModificar, QObject *parent)
    : QObject(parent), _prompts(prompts), _alModificar(std::move(alModificar))
{
    // Registered so that the static DeshaceSuEdicion can ask every page's handler about a widget;
    // the destructor takes it out again.
    gManejadores.push_back(this);
}

TManejadorTeclas::~TManejadorTeclas()
{
    std::erase(gManejadores, this);
}

bool TManejadorTeclas::DeshaceSuEdicion(const QWidget *campo)
{
    const auto *caja = qobject_cast<const QLineEdit *>(campo);
    const auto *memo = qobject_cast<const QPlainTextEdit *>(campo);
    // A line edit keeps its own undo stack, a memo keeps it in its document; any other widget
    // gives false.
    const bool puede = caja ? !caja->isReadOnly() && caja->isUndoAvailable()
                            : memo && !memo->isReadOnly() && memo->document()->isUndoAvailable();
    // A key with Control or Meta that types a character is refused in a box whose filter
    // restricts, so there the undo key would bring up the warning instead of undoing.
    return puede && std::none_of(gManejadores.begin(), gManejadores.end(), [campo](const TManejadorTeclas *m) {
               const TFiltro *filtro = m->Filtro(campo);
               return filtro && !filtro->AceptaTodo();
           });
}

void TManejadorTeclas::Instalar(QWidget *campo, const TFiltro &filtro)
{
    // The filter is kept by address and used later by the event filter and the paste lambda, so it
    // must outlive this handler, as the constants above do.
    _filtros.insert(campo, &filtro);
    campo->installEventFilter(this);
    // Only a TAlignEdit gets paste filtering and textEdited; a memo counts as modified only
    // through accepted key presses.
    auto *caja = qobject_cast<TAlignEdit *>(campo);
    if (!caja)
        return;
    // Any change the user makes to the text is an edit, also one that types
    // no character (cut, undo, a paste from the context menu).
    connect(caja, &QLineEdit::textEdited, this, [this] { _alModificar(); });
    if (!filtro.AceptaTodo())
        caja->SetFiltroEntrada(
            [this, caja, &filtro](const QString &texto) { return FiltrarPegado(caja, filtro, texto); });
}

void TManejadorTeclas::MoverFoco(QWidget *desde, bool atras)
{
    // The same move as Tab and Shift+Tab: to the next field that takes the focus.
    QKeyEvent tab(QEvent::KeyPress, atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
    // The Tab event passes back through eventFilter, which lets Tab through, so the widget's usual
    // focus move handles it.
    QCoreApplication::sendEvent(desde, &tab);
}

bool TManejadorTeclas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *campo = static_cast<QWidget *>(watched);
    const TFiltro *filtro = _filtros.value(campo);
    const auto &tecla = static_cast<const QKeyEvent &>(*event);
    // Tab and Shift+Tab are never filtered, so the focus moves through filtered boxes as through
    // any other.
    if (!filtro || tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab)
        return false;
    if (EsIntro(tecla)) {
        MoverFoco(campo, tecla.modifiers().testFlag(Qt::ShiftModifier));
        // Consuming Enter keeps it from the box itself.
        return true;
    }
    const std::optional<QChar> c = Caracter(tecla);
    // Keys that type nothing (arrows, Delete) pass without marking the page modified.
    if (!c)
        return false;
    // In a kNumericKeyPress box "5" passes and runs alModificar before the box takes it; "a" and
    // Ctrl+C (Control held) are both refused.
    if (filtro->AceptaTodo() || (!ConControl(tecla) && filtro->acepta(*c))) {
        _alModificar();
        return false;
    }
    Rechazar(campo, *filtro);
    // Returning true discards the refused key.
    return true;
}

QString TManejadorTeclas::FiltrarPegado(QWidget *campo, const TFiltro &filtro, const QString &texto)
{
    QString aceptado;
    bool rechazado = false;
    // Pasting "12a3" into a numeric box keeps "123" and warns once; a Backspace character in
    // pasted text is dropped although the filter accepts it.
    for (QChar c : texto) {
        if (c != kRetroceso && filtro.acepta(c))
            aceptado.append(c);
        else
            rechazado = true;
    }
    if (rechazado)
        Rechazar(campo, filtro);
    return aceptado;
}

void TManejadorTeclas::Rechazar(QWidget *campo, const TFiltro &filtro)
{
    _prompts.Message(filtro.tipo, TMsgButtons::Ok, QString::fromUtf8(filtro.mensaje));
    // The focus goes back to the box after the message, so the user carries on where the character
    // was refused.
    campo->setFocus(Qt::OtherFocusReason);
}
