// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The printed member questionnaires: one A4 page per member, in list order,
// each with the header and the control code at its foot. Printed in one copy.

#include "Informe.h"

class TFQRMiembros : public TInforme
{
public:
    TFQRMiembros();

    // The labels the last run printed, one set per member page.
    const QList<TEtiquetas> &Miembros() const { return _miembros; }

protected:
    // Without members there are no pages.
    void Rellenar(const TDatosZOV &zov) override;
    TPaginas Paginar() const override;

private:
    QList<TEtiquetas> _miembros;
};
