// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The summary of a submission package that passed its check, shown before
// the program offers the web form: the package's name, what it holds (legal
// name, CIF, members, pages), its size and SHA-256, and the PDF's first page
// as a picture.

#include <QDialog>
#include <QSize>

struct TResumenPaquete;

class TFResumenPaquete : public QDialog
{
    Q_OBJECT

public:
    // The size of the first page's picture on the screen.
    static constexpr QSize kMiniatura{280, 396};

    // The picture in the summary was rendered at kMiniatura times escala
    // (the screen's device pixel ratio), so that it is sharp.
    TFResumenPaquete(const TResumenPaquete &resumen, qreal escala, QWidget *parent = nullptr);
};
