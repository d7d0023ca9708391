// SPDX-License-Identifier: EUPL-1.2
#include "PaqueteLeido.h"

#include "UAuxiliar.h"
#include "UDatos.h"
#include "ZipEntries.h"
#include "ZipWriter.h"

#include <QStringList>

namespace {

// The records the document xml reads into, as a load does them.
TDatosZOV RegistrosDe(const QByteArray &xml)
{
    // ClearZOV first sets the defaults a load starts from (the current year, 100 % national
    // origin, empty members), so fields the document leaves out read as after a real load.
    TDatosRegistroZOV datos;
    datos.ClearZOV();
    datos.ReadXMLBytes(xml);
    datos.ParserXmlToZOV();
    // The records are moved out of the data object, which is dropped on return.
    return std::move(datos.ZOV);
}

// What the records read back as once written: the document does not carry
// every field, and the reader derives some.
TDatosZOV ComoSeLeen(const TDatosZOV &escritos)
{
    TDatosRegistroZOV datos;
    datos.ZOV = escritos;
    // The written records go through the same writer and the same reader as the package entry, so
    // both sides of the comparison lose and derive the same fields.
    datos.ParserZOVToXml();
    return RegistrosDe(datos.SerializedXml());
}

// Each stored name in «», joined with commas; "ninguna" when the package has no entry.
QString Nombres(const QList<TZipEntry> &entradas)
{
    QStringList nombres;
    for (const TZipEntry &e : entradas)
        nombres.append(QStringLiteral("«%1»").arg(QString::fromUtf8(e.storedName)));
    return nombres.isEmpty() ? QStringLiteral("ninguna") : nombres.join(QStringLiteral(", "));
}

// How two applications differ, by the first part that does; nothing when they are equal.
QString ParteDistinta(const TDatosZOV &leidos, const TDatosZOV &esperados)
{
    // The first part that differs is the one reported. The member count is compared before the
    // members, so the loop never indexes past either list.
    if (leidos.Solicitud != esperados.Solicitud)
        return QStringLiteral("difieren los datos de la solicitud");
    if (leidos.Solicitante != esperados.Solicitante)
        return QStringLiteral("difieren los datos del solicitante");
    if (leidos.Miembros.size() != esperados.Miembros.size())
        return QStringLiteral("el número de miembros es %1 y debe ser %2")
            .arg(leidos.Miembros.size())
            .arg(esperados.Miembros.size());
    for (qsizetype i = 0; i < leidos.Miembros.size(); ++i)
        if (leidos.Miembros[i] != esperados.Miembros[i])
            return QStringLiteral("difieren los datos del miembro %1").arg(i + 1);
    return {};
}

} // namespace

TPaqueteLeido LeerPaquete(const QByteArray &zip, const TDatosZOV &escritos)
{
    // Both entry names come from the entity's name: the XML entry must be first and the PDF entry
    // second, with exactly these stored names.
    const QString &razonSocial = escritos.Solicitud.Entidad.RazonSocial;
    const QString xml = TDatosRegistroZOV::PackageEntryName(razonSocial, kPackageXmlExtension);
    const QString pdf = TDatosRegistroZOV::PackageEntryName(razonSocial, kPackagePdfExtension);
    const QList<TZipEntry> entradas = ReadZipEntries(zip);
    if (entradas.size() != 2 || entradas[0].storedName != StoredZipName(xml) ||
        entradas[1].storedName != StoredZipName(pdf))
        throw EPaqueteError(QStringLiteral("El paquete debe tener dos entradas, «%1» y «%2», y tiene: %3.")
                                .arg(xml, pdf, Nombres(entradas)));

    // Held until the function returns, so neither reading below writes a status message.
    const TMsgBarEnSilencio silencio;
    TPaqueteLeido leido;
    // Any std::exception from the reader becomes an EPaqueteError naming the entry; the
    // EPaqueteError thrown below stands outside this try.
    try {
        leido.registros = RegistrosDe(entradas[0].content);
    } catch (const std::exception &e) {
        throw EPaqueteError(
            QStringLiteral("La entrada «%1» no es un documento de solicitud legible:\n%2").arg(xml, ErrorText(e)));
    }
    // Compared with what the written records read back as, not with the records themselves, since
    // the document does not carry every field.
    const QString distinta = ParteDistinta(leido.registros, ComoSeLeen(escritos));
    if (!distinta.isEmpty())
        throw EPaqueteError(QStringLiteral("La entrada «%1» no devuelve la solicitud escrita: %2.").arg(xml, distinta));
    leido.pdf = entradas[1].content;
    return leido;
}
