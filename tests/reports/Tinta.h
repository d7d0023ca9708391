// SPDX-License-Identifier: EUPL-1.2
#pragma once

// How much of a picture of a page is printed.

#include <QImage>

// The share of the pixels that are not white (nor light grey): about a tenth
// for a printed form, 0 for a blank page, 1 for a black (or transparent) one.
inline double Tinta(const QImage &imagen)
{
    qint64 tinta = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            tinta += imagen.pixelColor(x, y).lightness() < 200;
    return double(tinta) / double(qint64(imagen.width()) * imagen.height());
}
