// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The key filters of the questionnaire pages. Each filter says which typed
// characters a box accepts and what the user is told when one is refused;
// `TManejadorTeclas` applies them to the keys typed and to text pasted or
// dropped, and moves the focus on Enter (back on Shift+Enter).

#include "Prompts.h"

#include <QChar>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

struct TFiltro
{
    // The characters accepted; nullptr accepts every character.
    bool (*acepta)(QChar c);
    // The message of a refused character, and the kind of box it comes in.
    const char *mensaje;
    TMsgKind tipo;

    bool AceptaTodo() const { return acepta == nullptr; }
};

// Backspace: the character the filters receive for the Backspace key.
inline constexpr char16_t kRetroceso = 8;

// Accepts everything; any character marks the page modified.
extern const TFiltro kCheckChanges;
// Digits (Backspace included in every filter).
extern const TFiltro kNumericKeyPress;
// Digits and the letters A-Z, a-z.
extern const TFiltro kNIFKeyPress;
// Digits and "/" (and Tab).
extern const TFiltro kDateKeyPress;
// Digits and "-": the numeric boxes of the applicant page.
extern const TFiltro kNumericoConSigno;
// Digits, with an information box: the numeric boxes of the members page.
extern const TFiltro kNumericoMiembros;

// Applies filters to the boxes of one page. A refused character shows the
// filter's message through the prompt service, puts the focus back in the box
// and is discarded; an accepted one (and any edit of a box's text) runs
// `alModificar`. A key pressed with Control held is a control character, so a
// filtered box refuses it; pasted and dropped text goes through the same
// filter character by character.
class TManejadorTeclas : public QObject
{
public:
    TManejadorTeclas(TPrompts &prompts, std::function<void()> alModificar, QObject *parent);
    ~TManejadorTeclas() override;

    void Instalar(QWidget *campo, const TFiltro &filtro);
    // The filter of a box, or nullptr.
    const TFiltro *Filtro(const QWidget *campo) const { return _filtros.value(campo); }

    // Moves the focus to the next field in tab order (the previous one when
    // `atras`), as the Enter key does.
    static void MoverFoco(QWidget *desde, bool atras);
    // Whether the undo key in the widget undoes an edit of its own: a text
    // box or a memo, not read-only, with something to undo, that no filter
    // of any page stops keys with Control held in.
    static bool DeshaceSuEdicion(const QWidget *campo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the filter keeps of a pasted text; warns once when it drops any.
    QString FiltrarPegado(QWidget *campo, const TFiltro &filtro, const QString &texto);
    void Rechazar(QWidget *campo, const TFiltro &filtro);

    TPrompts &_prompts;
    std::function<void()> _alModificar;
    QHash<const QWidget *, const TFiltro *> _filtros;
};
