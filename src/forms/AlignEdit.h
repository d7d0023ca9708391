// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The single-line text box of every text field of the questionnaire pages: a
// line edit with the property Alignment (left, centred or right), the option
// of upper-casing what is typed or pasted, and an entry filter that text
// arriving other than by typing (paste, drop, input method) goes through.
//
// A box entered by Tab, Shift+Tab, Enter or a shortcut has its whole text
// selected, so that typing replaces it. It stays so until the user types or
// clicks in the box, whatever the program writes into it meanwhile (the exit
// handler of the box just left may rewrite this one after Qt selected it).

#include <QLineEdit>

#include <functional>
#include <optional>

class TAlignEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TAlign Alignment READ Alignment WRITE SetAlignment)

public:
    enum TAlign
    {
        eaLeft,
        eaCenter,
        eaRight
    };
    Q_ENUM(TAlign)

    explicit TAlignEdit(QWidget *parent = nullptr);

    TAlign Alignment() const { return _alignment; }
    void SetAlignment(TAlign alignment);

    bool UpperCase() const { return _upperCase; }
    // Upper boxes turn every letter the user types or pastes into a capital.
    void SetUpperCase(bool upper);

    // The most characters the user may type or paste; 0 for no limit. Text
    // the program writes is shown whole, so stored data longer than the limit
    // is neither cut on display nor saved shortened.
    void SetLimite(int limite);
    int Limite() const { return _limite; }

    // Given the text about to be pasted, dropped or composed, returns what may
    // go into the box. Without a filter everything goes in.
    using TFiltroEntrada = std::function<QString(const QString &)>;
    void SetFiltroEntrada(TFiltroEntrada filtro) { _filtroEntrada = std::move(filtro); }

    // Given a pasted, dropped or composed text before anything else, takes it
    // as a whole (cells copied from a spreadsheet into a block of boxes, say)
    // and gives nothing, or gives the text to paste into the box as usual.
    using TPegadoPrevio = std::function<std::optional<QString>(const QString &)>;
    void SetPegadoPrevio(TPegadoPrevio pegado) { _pegadoPrevio = std::move(pegado); }

    // Inserts text at the cursor as a paste does: through the entry filter,
    // and cut to the room the limit leaves.
    void PegarTexto(const QString &text);
    // Pastes the clipboard through the entry filter.
    void PegarFiltrado();

    // Selects the whole text as entering the box by Tab does, and keeps it
    // selected until the user types or clicks in the box.
    void SeleccionarTodo();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void UpperCaseEdit(const QString &text);
    // Selects the whole text again when the program took the selection away
    // while the box keeps it selected (_seleccionEntera).
    void MantenerSeleccion();

    TAlign _alignment = eaLeft;
    bool _upperCase = false;
    int _limite = 0;
    TFiltroEntrada _filtroEntrada;
    TPegadoPrevio _pegadoPrevio;
    // The whole text is selected since the box was entered, and the user has
    // neither typed nor clicked in it since.
    bool _seleccionEntera = false;
};
