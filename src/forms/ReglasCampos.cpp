// SPDX-License-Identifier: EUPL-1.2
#include "Reglas.h"

#include "Cp1252.h"
#include "UAuxiliar.h"
#include "ValoresCampo.h"

#include <algorithm>

namespace ReglasCampos {

TReglaCampos NoVacio(const QString &campo, const QString &msgError)
{
    return {campo, [campo](TRegistroCampos &c) { return !c.Recortar(campo).isEmpty(); }, msgError};
}

TReglaCampos NoVacioSinRecortar(const QString &campo, const QString &msgError)
{
    return {campo, [campo](TRegistroCampos &c) { return !EstaVacio(c.Texto(campo)); }, msgError};
}

TReglaCampos Maximo(const QString &campo, int maximo, const QString &msgError)
{
    return {campo, [campo, maximo](TRegistroCampos &c) { return c.Texto(campo).size() <= maximo; }, msgError};
}

TReglaCampos Longitud(const QString &campo, int minimo, int maximo, bool recortar, const QString &msgError)
{
    return {campo,
            [=](TRegistroCampos &c) {
                const qsizetype n = (recortar ? c.Recortar(campo) : Cp1252::Trim(c.Texto(campo))).size();
                return n >= minimo && n <= maximo;
            },
            msgError};
}

TReglaCampos NIF(const QString &campo, const QString &msgError)
{
    return {campo, [campo](TRegistroCampos &c) { return EsCIF(c.Recortar(campo)); }, msgError};
}

TReglaCampos FechaOVacia(const QString &campo, const QString &msgError)
{
    return {campo,
            [campo](TRegistroCampos &c) {
                const QString texto = c.Texto(campo);
                return EstaVacio(texto) || EsFecha(texto);
            },
            msgError};
}

TReglaCampos EnteroEntre(const QString &campo, int minimo, int maximo, const QString &msgError)
{
    return {campo,
            [=](TRegistroCampos &c) {
                const qint32 valor = LeerEnteroDef(c.Texto(campo));
                return valor >= minimo && valor <= maximo;
            },
            msgError};
}

TReglaCampos SumanEnteros(const QString &campo, const QStringList &cajas, qint64 total, const QString &msgError)
{
    return {campo,
            [cajas, total](TRegistroCampos &c) {
                qint64 suma = 0;
                for (const QString &caja : cajas)
                    suma += LeerEnteroDef(c.Texto(caja));
                return suma == total;
            },
            msgError};
}

TReglaCampos Distinto(const QString &campo, const QString &otro, const QString &msgError)
{
    return {campo, [campo, otro](TRegistroCampos &c) { return c.Texto(campo) != c.Texto(otro); }, msgError};
}

TReglaCampos AlgunaMarcada(const QString &campo, const QStringList &casillas, const QString &msgError)
{
    return {campo,
            [casillas](TRegistroCampos &c) {
                return std::any_of(casillas.begin(), casillas.end(),
                                   [&c](const QString &casilla) { return c.Marcado(casilla); });
            },
            msgError};
}

TReglaCampos Elegido(const QString &campo, const QString &msgError)
{
    return {campo, [campo](TRegistroCampos &c) { return !c.Texto(campo).isEmpty(); }, msgError};
}

TReglaCampos Si(std::function<bool(TRegistroCampos &)> condicion, TReglaCampos regla)
{
    regla.cumple = [condicion = std::move(condicion), cumple = std::move(regla.cumple)](TRegistroCampos &c) {
        return !condicion(c) || cumple(c);
    };
    return regla;
}

TReglaCampos Paso(std::function<void(TRegistroCampos &)> paso)
{
    return {QString(), [paso = std::move(paso)](TRegistroCampos &c) {
                paso(c);
                return true;
            }};
}

} // namespace ReglasCampos
