// SPDX-License-Identifier: EUPL-1.2
#include "AlignEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TAlignEdit::UpperCaseEdit);
}

void TAlignEdit::SetAlignment(TAlign alignment)
{
    _alignment = alignment;
    static constexpr Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    setAlignment(kHorizontal[alignment] | Qt::AlignVCenter);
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
    const QString aceptado = _filtroEntrada ? _filtroEntrada(text) : text;
    if (!aceptado.isEmpty() && !isReadOnly())
        insert(aceptado); // emits textEdited, which upper-cases
}

void TAlignEdit::PegarFiltrado()
{
    PegarTexto(QGuiApplication::clipboard()->text());
}

void TAlignEdit::keyPressEvent(QKeyEvent *event)
{
    // A paste key that the key filter let through (Shift+Insert) pastes
    // through the entry filter too.
    if (_filtroEntrada && event->matches(QKeySequence::Paste)) {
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
    if (QAction *pegar = menu->findChild<QAction *>(QStringLiteral("edit-paste")); pegar && _filtroEntrada) {
        disconnect(pegar, &QAction::triggered, nullptr, nullptr);
        connect(pegar, &QAction::triggered, this, &TAlignEdit::PegarFiltrado);
    }
    menu->popup(event->globalPos());
}

void TAlignEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection: through the filter as well.
    if (_filtroEntrada && event->button() == Qt::MiddleButton) {
        if (QClipboard *portapapeles = QGuiApplication::clipboard(); portapapeles->supportsSelection())
            PegarTexto(portapapeles->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TAlignEdit::dropEvent(QDropEvent *event)
{
    if (!_filtroEntrada) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (event->mimeData()->hasText()) {
        PegarTexto(event->mimeData()->text());
        event->acceptProposedAction();
    }
}

void TAlignEdit::inputMethodEvent(QInputMethodEvent *event)
{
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
