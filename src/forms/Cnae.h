// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The CNAE-2009 groups (the three-digit level), in ascending code order: the
// code items as they are stored ("N_011") and their Spanish titles
// ("Cultivos no perennes"), the same index naming the same group in both
// lists. The applicant page pairs the two lists; the members page offers the
// codes. They come from a resource compiled into the program.

#include <QStringList>

namespace Cnae {

// The 272 code items, "N_" followed by the group's three digits.
const QStringList &Codigos();
// The groups' titles, at the index of their codes.
const QStringList &Titulos();

} // namespace Cnae
