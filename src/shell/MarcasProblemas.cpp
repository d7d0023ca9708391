// SPDX-License-Identifier: EUPL-1.2
#include "MarcasProblemas.h"

#include "Iconos.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace {

// Red that stands out (3 : 1 or more) from a light and from a dark field alike.
const QColor kColorProblema(0xf4, 0x43, 0x36);

// The warning sign, drawn once.
const QIcon &Signo()
{
    // Built on the first call and kept for the program's life, so every mark in a text box shares
    // the icon of a single IconoSvg call.
    static const QIcon signo = IconoSvg(QStringLiteral("circle-alert"), kColorProblema);
    return signo;
}

// The style sheet draws the property's new value only once asked to.
void Repulir(QWidget *campo)
{
    // Unpolishing and polishing again makes the style sheet test its property selectors anew;
    // without it a changed "problema" property would leave the frame as it was.
    campo->style()->unpolish(campo);
    campo->style()->polish(campo);
    campo->update();
}

} // namespace

QString EstiloMarcas()
{
    // %1 becomes "problema" and %2 the colour's "#rrggbb" name, so these rules match only fields
    // whose property is true.
    return QStringLiteral("QLineEdit[%1=\"true\"], QComboBox[%1=\"true\"], QPlainTextEdit[%1=\"true\"]"
                          " { border: 2px solid %2; border-radius: 2px; }"
                          "QCheckBox[%1=\"true\"], QRadioButton[%1=\"true\"] { border: 2px solid %2; padding: 1px; }")
        .arg(QLatin1String(kPropiedadProblema), kColorProblema.name());
}

TMarcasProblemas::TMarca TMarcasProblemas::Poner(QWidget *campo, const QString &mensaje)
{
    // The field's own tooltip and accessible description are taken before Cambiar overwrites them,
    // so that Retirar can give them back.
    TMarca marca{campo, mensaje, campo->toolTip(), campo->accessibleDescription()};
    if (auto *caja = qobject_cast<QLineEdit *>(campo)) {
        // Only a QLineEdit gets the sign; for any other field signo stays nullptr.
        marca.signo = caja->addAction(Signo(), QLineEdit::TrailingPosition);
        marca.signo->setObjectName(QStringLiteral("actProblema"));
    }
    // Set before Repulir, so that the repolish already sees the new value.
    campo->setProperty(kPropiedadProblema, true);
    Repulir(campo);
    Cambiar(marca, mensaje);
    return marca;
}

void TMarcasProblemas::Cambiar(TMarca &marca, const QString &mensaje)
{
    marca.mensaje = mensaje;
    marca.campo->setToolTip(mensaje);
    marca.campo->setAccessibleDescription(mensaje);
    if (marca.signo)
        marca.signo->setToolTip(mensaje);
}

void TMarcasProblemas::Retirar(const TMarca &marca)
{
    QWidget *campo = marca.campo;
    // The field has been destroyed: there is nothing left to restore.
    if (!campo)
        return;
    if (marca.signo) {
        campo->removeAction(marca.signo);
        delete marca.signo;
    }
    // An empty QVariant removes the dynamic property, so the selector on "true" no longer matches.
    campo->setProperty(kPropiedadProblema, QVariant());
    campo->setToolTip(marca.ayuda);
    campo->setAccessibleDescription(marca.descripcion);
    Repulir(campo);
}

void TMarcasProblemas::Marcar(const QHash<QWidget *, QString> &mensajes)
{
    // First pass: drops the marks of destroyed fields and of fields not in `mensajes`; erase
    // returns the next entry.
    for (auto marca = _marcas.begin(); marca != _marcas.end();) {
        if (!marca->campo || !mensajes.contains(marca.key())) {
            Retirar(*marca);
            marca = _marcas.erase(marca);
        } else
            ++marca;
    }
    // Second pass: a new field is marked, and a field whose message is unchanged is not touched at
    // all, so it is not repolished.
    for (auto [campo, mensaje] : mensajes.asKeyValueRange()) {
        const auto marca = _marcas.find(campo);
        if (marca == _marcas.end())
            _marcas.insert(campo, Poner(campo, mensaje));
        else if (marca->mensaje != mensaje)
            Cambiar(*marca, mensaje);
    }
}
