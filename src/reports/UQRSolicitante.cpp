// SPDX-License-Identifier: EUPL-1.2
#include "UQRSolicitante.h"

#include "Bloques.h"
#include "Totales.h"
#include "UDatos.h"
#include "UQRSolicitanteFilas.h"

using namespace FilasSolicitante;

namespace {

// A contact person: the label prefix and the record.
const std::pair<const char *, TPersona TDatosSolicitante::*> kContactos[] = {
    {"qrC", &TDatosSolicitante::PersonaContacto},
    {"qrC2", &TDatosSolicitante::PersonaContacto2},
};

// The caption and the value that follow the geographic scope.
std::pair<QString, QString> ComunidadOProvincia(const TActividad &a)
{
    // Only these two exact scope names give a caption and a value; any other scope, empty
    // included, leaves both blank.
    if (a.AmbitoGeografico == u"Comunidad Autónoma")
        return {QStringLiteral("COMUNIDAD:"), a.Comunidad};
    if (a.AmbitoGeografico == u"Provincia")
        return {QStringLiteral("PROVINCIA:"), a.Provincia};
    return {};
}

} // namespace

// Filling from empty data gives Etiquetas() every label before the first real run.
TFQRSolicitante::TFQRSolicitante() : TInforme(QStringLiteral("Cuestionario de datos del solicitante"), 1)
{
    Rellenar(TDatosZOV());
}

// The set is reset so no label of an earlier application survives; both pages write into the same
// set.
void TFQRSolicitante::Rellenar(const TDatosZOV &zov)
{
    _etiquetas = TEtiquetas();
    RellenarPagina1(zov);
    RellenarPagina2(zov);
}

void TFQRSolicitante::RellenarPagina1(const TDatosZOV &zov)
{
    const TDatosSolicitante &s = zov.Solicitante;
    const TActividad &actividad = s.ActividadPrincipal;
    TEtiquetas &e = _etiquetas;
    e[QStringLiteral("qrRazSocial")] = s.Entidad.RazonSocial;
    e[QStringLiteral("qrCIF")] = s.Entidad.CIF;
    RellenarDireccion(e, s.DireccionSocial);
    e[QStringLiteral("qrWeb")] = s.DireccionSocial.Web;
    e[QStringLiteral("qrFConstitucion")] = actividad.FechaConstitucion;
    e[QStringLiteral("qrAmbito")] = actividad.AmbitoGeografico;
    // The caption is a label too, so the printed caption changes with the scope.
    const auto [rotulo, valor] = ComunidadOProvincia(actividad);
    e[QStringLiteral("qlblComunidadProvincia")] = rotulo;
    e[QStringLiteral("qrComunidadProvincia")] = valor;
    RellenarDireccion(e, s.DireccionFiscal, QStringLiteral("Fiscal"));
    // Both contacts write the same five fields under their own prefix: the second contact's phone
    // goes to qrC2Telefono.
    for (const auto &[prefijo, persona] : kContactos) {
        const TPersona &p = s.*persona;
        const QString c = QLatin1String(prefijo);
        e[c + QStringLiteral("Nombre")] = p.Nombre;
        e[c + QStringLiteral("Cargo")] = p.Cargo;
        e[c + QStringLiteral("Telefono")] = p.Telefono;
        e[c + QStringLiteral("FAX")] = p.FAX;
        e[c + QStringLiteral("EMail")] = p.eMail;
    }
    e[QStringLiteral("qrNatJuridica")] = s.FormaJuridica.Descriptor;
    e[QStringLiteral("qrActividad")] = actividad.CNAE + QStringLiteral(" / ") + actividad.Descriptor;
    e[QStringLiteral("qrFacturacionSector")] = actividad.FacturacionSector.ToMoneyField();
    e[QStringLiteral("qrFacturacionPIB")] = actividad.FacturacionPIB.ToNumberField();
    // The last critical-mass row has no source label, so for it only the figure is written.
    for (const TMasaCriticaFila &m : kMasaCritica) {
        e[QLatin1String(m.valor)] = (s.MasaCritica.*m.cifra).ToNumberField();
        if (m.fuente)
            e[QLatin1String(m.fuente)] = s.MasaCritica.*m.texto;
    }
    e[QStringLiteral("qrControl")] = zov.Solicitud.Control;
}

void TFQRSolicitante::RellenarPagina2(const TDatosZOV &zov)
{
    const TDatosSolicitante &s = zov.Solicitante;
    TEtiquetas &e = _etiquetas;
    e[QStringLiteral("qrCOEmpresas")] = s.ComposicionSocios.Empresas.ToNumberField();
    e[QStringLiteral("qrCOSocios")] = s.ComposicionSocios.Tecnologicas.ToNumberField();
    e[QStringLiteral("qrCOOtros")] = s.ComposicionSocios.Otros.ToNumberField();

    // Column k holds the year Anio + k - 3: with Anio 2022, column 1 is 2020 and column 3 is 2022.
    // The year labels count from 0 (qrAnio0), while the row patterns count from 1.
    for (int k = 1; k <= kAnios; ++k) {
        const TDesglosePersonal &personal = s.DesglosePersonalAnual.*kAniosPersonal[k - 1];
        const TDesgloseGastosAnuales &gastos = s.DesgloseGastos.*kAniosGastos[k - 1];
        const QString anio = QString::number(qint64(s.ActividadPrincipal.Anio) + k - 3);
        e[QStringLiteral("qrAnio%1").arg(k - 1)] = anio;
        e[QStringLiteral("qrGAAnio%1").arg(k - 1)] = anio;
        // Summed in 64 bits, like the member staff total, so adding the 32-bit counts cannot
        // overflow.
        qint64 personas = 0;
        for (const TFilaPersonal &f : kPersonal) {
            e[Etiqueta(f.patron, k)] = QString::number(personal.*f.cuenta);
            personas += personal.*f.cuenta;
        }
        e[Etiqueta(kPersonalTotal, k)] = QString::number(personas);
        // The amounts are kept so the total is summed from the same values the rows print.
        QList<Currency> importes;
        for (const TFilaGastos &f : kGastos) {
            importes.append(f.importe(gastos));
            e[Etiqueta(f.patron, k)] = importes.last().ToThousandsOfEuros();
        }
        e[Etiqueta(kGastosTotal, k)] = FormatoOMarca(SumaExacta(importes), &Currency::ToThousandsOfEuros);
    }

    const TResumenPatrimonio &o = s.OrigenPatrimonio;
    e[QStringLiteral("qrFondosUE")] = o.UE.ToNumberField();
    e[QStringLiteral("qrFondosResto")] = o.Resto.ToNumberField();
    e[QStringLiteral("qrFondosSP")] = o.Nacional.ToNumberField();
    // The total of the funds covers the national, EU and other amounts only; the public and
    // private financing below it are not added in.
    const Currency fondos[] = {o.Nacional, o.UE, o.Resto};
    e[QStringLiteral("qrFondosTotal")] = FormatoOMarca(SumaExacta(fondos), &Currency::ToNumberField);
    e[QStringLiteral("qrFinanciacionPublica")] = o.FinanciacionPublica.ToNumberField();
    e[QStringLiteral("qrFinanciacionPrivada")] = o.FinanciacionPrivada.ToNumberField();
}
