// SPDX-License-Identifier: EUPL-1.2
#include "Ejemplo.h"

#include <QPainter>

namespace {

// Turns a percentage or amount given as a double into a Currency by scaling it with
// Currency::Scale and rounding to the nearest raw unit. A value such as 12.4, which a double holds
// only approximately, therefore lands on the intended raw amount rather than on one unit below it.
Currency Cifra(double value)
{
    return Currency::FromRaw(qRound64(value * Currency::Scale));
}

// The person carries only name, NIF and role, and its last three fields stay empty. The date and
// protocol sit beside the person in the representative.
TRepresentante Persona(const QString &nombre, const QString &nif, const QString &cargo, const QString &fecha,
                       const QString &protocolo)
{
    return TRepresentante{TPersona{nombre, nif, cargo, {}, {}, {}}, fecha, protocolo};
}

// Only the three given values vary between addresses. Every other field is fixed, including an
// email and web address with non-ASCII letters.
TDireccion Direccion(const QString &calle, const QString &cp, const QString &provincia)
{
    return TDireccion{calle,
                      QStringLiteral("León"),
                      cp,
                      provincia,
                      QStringLiteral("España"),
                      QStringLiteral("987000111"),
                      QStringLiteral("987000222"),
                      QStringLiteral("info@ñandu.es"),
                      QStringLiteral("www.ñandu.es")};
}

} // namespace

// Derives every member's data from n, so members differ in a predictable way. The code is "A" plus
// n padded with zeros to eight digits (n = 7 gives A00000007). The third legal-form flag is set
// for odd n and the last for multiples of 3.
TDatosMiembro MiembroNumerado(int n)
{
    TDatosMiembro m;
    m.Miembro = TEntidad{QStringLiteral("MIEMBRO %1, S.A.").arg(n), QStringLiteral("A%1").arg(n, 8, 10, QChar(u'0'))};
    m.Direccion =
        Direccion(QStringLiteral("CALLE DEL SOCIO %1").arg(n), QStringLiteral("24001"), QStringLiteral("León"));
    m.FormaJuridica = TNaturalezaJuridica{QStringLiteral("SOCIEDAD ANÓNIMA"), true, n % 2 == 1,
                                          QStringLiteral("Mediana Empresa"), n % 3 == 0};
    for (int p = 1; p <= 3; ++p)
        m.ProductosLineas.append(TProductosLineas{QStringLiteral("PRODUCTO %1.%2").arg(n).arg(p),
                                                  QStringLiteral("N_0%1").arg(p), Currency::FromInt(n * 100 + p),
                                                  Currency::FromInt(p * 10)});
    m.Personal = TDesglosePersonal{n, 2 * n, 3, 1};
    m.Observaciones = QStringLiteral("Observaciones del miembro %1.").arg(n);
    return m;
}

// Fills every section of an application, starting from the ZOV held by a default-constructed
// registry record. The data includes edge values on purpose: people with no name, negative,
// fractional and zero amounts, and as many numbered members as asked for.
TDatosZOV AplicacionCompleta(int miembros)
{
    TDatosRegistroZOV datos;
    // zov is a copy of the record's ZOV, and only the copy is filled and returned.
    TDatosZOV zov = datos.ZOV;
    TDatosSolicitud &s = zov.Solicitud;
    s.Entidad = TEntidad{QStringLiteral("COMPAÑÍA ÑANDÚ, S.L."), QStringLiteral("B12345674")};
    s.Representantes = {Persona(QStringLiteral("ELENA GARCÍA PEÑA"), QStringLiteral("50123456Q"),
                                QStringLiteral("Presidenta"), QStringLiteral("14/02/2019"), QStringLiteral("512")),
                        Persona(QStringLiteral("JAVIER LÓPEZ"), QStringLiteral("71234567W"), QStringLiteral("Gerente"),
                                QStringLiteral("15/02/2019"), QStringLiteral("513")),
                        Persona({}, QStringLiteral("00000000T"), QStringLiteral("Vocal"), QStringLiteral("01/01/2020"),
                                QStringLiteral("9"))};
    s.PersonasApoderadas = {Persona(QStringLiteral("ANA ÚBEDA"), QStringLiteral("12345678Z"), QStringLiteral("Jefa"),
                                    QStringLiteral("03/03/2021"), QStringLiteral("77")),
                            Persona({}, QStringLiteral("87654321X"), {}, {}, {})};
    s.DireccionNotificacion =
        Direccion(QStringLiteral("AVENIDA DE LA CONSTITUCIÓN 1"), QStringLiteral("24002"), QStringLiteral("León"));
    s.Documentacion = TDocumentosSolicitud{true, true, true, true, true, true, true, true};
    s.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    s.FirmaMancomunada = true;
    s.FirmaAPSolidaria = true;

    TDatosSolicitante &a = zov.Solicitante;
    a.Entidad = TEntidad{QStringLiteral("ASOCIACIÓN ÑANDÚ"), QStringLiteral("G87654323")};
    a.DireccionSocial = Direccion(QStringLiteral("PLAZA MAYOR 3"), QStringLiteral("24003"), QStringLiteral("León"));
    a.DireccionFiscal =
        Direccion(QStringLiteral("CALLE FISCAL 9"), QStringLiteral("15001"), QStringLiteral("A Coruña"));
    a.ActividadPrincipal = TActividad{QStringLiteral("N_721"),
                                      QStringLiteral("INVESTIGACIÓN"),
                                      QStringLiteral("03/10/2016"),
                                      Cifra(1234567.5),
                                      Cifra(12.4),
                                      QStringLiteral("Comunidad Autónoma"),
                                      QStringLiteral("GALICIA"),
                                      QStringLiteral("Lugo"),
                                      2015};
    a.FormaJuridica.Descriptor = QStringLiteral("ASOCIACIÓN SIN ÁNIMO DE LUCRO");
    a.PersonaContacto = TPersona{QStringLiteral("LAURA MARTÍN"), {},
                                 QStringLiteral("Directora"),    QStringLiteral("983123457"),
                                 QStringLiteral("983123458"),    QStringLiteral("l@x.es")};
    a.PersonaContacto2 = TPersona{QStringLiteral("PEDRO SÁNCHEZ"), {}, QStringLiteral("Técnico"), {}, {}, {}};
    a.OrigenPatrimonio = TResumenPatrimonio{Cifra(85), Cifra(10), Cifra(5), Cifra(40), Cifra(60)};
    a.DesglosePersonalAnual = TDPersonalAnios{{3, 10, 2, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {5, 6, 7, 8}};
    // The shares add up to 100 (60 + 37.6 + 2.4), although two of them have decimals.
    a.ComposicionSocios = TComposicionSocios{Cifra(60), Cifra(37.6), Cifra(2.4)};
    a.DesgloseGastos.Anio1 =
        TDesgloseGastosAnuales{{Cifra(250), Cifra(12500), Cifra(0)}, {Cifra(0.4), Cifra(-3), Cifra(0.6)}};
    a.DesgloseGastos.Anio2 =
        TDesgloseGastosAnuales{{Cifra(100), Cifra(50), Cifra(0)}, {Cifra(200), Cifra(25), Cifra(25)}};
    a.MasaCritica =
        TMasaCritica{Cifra(12.4),   QStringLiteral("DIRCE (INE)"), Cifra(100), QStringLiteral("CUENTAS ANUALES"),
                     Cifra(-7),     QStringLiteral("EPA"),         Cifra(0.4), QStringLiteral("CONTABILIDAD REGIONAL"),
                     Cifra(1234567)};

    for (int n = 1; n <= miembros; ++n)
        zov.Miembros.append(MiembroNumerado(n));
    // These overrides are guarded, so with zero members nothing is indexed. The first member then
    // gets non-derived product amounts, a zero amount and larger personnel figures.
    if (miembros >= 1) {
        TDatosMiembro &m = zov.Miembros[0];
        m.ProductosLineas[0].Negocio = Cifra(1500);
        m.ProductosLineas[0].Exportacion = Cifra(37.6);
        m.ProductosLineas[1].Negocio = Cifra(0);
        m.Personal = TDesglosePersonal{4, 20, 3, 1};
    }
    // With at least two members, the second keeps only its first product line.
    if (miembros >= 2)
        zov.Miembros[1].ProductosLineas.resize(1);
    return zov;
}

QImage Imagen(const QPicture &pagina)
{
    // The white fill gives every unpainted area the same colour, so two renderings of a page
    // differ only where something was drawn differently.
    QImage imagen(pagina.boundingRect().size(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter painter(&imagen);
    painter.drawPicture(0, 0, pagina);
    return imagen;
}

// Returns the bounding box of every differing pixel within the area both images share, or an empty
// QRect when they match there. For example, differences at (2,3) and (5,1) give QRect(2,1,4,3).
QRect Diferencia(const QImage &a, const QImage &b)
{
    QRect distinto;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                distinto |= QRect(x, y, 1, 1);
        }
    }
    return distinto;
}
