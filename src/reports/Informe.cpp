// SPDX-License-Identifier: EUPL-1.2
#include "Informe.h"

#include "UDatos.h"

TInforme::TInforme(const QString &titulo, int copias) : _titulo(titulo), _copias(copias) {}

TInforme::~TInforme() = default;

TPaginas TInforme::Preparar()
{
    if (_datosZOV)
        Rellenar(_datosZOV->ZOV);
    return Paginar();
}
