// SPDX-License-Identifier: EUPL-1.2
#include "Problemas.h"

#include "PaginaCuestionario.h"

#include <QStringList>

namespace {

// Pairs each questionnaire's display name with the error shown when a failing field has no
// message.
struct TNombres
{
    const char *nombre;
    const char *generico;
};

// By TCuestionario.
constexpr TNombres kNombres[] = {
    {"Solicitud", "Hay un error en el cuestionario de Solicitud."},
    {"Datos del Solicitante", "Hay un error en el cuestionario de Datos del Solicitante."},
    {"Datos de los Miembros", "Hay un error en uno de los cuestionarios de Datos de los Miembros."},
};

const TNombres &Nombres(TCuestionario cuestionario)
{
    // Indexes by the enum's value, so the rows of `kNombres` must stay in TCuestionario's order:
    // Solicitud 0, Solicitante 1, Miembros 2.
    return kNombres[int(cuestionario)];
}

} // namespace

QString NombreCuestionario(TCuestionario cuestionario)
{
    return Utf8(Nombres(cuestionario).nombre);
}

QString ErrorGenerico(TCuestionario cuestionario)
{
    return Utf8(Nombres(cuestionario).generico);
}

QString SinMiembros()
{
    return QStringLiteral("Debe rellenar los cuestionarios de datos de los miembros de la ZOV");
}

QString DescribirMiembro(const TProblema &problema)
{
    // Member 0 means off the members page. The empty result is then dropped by DescribirProblema.
    if (problema.miembro == 0)
        return {};
    const QString miembro = QStringLiteral("Miembro %1").arg(problema.miembro);
    return problema.razonSocial.isEmpty() ? miembro : QStringLiteral("%1 (%2)").arg(miembro, problema.razonSocial);
}

QString DescribirProblema(const TProblema &problema)
{
    QStringList donde{NombreCuestionario(problema.cuestionario), DescribirMiembro(problema), problema.rotulo};
    // Empty parts are removed, so a problem with no member and no field name reads "Solicitud: …"
    // with no stray separators.
    donde.removeAll(QString());
    return donde.join(QStringLiteral(" · ")) + QStringLiteral(": ") + problema.mensaje;
}

QList<TProblema> ProblemasSolicitud(const TPaginaCuestionario &solicitud, const TPaginaCuestionario &solicitante,
                                    const TPaginaCuestionario &miembros)
{
    // Joining the lists page after page keeps the check's order of questionnaires, and each page's
    // own order within it.
    return solicitud.Problemas() + solicitante.Problemas() + miembros.Problemas();
}
