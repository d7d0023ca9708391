// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Validation as a table: each rule names the field it returns, its check and
// its message, and one loop runs them in order. The loop stops at the first
// failure, as a page's check does; `Fallidas` runs on and collects every
// failure, for the list of all the problems of an application. A failure is
// one value: the field and the message (TFallo, Campos.h).
//
// C is what the checks look at: the page's fields (TRevisionCampos) for the
// application and applicant pages, a member of the working list for the
// members page. The check may tidy what it checks (trim a box, empty a row);
// collecting the problems only reads, and its rules see what the check would
// have tidied. Fields are named by their descriptions (TRefCampo), never by a
// text.

#include "Campos.h"
#include "RegistroCampos.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <span>

template <class C> struct TRegla
{
    // The field returned when the rule fails.
    TRefCampo campo;
    std::function<bool(C &)> cumple;
    // The failure's message; empty: the field's own message is shown.
    QString msgError = {};
    // A message worded from what the check found; when set, it is the
    // failure's message instead of msgError.
    std::function<QString(const C &)> redactar = {};
    // The other fields the check reads or tidies, so that a page can make sure
    // it has every field its rules use.
    QList<TRefCampo> lee = {};

    TFallo Fallo(const C &contexto) const { return {campo, redactar ? redactar(contexto) : msgError}; }
};

// The first rule that fails, or nothing when all pass.
template <class C> std::optional<TFallo> PrimeraFallida(std::span<const TRegla<C>> reglas, C &contexto)
{
    for (const TRegla<C> &regla : reglas) {
        if (!regla.cumple(contexto))
            return regla.Fallo(contexto);
    }
    return std::nullopt;
}

// A failure and the position of its rule in the table: failures in that
// order are in the order the check meets them.
struct TFalloEnOrden
{
    int regla;
    TFallo fallo;
};

// Every rule that fails, in order.
template <class C> QList<TFalloEnOrden> Fallidas(std::span<const TRegla<C>> reglas, C &contexto)
{
    QList<TFalloEnOrden> fallidas;
    for (int i = 0; i < int(reglas.size()); ++i) {
        if (!reglas[i].cumple(contexto))
            fallidas.append({i, reglas[i].Fallo(contexto)});
    }
    return fallidas;
}

// What the rules of a page look at: its fields. The check (Ordenar) tidies as
// it goes: a trimmed text is written back into its box, a row without a name
// is emptied. Collecting the problems (SoloLeer) writes into no widget: what
// the check would have written is kept here instead, so that the rules after
// it read the same texts as in the check.
class TRevisionCampos
{
public:
    enum class TModo
    {
        Ordenar,
        SoloLeer
    };

    TRevisionCampos(const TRegistroCampos &registro, TModo modo) : _registro(registro), _modo(modo) {}

    // The text of a field, as the check has left it so far.
    QString Texto(const TRefCampo &campo) const;
    bool Marcado(const TRefCampo &campo) const;
    // Removes leading and trailing blanks and control characters from a box
    // (the text of another field is only read trimmed) and returns the result.
    QString Recortar(const TRefCampo &campo);
    // Empties a box or a list, clears a tick box.
    void Vaciar(const TRefCampo &campo);

private:
    const TRegistroCampos &_registro;
    TModo _modo;
    // SoloLeer: the fields the check would have rewritten, by name, with the
    // text it would have left ("" for an emptied one).
    QHash<QString, QString> _escritos;
};

// --- Rules on the boxes of a page -------------------------------------------
// "Empty" means empty after trimming blanks and control characters; a rule
// that trims writes the trimmed text back into its box (in the check).
namespace ReglasCampos {

using TReglaCampos = TRegla<TRevisionCampos>;

// Trims the box; it must not be empty.
TReglaCampos NoVacio(TRefCampo campo, const QString &msgError = {});
// The box, untrimmed, must not be empty (the box keeps its blanks).
TReglaCampos NoVacioSinRecortar(TRefCampo campo, const QString &msgError = {});
// The box has at most `maximo` characters.
TReglaCampos Maximo(TRefCampo campo, int maximo, const QString &msgError = {});
// The box, trimmed (written back only when `recortar`), has from `minimo` to
// `maximo` characters.
TReglaCampos Longitud(TRefCampo campo, int minimo, int maximo, bool recortar, const QString &msgError = {});
// The boxes read as whole numbers add up to `total`; `campo` is returned.
TReglaCampos SumanEnteros(TRefCampo campo, const QList<TRefCampo> &cajas, qint64 total, const QString &msgError = {});
// A group of boxes whose whole numbers must add up to a total (percentages
// that make 100), and the field the check returns: one description for the
// rule and for the running sum the page shows beside the group.
struct TSuma
{
    TRefCampo campo;
    QList<TRefCampo> cajas;
    qint64 total;
};
TReglaCampos SumanEnteros(const TSuma &suma, const QString &msgError = {});
// Trims the box; it must hold a valid tax identifier.
TReglaCampos NIF(TRefCampo campo, const QString &msgError = {});
// The box is empty or holds a valid dd/mm/yyyy date.
TReglaCampos FechaOVacia(TRefCampo campo, const QString &msgError = {});
// The box read as a whole number (0 when it is not one) lies in minimo..maximo.
TReglaCampos EnteroEntre(TRefCampo campo, int minimo, int maximo, const QString &msgError = {});
// The box's text differs from that of another box (exact comparison).
TReglaCampos Distinto(TRefCampo campo, TRefCampo otro, const QString &msgError = {});
// At least one of the tick boxes is ticked; `campo` is returned.
TReglaCampos AlgunaMarcada(TRefCampo campo, const QList<TRefCampo> &casillas, const QString &msgError = {});
// A list has an item chosen.
TReglaCampos Elegido(TRefCampo campo, const QString &msgError = {});
// The rule applies only while the text of `campo` meets the condition;
// otherwise it passes.
TReglaCampos Si(TRefCampo campo, std::function<bool(const QString &texto)> condicion, TReglaCampos regla);
// A step that always passes: it tidies `campo` and the fields in `lee`
// (trims a box, empties a row).
TReglaCampos Paso(TRefCampo campo, QList<TRefCampo> lee, std::function<void(TRevisionCampos &)> paso);

// The arithmetic of SumanEnteros: the boxes read as whole numbers (0 for a
// text that is not one), added up.
qint64 SumaEnteros(const TRevisionCampos &c, const QList<TRefCampo> &cajas);

} // namespace ReglasCampos
