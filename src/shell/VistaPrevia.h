// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The print preview of a printed form: a modal window that pages through the
// report, zooms and prints it with the report's own number of copies (two for
// the application form). It is shown through the prompt service, so that
// tests answer it like any other window.

#include "Informe.h"

class QPrinter;
class QWidget;
class TPrompts;

// Runs the report and shows its pages in the preview until the user closes it.
void LanzarInforme(TPrompts &prompts, TInforme &QRPTInforme, QWidget *parent = nullptr);

// Sets the printer up for the report: A4 upright, the whole sheet (the page
// images carry their own margins), the report's name and number of copies.
void PrepararImpresora(QPrinter &printer, const TInforme &informe);
// Prints the page images, one sheet each, at the printer's resolution.
void Imprimir(QPrinter &printer, const TPaginas &paginas);
