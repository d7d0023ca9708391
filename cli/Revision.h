// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The program's three questionnaire pages without a window, over one data
// object, to find an application's problems with the program's own rules.
// They are built once (on Qt's offscreen platform, as the rest of telvo-cli)
// and show each application read into the data object in turn.

#include "Problemas.h"

#include <QList>

#include <memory>

class TDatosRegistroZOV;

class TRevision
{
public:
    explicit TRevision(TDatosRegistroZOV &datos);
    ~TRevision();

    // The problems of what the data object holds now, in the check's order.
    QList<TProblema> Problemas();

private:
    struct TPaginas;
    std::unique_ptr<TPaginas> _paginas;
};
