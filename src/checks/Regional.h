// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The regional number separators: the one place that knows them. They are the
// Spanish ones (decimal comma, "." grouping) whatever the machine's locale, as
// the program, its printed forms and the registry that reads its files are
// Spanish; the readers accept either decimal separator all the same. Tests set
// them for the duration of a test.

#include <QChar>

namespace Regional {

inline constexpr QChar kDecimalEspanol = u',';
inline constexpr QChar kMilesEspanol = u'.';

QChar DecimalSeparator();
QChar ThousandSeparator();

// Sets both separators (tests only: the program keeps the Spanish ones).
void SetSeparators(QChar decimal, QChar thousands);

// Sets the separators for the lifetime of the object and restores them after.
class ScopedSeparators
{
public:
    ScopedSeparators(QChar decimal, QChar thousands);
    ~ScopedSeparators();
    ScopedSeparators(const ScopedSeparators &) = delete;
    ScopedSeparators &operator=(const ScopedSeparators &) = delete;

private:
    QChar _decimal;
    QChar _thousands;
};

} // namespace Regional
