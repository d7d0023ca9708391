// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The commands of telvo-cli.

#include <QStringList>

namespace Comandos {

// Runs the command line (without the program name): 0 on success; 1 with the
// message on standard error on any failure, usage errors included. `comprobar`
// gives its own status: 0 every file correct, 1 some with problems, 2 some
// unreadable (or none named).
int Ejecutar(const QStringList &args);

} // namespace Comandos
