// SPDX-License-Identifier: EUPL-1.2
#include "RegistroCampos.h"

#include "AlignEdit.h"
#include "Foco.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "Uniones.h"
#include "ValoresCampo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

// _teclas is handed the member _alModificar, not the parameter: the member is declared before
// _teclas, so it is already filled when _teclas is built, while the parameter has been moved from
// by then.
TRegistroCampos::TRegistroCampos(TPrompts &prompts, std::function<void()> alModificar, std::function<void()> alDejar,
                                 QObject *parent)
    : QObject(parent), _prompts(prompts), _alModificar(std::move(alModificar)), _alDejar(std::move(alDejar)),
      _teclas(new TManejadorTeclas(prompts, _alModificar, this)), _bloques(new TPegadoBloques(*this))
{
    // Every focus change in the application passes through FocoCambiado. The connection has this
    // object as receiver, so it ends when the registry is destroyed.
    connect(qApp, &QApplication::focusChanged, this, &TRegistroCampos::FocoCambiado);
}

void TRegistroCampos::Registrar(QWidget *campo, const QString &mensaje)
{
    // A second field with the same objectName replaces the first here, and Registrado then no
    // longer recognises the first widget.
    _campos.insert(campo->objectName(), campo);
    ProtegerValor(campo);
    if (!mensaje.isEmpty())
        _mensajes.insert(campo, mensaje);
}

void TRegistroCampos::AlSalir(QWidget *campo, std::function<void()> handler)
{
    // Several handlers may pile up per field; Salir runs them in this order.
    _salidas[campo].append(std::move(handler));
}

QWidget *TRegistroCampos::Campo(const QString &nombre) const
{
    QWidget *campo = _campos.value(nombre);
    // The failure is reported here once; DeTipo relies on that and does not report an unknown name
    // a second time.
    if (!campo)
        NombreDesconocido("campo", nombre);
    return campo;
}

template <class W> W *TRegistroCampos::DeTipo(const QString &nombre) const
{
    QWidget *campo = Campo(nombre);
    auto *deTipo = qobject_cast<W *>(campo);
    // Only a field that exists but is of another type reaches this report, which names the wanted
    // class, for example "campo QComboBox".
    if (campo && !deTipo)
        NombreDesconocido(QByteArray("campo ").append(W::staticMetaObject.className()).constData(), nombre);
    return deTipo;
}

TAlignEdit *TRegistroCampos::Caja(const QString &nombre) const
{
    return DeTipo<TAlignEdit>(nombre);
}

QComboBox *TRegistroCampos::Lista(const QString &nombre) const
{
    return DeTipo<QComboBox>(nombre);
}

QAbstractButton *TRegistroCampos::Boton(const QString &nombre) const
{
    return DeTipo<QAbstractButton>(nombre);
}

void TRegistroCampos::SalirDelEnfocado()
{
    QWidget *enfocado = QApplication::focusWidget();
    // Only the exit handlers run here; unlike FocoCambiado, _alDejar is not called.
    if (enfocado && _salidas.contains(enfocado))
        Salir(enfocado);
}

bool TRegistroCampos::Guardado(const std::function<void()> &accion) const
{
    return RunGuarded(_prompts, accion);
}

std::function<void()> TRegistroCampos::Protegido(std::function<void()> accion) const
{
    // The slot captures this, so it must not be called after the registry is gone.
    return [this, accion = std::move(accion)] { Guardado(accion); };
}

QString TRegistroCampos::Texto(const QString &nombre) const
{
    return TextoCampo(Campo(nombre));
}

QString TRegistroCampos::Rotulo(const TRefCampo &campo) const
{
    QString rotulo = campo.Etiqueta();
    // A label-less field the page does not have is reported by Campo and then goes by its plain
    // name.
    if (rotulo.isEmpty()) {
        const QWidget *w = Campo(campo);
        rotulo = w ? w->accessibleName() : campo.Nombre();
    }
    QString grupo = Utf8(campo.Vista().grupo);
    if (grupo.isEmpty())
        return rotulo;
    // With number 0 the group stands alone, so "Representante · NIF"; with an empty group only the
    // label is returned.
    if (campo.Numero() > 0)
        grupo += QStringLiteral(" %1").arg(campo.Numero());
    return grupo + QStringLiteral(" · ") + rotulo;
}

bool TRegistroCampos::Marcado(const TRefCampo &campo) const
{
    return ::Marcado(Campo(campo));
}

TAlignEdit *TRegistroCampos::LimpiarNIF(QWidget *campo) const
{
    auto *caja = qobject_cast<TAlignEdit *>(campo);
    // An empty box is not passed to LimpiarCif.
    if (caja && !caja->text().isEmpty())
        caja->setText(LimpiarCif(caja->text()));
    return caja;
}

void TRegistroCampos::AvisarNIFNoValido(TAlignEdit *caja) const
{
    // An empty box passes, so an optional tax number only warns when something was typed.
    if (caja->text().isEmpty() || EsCIF(caja->text()))
        return;
    MsgWarning(_prompts, QStringLiteral("El dato introducido no es un NIF o CIF válido."));
    caja->setFocus(Qt::OtherFocusReason);
}

void TRegistroCampos::PonerProvincia(const TRefCampo &provincia, const QString &codigoPostal) const
{
    // Only the first two characters are looked up: "28013" asks DameProvincia for "28".
    Caja(provincia)->setText(DameProvincia(codigoPostal.left(2)));
}

void TRegistroCampos::FocoCambiado(QWidget *antes, QWidget *ahora)
{
    // Left for another widget of the same window; a dialog, another window, a
    // page being hidden (its fields no longer visible) or a field being
    // disabled (the program took the focus from it) is no leaving.
    if (!antes || !ahora || !Registrado(antes) || !antes->isVisible() || !antes->isEnabled() ||
        antes->window() != ahora->window())
        return;
    if (_salidas.contains(antes))
        Salir(antes);
    // This runs on every qualifying leave, even for a field without exit handlers.
    _alDejar();
}

void TRegistroCampos::Salir(QWidget *campo)
{
    // A repeated leave of the same field while its handlers run returns at once. _saliendo is a
    // QPointer, so a field destroyed meanwhile reads as null.
    if (_saliendo == campo)
        return;
    _saliendo = campo;
    // Each step on its own: an error in the exit handler leaves what follows
    // the field to run.
    for (const std::function<void()> &paso : _salidas.value(campo))
        Guardado(paso);
    // Reached after every step, since Guardado returns false on an error instead of passing it on.
    _saliendo = nullptr;
}
