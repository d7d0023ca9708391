// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Where two parts of the program meet by a name (a field of a page that a rule
// or a handler asks for, a label of a printed form that its painter prints),
// a name one side does not know is a fault of the program, never of the data:
// it must not pass unseen as a check that finds nothing or a blank print.

#include <QString>

// Reports an unknown name: a critical error in the log (which the test
// programs turn into a failure), and an assertion in a debug build. `que`
// says what was asked for ("campo", "etiqueta").
void NombreDesconocido(const char *que, const QString &nombre);
