// SPDX-License-Identifier: EUPL-1.2
#include "Reglas.h"

#include "AlignEdit.h"
#include "Cp1252.h"
#include "UAuxiliar.h"
#include "ValoresCampo.h"

#include <algorithm>

QString TRevisionCampos::Texto(const TRefCampo &campo) const
{
    const auto escrito = _escritos.constFind(campo.Nombre());
    // A field recorded in _escritos wins over the widget. In Ordenar nothing is ever recorded, so
    // the widget is always read.
    return escrito != _escritos.cend() ? *escrito : _registro.Texto(campo);
}

bool TRevisionCampos::Marcado(const TRefCampo &campo) const
{
    // Only an emptied tick box is among the fields rewritten.
    return !_escritos.contains(campo.Nombre()) && _registro.Marcado(campo);
}

QString TRevisionCampos::Recortar(const TRefCampo &campo)
{
    const QString texto = Texto(campo);
    const QString recortado = Cp1252::Trim(texto);
    // A list or a memo is only read trimmed.
    auto *caja = qobject_cast<TAlignEdit *>(_registro.Campo(campo));
    // Nothing is written when trimming changes nothing, so an untouched box is not rewritten.
    if (recortado == texto || !caja)
        return recortado;
    if (_modo == TModo::Ordenar)
        caja->setText(recortado);
    else
        _escritos.insert(campo.Nombre(), recortado);
    return recortado;
}

void TRevisionCampos::Vaciar(const TRefCampo &campo)
{
    if (_modo == TModo::Ordenar)
        VaciarCampo(_registro.Campo(campo));
    else
        _escritos.insert(campo.Nombre(), QString());
}

namespace ReglasCampos {

TReglaCampos NoVacio(TRefCampo campo, const QString &msgError)
{
    // Recortar also tidies the box, so a box holding only blanks fails and is left empty.
    return {campo, [campo](TRevisionCampos &c) { return !c.Recortar(campo).isEmpty(); }, msgError};
}

TReglaCampos NoVacioSinRecortar(TRefCampo campo, const QString &msgError)
{
    // Texto is read without Recortar, so the box is neither trimmed nor rewritten.
    return {campo, [campo](TRevisionCampos &c) { return !EstaVacio(c.Texto(campo)); }, msgError};
}

TReglaCampos Maximo(TRefCampo campo, int maximo, const QString &msgError)
{
    // The count is QString::size of the text as left so far: "abc " fails with maximo 3 unless an
    // earlier rule trimmed it.
    return {campo, [campo, maximo](TRevisionCampos &c) { return c.Texto(campo).size() <= maximo; }, msgError};
}

TReglaCampos Longitud(TRefCampo campo, int minimo, int maximo, bool recortar, const QString &msgError)
{
    return {campo,
            [=](TRevisionCampos &c) {
                // Without `recortar` the trim only affects the count: " 123 " counts as 3 but the
                // box keeps its blanks.
                const qsizetype n = (recortar ? c.Recortar(campo) : Cp1252::Trim(c.Texto(campo))).size();
                return n >= minimo && n <= maximo;
            },
            msgError};
}

TReglaCampos NIF(TRefCampo campo, const QString &msgError)
{
    // Trimming comes first, so surrounding blanks never make a tax number fail.
    return {campo, [campo](TRevisionCampos &c) { return EsCIF(c.Recortar(campo)); }, msgError};
}

TReglaCampos FechaOVacia(TRefCampo campo, const QString &msgError)
{
    return {campo,
            [campo](TRevisionCampos &c) {
                const QString texto = c.Texto(campo);
                // The untrimmed text goes to EsFecha.
                return EstaVacio(texto) || EsFecha(texto);
            },
            msgError};
}

TReglaCampos EnteroEntre(TRefCampo campo, int minimo, int maximo, const QString &msgError)
{
    return {campo,
            [=](TRevisionCampos &c) {
                // A non-number reads as 0, so with minimo 0 the text "abc" passes and with minimo
                // 1 it fails.
                const qint32 valor = LeerEnteroDef(c.Texto(campo));
                return valor >= minimo && valor <= maximo;
            },
            msgError};
}

qint64 SumaEnteros(const TRevisionCampos &c, const QList<TRefCampo> &cajas)
{
    qint64 suma = 0;
    // Example: "60", "40" and "abc" add up to 100, since "abc" counts as 0.
    for (const TRefCampo &caja : cajas)
        suma += LeerEnteroDef(c.Texto(caja));
    return suma;
}

TReglaCampos SumanEnteros(TRefCampo campo, const QList<TRefCampo> &cajas, qint64 total, const QString &msgError)
{
    return {.campo = campo,
            .cumple = [cajas, total](TRevisionCampos &c) { return SumaEnteros(c, cajas) == total; },
            .msgError = msgError,
            .lee = cajas};
}

TReglaCampos SumanEnteros(const TSuma &suma, const QString &msgError)
{
    return SumanEnteros(suma.campo, suma.cajas, suma.total, msgError);
}

TReglaCampos Distinto(TRefCampo campo, TRefCampo otro, const QString &msgError)
{
    return {.campo = campo,
            .cumple = [campo, otro](TRevisionCampos &c) { return c.Texto(campo) != c.Texto(otro); },
            .msgError = msgError,
            .lee = {otro}};
}

TReglaCampos AlgunaMarcada(TRefCampo campo, const QList<TRefCampo> &casillas, const QString &msgError)
{
    return {.campo = campo,
            .cumple =
                [casillas](TRevisionCampos &c) {
                    // With an empty list any_of is false, so the rule always fails.
                    return std::any_of(casillas.begin(), casillas.end(),
                                       [&c](const TRefCampo &casilla) { return c.Marcado(casilla); });
                },
            .msgError = msgError,
            .lee = casillas};
}

TReglaCampos Elegido(TRefCampo campo, const QString &msgError)
{
    // Only a non-empty text counts as chosen; there is no trim.
    return {campo, [campo](TRevisionCampos &c) { return !c.Texto(campo).isEmpty(); }, msgError};
}

TReglaCampos Si(TRefCampo campo, std::function<bool(const QString &texto)> condicion, TReglaCampos regla)
{
    regla.cumple = [campo, condicion = std::move(condicion), cumple = std::move(regla.cumple)](TRevisionCampos &c) {
        // When the condition is false the inner check does not run, so any trimming it does is
        // skipped too.
        return !condicion(c.Texto(campo)) || cumple(c);
    };
    // The deciding field joins the inner rule's `lee`; the returned field and messages stay those
    // of the inner rule.
    regla.lee.append(campo);
    return regla;
}

TReglaCampos Paso(TRefCampo campo, QList<TRefCampo> lee, std::function<void(TRevisionCampos &)> paso)
{
    return {.campo = campo,
            .cumple =
                [paso = std::move(paso)](TRevisionCampos &c) {
                    paso(c);
                    // A step never fails, so PrimeraFallida and Fallidas pass over it and it
                    // yields no failure.
                    return true;
                },
            .lee = std::move(lee)};
}

} // namespace ReglasCampos
