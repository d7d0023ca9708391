// SPDX-License-Identifier: EUPL-1.2
#pragma once

// What a questionnaire page knows of its fields once they are built: each by
// its name, its message, its key filter and its exit handler. Exit handlers run
// when the user leaves a field for another widget of the same window (Tab,
// Shift+Tab, the mouse, a shortcut) — not when a dialog or another window takes
// the focus, nor when the field is disabled — and, for the field that has the
// focus, when the page is hidden or validated. Every handler runs inside the
// command guard, so an error it raises is shown in the program's error box and
// never reaches Qt.

#include "Campos.h"
#include "FiltrosTeclado.h"
#include "PegadoBloque.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;
class TAlignEdit;
class TPrompts;

class TRegistroCampos : public QObject
{
public:
    // `alModificar` runs on every edit the key filters see; `alDejar` each
    // time the user leaves a field for another widget of the window, after
    // the field's exit handler.
    TRegistroCampos(TPrompts &prompts, std::function<void()> alModificar, std::function<void()> alDejar,
                    QObject *parent);

    TPrompts &Prompts() const { return _prompts; }

    // Registers a field under its objectName with its message ("" for none).
    // The wheel and the page keys meant for the page leave its value alone.
    void Registrar(QWidget *campo, const QString &mensaje);
    void InstalarFiltro(QWidget *campo, const TFiltro &filtro) { _teclas->Instalar(campo, filtro); }
    // The key filter of a field, or nullptr.
    const TFiltro *Filtro(const QWidget *campo) const { return _teclas->Filtro(campo); }
    // A block of fields in rows and columns, into which a block of cells
    // copied from a spreadsheet pastes (PegadoBloque.h).
    void RegistrarBloque(TBloqueCampos bloque) { _bloques->Registrar(std::move(bloque)); }
    // Adds what leaving the field does: its exit handler, then what follows
    // the field (a running sum), each in the order added.
    void AlSalir(QWidget *campo, std::function<void()> handler);
    // What an edit of the user does: marks the page modified.
    void MarcarModificado() const { _alModificar(); }

    // The field of that name, or of that description. A field the page does
    // not have is a fault of the program: NombreDesconocido, and nullptr.
    QWidget *Campo(const QString &nombre) const;
    QWidget *Campo(const TRefCampo &campo) const { return Campo(campo.Nombre()); }
    // The field as a text box, a list or a button; a field of another kind is
    // a fault as an unknown one is.
    TAlignEdit *Caja(const QString &nombre) const;
    TAlignEdit *Caja(const TRefCampo &campo) const { return Caja(campo.Nombre()); }
    QComboBox *Lista(const QString &nombre) const;
    QComboBox *Lista(const TRefCampo &campo) const { return Lista(campo.Nombre()); }
    QAbstractButton *Boton(const QString &nombre) const;
    QAbstractButton *Boton(const TRefCampo &campo) const { return Boton(campo.Nombre()); }
    // Whether the page has the field, and whether a widget is one of the
    // page's fields (asking never fails).
    bool Tiene(const TRefCampo &campo) const { return _campos.contains(campo.Nombre()); }
    bool Registrado(const QWidget *w) const { return w && _campos.value(w->objectName()) == w; }
    // The message of a field; empty for a field without one.
    QString Mensaje(const QWidget *campo) const { return _mensajes.value(campo); }
    // The field's name as the page shows it: its label, after its group
    // ("Representante 2 · NIF", TVistaCampo::grupo); a field without a label
    // goes by its accessible name.
    QString Rotulo(const TRefCampo &campo) const;

    // Runs the exit handler of the field that has the focus, if it has one:
    // what hiding or validating the page does before copying it.
    void SalirDelEnfocado();
    // Runs what leaving the field does, as if the user left it: for a field
    // the program filled for the user (a paste into a block) and for the
    // field that has the focus.
    void Salir(QWidget *campo);
    // What the page shows has settled, as after leaving a field: a paste that
    // filled several fields at once tells it so (the problem list follows).
    void Asentado() const { _alDejar(); }

    // Runs `accion` inside the command guard; false when it raised an error.
    bool Guardado(const std::function<void()> &accion) const;
    // A slot that runs `accion` inside the command guard.
    std::function<void()> Protegido(std::function<void()> accion) const;

    // --- Fields by description, for the validation rules and the handlers ----
    // The text of a field.
    QString Texto(const TRefCampo &campo) const { return Texto(campo.Nombre()); }
    QString Texto(const QString &nombre) const;
    bool Marcado(const TRefCampo &campo) const;

    // --- What leaving a field does on more than one page -----------------
    // Tidies the tax number in a text box (LimpiarCif; an empty box stays
    // empty). The box, or nullptr when the field is no text box.
    TAlignEdit *LimpiarNIF(QWidget *campo) const;
    // A box holding a tax number that is not valid: a warning, and the focus
    // back in the box, which keeps the number for the check to stop at.
    void AvisarNIFNoValido(TAlignEdit *caja) const;
    // Box `provincia` shows the province of a postal code (its first two
    // characters).
    void PonerProvincia(const TRefCampo &provincia, const QString &codigoPostal) const;

private:
    // The field of that name as a W; NombreDesconocido when it is none.
    template <class W> W *DeTipo(const QString &nombre) const;
    void FocoCambiado(QWidget *antes, QWidget *ahora);

    TPrompts &_prompts;
    std::function<void()> _alModificar;
    std::function<void()> _alDejar;
    TManejadorTeclas *_teclas;
    TPegadoBloques *_bloques;
    QHash<QString, QWidget *> _campos;
    QHash<const QWidget *, QString> _mensajes;
    QHash<const QWidget *, QList<std::function<void()>>> _salidas;
    // The field whose exit handler is running: a dialog it opens moves the
    // focus, which must not run the handler again.
    QPointer<QWidget> _saliendo;
};
