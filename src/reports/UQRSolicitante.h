// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The printed applicant questionnaire: two A4 pages filled from the applicant
// entity's data. Page 1: identification and addresses, contacts, legal nature,
// sector and critical mass, with the control code at its foot; page 2: the
// governing bodies, the staff and expenses over four years and the origin of
// the funds. Both pages carry the header. Printed in one copy.

#include "Informe.h"

class TFQRSolicitante : public TInforme
{
public:
    TFQRSolicitante();

    // The labels the last run printed.
    const TEtiquetas &Etiquetas() const { return _etiquetas; }

protected:
    void Rellenar(const TDatosZOV &zov) override;
    TPaginas Paginar() const override;

private:
    void RellenarPagina1(const TDatosZOV &zov);
    void RellenarPagina2(const TDatosZOV &zov);

    TEtiquetas _etiquetas;
};
