// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The single-line text box of every text field of the questionnaire pages: a
// line edit with the property Alignment (left, centred or right), the option
// of upper-casing what is typed or pasted, and an entry filter that text
// arriving other than by typing (paste, drop, input method) goes through.

#include <QLineEdit>

#include <functional>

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

    // Inserts text at the cursor as a paste does: through the entry filter,
    // and cut to the room the limit leaves.
    void PegarTexto(const QString &text);
    // Pastes the clipboard through the entry filter.
    void PegarFiltrado();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void UpperCaseEdit(const QString &text);

    TAlign _alignment = eaLeft;
    bool _upperCase = false;
    int _limite = 0;
    TFiltroEntrada _filtroEntrada;
};
