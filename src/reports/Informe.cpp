// SPDX-License-Identifier: EUPL-1.2
#include "Informe.h"

#include "UDatos.h"
#include "Uniones.h"

QString TEtiquetas::Pintar(const QString &nombre) const
{
    // The name is recorded as read before the lookup, so a missing label also shows up in
    // Pintadas.
    _pintadas.insert(nombre);
    const auto etiqueta = constFind(nombre);
    if (etiqueta == constEnd()) {
        NombreDesconocido("etiqueta", nombre);
        return {};
    }
    return *etiqueta;
}

TInforme::TInforme(const QString &titulo, int copias) : _titulo(titulo), _copias(copias) {}

TInforme::~TInforme() = default;

TPaginas TInforme::Preparar()
{
    // Without a data object Rellenar is skipped, and Paginar paints whatever labels the previous
    // run left.
    if (_datosZOV)
        Rellenar(_datosZOV->ZOV);
    return Paginar();
}
