// SPDX-License-Identifier: EUPL-1.2
#pragma once

// How GoogleTest prints Qt's texts and the cases of parameterised tests.

#include <QString>

#include <ostream>
#include <string>
#include <type_traits>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A case of a parameterised test is named by its field `caso`: in messages
// (a test file's anonymous namespace takes this one in with `using ::PrintTo;`)
// and in the names of the tests (NombreDelCaso).
template <class C>
concept TCasoConNombre = std::is_convertible_v<decltype(C::caso), const char *>;
template <TCasoConNombre C> void PrintTo(const C &c, std::ostream *os)
{
    *os << c.caso;
}
inline constexpr auto NombreDelCaso = [](const auto &info) { return std::string(info.param.caso); };
