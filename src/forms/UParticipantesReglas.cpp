// SPDX-License-Identifier: EUPL-1.2
// The check of the members page: the rules run on each member of the data
// object in order, and the first that fails shows that member with the focus
// on its field. The problems of the page are every rule that fails on every
// member of the working list, the member shown as its boxes have it. Tax
// numbers already seen are kept in a hash, so the check of repeated numbers
// stays linear in the number of members.
#include "UParticipantes.h"
#include "UParticipantesCampos.h"

#include "Cp1252.h"
#include "UAuxiliar.h"

#include <QHash>

namespace {

using namespace CamposMiembro;

// What the rules look at: one member, and the members before it.
struct TRevisionMiembro
{
    const TDatosMiembro &m;
    // The number of the first earlier member with each tax number.
    const QHash<QString, int> &nifsAnteriores;
};

// Member k has been looked at: the later ones compare their tax numbers with
// its own, unless an earlier member has the same. Only a valid number is
// noted: an empty or malformed one is its own member's fault, told once (the
// check never gets this far with one; the problem list does).
void Anotar(QHash<QString, int> &nifs, const TDatosMiembro &m, int k)
{
    if (EsCIF(m.Miembro.CIF) && !nifs.contains(m.Miembro.CIF))
        nifs.insert(m.Miembro.CIF, k);
}

using TReglaMiembro = TRegla<TRevisionMiembro>;

bool Relleno(const QString &texto)
{
    return !EstaVacio(texto);
}

// Each member's check, in order; the first rule that fails stops it.
const TReglaMiembro kReglas[] = {
    {kRazonSocial, [](TRevisionMiembro &r) { return Relleno(r.m.Miembro.RazonSocial); },
     QStringLiteral("La razón social es obligatoria")},
    {kRazonSocial, [](TRevisionMiembro &r) { return r.m.Miembro.RazonSocial.size() <= 200; },
     QStringLiteral("El tamaño máximo de la razón social son 200 caracteres")},
    {kCIF, [](TRevisionMiembro &r) { return EsCIF(r.m.Miembro.CIF); },
     QStringLiteral("El NIF no tiene un formato correcto")},
    {.campo = kCIF,
     .cumple = [](TRevisionMiembro &r) { return !r.nifsAnteriores.contains(r.m.Miembro.CIF); },
     .redactar =
         [](const TRevisionMiembro &r) {
             return QStringLiteral("Ya existe un miembro con el mismo NIF (miembro #%1)")
                 .arg(r.nifsAnteriores.value(r.m.Miembro.CIF));
         }},
    {kTipoEmpresa, [](TRevisionMiembro &r) { return Relleno(r.m.FormaJuridica.Naturaleza); },
     QStringLiteral("Debe indicar el tipo de entidad")},
    {kNatOtros, [](TRevisionMiembro &r) { return Relleno(r.m.FormaJuridica.Descriptor); }},
    {kDomicilio, [](TRevisionMiembro &r) { return Relleno(r.m.Direccion.Domicilio); },
     QStringLiteral("El domicilio es obligatorio")},
    {kCPostal, [](TRevisionMiembro &r) { return Cp1252::Trim(r.m.Direccion.CPOSTAL).size() >= 5; },
     QStringLiteral("El código postal debe tener 5 dígitos")},
    {kLocalidad, [](TRevisionMiembro &r) { return Relleno(r.m.Direccion.Localidad); },
     QStringLiteral("La localidad es obligatoria")},
    {kTelefono, [](TRevisionMiembro &r) { return Relleno(r.m.Direccion.Telefono); }},
};

} // namespace

void TFMiembros::ComprobarReglasMiembro() const
{
    ComprobarReglas<TRevisionMiembro>(kReglas);
}

QWidget *TFMiembros::ValidateView()
{
    EmpezarComprobacion();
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
        if (std::optional<TFallo> fallo = PrimeraFallida<TRevisionMiembro>(kReglas, revision)) {
            SetIndex(k);
            return Resultado(std::move(fallo));
        }
        Anotar(nifs, m, k);
    }
    return nullptr;
}

QList<TProblema> TFMiembros::Problemas() const
{
    if (!Datos())
        return {};
    if (_miembros.empty())
        return {{.cuestionario = TCuestionario::Miembros, .mensaje = SinMiembros()}};
    const TDatosMiembro mostrado = ValidateIndex(_index) ? MiembroMostrado() : TDatosMiembro();
    QList<TProblema> problemas;
    QHash<QString, int> nifs;
    nifs.reserve(Count());
    for (int k = 1; k <= Count(); ++k) {
        const TDatosMiembro &m = k == _index ? mostrado : Miembro(k).Miembro();
        TRevisionMiembro revision{m, nifs};
        for (const TFalloEnOrden &f : Fallidas<TRevisionMiembro>(kReglas, revision)) {
            TProblema problema = Problema(TCuestionario::Miembros, f);
            problema.miembro = k;
            problema.razonSocial = Cp1252::Trim(m.Miembro.RazonSocial);
            problemas.append(std::move(problema));
        }
        Anotar(nifs, m, k);
    }
    return problemas;
}
