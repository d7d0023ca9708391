// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The output of the printed forms: their page images drawn on a paged device
// (a printer or a PDF), and one PDF of a list of reports, into a file or into
// memory. Page n of the PDF is page image n at full size from its top-left
// corner, on a page of MulDiv(pixels, 72, 96) points: 596 x 842 for A4.

#include "Informe.h"

#include <QList>
#include <QSize>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// Told "page n of N" after each page is drawn; false stops the output.
using TAvance = std::function<bool(int pagina, int total)>;

// The printed forms of a PDF in their order: the application form, the
// applicant questionnaire and, when the application has members, the member
// questionnaires.
QList<TInforme *> ListaInformes(TInforme *solicitud, TInforme *solicitante, TInforme *miembros, const TDatosZOV &zov);

// x * y / z rounded to the nearest integer, halves away from zero.
int MulDiv(int x, int y, int z);

// The size in points of the PDF page of a page image of `pixeles`.
QSize PuntosPdf(const QSize &pixeles);

// Runs every report of the list in order; all their pages, report after report.
TPaginas PrepararInformes(const QList<TInforme *> &aReport);

// Draws the pages on the device the painter is active on, from its top-left
// corner, a new device page before each but the first. A page image scales
// itself from 96 pixels per inch to the device's resolution. False when
// avance stopped it.
bool DibujarPaginas(QPagedPaintDevice &device, QPainter &painter, const TPaginas &paginas, const TAvance &avance = {});

// Writes the PDF of every page of every report of the list into tsmem, at its
// position, only once all of them have been drawn. The PDF's title is the
// application's name; its creator TELVO. False (nothing written) when avance
// stopped it; the device's failure to take the bytes is an EFileError.
bool InformePDFToStream(const QList<TInforme *> &aReport, QIODevice &tsmem, const TAvance &avance = {});

// The same into the file aFileName, which is replaced only when the whole PDF
// has been written: on any failure (an EFileError naming the file and the
// cause) or when avance stops it, no new file is left and an earlier one stays.
bool InformePDF(const QList<TInforme *> &aReport, const QString &aFileName, const TAvance &avance = {});
