// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The printed application form: one A4 page filled from the application
// proper (the entity, its representatives and authorised persons, the
// signature marks, the address for notifications, the documents supplied, the
// consent mark and the control code). Printed in two copies.

#include "Informe.h"

class TFQRSolicitud : public TInforme
{
public:
    TFQRSolicitud();

    // The labels the last run printed.
    const TEtiquetas &Etiquetas() const { return _etiquetas; }

protected:
    void Rellenar(const TDatosZOV &zov) override;
    TPaginas Paginar() const override;

private:
    TEtiquetas _etiquetas;
};
