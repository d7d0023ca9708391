// SPDX-License-Identifier: EUPL-1.2
#include "UQRSolicitud.h"

#include "Bloques.h"
#include "UDatos.h"

namespace {

// The two boxes of people, each with its numbered rows and its signature marks.
struct TBloquePersonas
{
    // Section heading of the block.
    const char16_t *titulo;
    // Prefix of the block's labels, both the numbered rows ("qrR1...") and the signature marks
    // ("qrRFirma...").
    const char *prefijo;
    // Number of numbered person groups printed, whether or not there are people to fill them.
    int filas;
    // Adds the CARGO line in Paginar and the Cargo label in RellenarPersona.
    bool conCargo;
};
// Paginar prints the blocks in this order.
const TBloquePersonas kPersonas[] = {
    {u"DATOS DE LOS REPRESENTANTES LEGALES", "qrR", kRepresentantes, true},
    {u"DATOS DE APODERADOS PARA PEDIR SUBVENCIONES (si difieren de los representantes):", "qrP", kApoderados, false},
};

// One entry ties a mark's label, its printed text and the flag that sets it. Rellenar reads the
// flags through it and Paginar prints the texts, so the marks and the texts stay in step.
struct TDocumento
{
    const char *marca;
    const char16_t *texto;
    // Pointer to the bool member of TDocumentosSolicitud, read as s.Documentacion.*d.flag.
    bool TDocumentosSolicitud::*flag;
};

const TDocumento kDocumentos[] = {
    {"qrD1", u"ESCRITURA O DOCUMENTO DE CONSTITUCIÓN, ESTATUTOS O ACTA FUNDACIONAL", &TDocumentosSolicitud::Escrituras},
    {"qrD2", u"NIF DE LA ENTIDAD", &TDocumentosSolicitud::CIF},
    {"qrD3", u"DOCUMENTOS DE APODERAMIENTO DE REPRESENTANTES LEGALES", &TDocumentosSolicitud::Apoderamiento},
    {"qrD4", u"DOCUMENTOS DE APODERAMIENTO DE PERSONAS AUTORIZADAS PARA PEDIR SUBVENCIONES",
     &TDocumentosSolicitud::Subvenciones},
    {"qrD5", u"RESOLUCIÓN INICIAL DE INSCRIPCIÓN EN EL REGISTRO QUE CORRESPONDA (ASOCIACIONES, FUNDACIONES, ETC)",
     &TDocumentosSolicitud::Resolucion},
    {"qrD6", u"DNI DE LOS REPRESENTANTES Y SECRETARIO", &TDocumentosSolicitud::NIFRepresentantes},
};

// Paragraph printed beside the qrDAutorizacion mark by MarcaParrafo.
const QString kAutorizacion = QStringLiteral(
    "AUTORIZO PARA QUE MIS DATOS DE IDENTIDAD PERSONAL PUEDAN SER CONSULTADOS MEDIANTE EL SISTEMA DE VERIFICACIÓN "
    "DE DATOS DE IDENTIDAD APROBADO POR ORDEN PRE/3949/2006, DE 26 DE DICIEMBRE");
const QString kSolicita = QStringLiteral(
    "QUE, DE ACUERDO CON LO PREVISTO EN EL ARTÍCULO 1 DE LA ORDEN MINISTERIAL POR LA QUE SE REGULA EL REGISTRO "
    "DE ENTIDADES ZOV, Y PREVIA COMPROBACIÓN DE LOS DATOS Y DE LA DOCUMENTACIÓN QUE SE ACOMPAÑAN, SE PROCEDA A LA "
    "INSCRIPCIÓN DE LA ENTIDAD ARRIBA INDICADA EN DICHO REGISTRO.");
const QString kNota = QStringLiteral(
    "LOS DATOS PERSONALES RECOGIDOS EN ESTA SOLICITUD FORMARÁN PARTE DE UNA BASE DE DATOS DEL REGISTRO DE "
    "ENTIDADES ZOV. LA PERSONA INTERESADA PODRÁ EJERCER LOS DERECHOS DE ACCESO, RECTIFICACIÓN, CANCELACIÓN Y "
    "OPOSICIÓN ANTE EL RESPONSABLE DEL FICHERO, DE ACUERDO CON LO PREVISTO EN EL ARTÍCULO 5 DE LA LEY ORGÁNICA "
    "15/1999, DE 13 DE DICIEMBRE, DE PROTECCIÓN DE DATOS DE CARÁCTER PERSONAL.");
// The place and date, completed by hand.
const QString kLugarYFecha = QStringLiteral(
    "EN ..........................................................., A ................................... DE "
    "................................. DE  20..................");

// The labels of row n of the representatives ("qrR") or authorised persons
// ("qrP"); blank without a person.
void RellenarPersona(TEtiquetas &e, const QString &fila, const TRepresentante *r, bool conCargo)
{
    // With no person, the labels are still written, taken from a default TRepresentante, so every
    // row's labels are present in e.
    const TRepresentante vacio;
    const TRepresentante &p = r ? *r : vacio;
    e[fila + QStringLiteral("Nombre")] = p.Persona.Nombre;
    e[fila + QStringLiteral("NIF")] = p.Persona.NIF;
    e[fila + QStringLiteral("Escritura")] = p.FechaApoderamiento;
    e[fila + QStringLiteral("Protocolo")] = p.Protocolo;
    // Matches GrupoPersona, which prints the CARGO line only for the same blocks.
    if (conCargo)
        e[fila + QStringLiteral("Cargo")] = p.Persona.Cargo;
}

QString Fila(const char *prefijo, int n)
{
    // Fila("qrR", 2) gives "qrR2", which the callers extend to "qrR2Nombre" and so on.
    return QLatin1String(prefijo) + QString::number(n);
}

// The lines of row n: name and identifier, then the deed of the power of
// attorney, then (representatives only) the position.
TGrupo GrupoPersona(const char *prefijo, int n, bool conCargo)
{
    const QString fila = Fila(prefijo, n);
    // The group is titled with its number n. The widths are 0.72 + 0.28 and 0.44 + 0.56; the
    // optional CARGO line is 0.72 wide.
    TGrupo g{QString::number(n),
             {{Campo(u"NOMBRE Y APELLIDOS:", fila + QStringLiteral("Nombre"), 0.72),
               Campo(u"NIF:", fila + QStringLiteral("NIF"), 0.28)},
              {Campo(u"ESCRITURA APODERAMIENTO:", fila + QStringLiteral("Escritura"), 0.44),
               Campo(u"Nº DE PROTOCOLO NOTARIAL:", fila + QStringLiteral("Protocolo"), 0.56)}}};
    if (conCargo)
        g.lineas.append({Campo(u"CARGO:", fila + QStringLiteral("Cargo"), 0.72)});
    return g;
}

TGrupo GrupoFirmas(const char *prefijo)
{
    const QString p = QLatin1String(prefijo);
    // Untitled group of the two marks. Prefix "qrR" gives "qrRFirmaMancomunada", the same label
    // Rellenar sets.
    return {{},
            {{Marcada(u"FIRMA MANCOMUNADA", p + QStringLiteral("FirmaMancomunada"), 0.3),
              Marcada(u"FIRMA SOLIDARIA", p + QStringLiteral("FirmaSolidaria"), 0.7)}}};
}

} // namespace

// Filling from a default TDatosZOV means the labels are set before any real data is given.
TFQRSolicitud::TFQRSolicitud() : TInforme(QStringLiteral("Formulario de Solicitud de Incripción"), 2)
{
    Rellenar(TDatosZOV());
}

void TFQRSolicitud::Rellenar(const TDatosZOV &zov)
{
    const TDatosSolicitud &s = zov.Solicitud;
    TEtiquetas e;
    e[QStringLiteral("qrRazSocial")] = s.Entidad.RazonSocial;
    e[QStringLiteral("qrCIF")] = s.Entidad.CIF;
    // Rows 2 and 3 of the representatives print only a person with a name;
    // the authorised persons' rows print whatever entry there is.
    for (int n = 1; n <= kRepresentantes; ++n) {
        // n <= size guards the index n-1. Row 1 prints even with an empty name. With three entries
        // where the second has no name, rows 1 and 3 print and row 2 stays blank.
        const bool hay = n <= s.Representantes.size() && (n == 1 || !s.Representantes[n - 1].Persona.Nombre.isEmpty());
        RellenarPersona(e, Fila("qrR", n), hay ? &s.Representantes[n - 1] : nullptr, true);
    }
    e[QStringLiteral("qrRFirmaMancomunada")] = Marca(s.FirmaMancomunada);
    e[QStringLiteral("qrRFirmaSolidaria")] = Marca(s.FirmaSolidaria);
    e[QStringLiteral("qrPFirmaMancomunada")] = Marca(s.FirmaAPMancomunada);
    e[QStringLiteral("qrPFirmaSolidaria")] = Marca(s.FirmaAPSolidaria);
    RellenarDireccion(e, s.DireccionNotificacion);
    for (int n = 1; n <= kApoderados; ++n)
        RellenarPersona(e, Fila("qrP", n), n <= s.PersonasApoderadas.size() ? &s.PersonasApoderadas[n - 1] : nullptr,
                        false);
    // Each document mark comes from its own flag, in the order of kDocumentos.
    for (const TDocumento &d : kDocumentos)
        e[QLatin1String(d.marca)] = Marca(s.Documentacion.*d.flag);
    e[QStringLiteral("qrDAutorizacion")] = Marca(s.Documentacion.Autorizaciones);
    e[QStringLiteral("qrControl")] = s.Control;
    // e is built fresh and assigned whole, so labels from an earlier run never linger.
    _etiquetas = e;
}

TPaginas TFQRSolicitud::Paginar() const
{
    const TEtiquetas &e = _etiquetas;
    TPaginas paginas(1);
    TLienzo l(paginas[0]);
    l.Cabecera(QStringLiteral("SOLICITUD DE INSCRIPCIÓN EN EL REGISTRO DE ZOV (ZOV)"));

    l.Seccion(QStringLiteral("DATOS DE LA ENTIDAD"));
    l.Caja(
        {{Campo(u"RAZÓN SOCIAL:", QStringLiteral("qrRazSocial"), 0.72), Campo(u"NIF:", QStringLiteral("qrCIF"), 0.28)}},
        e);

    for (const TBloquePersonas &b : kPersonas) {
        l.Seccion(QString::fromUtf16(b.titulo));
        QList<TGrupo> grupos;
        // Each block prints all of its numbered groups, then the signature group, in one box.
        for (int n = 1; n <= b.filas; ++n)
            grupos.append(GrupoPersona(b.prefijo, n, b.conCargo));
        grupos.append(GrupoFirmas(b.prefijo));
        l.Caja(grupos, e);
    }

    l.Seccion(QStringLiteral("DATOS A EFECTOS DE NOTIFICACIÓN"));
    l.Caja(LineasDireccion(QStringLiteral("DOMICILIO:"), {}), e);

    l.Seccion(QStringLiteral("DOCUMENTACIÓN ENTREGADA"));
    QList<TLinea> documentos;
    for (const TDocumento &d : kDocumentos)
        documentos.append({Marcada(d.texto, QLatin1String(d.marca), 1.0)});
    l.Caja(documentos, e);

    l.MarcaParrafo(e.Pintar(QStringLiteral("qrDAutorizacion")), kAutorizacion);
    l.Parrafo(QStringLiteral("SOLICITA:"), TLienzo::Fuente(11, true));
    l.Saltar(3);
    l.Parrafo(kSolicita, TLienzo::Fuente(10));
    l.Saltar(14);
    // The signature caption takes half the useful width; the gap after it leaves blank space below
    // it before the place and date.
    l.Parrafo(QStringLiteral("FIRMA DE LA PERSONA AUTORIZADA"), TLienzo::Fuente(10, true), Pagina::kAnchoUtil / 2);
    l.Saltar(62);
    l.Parrafo(kLugarYFecha, TLienzo::Fuente(10));
    l.Saltar(16);
    l.Parrafo(QStringLiteral("NOTA: ") + kNota, TLienzo::Fuente(8));
    l.Pie(e.Pintar(QStringLiteral("qrControl")));
    return paginas;
}
