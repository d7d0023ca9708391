// SPDX-License-Identifier: EUPL-1.2
// The check of the members page: the rules run on each member of the data
// object in order, and the first that fails shows that member with the focus
// on its field. Tax numbers already seen are kept in a hash, so the check of
// repeated numbers stays linear in the number of members.
#include "UParticipantes.h"

#include "Cp1252.h"
#include "UAuxiliar.h"

#include <QHash>

namespace {

// What the rules look at: one member, and the members before it.
struct TRevisionMiembro
{
    const TDatosMiembro &m;
    // The number of the first earlier member with each tax number.
    const QHash<QString, int> &nifsAnteriores;
    // The message of a rule that words it from what it found.
    QString msgError = {};
};

using TReglaMiembro = TRegla<TRevisionMiembro>;

bool Relleno(const QString &texto)
{
    return !EstaVacio(texto);
}

bool NifNoRepetido(TRevisionMiembro &r)
{
    const auto anterior = r.nifsAnteriores.constFind(r.m.Miembro.CIF);
    if (anterior == r.nifsAnteriores.cend())
        return true;
    r.msgError = QStringLiteral("Ya existe un miembro con el mismo NIF (miembro #%1)").arg(*anterior);
    return false;
}

// Each member's check, in order; the first rule that fails stops it.
const TReglaMiembro kReglas[] = {
    {QStringLiteral("txtRazonSocial"), [](TRevisionMiembro &r) { return Relleno(r.m.Miembro.RazonSocial); },
     QStringLiteral("La razón social es obligatoria")},
    {QStringLiteral("txtRazonSocial"), [](TRevisionMiembro &r) { return r.m.Miembro.RazonSocial.size() <= 200; },
     QStringLiteral("El tamaño máximo de la razón social son 200 caracteres")},
    {QStringLiteral("txtCIF"), [](TRevisionMiembro &r) { return EsCIF(r.m.Miembro.CIF); },
     QStringLiteral("El NIF no tiene un formato correcto")},
    {QStringLiteral("txtCIF"), NifNoRepetido},
    {QStringLiteral("cmbTipoEmpresa"), [](TRevisionMiembro &r) { return Relleno(r.m.FormaJuridica.Naturaleza); },
     QStringLiteral("Debe indicar el tipo de entidad")},
    {QStringLiteral("txtNatOtros"), [](TRevisionMiembro &r) { return Relleno(r.m.FormaJuridica.Descriptor); }},
    {QStringLiteral("txtDomicilio"), [](TRevisionMiembro &r) { return Relleno(r.m.Direccion.Domicilio); },
     QStringLiteral("El domicilio es obligatorio")},
    {QStringLiteral("txtCPostal"), [](TRevisionMiembro &r) { return Cp1252::Trim(r.m.Direccion.CPOSTAL).size() >= 5; },
     QStringLiteral("El código postal debe tener 5 dígitos")},
    {QStringLiteral("txtLocalidad"), [](TRevisionMiembro &r) { return Relleno(r.m.Direccion.Localidad); },
     QStringLiteral("La localidad es obligatoria")},
    {QStringLiteral("txtTelefono"), [](TRevisionMiembro &r) { return Relleno(r.m.Direccion.Telefono); }},
};

} // namespace

QWidget *TFMiembros::ValidateView()
{
    SetMsgError({});
    if (!Datos())
        return nullptr;
    // The data object's members then hold the working list.
    FormHide();
    const TDatosMiembros &miembros = Datos()->ZOV.Miembros;
    QHash<QString, int> nifs;
    nifs.reserve(miembros.size());
    for (int k = 1; k <= miembros.size(); ++k) {
        const TDatosMiembro &m = miembros[k - 1];
        TRevisionMiembro revision{m, nifs};
        if (const TReglaMiembro *fallida = PrimeraFallida<TRevisionMiembro>(kReglas, revision)) {
            SetIndex(k);
            SetMsgError(revision.msgError.isEmpty() ? fallida->msgError : revision.msgError);
            return Registro().Campo(fallida->campo);
        }
        if (!nifs.contains(m.Miembro.CIF))
            nifs.insert(m.Miembro.CIF, k);
    }
    return nullptr;
}
