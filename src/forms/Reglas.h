// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Validation as a table: each rule names the field it returns, its check and
// its message, and one loop runs them in order. The loop stops at the first
// failure, as a page's check does; `Fallidas` runs on and collects every
// failure, for a list of all the problems of an application.
//
// C is what the checks look at: the page's fields (TRegistroCampos) for the
// application and applicant pages, a member of the working list for the
// members page. A check may tidy what it checks (trim a box, empty a row).

#include "RegistroCampos.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>

template <class C> struct TRegla
{
    // objectName of the field returned when the rule fails.
    QString campo;
    std::function<bool(C &)> cumple;
    // Set as MsgError when the rule fails; empty: the field's own message is shown.
    QString msgError = {};
};

// The first rule that fails, or nullptr when all pass.
template <class C> const TRegla<C> *PrimeraFallida(std::span<const TRegla<C>> reglas, C &contexto)
{
    for (const TRegla<C> &regla : reglas) {
        if (!regla.cumple(contexto))
            return &regla;
    }
    return nullptr;
}

// Every rule that fails, in order.
template <class C> QList<const TRegla<C> *> Fallidas(std::span<const TRegla<C>> reglas, C &contexto)
{
    QList<const TRegla<C> *> fallidas;
    for (const TRegla<C> &regla : reglas) {
        if (!regla.cumple(contexto))
            fallidas.append(&regla);
    }
    return fallidas;
}

// --- Rules on the boxes of a page -------------------------------------------
// "Empty" means empty after trimming blanks and control characters; a rule
// that trims writes the trimmed text back into its box.
namespace ReglasCampos {

using TReglaCampos = TRegla<TRegistroCampos>;

// Trims the box; it must not be empty.
TReglaCampos NoVacio(const QString &campo, const QString &msgError = {});
// The box, untrimmed, must not be empty (the box keeps its blanks).
TReglaCampos NoVacioSinRecortar(const QString &campo, const QString &msgError = {});
// The box has at most `maximo` characters.
TReglaCampos Maximo(const QString &campo, int maximo, const QString &msgError = {});
// The box, trimmed (written back only when `recortar`), has from `minimo` to
// `maximo` characters.
TReglaCampos Longitud(const QString &campo, int minimo, int maximo, bool recortar, const QString &msgError = {});
// The boxes read as whole numbers (0 for a text that is not one) add up to
// `total`; `campo` is returned.
TReglaCampos SumanEnteros(const QString &campo, const QStringList &cajas, qint64 total, const QString &msgError = {});
// Trims the box; it must hold a valid tax identifier.
TReglaCampos NIF(const QString &campo, const QString &msgError = {});
// The box is empty or holds a valid dd/mm/yyyy date.
TReglaCampos FechaOVacia(const QString &campo, const QString &msgError = {});
// The box read as a whole number (0 when it is not one) lies in minimo..maximo.
TReglaCampos EnteroEntre(const QString &campo, int minimo, int maximo, const QString &msgError = {});
// The box's text differs from that of another box (exact comparison).
TReglaCampos Distinto(const QString &campo, const QString &otro, const QString &msgError = {});
// At least one of the tick boxes is ticked; `campo` is returned.
TReglaCampos AlgunaMarcada(const QString &campo, const QStringList &casillas, const QString &msgError = {});
// A list has an item chosen.
TReglaCampos Elegido(const QString &campo, const QString &msgError = {});
// The rule applies only when the condition holds; otherwise it passes.
TReglaCampos Si(std::function<bool(TRegistroCampos &)> condicion, TReglaCampos regla);
// A step that always passes: it tidies the boxes (e.g. empties a row).
TReglaCampos Paso(std::function<void(TRegistroCampos &)> paso);

} // namespace ReglasCampos
