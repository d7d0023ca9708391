// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The fields of the members page that its handlers, its navigator and its
// check name, described in UParticipantes.cpp with the rest of the page.

#include "UParticipantes.h"

namespace CamposMiembro {

using TCampoMiembro = TCampo<TFMiembros, TDatosMiembro>;

extern const TCampoMiembro kRazonSocial;
extern const TCampoMiembro kCIF;
extern const TCampoMiembro kDomicilio;
extern const TCampoMiembro kLocalidad;
extern const TCampoMiembro kCPostal;
extern const TCampoMiembro kProvincia;
extern const TCampoMiembro kTelefono;
// The company type, which the PYME mark follows.
extern const TCampoMiembro kTipoEmpresa;
// The legal nature: the list's item, or the free text under "(OTROS)".
extern const TCampoMiembro kNatJuridica;
extern const TCampoMiembro kNatOtros;
// The CNAE code of each product row.
extern const TCampoMiembro kProductoCNAE;
extern const TCampoMiembro kObservaciones;

} // namespace CamposMiembro
