// SPDX-License-Identifier: EUPL-1.2
#include "AlignEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <algorithm>

namespace {

// Refuses an edit of the user's that makes the text longer than the limit.
// A line edit validates the user's edits only, not the texts the program
// sets, which is what a length limit of the questionnaires must do.
class TValidadorLimite : public QValidator
{
public:
    TValidadorLimite(int limite, QObject *parent) : QValidator(parent), _limite(limite) {}
    State validate(QString &input, int &) const override { return input.size() <= _limite ? Acceptable : Invalid; }

private:
    int _limite;
};

} // namespace

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TAlignEdit::UpperCaseEdit);
    // Writing a text, even the same one, or placing the cursor takes the
    // selection away.
    connect(this, &QLineEdit::textChanged, this, &TAlignEdit::MantenerSeleccion);
    connect(this, &QLineEdit::selectionChanged, this, &TAlignEdit::MantenerSeleccion);
}

void TAlignEdit::SetAlignment(TAlign alignment)
{
    _alignment = alignment;
    static constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    setAlignment(kHorizontal[alignment] | Qt::AlignVCenter);
}

void TAlignEdit::SetLimite(int limite)
{
    _limite = limite;
    delete validator();
    setValidator(limite > 0 ? new TValidadorLimite(limite, this) : nullptr);
}

void TAlignEdit::SetUpperCase(bool upper)
{
    _upperCase = upper;
}

// Runs on the user's edits only (textEdited), so text set by the program is
// shown as stored.
void TAlignEdit::UpperCaseEdit(const QString &text)
{
    if (!_upperCase)
        return;
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    const int cursor = cursorPosition();
    setText(upper);
    setCursorPosition(cursor);
}

void TAlignEdit::PegarTexto(const QString &text)
{
    const std::optional<QString> pegado = _pegadoPrevio ? _pegadoPrevio(text) : text;
    if (!pegado)
        return;
    QString aceptado = _filtroEntrada ? _filtroEntrada(*pegado) : *pegado;
    if (_limite > 0)
        aceptado.truncate(std::max<qsizetype>(0, _limite - (this->text().size() - selectedText().size())));
    if (!aceptado.isEmpty() && !isReadOnly())
        insert(aceptado); // emits textEdited, which upper-cases
}

void TAlignEdit::PegarFiltrado()
{
    PegarTexto(QGuiApplication::clipboard()->text());
}

void TAlignEdit::SeleccionarTodo()
{
    _seleccionEntera = true;
    selectAll();
}

void TAlignEdit::MantenerSeleccion()
{
    if (_seleccionEntera && hasFocus() && selectedText() != text())
        selectAll();
}

void TAlignEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // Qt has selected the whole text (Enter moves the focus as Tab does).
        _seleccionEntera = selectedText() == text();
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // Back from a dialog or a menu: as the box was.
        break;
    default:
        _seleccionEntera = false;
    }
}

void TAlignEdit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        _seleccionEntera = false;
    QLineEdit::focusOutEvent(event);
}

void TAlignEdit::mousePressEvent(QMouseEvent *event)
{
    _seleccionEntera = false;
    QLineEdit::mousePressEvent(event);
}

void TAlignEdit::keyPressEvent(QKeyEvent *event)
{
    _seleccionEntera = false;
    // Every paste goes through the entry filter and the limit: a paste key
    // that the key filter let through, the context menu, the middle button
    // and a drop alike.
    if (event->matches(QKeySequence::Paste)) {
        PegarFiltrado();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TAlignEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *pegar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(pegar, &QAction::triggered, nullptr, nullptr);
        connect(pegar, &QAction::triggered, this, &TAlignEdit::PegarFiltrado);
    }
    menu->popup(event->globalPos());
}

void TAlignEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        if (QClipboard *portapapeles = QGuiApplication::clipboard(); portapapeles->supportsSelection())
            PegarTexto(portapapeles->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TAlignEdit::dropEvent(QDropEvent *event)
{
    _seleccionEntera = false;
    if (event->mimeData()->hasText() && !isReadOnly()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        PegarTexto(event->mimeData()->text());
        event->acceptProposedAction();
    }
}

void TAlignEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        _seleccionEntera = false;
    if (!_filtroEntrada || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A composed character (dead keys, input methods) is typed text too.
    const QString aceptado = _filtroEntrada(event->commitString());
    QInputMethodEvent filtrado(event->preeditString(), event->attributes());
    filtrado.setCommitString(aceptado, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtrado);
}
