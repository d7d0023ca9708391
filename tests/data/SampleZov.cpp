// SPDX-License-Identifier: EUPL-1.2
#include "SampleZov.h"

#include "UAuxiliar.h"

namespace {

// A text of its own for each field: prefix + number.
class Texts
{
public:
    explicit Texts(QString prefix) : _prefix(std::move(prefix)) {}
    // Next, NextInt and NextCurr all advance the one counter before using it, so no two values
    // from one Texts repeat; with prefix "Año «€»" the third call of any kind yields 3 and a
    // following Next gives "Año «€» ñ 4".
    QString Next() { return QStringLiteral("%1 ñ %2").arg(_prefix).arg(++_n); }
    // Seven times the advanced counter: at counter 4 this returns 28.
    qint32 NextInt() { return ++_n * 7; }
    // The raw amount is the advanced counter times 12345, e.g. 24690 when the counter reaches 2.
    Currency NextCurr() { return Currency::FromRaw(++_n * 12345); }

private:
    QString _prefix;
    int _n = 0;
};

TDireccion Address(Texts &t, const QString &postalCode)
{
    // Braced initialisation evaluates its elements left to right, so the counter values follow the
    // field order; only the third field, the postal code, is fixed by the caller.
    TDireccion d{t.Next(), t.Next(), postalCode, t.Next(), t.Next(), t.Next(), t.Next(), t.Next(), t.Next()};
    return d;
}

TPersona Person(Texts &t)
{
    return TPersona{t.Next(), t.Next(), t.Next(), t.Next(), t.Next(), t.Next()};
}

TDesglosePersonal Staff(Texts &t)
{
    return TDesglosePersonal{t.NextInt(), t.NextInt(), t.NextInt(), t.NextInt()};
}

TDesgloseGastosAnuales Expenses(Texts &t)
{
    return TDesgloseGastosAnuales{{t.NextCurr(), t.NextCurr(), t.NextCurr()},
                                  {t.NextCurr(), t.NextCurr(), t.NextCurr()}};
}

TDatosMiembro Member(Texts &t, const QString &naturaleza, int products)
{
    TDatosMiembro m;
    m.Miembro = TEntidad{t.Next(), t.Next()};
    m.Direccion = Address(t, QStringLiteral("08001"));
    // The caller's naturaleza is kept because AsReadBack derives each member's Pyme flag from it.
    m.FormaJuridica = TNaturalezaJuridica{t.Next(), true, false, naturaleza, true};
    // A count of zero leaves the member without product lines.
    for (int i = 0; i < products; ++i)
        m.ProductosLineas.append(TProductosLineas{t.Next(), t.Next(), t.NextCurr(), t.NextCurr()});
    m.Personal = Staff(t);
    m.Observaciones = t.Next();
    return m;
}

// Member `i` of a large application, as a user would type it.
TDatosMiembro LargeMember(int i)
{
    // Indexed by i % 4 and i % 6 below, so the nature and postal code cycle through these lists.
    static const char16_t *const naturalezas[] = {u"Pequeña Empresa", u"Mediana Empresa", u"Gran Empresa", u"Otros"};
    static const char16_t *const codigos[] = {u"47012", u"28013", u"08001", u"35001", u"41004", u"48009"};
    const QString n = QString::number(i);
    TDatosMiembro m;
    // The tax code is "B" and 10000000 + i, e.g. "B10000005" for member 5.
    m.Miembro = TEntidad{QStringLiteral("INGENIERÍA Y SERVICIOS AÑIL %1, S.L.").arg(n),
                         QStringLiteral("B%1").arg(10000000 + i)};
    m.Direccion = TDireccion{QStringLiteral("POLÍGONO INDUSTRIAL SAN CRISTÓBAL, NAVE %1").arg(n),
                             QStringLiteral("VALLADOLID"),
                             QString::fromUtf16(codigos[i % 6]),
                             QString(),
                             QStringLiteral("ESPAÑA"),
                             QStringLiteral("983%1").arg(100000 + i),
                             i % 3 ? QString() : QStringLiteral("983%1").arg(200000 + i),
                             QStringLiteral("info%1@empresa-%1.es").arg(n),
                             QString()};
    // The third flag holds for i % 4 of 0 or 1 (members 0, 1, 4, 5, …); the last holds for even
    // members.
    m.FormaJuridica = TNaturalezaJuridica{QStringLiteral("SOCIEDAD LIMITADA"), false, i % 4 < 2,
                                          QString::fromUtf16(naturalezas[i % 4]), i % 2 == 0};
    for (int p = 0; p < 3; ++p)
        m.ProductosLineas.append(TProductosLineas{
            QStringLiteral("MANTENIMIENTO DE INSTALACIONES, LÍNEA %1").arg(p + 1), QStringLiteral("N_%1").arg(281 + p),
            Currency::FromRaw(int64_t(i) * 12345 + p * 5000), Currency::FromRaw(int64_t(i % 97) * 1500)});
    // The four staff counts stay within 1–7, 10–59, 0–8 and 0–3.
    m.Personal = TDesglosePersonal{i % 7 + 1, i % 50 + 10, i % 9, i % 4};
    // Only members whose index divides by 4 carry the multi-line note.
    if (i % 4 == 0)
        m.Observaciones =
            QStringLiteral("Socio fundador nº %1.\nParticipa en el grupo de trabajo de reutilización.").arg(n);
    return m;
}

} // namespace

TDatosZOV ExampleApplication()
{
    // The static lambda runs on the first call only; every call returns a copy of that one read.
    static const TDatosZOV kExample = [] {
        TDatosRegistroZOV datos;
        datos.ReadFromXMLFile(QStringLiteral(TELVO_EXAMPLE_XML));
        return datos.ZOV;
    }();
    return kExample;
}

TDatosZOV ExampleWithMembers(int members)
{
    TDatosZOV zov = ExampleApplication();
    // at(0) needs the example to have at least one member; with members at 0 or below the result
    // has none.
    const TDatosMiembro first = zov.Miembros.at(0);
    zov.Miembros.clear();
    zov.Miembros.reserve(members);
    for (int n = 1; n <= members; ++n) {
        TDatosMiembro m = first;
        m.Miembro.RazonSocial = QStringLiteral("SOCIO %1").arg(n);
        const qint32 number = 10000000 + n;
        // The tax number is 10000000 + n followed by the letter LetraNIF gives for it, e.g.
        // "10000001" and its letter for the first copy.
        m.Miembro.CIF = QString::number(number) + LetraNIF(number);
        zov.Miembros.append(m);
    }
    return zov;
}

TDatosZOV LargeApplication(int members)
{
    // Keeps FullApplication's request and applicant parts and replaces only its members.
    TDatosZOV zov = FullApplication();
    zov.Miembros.clear();
    zov.Miembros.reserve(members);
    for (int i = 0; i < members; ++i)
        zov.Miembros.append(LargeMember(i));
    return zov;
}

TDatosZOV FullApplication()
{
    Texts t(QStringLiteral("Año «€»"));
    TDatosZOV zov;
    TDatosSolicitud &s = zov.Solicitud;
    s.Entidad = TEntidad{QStringLiteral("COMPAÑÍA ÑANDÚ, S.L."), QStringLiteral("B12345674")};
    for (int i = 0; i < 3; ++i)
        s.Representantes.append(TRepresentante{Person(t), t.Next(), t.Next()});
    for (int i = 0; i < 2; ++i)
        s.PersonasApoderadas.append(TRepresentante{Person(t), t.Next(), t.Next()});
    s.DireccionNotificacion = Address(t, QStringLiteral("28013"));
    s.Documentacion = TDocumentosSolicitud{true, false, true, false, true, false, true, true};
    s.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    s.Tipo = QStringLiteral("Solicitud de Inscripción");
    s.FirmaMancomunada = true;
    s.FirmaAPSolidaria = true;

    TDatosSolicitante &a = zov.Solicitante;
    a.Entidad = TEntidad{t.Next(), t.Next()};
    a.DireccionSocial = Address(t, QStringLiteral("35001"));
    a.DireccionFiscal = Address(t, QStringLiteral("07002"));
    a.ActividadPrincipal = TActividad{t.Next(),
                                      t.Next(),
                                      QStringLiteral("15/03/2001"),
                                      t.NextCurr(),
                                      t.NextCurr(),
                                      QStringLiteral("Comunidad Autónoma"),
                                      QStringLiteral("CASTILLA Y LEÓN"),
                                      QStringLiteral("León"),
                                      2025};
    a.FormaJuridica = TNaturalezaJuridica{QStringLiteral("SOCIEDAD ANÓNIMA"), true, false, t.Next(), true};
    a.PersonaContacto = Person(t);
    a.PersonaContacto2 = Person(t);
    // Mixes whole amounts from FromInt with one raw amount.
    a.OrigenPatrimonio = TResumenPatrimonio{Currency::FromInt(60), Currency::FromInt(30), Currency::FromInt(10),
                                            Currency::FromRaw(255000), Currency::FromInt(3)};
    a.DesglosePersonalAnual = TDPersonalAnios{Staff(t), Staff(t), Staff(t), Staff(t)};
    a.ComposicionSocios = TComposicionSocios{t.NextCurr(), t.NextCurr(), t.NextCurr()};
    a.DesgloseGastos = TDGastosAnios{Expenses(t), Expenses(t), Expenses(t), Expenses(t)};
    a.MasaCritica = TMasaCritica{t.NextCurr(), t.Next(),     t.NextCurr(), t.Next(),    t.NextCurr(),
                                 t.Next(),     t.NextCurr(), t.Next(),     t.NextCurr()};

    zov.Miembros.append(Member(t, QStringLiteral("Gran Empresa"), 3));
    zov.Miembros.append(Member(t, QStringLiteral("Pequeña Empresa"), 0));
    return zov;
}

TDatosZOV AsReadBack(TDatosZOV zov)
{
    // The reader gives the representatives' phone, FAX and e-mail back empty.
    auto clearContact = [](TRepresentante &r) {
        r.Persona.Telefono.clear();
        r.Persona.FAX.clear();
        r.Persona.eMail.clear();
    };
    auto derive = [](TDireccion &d, bool keepWeb) {
        // The province comes from the first two digits of the postal code, e.g. "28013" gives
        // DameProvincia("28").
        d.Provincia = DameProvincia(d.CPOSTAL.left(2));
        if (!keepWeb)
            d.Web.clear();
    };
    TDatosSolicitud &s = zov.Solicitud;
    std::for_each(s.Representantes.begin(), s.Representantes.end(), clearContact);
    std::for_each(s.PersonasApoderadas.begin(), s.PersonasApoderadas.end(), clearContact);
    // Of all the addresses, only the applicant's registered address below keeps its Web field.
    derive(s.DireccionNotificacion, false);

    TDatosSolicitante &a = zov.Solicitante;
    derive(a.DireccionSocial, true);
    derive(a.DireccionFiscal, false);
    // The applicant's legal-form flags and nature come back as these fixed values, whatever was
    // written.
    a.FormaJuridica.AnimoDeLucro = false;
    a.FormaJuridica.Pyme = true;
    a.FormaJuridica.Proveedor = false;
    a.FormaJuridica.Naturaleza.clear();
    // Private financing comes back as 100 minus public financing, so the two always sum to 100.
    a.OrigenPatrimonio.FinanciacionPrivada = Currency::FromInt(100) - a.OrigenPatrimonio.FinanciacionPublica;

    for (TDatosMiembro &m : zov.Miembros) {
        derive(m.Direccion, false);
        m.FormaJuridica.AnimoDeLucro = false;
        // Pyme is true unless the nature is "Gran Empresa" or "Otros": false for FullApplication's
        // first member, true for its second.
        m.FormaJuridica.Pyme = m.FormaJuridica.Naturaleza != u"Gran Empresa" && m.FormaJuridica.Naturaleza != u"Otros";
    }
    return zov;
}

QString WrittenText(TDatosRegistroZOV &datos)
{
    // The records must be turned into the document before it is serialised; otherwise
    // SerializedXml gives the document as it stood before.
    datos.ParserZOVToXml();
    // Each byte becomes one character, read as Latin-1.
    return QString::fromLatin1(datos.SerializedXml());
}

QString LoadXml(TDatosRegistroZOV &datos, const QByteArray &xml)
{
    try {
        // The records are cleared, the bytes parsed into the document, then the document read into
        // the records; an exception at any step ends the load and returns its text.
        datos.ClearZOV();
        datos.Document().LoadFromBytes(xml);
        datos.ParserXmlToZOV();
        return QString();
    } catch (const std::exception &e) {
        // The same error text that ErrorOf gives for a throwing action.
        return ErrorText(e);
    }
}
