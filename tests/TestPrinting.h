// SPDX-License-Identifier: EUPL-1.2
#pragma once

// How GoogleTest prints Qt's texts in its messages: as the text itself.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
