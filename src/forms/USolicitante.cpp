// SPDX-License-Identifier: EUPL-1.2
#include "USolicitante.h"

#include "Cnae.h"
#include "Cp1252.h"
#include "FiltrosTeclado.h"
#include "Iconos.h"
#include "UAuxiliar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <limits>

namespace {

using TCampoSolicitante = TCampo<TFSolicitante, TDatosSolicitante>;
using S = TDatosSolicitante;
using namespace ReglasCampos;

// Both the scope list and SiAmbito in Reglas use these two constants, so a list item and the rule
// that compares with it always have the same text.
constexpr char kComunidadAutonoma[] = "Comunidad Autónoma";
constexpr char kProvincia[] = "Provincia";
// The order is load-bearing: cmbAmbitoGeograficoChange shows the community list at index 1 and the
// province list at index 2. Reordering these items would show the wrong sublist.
constexpr const char *kAmbitos[] = {"Nacional", kComunidadAutonoma, kProvincia};
// The items of the community list that stands in place of the province list when the scope is
// "Comunidad Autónoma"; the field reads and writes ActividadPrincipal.Comunidad.
constexpr const char *kComunidades[] = {"ANDALUCÍA",
                                        "ARAGÓN",
                                        "CANARIAS",
                                        "CANTABRIA",
                                        "CASTILLA - LA MANCHA",
                                        "CASTILLA Y LEÓN",
                                        "CATALUÑA",
                                        "CEUTA",
                                        "ILLES BALEARS",
                                        "COMUNITAT VALENCIANA",
                                        "EXTREMADURA",
                                        "GALICIA",
                                        "LA RIOJA",
                                        "COMUNIDAD DE MADRID",
                                        "MELILLA",
                                        "COMUNIDAD FORAL DE NAVARRA",
                                        "PAÍS VASCO",
                                        "PRINCIPADO DE ASTURIAS",
                                        "REGIÓN DE MURCIA"};
// In alphabetical order as a Spanish reader sorts them (accents aside).
constexpr const char *kProvincias[] = {"A Coruña",
                                       "Albacete",
                                       "Alicante/Alacant",
                                       "Almería",
                                       "Araba/Álava",
                                       "Asturias",
                                       "Ávila",
                                       "Badajoz",
                                       "Barcelona",
                                       "Bizkaia",
                                       "Burgos",
                                       "Cáceres",
                                       "Cádiz",
                                       "Cantabria",
                                       "Castellón/Castelló",
                                       "Ceuta",
                                       "Ciudad Real",
                                       "Córdoba",
                                       "Cuenca",
                                       "Gipuzkoa",
                                       "Girona",
                                       "Granada",
                                       "Guadalajara",
                                       "Huelva",
                                       "Huesca",
                                       "Illes Balears",
                                       "Jaén",
                                       "La Rioja",
                                       "Las Palmas",
                                       "León",
                                       "Lleida",
                                       "Lugo",
                                       "Madrid",
                                       "Málaga",
                                       "Melilla",
                                       "Murcia",
                                       "Navarra",
                                       "Ourense",
                                       "Palencia",
                                       "Pontevedra",
                                       "Salamanca",
                                       "Santa Cruz de Tenerife",
                                       "Segovia",
                                       "Sevilla",
                                       "Soria",
                                       "Tarragona",
                                       "Teruel",
                                       "Toledo",
                                       "Valencia/València",
                                       "Valladolid",
                                       "Zamora",
                                       "Zaragoza"};

using TTexto = QString &(*)(S &, int);

// An upper-case text box that takes any character.
TCampoSolicitante Texto(const char *nombre, const char *etiqueta, TPosicion pos, TTexto texto, const char *mensaje = "",
                        const char *ayuda = "")
{
    // Only name, caption, help, message, position and accessor vary between callers. Every such
    // box is upper-case and watched by kCheckChanges, and maxLength keeps its default.
    return {.v = {.nombre = nombre,
                  .etiqueta = etiqueta,
                  .ayuda = ayuda,
                  .upper = true,
                  .filtro = &kCheckChanges,
                  .mensaje = mensaje,
                  .pos = pos},
            .texto = texto};
}

// A telephone or fax: digits and "-".
TCampoSolicitante Telefono(const char *nombre, const char *etiqueta, TPosicion pos, TTexto texto, int maxLength,
                           const char *mensaje = "")
{
    // The box is always 12 characters wide, whatever maxLength is; the contact rows pass 0 for
    // maxLength, the addresses 12.
    return {.v = {.nombre = nombre,
                  .etiqueta = etiqueta,
                  .maxLength = maxLength,
                  .upper = true,
                  .filtro = &kNumericoConSigno,
                  .mensaje = mensaje,
                  .pos = pos,
                  .caracteres = 12},
            .texto = texto};
}

// A postal code, whose province `alSalir` fills, and that province.
TCampoSolicitante CodigoPostal(const char *nombre, TPosicion pos, TTexto texto,
                               void (TFSolicitante::*alSalir)(QWidget *))
{
    // maxLength 5 with the rule Longitud(kCPostal, 5, ...) means a code that passes has exactly
    // five characters. Leaving the box runs `alSalir`, which is txtCPostalExit for the registered
    // address and txtDFCPostalExit for the fiscal one.
    return {.v = {.nombre = nombre,
                  .etiqueta = "C. POSTAL",
                  .maxLength = 5,
                  .upper = true,
                  .alineacion = TAlignEdit::eaCenter,
                  .filtro = &kNumericoConSigno,
                  .pos = pos},
            .texto = texto,
            .alSalir = alSalir};
}

// Read-only: the user never types the province; PonerProvincia writes it from the postal code when
// that box is left.
TCampoSolicitante Provincia(const char *nombre, TPosicion pos, TTexto texto)
{
    return {.v = {.nombre = nombre, .etiqueta = "PROVINCIA", .soloLectura = true, .pos = pos}, .texto = texto};
}

// `Campo` is a pointer to a QString member of TDireccion, so Social<&TDireccion::Localidad>
// returns a reference to s.DireccionSocial.Localidad and the field edits it in place; the int
// argument is ignored.
template <auto Campo> QString &Social(S &s, int)
{
    return s.DireccionSocial.*Campo;
}

// The same accessor as Social, aimed at the fiscal address.
template <auto Campo> QString &Fiscal(S &s, int)
{
    return s.DireccionFiscal.*Campo;
}

// The registered address with the entity's identity, the date of
// constitution and the geographic scope; then the fiscal address.
const TCampoSolicitante kRazonSocial =
    Texto("txtRazonSocial", "RAZÓN SOCIAL", {0, 0, 3}, Dato<&S::Entidad, &TEntidad::RazonSocial>);
// The fields named here are the ones that the rules, the handlers or the constructor refer to; the
// others are written inline in the arrays below.
const TCampoSolicitante kDomicilio = Texto("txtDomicilio", "DOMICILIO SOCIAL", {1, 0, 2},
                                           Social<&TDireccion::Domicilio>, "", "Domicilio Social de la Entidad");
// Ten characters at most. Leaving the box runs LimpiaCIFOnExit, which tidies the number and warns
// at once; the format is checked again by the NIF rule in Reglas.
const TCampoSolicitante kCIF{.v = {.nombre = "txtCIF",
                                   .etiqueta = "NIF",
                                   .maxLength = 10,
                                   .upper = true,
                                   .filtro = &kCheckChanges,
                                   .pos = {1, 2}},
                             .texto = Dato<&S::Entidad, &TEntidad::CIF>,
                             .alSalir = &TFSolicitante::LimpiaCIFOnExit};
const TCampoSolicitante kLocalidad = Texto("txtLocalidad", "LOCALIDAD", {2, 0}, Social<&TDireccion::Localidad>);
// Leaving this box fills kProvinciaSocial from the code's first characters.
const TCampoSolicitante kCPostal =
    CodigoPostal("txtCPostal", {2, 1}, Social<&TDireccion::CPOSTAL>, &TFSolicitante::txtCPostalExit);
const TCampoSolicitante kProvinciaSocial = Provincia("txtProvincia", {2, 2}, Social<&TDireccion::Provincia>);
// maxLength 12 together with the rule asking for at least 9 characters means a telephone that
// passes has 9 to 12 characters.
const TCampoSolicitante kTelefono = Telefono("txtTelefono", "TELÉFONO", {3, 0}, Social<&TDireccion::Telefono>, 12);
// kDateKeyPress filters the keys, and ten characters fit the dd/mm/aaaa form that the rule
// FechaOVacia names in its message.
const TCampoSolicitante kFConstitucion{.v = {.nombre = "dtpFConstitucion",
                                             .etiqueta = "F. CONSTITUCIÓN",
                                             .ayuda = "Fecha de constitución",
                                             .maxLength = 10,
                                             .upper = true,
                                             .filtro = &kDateKeyPress,
                                             .pos = {5, 0}},
                                       .texto = Dato<&S::ActividadPrincipal, &TActividad::FechaConstitucion>};
// The chosen index of this list decides which of the two sublists below is shown; the constructor
// binds its change signal to cmbAmbitoGeograficoChange.
const TCampoSolicitante kAmbito{.v = {.tipo = TTipoCampo::Lista,
                                      .nombre = "cmbAmbitoGeografico",
                                      .etiqueta = "ÁMBITO GEOGRÁFICO",
                                      .filtro = &kCheckChanges,
                                      .elementos = kAmbitos,
                                      .pos = {5, 1},
                                      .caracteres = 18},
                                .texto = Dato<&S::ActividadPrincipal, &TActividad::AmbitoGeografico>};
// Only one of the two stands in its place, as the scope asks.
const TCampoSolicitante kAmbitoComunidad{.v = {.tipo = TTipoCampo::Lista,
                                               .nombre = "txtAmbitoComunidad",
                                               .etiqueta = "COMUNIDAD",
                                               .filtro = &kCheckChanges,
                                               .elementos = kComunidades,
                                               .pos = {5, 2},
                                               .nombreEtiqueta = "lblAmbitoComunidad"},
                                         .texto = Dato<&S::ActividadPrincipal, &TActividad::Comunidad>};
// It shares the position {5, 2} with kAmbitoComunidad. nombreEtiqueta lets
// cmbAmbitoGeograficoChange find the label by name and hide it with the list.
const TCampoSolicitante kAmbitoProvincia{.v = {.tipo = TTipoCampo::Lista,
                                               .nombre = "txtAmbitoProvincia",
                                               .etiqueta = "PROVINCIA",
                                               .filtro = &kCheckChanges,
                                               .elementos = kProvincias,
                                               .pos = {5, 2},
                                               .nombreEtiqueta = "lblAmbitoProvincia"},
                                         .texto = Dato<&S::ActividadPrincipal, &TActividad::Provincia>};

// The grid of the registered address, in this order; fax, e-mail and web are inline because
// nothing else names them.
const TCampoSolicitante kIdentificacion[] = {
    kRazonSocial,
    kDomicilio,
    kCIF,
    kLocalidad,
    kCPostal,
    kProvinciaSocial,
    kTelefono,
    Telefono("txtFAX", "FAX", {3, 1}, Social<&TDireccion::FAX>, 12),
    Texto("txtEMail", "C. ELECTRÓNICO", {3, 2}, Social<&TDireccion::eMail>),
    Texto("txtDFWEB", "WEB", {4, 0, 3}, Social<&TDireccion::Web>),
    kFConstitucion,
    kAmbito,
    kAmbitoComunidad,
    kAmbitoProvincia,
};

// The fiscal postal code; txtDFCPostalExit fills kDFProvincia from it, as txtCPostalExit does for
// the registered address.
const TCampoSolicitante kDFCPostal =
    CodigoPostal("txtDFCPostal", {1, 1}, Fiscal<&TDireccion::CPOSTAL>, &TFSolicitante::txtDFCPostalExit);
const TCampoSolicitante kDFProvincia = Provincia("txtDFProvincia", {1, 2}, Fiscal<&TDireccion::Provincia>);
// A second grid in the same section, placed after the note. No rule in Reglas names any of these
// fields.
const TCampoSolicitante kFiscal[] = {
    Texto("txtDFDomicilio", "DOMICILIO FISCAL", {0, 0, 3}, Fiscal<&TDireccion::Domicilio>),
    Texto("txtDFLocalidad", "LOCALIDAD", {1, 0}, Fiscal<&TDireccion::Localidad>),
    kDFCPostal,
    kDFProvincia,
    Telefono("txtDFTelefono", "TELÉFONO", {2, 0}, Fiscal<&TDireccion::Telefono>, 12),
    Telefono("txtDFFAX", "FAX", {2, 1}, Fiscal<&TDireccion::FAX>, 12),
    Texto("txtDFEMail", "C. ELECTRÓNICO", {2, 2}, Fiscal<&TDireccion::eMail>),
};

// The fields of a contact person, in this order.
enum TCampoContacto
{
    // The values start at 0 and index the arrays of names, messages and fields built by Contacto.
    kNombreContacto,
    kCargoContacto,
    kTelefonoContacto,
    kFaxContacto,
    kEMailContacto,
    // It follows the last field, so its value, 5, is the count that sizes those arrays.
    kCamposContacto
};

// The fields of a contact person, named `nombres` and with the messages
// `mensajes`, in the order of TCampoContacto.
template <TPersona TDatosSolicitante::*Persona>
std::array<TCampoSolicitante, kCamposContacto> Contacto(const char *grupo,
                                                        const std::array<const char *, kCamposContacto> &nombres,
                                                        const std::array<const char *, kCamposContacto> &mensajes)
{
    // `Persona` picks which TPersona of the data object the five fields edit. Telephone and fax
    // get maxLength 0, and each field takes the name and message at its own enum index.
    std::array<TCampoSolicitante, kCamposContacto> campos{
        Texto(nombres[kNombreContacto], "NOMBRE Y APELLIDOS", {0, 0, 2}, Dato<Persona, &TPersona::Nombre>,
              mensajes[kNombreContacto]),
        Texto(nombres[kCargoContacto], "CARGO", {0, 2}, Dato<Persona, &TPersona::Cargo>, mensajes[kCargoContacto]),
        Telefono(nombres[kTelefonoContacto], "TELÉFONO", {1, 0}, Dato<Persona, &TPersona::Telefono>, 0,
                 mensajes[kTelefonoContacto]),
        Telefono(nombres[kFaxContacto], "FAX", {1, 1}, Dato<Persona, &TPersona::FAX>, 0, mensajes[kFaxContacto]),
        Texto(nombres[kEMailContacto], "C. ELECTRÓNICO", {1, 2}, Dato<Persona, &TPersona::eMail>,
              mensajes[kEMailContacto])};
    // The builders take no group, so the caption is set on each field after it is made.
    for (TCampoSolicitante &campo : campos)
        campo.v.grupo = grupo;
    return campos;
}

// Only name, post and telephone carry messages. The rules in Reglas name these three fields
// without a message of their own; fax and e-mail have none.
const std::array<TCampoSolicitante, kCamposContacto> kContacto = Contacto<&S::PersonaContacto>(
    "Persona de contacto", {"txtCNombre", "txtCCargo", "txtCTelefono", "txtCFAX", "txtCEMail"},
    {"Es obligatorio indicar una persona de contacto.", "Indique el cargo de la persona de contacto.",
     "Introduzca el teléfono de la persona de contacto.", "", ""});
// The second contact is never checked.
const std::array<TCampoSolicitante, kCamposContacto> kContacto2 = Contacto<&S::PersonaContacto2>(
    "Segunda persona de contacto", {"txtC2Nombre", "txtC2Cargo", "txtC2Telefono", "txtC2FAX", "txtC2EMail"},
    {"", "", "", "", ""});

// Free text written into FormaJuridica.Descriptor; it is the only field of its section, and
// NoVacio(kNatJuridica) makes it mandatory.
const TCampoSolicitante kNatJuridica =
    Texto("txtNatJuridica", "NATURALEZA JURIDICA", {}, Dato<&S::FormaJuridica, &TNaturalezaJuridica::Descriptor>,
          "Se debe introducir la forma jurídica del solicitante.");
const TCampoSolicitante kNaturaleza[] = {kNatJuridica};

// The activity and its CNAE group: a list of codes and, beside it, the list of
// their titles (filled by the page; the title follows the code).
const TCampoSolicitante kDescriptorActividad =
    Texto("txtActividad", "ACTIVIDAD", {0, 0, 2}, Dato<&S::ActividadPrincipal, &TActividad::Descriptor>);
// Filled with the CNAE codes by LlenarCnae; its index is kept equal to that of kDescCNAE, and the
// code is what the data object stores.
const TCampoSolicitante kCNAE{.v = {.tipo = TTipoCampo::Lista,
                                    .nombre = "txtCNAE",
                                    .etiqueta = "CNAE",
                                    .filtro = &kCheckChanges,
                                    .mensaje = "Se debe indicar la actividad principal del solicitante.",
                                    .pos = {1, 0},
                                    .caracteres = 6},
                              .texto = Dato<&S::ActividadPrincipal, &TActividad::CNAE>};
// It has no caption and no accessor of its own: it only mirrors kCNAE's choice by index.
const TCampoSolicitante kDescCNAE{
    .v = {.tipo = TTipoCampo::Lista, .nombre = "txtDescCNAE", .filtro = &kCheckChanges, .pos = {1, 1}}};
const TCampoSolicitante kActividad[] = {kDescriptorActividad, kCNAE, kDescCNAE};

// It starts at "0" and is a number (importe) rather than text; EnteroEntre(kFacturacionPIB, 0,
// 100) bounds it, which the field's message spells out.
const TCampoSolicitante kFacturacionPIB{
    .v = {.nombre = "txtFacturacionPIB",
          .etiqueta = "FACTURACIÓN/PIB (%, en su ámbito geográfico)",
          .alineacion = TAlignEdit::eaRight,
          .filtro = &kNumericoConSigno,
          .mensaje = "No es coherente una facturación superior al 100% del PIB en su ámbito geográfico.",
          .textoInicial = "0",
          .pos = {0, 1},
          .caracteres = 6},
    .importe = Dato<&S::ActividadPrincipal, &TActividad::FacturacionPIB>,
    .alSalir = &TFSolicitante::txtFondosUEChange};
// The turnover in euros has a wider box, 16 characters, and no rule in Reglas.
const TCampoSolicitante kFacturacion[] = {
    {.v = {.nombre = "txtFacturacion",
           .etiqueta = "FACTURACIÓN (en euros)",
           .alineacion = TAlignEdit::eaRight,
           .filtro = &kNumericoConSigno,
           .pos = {0, 0},
           .caracteres = 16},
     .importe = Dato<&S::ActividadPrincipal, &TActividad::FacturacionSector>,
     // The funds' handler on purpose: leaving the turnover puts the origin of
     // funds right again, as leaving the other figures of the page does.
     .alSalir = &TFSolicitante::txtFondosUEChange},
    kFacturacionPIB,
};

// What the copy button takes from the application's notification address.
constexpr QString TDireccion::*kDireccionCopiada[] = {
    &TDireccion::Domicilio, &TDireccion::CPOSTAL, &TDireccion::Provincia, &TDireccion::Localidad,
    &TDireccion::Telefono,  &TDireccion::FAX,     &TDireccion::eMail};

// Wraps a rule so that it only counts when the scope list's text equals `ambito`. For example,
// SiAmbito(kProvincia, Elegido(kAmbitoProvincia, ...)) asks for a province only while "Provincia"
// is chosen.
TReglaCampos SiAmbito(const char *ambito, TReglaCampos regla)
{
    return Si(
        kAmbito, [ambito](const QString &texto) { return texto == Utf8(ambito); }, std::move(regla));
}

// The page's check of its identification, contacts, nature and activity, in order.
QList<TReglaCampos> Reglas()
{
    // The largest int serves as "no upper bound" for Longitud.
    constexpr int kSinLimite = std::numeric_limits<int>::max();
    // The rules follow the fields from top to bottom; the contact rules and NoVacio(kNatJuridica)
    // name no message, while the fields they name carry one.
    return {
        NoVacio(kRazonSocial, Utf8("La razón social es obligatoria")),
        Maximo(kRazonSocial, 200, Utf8("El tamaño máximo de la razón social son 200 caracteres")),
        NIF(kCIF, Utf8("El CIF no tiene un formato correcto")),
        NoVacioSinRecortar(kDomicilio, Utf8("El domicilio es obligatorio")),
        Longitud(kCPostal, 5, kSinLimite, false, Utf8("El código postal debe tener 5 dígitos")),
        NoVacioSinRecortar(kLocalidad, Utf8("La localidad es obligatoria")),
        Longitud(kTelefono, 9, kSinLimite, false, Utf8("El número de teléfono debe tener al menos 9 dígitos")),
        NoVacioSinRecortar(kFConstitucion, Utf8("La fecha de constitución es obligatoria")),
        FechaOVacia(kFConstitucion, Utf8("La fecha de constitución no tiene un formato correcto (dd/mm/aaaa)")),
        Elegido(kAmbito, Utf8("Se debe indicar el ámbito geográfico del solicitante")),
        SiAmbito(kComunidadAutonoma, Elegido(kAmbitoComunidad, Utf8("Se debe indicar la comunidad autónoma"))),
        SiAmbito(kProvincia, Elegido(kAmbitoProvincia, Utf8("Se debe indicar la provincia"))),
        NoVacio(kContacto[kNombreContacto]),
        NoVacio(kContacto[kCargoContacto]),
        Longitud(kContacto[kTelefonoContacto], 9, kSinLimite, true),
        NoVacio(kNatJuridica),
        Elegido(kCNAE),
        Maximo(kDescriptorActividad, 255, Utf8("El tamaño máximo de la actividad son 255 caracteres")),
        EnteroEntre(kFacturacionPIB, 0, 100),
    };
}

} // namespace

// Members are built in declaration order, and _extranjero takes _origen.Grupo(), so _origen must
// stay declared before it.
TFSolicitante::TFSolicitante(TPrompts &prompts, QWidget *parent)
    : TPaginaBase(prompts, QStringLiteral("Cuestionario de Datos de la Entidad Solicitante"),
                  QStringLiteral("CUESTIONARIO DE DATOS DE LA ENTIDAD SOLICITANTE"), parent),
      _identificacion(*this, QStringLiteral("1.1 IDENTIFICACIÓN DE LA ENTIDAD SOLICITANTE")),
      _contacto(*this, QStringLiteral("1.2 PERSONA DE CONTACTO DE LA ENTIDAD")),
      _naturaleza(*this, QStringLiteral("1.3 NATURALEZA JURÍDICA (SIN FIN DE LUCRO) DE LA ENTIDAD SOLICITANTE")),
      _actividad(*this, QStringLiteral("1.4 SECTOR O MERCADO EN EL QUE OPERA LA ENTIDAD SOLICITANTE")),
      _masaCritica(*this, QStringLiteral("1.5 MASA CRÍTICA DE LA ENTIDAD SOLICITANTE")),
      _gobierno(*this, QStringLiteral("1.6 COMPOSICIÓN DE LOS ÓRGANOS DE GOBIERNO (%)")),
      _personal(*this, QStringLiteral("1.7 PERSONAL TOTAL DE LA ENTIDAD SOLICITANTE (Datos a 31 de diciembre)")),
      _origen(*this, QStringLiteral("1.8 ORIGEN DEL PATRIMONIO O FONDOS SOCIALES (%)")),
      _extranjero(*this, _origen.Grupo(), QStringLiteral("EXTRANJERO")),
      _gastos(*this, QStringLiteral("1.9 GASTOS ANUALES DE LA ENTIDAD SOLICITANTE (en miles de euros)"))
{
    setObjectName(QStringLiteral("FSolicitante"));
    // The button is created before the grids, so it sits at the top of the identification group.
    CrearBotonCopiar();
    _identificacion.Rejilla(kIdentificacion);
    // The note goes between the two grids, so it stands over the fiscal address.
    _identificacion.Nota(
        QStringLiteral("(El domicilio fiscal se ha de rellenar sólo si es distinto del domicilio social)"));
    _identificacion.Rejilla(kFiscal);
    _identificacion.Grupo().AlinearRejillas();
    _contacto.Rejilla(kContacto);
    _contacto.Nota(QStringLiteral("(Datos de una segunda persona de contacto si la hubiera)"));
    _contacto.Rejilla(kContacto2);
    _contacto.Grupo().AlinearRejillas();
    _naturaleza.Rejilla(kNaturaleza);
    _naturaleza.Nota(
        QStringLiteral("Admin. Pública, Sociedad Anónima, Sociedad Limitada, Sociedad Civil, Autónomo, etc."));
    _actividad.Rejilla(kActividad);
    _actividad.Rejilla(kFacturacion);
    // The grids must exist first: LlenarCnae finds both CNAE lists through the registry.
    LlenarCnae();
    CrearCifras();
    Contenido()->addStretch();
    // The page's list of rules is shared and built once; see ReglasPagina.
    UsarReglas(ReglasPagina());

    // Binds the scope list and both CNAE lists to their handlers; each CNAE list updates the
    // other.
    for (const auto &[lista, handler] :
         {std::pair{&kAmbito, &TFSolicitante::cmbAmbitoGeograficoChange},
          std::pair{&kCNAE, &TFSolicitante::txtCNAEChange}, std::pair{&kDescCNAE, &TFSolicitante::txtDescCNAEChange}})
        AlEmitir(Registro().Lista(*lista), &QComboBox::currentIndexChanged, handler);
    // Runs once by hand so the sublists already follow the scope list's starting index before any
    // change signal.
    cmbAmbitoGeograficoChange();
}

const QList<TReglaCampos> &TFSolicitante::ReglasPagina()
{
    // A function-local static: the rule list is built on the first call and then shared by every
    // instance of the page.
    static const QList<TReglaCampos> reglas = Reglas() + ReglasCifras();
    return reglas;
}

void TFSolicitante::CrearBotonCopiar()
{
    TGrupoCampos &grupo = _identificacion.Grupo();
    auto *boton = new QToolButton(grupo.Grupo());
    boton->setObjectName(QStringLiteral("sbDatosDomicilio"));
    // Space on it would replace the entity and its address without asking: no
    // Tab stop, but Alt+P reaches it on purpose.
    boton->setText(QStringLiteral("&Pulse para copiar datos desde la Solicitud"));
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setToolTip(QStringLiteral("Copiar datos de la solicitud"));
    boton->setIcon(IconoSvg(QStringLiteral("file-input")));
    boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // It goes into the group's layout, left-aligned, ahead of the grids that the constructor adds
    // next.
    grupo.Capas()->addWidget(boton, 0, Qt::AlignLeft);
    Registro().Registrar(boton, QString());
    // A click copies the entity and its address from the application; see sbDatosDomicilioClick.
    AlEmitir(boton, &QToolButton::clicked, &TFSolicitante::sbDatosDomicilioClick);
}

void TFSolicitante::LlenarCnae()
{
    // Both lists come from Cnae. Index i of the codes must name the same activity as index i of
    // the titles, because the two lists are synchronised by index alone.
    const std::pair<const TCampoSolicitante &, const QStringList &> listas[] = {{kCNAE, Cnae::Codigos()},
                                                                                {kDescCNAE, Cnae::Titulos()}};
    for (const auto &[campo, elementos] : listas) {
        QComboBox *lista = Registro().Lista(campo);
        lista->addItems(elementos);
        // Index -1 starts the list with no choice, so the rule Elegido(kCNAE) fails until one is
        // made.
        lista->setCurrentIndex(-1);
    }
    // The titles are long: the open list shows them whole.
    QComboBox *titulos = Registro().Lista(kDescCNAE);
    // The open list is widened to its longest title plus a margin; the closed box keeps its grid
    // width.
    titulos->view()->setMinimumWidth(titulos->view()->sizeHintForColumn(0) + 24);
}

void TFSolicitante::CopiarPagina()
{
    // Without a data object there is nowhere to write, so nothing happens.
    if (Datos())
        CopiarPagina(Solicitante());
}

// Writes every section's boxes and the figures into `s`; being const, it does not touch Modified
// or Control.
void TFSolicitante::CopiarPagina(TDatosSolicitante &s) const
{
    _identificacion.Copiar(s);
    _actividad.Copiar(s);
    _naturaleza.Copiar(s);
    _contacto.Copiar(s);
    CopiarCifras(s);
}

TDatosRegistroZOV *TFSolicitante::GetZOV()
{
    if (!Datos())
        return nullptr;
    // The boxes go into the data object before Modified is read and then cleared.
    CopiarPagina();
    // The control identifier stands for the data as they were: an edit voids it.
    if (Modified())
        Datos()->ZOV.Solicitud.Control.clear();
    // Cleared only after the check above, which needs the old value.
    SetModified(false);
    return Datos();
}

void TFSolicitante::RefreshView()
{
    if (Datos()) {
        // The messages go to the status bar before and after the boxes are filled.
        MsgBar(QStringLiteral("Cargando datos del formulario del solicitante..."));
        TDatosSolicitante &s = Solicitante();
        _identificacion.Mostrar(s);
        // This must follow the identification. cmbAmbitoGeograficoChange empties both sublists, so
        // MostrarAmbito sets the scope first and only then writes the community and the province.
        MostrarAmbito(s.ActividadPrincipal);
        _actividad.Mostrar(s);
        // Brings the title list to the code just shown.
        txtCNAEChange();
        MostrarAnios(s.ActividadPrincipal.Anio);
        _naturaleza.Mostrar(s);
        _contacto.Mostrar(s);
        MostrarCifras(s);
        MsgBar(QStringLiteral("Datos cargados correctamente"));
    }
    // With no data object the whole page is disabled, and its boxes keep whatever they last
    // showed.
    setEnabled(Datos() != nullptr);
}

QWidget *TFSolicitante::ValidateView()
{
    EmpezarComprobacion();
    FormHide();
    // The field of the rule that failed, or nullptr. The boxes are copied whichever it is.
    QWidget *campo = ValidarReglas();
    // The model takes the boxes as the rules left them (trimmed).
    CopiarPagina();
    return campo;
}

void TFSolicitante::MostrarAmbito(const TActividad &actividad)
{
    PonerTexto(Registro().Campo(kAmbito), actividad.AmbitoGeografico);
    // Run explicitly so that the sublists are emptied and shown for this scope before their values
    // go in.
    cmbAmbitoGeograficoChange();
    PonerTexto(Registro().Campo(kAmbitoComunidad), actividad.Comunidad);
    PonerTexto(Registro().Campo(kAmbitoProvincia), actividad.Provincia);
}

void TFSolicitante::LimpiaCIFOnExit(QWidget *campo)
{
    // A warning is given only when LimpiarNIF hands back a box.
    if (TAlignEdit *caja = Registro().LimpiarNIF(campo))
        ValidateCIFOnExit(caja);
}

void TFSolicitante::ValidateCIFOnExit(TAlignEdit *caja)
{
    Registro().AvisarNIFNoValido(caja);
}

void TFSolicitante::PonerProvincia(const TRefCampo &cpostal, const TRefCampo &provincia)
{
    // This page reads the code trimmed.
    Registro().PonerProvincia(provincia, Cp1252::Trim(Registro().Texto(cpostal)));
}

void TFSolicitante::txtCPostalExit(QWidget *)
{
    PonerProvincia(kCPostal, kProvinciaSocial);
}

void TFSolicitante::txtDFCPostalExit(QWidget *)
{
    PonerProvincia(kDFCPostal, kDFProvincia);
}

void TFSolicitante::cmbAmbitoGeograficoChange()
{
    // Index 1 shows the community list and 2 the province list; 0 or no choice (-1) hides both.
    const int ambito = Registro().Lista(kAmbito)->currentIndex();
    const std::pair<const TCampoSolicitante &, int> sublistas[] = {{kAmbitoComunidad, 1}, {kAmbitoProvincia, 2}};
    for (const auto &[sublista, suAmbito] : sublistas) {
        QWidget *lista = Registro().Campo(sublista);
        // Every change of scope empties both sublists, so switching the scope drops an earlier
        // choice.
        VaciarCampo(lista);
        lista->setVisible(ambito == suAmbito);
        // The label is found by its nombreEtiqueta and hidden together with its list.
        findChild<QLabel *>(Utf8(sublista.v.nombreEtiqueta))->setVisible(ambito == suAmbito);
    }
}

void TFSolicitante::txtCNAEChange()
{
    // QComboBox emits currentIndexChanged only when the index really changes. Setting the title
    // list makes txtDescCNAEChange set this same index back, which emits nothing, so the exchange
    // stops after one round.
    Registro().Lista(kDescCNAE)->setCurrentIndex(Registro().Lista(kCNAE)->currentIndex());
}

void TFSolicitante::txtDescCNAEChange()
{
    // The mirror of txtCNAEChange: choosing a title selects its code.
    Registro().Lista(kCNAE)->setCurrentIndex(Registro().Lista(kDescCNAE)->currentIndex());
}

void TFSolicitante::sbDatosDomicilioClick()
{
    if (!Datos())
        return;
    // Applied first, so that what the boxes hold reaches the data object before the copy and is
    // not lost when RefreshView refills the boxes.
    ApplyChanges();
    TDatosZOV &zov = Datos()->ZOV;
    zov.Solicitante.Entidad.RazonSocial = zov.Solicitud.Entidad.RazonSocial;
    zov.Solicitante.Entidad.CIF = zov.Solicitud.Entidad.CIF;
    // Only the members in kDireccionCopiada are copied from the notification address; the
    // registered address's web stays as it was.
    for (QString TDireccion::*campo : kDireccionCopiada)
        zov.Solicitante.DireccionSocial.*campo = zov.Solicitud.DireccionNotificacion.*campo;
    // The view is refilled from the data object, and the page is then marked modified, since the
    // copy changed data without any box being edited.
    RefreshView();
    SetModified(true);
}
