// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The problems of an application: every rule of the three questionnaires'
// checks that fails, in the order in which the check meets them, so that the
// first is the one the check stops at. The pages collect them from what they
// show (TPaginaCuestionario::Problemas) without changing anything; the
// program's problem list and `telvo-cli comprobar` show them.

#include "Campos.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

class TPaginaCuestionario;

// The three questionnaires, in the order of the check.
enum class TCuestionario
{
    Solicitud,
    Solicitante,
    Miembros
};

// The questionnaire's name in the problem list ("Datos del Solicitante").
QString NombreCuestionario(TCuestionario cuestionario);
// What the check says when it stops at a field of the questionnaire that has
// no message ("Hay un error en el cuestionario de Solicitud.").
QString ErrorGenerico(TCuestionario cuestionario);
// What the check says of an application without members.
QString SinMiembros();

struct TProblema
{
    TCuestionario cuestionario = TCuestionario::Solicitud;
    // On the members page, the member (from 1) and its legal name, trimmed;
    // elsewhere 0 and "".
    int miembro = 0;
    QString razonSocial = {};
    // The position of the failed rule in its check (a member's check on the
    // members page); with the questionnaire and the member, the check's order.
    int regla = 0;
    // The field the rule returns; nothing for a problem of the whole
    // questionnaire (no members).
    std::optional<TRefCampo> campo = {};
    // The field's name as the page shows it ("Representante 2 · NIF").
    QString rotulo = {};
    // What the user is told: the rule's message, else the field's, else the
    // questionnaire's generic one, as the check shows it.
    QString mensaje = {};

    auto Orden() const { return std::tuple(cuestionario, miembro, regla); }
    bool operator==(const TProblema &) const = default;
};

// "Miembro 2 (ACME)", "Miembro 2" without a legal name; "" off the members page.
QString DescribirMiembro(const TProblema &problema);
// The problem in one line: "Solicitud · Representante 2 · NIF: Debe
// introducir un NIF válido.", with the member after the questionnaire.
QString DescribirProblema(const TProblema &problema);

// The problems of the three questionnaires, in the order of the check.
QList<TProblema> ProblemasSolicitud(const TPaginaCuestionario &solicitud, const TPaginaCuestionario &solicitante,
                                    const TPaginaCuestionario &miembros);
