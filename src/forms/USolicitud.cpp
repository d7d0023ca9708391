// SPDX-License-Identifier: EUPL-1.2
#include "USolicitud.h"

#include "Cp1252.h"
#include "FiltrosTeclado.h"
#include "UAuxiliar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace {

using TCampoSolicitud = TCampo<TFSolicitud, TDatosSolicitud>;
using namespace ReglasCampos;

constexpr char kMensajeFecha[] = "Debe introducir una fecha válida. El formato aceptado es: (dd/mm/aaaa). Ejemplo de "
                                 "fecha válida: 22/05/2014 ";
constexpr char kAyudaFecha[] = "El formato aceptado es: (dd/mm/aaaa). Ejemplo de fecha válida: 22/05/2014 ";
constexpr char kAyudaNIF[] = "NIF del Representante";
constexpr char kAyudaProtocolo[] = "Nº de Protocolo Notarial en el que aparece el Representanta";
constexpr char kMensajeNIF[] = "Debe introducir un NIF válido.";
constexpr char kMensajeNotificacion[] = "Se debe introducir la dirección completa de notificación.";
constexpr char kOtro[] = "Otro";
constexpr const char *kCargos[] = {"", "Presidente", "Gerente", "Director General", kOtro};

// Binds the entity name box to Entidad.RazonSocial. The row argument is ignored because there is
// only one such box. Reglas requires it to be non-empty and at most 200 characters.
const TCampoSolicitud kRazonSocial{.v = {.nombre = "txtRazonSocial",
                                         .etiqueta = "RAZÓN SOCIAL",
                                         .upper = true,
                                         .filtro = &kCheckChanges,
                                         .mensaje = "No se ha introducido la Razón Social en la solicitud."},
                                   .texto = [](TDatosSolicitud &s, int) -> QString & { return s.Entidad.RazonSocial; }};
// On leaving the box, LimpiaCIFOnExit hands it to the registry's LimpiarNIF. Whether the number is
// valid is judged only by the NIF rule near the top of Reglas.
const TCampoSolicitud kCIF{.v = {.nombre = "txtCIF",
                                 .etiqueta = "NIF",
                                 .maxLength = 10,
                                 .upper = true,
                                 .filtro = &kNIFKeyPress,
                                 .mensaje = "Se debe intorducir un CIF válido.",
                                 .pos = {0, 1}},
                           .texto = [](TDatosSolicitud &s, int) -> QString & { return s.Entidad.CIF; },
                           .alSalir = &TFSolicitud::LimpiaCIFOnExit};
// The entity group's grid, built by _entidad.Rejilla in the constructor and also used by _entidad
// to copy and show the model.
const TCampoSolicitud kEntidad[] = {kRazonSocial, kCIF};

// The names and messages of a row of people (representatives, authorised persons).
struct TFilaPersona
{
    // What one row is.
    const char *grupo;
    // The object-name patterns below carry %1 for the row number, such as "txtR%1Nombre". The same
    // pattern style is passed to NombreRepetido in CargoChange.
    const char *nombre;
    const char *nif;
    const char *fecha;
    const char *protocolo;
    // Empty for authorised persons: Reglas makes only representative row 1's name mandatory, so
    // this message is never needed for them.
    const char *mensajeNombre;
    const char *mensajeProtocolo;
    // Member run when a name box is left. Both values passed here recompute whether their pair of
    // signature radios is open.
    void (TFSolicitud::*salidaNombre)(QWidget *);
};

// The fields of a row of people.
struct TCamposPersona
{
    // The four boxes of one person row, in the order Fila returns them.
    TCampoSolicitud nombre;
    TCampoSolicitud nif;
    TCampoSolicitud fecha;
    TCampoSolicitud protocolo;

    // Display order is name, NIF, date, protocol. The representative row appends the position list
    // and detail box after these.
    QList<TCampoSolicitud> Fila() const { return {nombre, nif, fecha, protocolo}; }
};

// The fields of a row of people: row n edits entry n - 1 of the list.
template <QList<TRepresentante> TDatosSolicitud::*Lista> TCamposPersona CamposPersona(const TFilaPersona &f)
{
    // Lista is a template argument, so each accessor needs no capture. Each accessor indexes the
    // list without checking bounds, so the entry must already exist. CopiarSolicitud resizes both
    // lists before copying, and RefreshView shows at most as many rows as each list holds.
    return {
        {.v = {.nombre = f.nombre,
               .etiqueta = "NOMBRE Y APELLIDOS",
               .upper = true,
               .filtro = &kCheckChanges,
               .mensaje = f.mensajeNombre,
               .grupo = f.grupo},
         .texto = [](TDatosSolicitud &s, int n) -> QString & { return (s.*Lista)[n].Persona.Nombre; },
         .alSalir = f.salidaNombre},
        {.v = {.nombre = f.nif,
               .etiqueta = "NIF",
               .ayuda = kAyudaNIF,
               .maxLength = 10,
               .upper = true,
               .filtro = &kNIFKeyPress,
               .mensaje = kMensajeNIF,
               .grupo = f.grupo},
         .texto = [](TDatosSolicitud &s, int n) -> QString & { return (s.*Lista)[n].Persona.NIF; },
         .alSalir = &TFSolicitud::LimpiaCIFOnExit},
        {.v = {.nombre = f.fecha,
               .etiqueta = "ESCRITURA APODERAMIENTO: FECHA",
               .ayuda = kAyudaFecha,
               .maxLength = 10,
               .upper = true,
               .filtro = &kDateKeyPress,
               .mensaje = kMensajeFecha,
               .grupo = f.grupo},
         .texto = [](TDatosSolicitud &s, int n) -> QString & { return (s.*Lista)[n].FechaApoderamiento; }},
        {.v = {.nombre = f.protocolo,
               .etiqueta = "Nº DE PROTOCOLO",
               .ayuda = kAyudaProtocolo,
               .maxLength = 12,
               .filtro = &kCheckChanges,
               .mensaje = f.mensajeProtocolo,
               .grupo = f.grupo},
         .texto = [](TDatosSolicitud &s, int n) -> QString & { return (s.*Lista)[n].Protocolo; }},
    };
}

// A row of representatives: the person, then the position — the list's
// item, or the detail box's text under "Otro" (copied by the page itself).
const TCamposPersona kRepresentante = CamposPersona<&TDatosSolicitud::Representantes>(
    {"Representante", "txtR%1Nombre", "txtR%1NIF", "dtpR%1Fecha", "txtR%1Protocolo",
     "Es necesario introducir al menos un representante legal.",
     "Se debe indicar el Nº de Protocolo Notarial en el que aparece el representante.",
     &TFSolicitud::NombreRepresentanteExit});
// Has no texto accessor. CopiarSolicitud writes Persona.Cargo from this list by hand, and
// MostrarCargo selects its item when showing an application.
const TCampoSolicitud kCargo{.v = {.tipo = TTipoCampo::Lista,
                                   .nombre = "cmbR%1Cargo",
                                   .etiqueta = "CARGO DEL REPRESENTANTE",
                                   .elementos = kCargos,
                                   .caracteres = 14}};
// Its nombreEtiqueta uses the same pattern that CargoChange looks up, so the label is hidden and
// shown together with the box. It is visible only while the list reads kOtro.
const TCampoSolicitud kDetalleCargo{.v = {.nombre = "txtR%1Cargo",
                                          .etiqueta = "DETALLAR CARGO",
                                          .maxLength = 25,
                                          .filtro = &kCheckChanges,
                                          .nombreEtiqueta = "lblR%1Cargo",
                                          .caracteres = 16}};
// Six fields per representative row: the four person boxes, then the position list, then its
// detail box.
const QList<TCampoSolicitud> kFilaRepresentante = kRepresentante.Fila() + QList{kCargo, kDetalleCargo};

// Exactly two radios, as AbrirFirmas's fixed-size span requires. NombreRepresentanteExit enables
// them only when row 1 and at least one later row have a name.
const TCampoSolicitud kFirmaRepresentantes[] = {
    {.v = {.tipo = TTipoCampo::Radio, .nombre = "rbMancomunada", .etiqueta = "FIRMA MANCOMUNADA"},
     .marca = [](TDatosSolicitud &s, int) -> bool & { return s.FirmaMancomunada; }},
    {.v = {.tipo = TTipoCampo::Radio, .nombre = "rbSolidaria", .etiqueta = "FIRMA SOLIDARIA", .pos = {0, 1}},
     .marca = [](TDatosSolicitud &s, int) -> bool & { return s.FirmaSolidaria; }},
};

// A row of persons authorised to apply for grants.
const TCamposPersona kApoderado = CamposPersona<&TDatosSolicitud::PersonasApoderadas>(
    {"Apoderado", "txtP%1Nombre", "txtP%1NIF", "dtpP%1FechaApoderamiento", "txtP%1Protocolo", "",
     "Se debe indicar el Nº de Protocolo Notarial en el que aparece el apoderado.",
     &TFSolicitud::NombreAporderadoExit});
// Authorised persons have only the four person boxes; no position is kept for them.
const QList<TCampoSolicitud> kFilaApoderado = kApoderado.Fila();

// NombreAporderadoExit enables this pair only when every authorised-person row has a name.
const TCampoSolicitud kFirmaApoderados[] = {
    {.v = {.tipo = TTipoCampo::Radio, .nombre = "rbAPMancomunada", .etiqueta = "FIRMA MANCOMUNADA"},
     .marca = [](TDatosSolicitud &s, int) -> bool & { return s.FirmaAPMancomunada; }},
    {.v = {.tipo = TTipoCampo::Radio, .nombre = "rbAPSolidaria", .etiqueta = "FIRMA SOLIDARIA", .pos = {0, 1}},
     .marca = [](TDatosSolicitud &s, int) -> bool & { return s.FirmaAPSolidaria; }},
};

// One function per TDireccion member, usable wherever an accessor function is expected. The row
// argument is ignored because the address has a single instance.
template <QString TDireccion::*Campo> QString &Notificacion(TDatosSolicitud &s, int)
{
    return s.DireccionNotificacion.*Campo;
}

// Every required address box shares kMensajeNotificacion, so a missing domicile, town, postal code
// or province all report the same text.
const TCampoSolicitud kDomicilio{.v = {.nombre = "txtDomicilio",
                                       .etiqueta = "DOMICILIO",
                                       .upper = true,
                                       .filtro = &kCheckChanges,
                                       .mensaje = kMensajeNotificacion,
                                       .pos = {0, 0, 3}},
                                 .texto = Notificacion<&TDireccion::Domicilio>};
const TCampoSolicitud kLocalidad{.v = {.nombre = "txtLocalidad",
                                       .etiqueta = "LOCALIDAD",
                                       .upper = true,
                                       .filtro = &kCheckChanges,
                                       .mensaje = kMensajeNotificacion,
                                       .pos = {1, 0}},
                                 .texto = Notificacion<&TDireccion::Localidad>};
// Takes numeric keys only and at most 5 characters, and Reglas demands exactly 5. Leaving the box
// runs txtCPostalExit, which fills the read-only province.
const TCampoSolicitud kCPostal{.v = {.nombre = "txtCPostal",
                                     .etiqueta = "C. POSTAL",
                                     .maxLength = 5,
                                     .alineacion = TAlignEdit::eaCenter,
                                     .filtro = &kNumericKeyPress,
                                     .mensaje = kMensajeNotificacion,
                                     .pos = {1, 1}},
                               .texto = Notificacion<&TDireccion::CPOSTAL>,
                               .alSalir = &TFSolicitud::txtCPostalExit};
// Read-only and without a key filter: its text comes only from txtCPostalExit.
const TCampoSolicitud kProvincia{.v = {.nombre = "txtProvincia",
                                       .etiqueta = "PROVINCIA",
                                       .soloLectura = true,
                                       .mensaje = kMensajeNotificacion,
                                       .pos = {1, 2}},
                                 .texto = Notificacion<&TDireccion::Provincia>};
// With maxLength 12 and the Reglas minimum of 9, an accepted number has 9 to 12 characters.
const TCampoSolicitud kTelefono{.v = {.nombre = "txtTelefono",
                                      .etiqueta = "TELÉFONO",
                                      .maxLength = 12,
                                      .filtro = &kNumericKeyPress,
                                      .mensaje = "Es necesario indicar un teléfono de contacto.",
                                      .pos = {2, 0}},
                                .texto = Notificacion<&TDireccion::Telefono>};
// Never visible: it keeps the consent that a file brings.
const TCampoSolicitud kComunicaciones{
    .v = {.tipo = TTipoCampo::Casilla,
          .nombre = "chkComunicaciones",
          .etiqueta = "DESEO RECIBIR LAS COMUNICACIONES Y NOTIFICACIONES POR MEDIOS ELECTRÓNICOS EN LA SEDE "
                      "ELECTRÓNICA DEL REGISTRO DE ZOV",
          .pos = {3, 0, 3}},
    .marca = [](TDatosSolicitud &s, int) -> bool & { return s.Documentacion.Comunicaciones; }};

// Fax and e-mail have no mensaje and no rule in Reglas, so they may stay empty.
const TCampoSolicitud kNotificacion[] = {
    kDomicilio,
    kLocalidad,
    kCPostal,
    kProvincia,
    kTelefono,
    {.v = {.nombre = "txtFax", .etiqueta = "FAX", .maxLength = 12, .filtro = &kNumericKeyPress, .pos = {2, 1}},
     .texto = Notificacion<&TDireccion::FAX>},
    {.v = {.nombre = "txtEMail", .etiqueta = "C. ELECTRÓNICO", .upper = true, .filtro = &kCheckChanges, .pos = {2, 2}},
     .texto = Notificacion<&TDireccion::eMail>},
    kComunicaciones,
};

// Like Notificacion, but for the boolean members of the documentation block; the row argument is
// ignored.
template <bool TDocumentosSolicitud::*Campo> bool &Documento(TDatosSolicitud &s, int)
{
    return s.Documentacion.*Campo;
}

// mensaje defaults to empty. Only kEscrituras passes one, because the AlgunaMarcada rule in Reglas
// reports through that box.
TCampoSolicitud CasillaDocumento(const char *nombre, const char *etiqueta, int fila,
                                 bool &(*marca)(TDatosSolicitud &, int), const char *mensaje = "")
{
    return {.v = {.tipo = TTipoCampo::Casilla,
                  .nombre = nombre,
                  .etiqueta = etiqueta,
                  .mensaje = mensaje,
                  .pos = {fila, 0}},
            .marca = marca};
}

// Carries the message for the whole group check: it fails when none of the listed boxes is marked.
const TCampoSolicitud kEscrituras =
    CasillaDocumento("chkEscrituras", "ESCRITURA O DOCUMENTO DE CONSTITUCIÓN, ESTATUTOS O ACTA FUNDACIONAL", 0,
                     Documento<&TDocumentosSolicitud::Escrituras>, "No se aporta la documentación requerida.");
const TCampoSolicitud kDocCIF =
    CasillaDocumento("chkCIF", "NIF DE LA ENTIDAD", 1, Documento<&TDocumentosSolicitud::CIF>);
const TCampoSolicitud kApoderamiento =
    CasillaDocumento("chkApoderamiento", "DOCUMENTOS DE APODERAMIENTO DE REPRESENTANTES LEGALES", 2,
                     Documento<&TDocumentosSolicitud::Apoderamiento>);
const TCampoSolicitud kSubvenciones =
    CasillaDocumento("chkSubvenciones", "DOCUMENTOS DE APODERAMIENTO DE PERSONAS AUTORIZADAS PARA PEDIR SUBVENCIONES",
                     3, Documento<&TDocumentosSolicitud::Subvenciones>);
const TCampoSolicitud kResolucion =
    CasillaDocumento("chkResolucion",
                     "RESOLUCIÓN INICIAL DE INSCRIPCIÓN EN EL REGISTRO QUE CORRESPONDA (ASOCIACIONES, FUNDACIONES, "
                     "ETC)",
                     4, Documento<&TDocumentosSolicitud::Resolucion>);
// Kept out of the first AlgunaMarcada group. It counts only together with kAutorizacion, so DNIs
// or the authorisation satisfy that second check.
const TCampoSolicitud kNIFs = CasillaDocumento("chkNIFs", "DNI DE LOS REPRESENTANTES Y SECRETARIO", 5,
                                               Documento<&TDocumentosSolicitud::NIFRepresentantes>);
const TCampoSolicitud kDocumentos[] = {kEscrituras, kDocCIF, kApoderamiento, kSubvenciones, kResolucion, kNIFs};

// Sits alone in a group with an empty title. Its mensaje is shown when neither it nor kNIFs is
// marked.
const TCampoSolicitud kAutorizacion{
    .v = {.tipo = TTipoCampo::Casilla,
          .nombre = "chkAutorizacion",
          .etiqueta = "AUTORIZO PARA QUE MIS DATOS DE IDENTIDAD PERSONAL PUEDAN SER CONSULTADOS MEDIANTE EL SISTEMA "
                      "DE VERIFICACIÓN DE DATOS DE IDENTIDAD APROBADO POR ORDEN PRE/3949/2006, DE 26 DE DICIEMBRE",
          .mensaje = "Se han de aportar los DNI de los representantes o autorizar la consuta de los datos de "
                     "identidad.",
          .ajustar = true},
    .marca = [](TDatosSolicitud &s, int) -> bool & { return s.Documentacion.Autorizaciones; }};
const TCampoSolicitud kAutorizaciones[] = {kAutorizacion};

// A rule on a row of people applies only while the row has a name.
TReglaCampos SiNombrado(TRefCampo nombre, TReglaCampos regla)
{
    // Wraps regla so it runs only when the name box's text is not EstaVacio. For an unnamed row,
    // the rule is skipped and cannot fail.
    return Si(
        nombre, [](const QString &texto) { return !EstaVacio(texto); }, std::move(regla));
}

// A row of representatives without a name loses its number and protocol.
void ReglasRepresentante(QList<TReglaCampos> &reglas, int fila)
{
    // References to the boxes of row fila, such as txtR2Nombre for fila 2.
    const TRefCampo nombre(kRepresentante.nombre, fila);
    const TRefCampo nif(kRepresentante.nif, fila);
    const TRefCampo protocolo(kRepresentante.protocolo, fila);
    // Trims the name. If the name is then empty, the step clears the row's NIF and protocol.
    // Because ValidateView copies the boxes after the rules run, an unnamed row reaches the model
    // with no leftover NIF or protocol.
    reglas.append(Paso(nombre, {nif, protocolo}, [=](TRevisionCampos &c) {
        if (c.Recortar(nombre).isEmpty()) {
            c.Vaciar(nif);
            c.Vaciar(protocolo);
        }
    }));
    reglas.append(SiNombrado(nombre, NIF(nif)));
    reglas.append(SiNombrado(nombre, NoVacioSinRecortar(protocolo)));
    // Compares this row's NIF with every earlier row. For example, row 3 adds two rules, one
    // against row 1 and one against row 2. Row 1 never comes here: Reglas checks it as mandatory.
    for (int anterior = 1; anterior < fila; ++anterior)
        reglas.append(
            SiNombrado(nombre, Distinto(nif, {kRepresentante.nif, anterior},
                                        QStringLiteral("No puede haber dos representantes con el mismo NIF"))));
}

void ReglasApoderado(QList<TReglaCampos> &reglas, int fila)
{
    const TRefCampo nombre(kApoderado.nombre, fila);
    const TRefCampo nif(kApoderado.nif, fila);
    // A step with no target boxes: it only trims the name. Unlike representatives, an unnamed
    // authorised person keeps its NIF and protocol.
    reglas.append(Paso(nombre, {}, [nombre](TRevisionCampos &c) { c.Recortar(nombre); }));
    reglas.append(SiNombrado(nombre, NIF(nif)));
    reglas.append(SiNombrado(nombre, NoVacioSinRecortar({kApoderado.protocolo, fila})));
    // Compares each later row with row 1 only. With three rows, rows 2 and 3 are each checked
    // against row 1.
    if (fila > 1)
        reglas.append(SiNombrado(
            nombre, Distinto(nif, {kApoderado.nif, 1}, QStringLiteral("Los apoderados no pueden tener el mismo NIF"))));
}

// The page's check, in order; the first rule that fails stops it.
QList<TReglaCampos> Reglas()
{
    // Representative row 1 is mandatory, so its rules are not wrapped in SiNombrado. Because the
    // first failing rule stops the check, entity errors are reported before any row error.
    QList<TReglaCampos> reglas{
        NoVacio(kRazonSocial),
        Maximo(kRazonSocial, 200, QStringLiteral("El tamaño máximo de la razón social son 200 caracteres")),
        NIF(kCIF),
        NoVacio({kRepresentante.nombre, 1}),
        NIF({kRepresentante.nif, 1}),
        NoVacioSinRecortar({kRepresentante.protocolo, 1}),
    };
    // Name, NIF and protocol rules for every row come before any date rule, so those errors
    // surface first.
    for (int fila = 2; fila <= kRepresentantes; ++fila)
        ReglasRepresentante(reglas, fila);
    for (int fila = 1; fila <= kApoderados; ++fila)
        ReglasApoderado(reglas, fila);
    // A date may be left empty in any row; if one is written, it must be a valid date.
    for (int fila = 1; fila <= kRepresentantes; ++fila)
        reglas.append(FechaOVacia({kRepresentante.fecha, fila}));
    for (int fila = 1; fila <= kApoderados; ++fila)
        reglas.append(FechaOVacia({kApoderado.fecha, fila}));
    // The address, phone and document checks run last, after every person row.
    reglas.append({
        NoVacioSinRecortar(kDomicilio),
        Longitud(kCPostal, 5, 5, false),
        NoVacioSinRecortar(kLocalidad),
        NoVacioSinRecortar(kTelefono),
        Longitud(kTelefono, 9, std::numeric_limits<int>::max(), false,
                 QStringLiteral("El número de teléfono debe tener al menos 9 dígitos")),
        // The supporting documents; the identity documents do not count here.
        AlgunaMarcada(kEscrituras, {kEscrituras, kDocCIF, kComunicaciones, kApoderamiento, kResolucion, kSubvenciones}),
        AlgunaMarcada(kAutorizacion, {kNIFs, kAutorizacion}),
    });
    return reglas;
}

// Built on the first call only, then shared by every page. C++ makes the initialisation of a
// function-local static happen once.
const QList<TReglaCampos> &ReglasSolicitud()
{
    static const QList<TReglaCampos> reglas = Reglas();
    return reglas;
}

} // namespace

// Groups are built in member order, and Rejilla and Filas create the widgets before the Registro
// lookups below use them. The constructor then hides the consent box and wires each position list
// to CargoChange. It calls CargoChange once per row to set the initial visibility, and leaves both
// radio pairs closed without marking the page modified.
TFSolicitud::TFSolicitud(TPrompts &prompts, QWidget *parent)
    : TPaginaBase(prompts, QStringLiteral("Solicitud de Registro ZOV"),
                  QStringLiteral("SOLICITUD DE INSCRIPCIÓN EN EL REGISTRO DE ZOV (ZOV)"), parent),
      _entidad(*this, QStringLiteral("DATOS DE LA ENTIDAD SOLICITANTE")),
      _representantes(*this, QStringLiteral("DATOS DE LOS REPRESENTANTES LEGALES:")),
      _apoderados(*this,
                  QStringLiteral("DATOS DE APODERADOS PARA PEDIR SUBVENCIONES (si difieren de los representantes):")),
      _notificacion(*this, QStringLiteral("DATOS A EFECTOS DE NOTIFICACIÓN")),
      _documentos(*this, QStringLiteral("DOCUMENTACIÓN ENTREGADA")), _autorizacion(*this, QString())
{
    setObjectName(QStringLiteral("FSolicitud"));
    _entidad.Rejilla(kEntidad);
    _representantes.Filas(kFilaRepresentante, kRepresentantes);
    _representantes.Rejilla(kFirmaRepresentantes);
    _apoderados.Filas(kFilaApoderado, kApoderados);
    _apoderados.Rejilla(kFirmaApoderados);
    _notificacion.Rejilla(kNotificacion);
    _documentos.Rejilla(kDocumentos);
    _documentos.Nota(QStringLiteral("(No será necesario aportar los DNIs cuando se presente la autorización firmada "
                                    "de la consulta de los datos de identidad)"));
    _autorizacion.Rejilla(kAutorizaciones);
    Contenido()->addStretch();
    UsarReglas(ReglasSolicitud());

    Registro().Campo(kComunicaciones)->setVisible(false);
    for (int fila = 1; fila <= kRepresentantes; ++fila) {
        connect(Registro().Lista({kCargo, fila}), &QComboBox::currentIndexChanged, this,
                Registro().Protegido([this, fila] { CargoChange(fila); }));
        // currentIndexChanged fires only on a change, so the initial visibility has to be set by
        // hand.
        CargoChange(fila);
    }
    // No names exist yet, so both pairs start disabled and unchecked.
    AbrirFirmas(kFirmaRepresentantes, false, false);
    AbrirFirmas(kFirmaApoderados, false, false);
}

// Returns null when no data is loaded. Otherwise it copies the boxes into Solicitud() and returns
// that same data, so the caller gets the updated model.
TDatosRegistroZOV *TFSolicitud::GetZOV()
{
    if (!Datos())
        return nullptr;
    CopiarSolicitud(Solicitud());
    return Datos();
}

void TFSolicitud::CopiarSolicitud(TDatosSolicitud &s) const
{
    // Resizing first keeps every accessor's index in range. QList::resize also drops entries
    // beyond the page's rows.
    s.Representantes.resize(kRepresentantes);
    s.PersonasApoderadas.resize(kApoderados);
    _entidad.Copiar(s);
    _representantes.Copiar(s);
    // The position is copied by hand from the list's text, or from the detail box when the list
    // reads kOtro. For example, "Gerente" stays "Gerente", while "Otro" with detail "Tesorero"
    // gives "Tesorero".
    for (int fila = 1; fila <= kRepresentantes; ++fila) {
        const QString lista = Registro().Texto({kCargo, fila});
        s.Representantes[fila - 1].Persona.Cargo =
            lista == QLatin1String(kOtro) ? Registro().Texto({kDetalleCargo, fila}) : lista;
    }
    _apoderados.Copiar(s);
    _notificacion.Copiar(s);
    _documentos.Copiar(s);
    _autorizacion.Copiar(s);
}

// Loads the model into the boxes, then recomputes the radio pairs as a non-user change before
// restoring the stored choices. It ends with the page enabled only when data exists, and always
// unmodified.
void TFSolicitud::RefreshView()
{
    if (Datos()) {
        MsgBar(QStringLiteral("Cargando datos del formulario de solicitud..."));
        TDatosSolicitud &s = Solicitud();
        _entidad.Mostrar(s);
        // A stored list longer than the page's rows shows only its first kRepresentantes entries.
        const int representantes = int(std::min<qsizetype>(s.Representantes.size(), kRepresentantes));
        _representantes.Mostrar(s, representantes);
        for (int fila = 1; fila <= representantes; ++fila)
            MostrarCargo(fila, s.Representantes[fila - 1].Persona.Cargo);
        // Called without a widget, so AbrirFirmas is told the change is not the user's and does
        // not mark the page modified.
        NombreRepresentanteExit();
        _apoderados.Mostrar(s, int(s.PersonasApoderadas.size()));
        NombreAporderadoExit();
        // The stored choices win over what the two rules above chose.
        MostrarFirmas(s);
        _notificacion.Mostrar(s);
        _documentos.Mostrar(s);
        _autorizacion.Mostrar(s);
        MsgBar(QStringLiteral("Datos cargados correctamente"));
    }
    setEnabled(Datos() != nullptr);
    SetModified(false);
}

// EmpezarComprobacion and FormHide run before the rules. The rules may trim boxes or empty rows,
// and GetZOV then copies those results. The method returns what ValidarReglas returned.
QWidget *TFSolicitud::ValidateView()
{
    EmpezarComprobacion();
    FormHide();
    QWidget *campo = ValidarReglas();
    // The model takes the boxes as the rules left them (trimmed, rows emptied).
    GetZOV();
    return campo;
}

// An unknown stored position selects the last item, kOtro, and puts the text in the detail box.
// For example, "Tesorero" gives Otro plus "Tesorero", while "Gerente" selects its own item and
// empties the box.
void TFSolicitud::MostrarCargo(int fila, const QString &cargo)
{
    QComboBox *lista = Registro().Lista({kCargo, fila});
    int elemento = ElementoIgual(lista, cargo);
    // The last item is treated as kOtro, so kCargos must keep kOtro at its end.
    const int otro = lista->count() - 1;
    if (elemento < 0)
        elemento = otro;
    lista->setCurrentIndex(elemento);
    // A detail box that does not show this application's position is emptied,
    // so no earlier application's text is copied back under "Otro".
    PonerTexto(Registro().Campo({kDetalleCargo, fila}), elemento == otro ? cargo : QString());
    // Called directly because setCurrentIndex emits no signal when the index does not change.
    CargoChange(fila);
}

// Writes each stored boolean to its radio; the row argument 0 is ignored by these accessors.
// RefreshView calls it after the name rules, so the stored values prevail.
void TFSolicitud::MostrarFirmas(TDatosSolicitud &s)
{
    for (std::span<const TCampoSolicitud> firmas : {std::span(kFirmaRepresentantes), std::span(kFirmaApoderados)}) {
        for (const TCampoSolicitud &firma : firmas)
            PonerMarca(Registro().Campo(firma), firma.marca(s, 0));
    }
}

void TFSolicitud::LimpiaCIFOnExit(QWidget *campo)
{
    // This page says nothing of an invalid number: only its check does.
    Registro().LimpiarNIF(campo);
}

void TFSolicitud::txtCPostalExit(QWidget *)
{
    // The code as it stands, blanks included.
    Registro().PonerProvincia(kProvincia, Registro().Texto(kCPostal));
}

// Applies the same EstaVacio test as SiNombrado, so the radios and the rules agree on whether a
// row is named.
bool TFSolicitud::Nombrado(const TRefCampo &nombre) const
{
    return !EstaVacio(Registro().Texto(nombre));
}

// The pair opens when row 1 and at least one later row have a name. Only row 1 named leaves it
// closed, while rows 1 and 3 named open it. A non-null campo means a box was just left by the
// user.
void TFSolicitud::NombreRepresentanteExit(QWidget *campo)
{
    bool otro = false;
    for (int fila = 2; fila <= kRepresentantes; ++fila)
        otro = otro || Nombrado({kRepresentante.nombre, fila});
    AbrirFirmas(kFirmaRepresentantes, Nombrado({kRepresentante.nombre, 1}) && otro, campo != nullptr);
}

// The pair opens only when every row has a name; one empty row keeps both radios disabled and
// unchecked.
void TFSolicitud::NombreAporderadoExit(QWidget *campo)
{
    bool todos = true;
    for (int fila = 1; fila <= kApoderados; ++fila)
        todos = todos && Nombrado({kApoderado.nombre, fila});
    AbrirFirmas(kFirmaApoderados, todos, campo != nullptr);
}

// Closing unchecks both radios, so CopiarSolicitud stores no choice for a closed pair. Opening
// checks the first radio whenever it is not already checked.
void TFSolicitud::AbrirFirmas(std::span<const TCampoSolicitud, 2> firmas, bool abrir, bool porElUsuario)
{
    QAbstractButton *uno = Registro().Boton(firmas[0]);
    QAbstractButton *otro = Registro().Boton(firmas[1]);
    uno->setEnabled(abrir);
    otro->setEnabled(abrir);
    if (!abrir) {
        uno->setChecked(false);
        otro->setChecked(false);
    } else if (!uno->isChecked()) {
        uno->setChecked(true);
        // The rule's choice after the user left a name is an edit, as a click
        // on the radio is; showing an application is none.
        if (porElUsuario)
            SetModified(true);
    }
}

// The list text is trimmed before being compared with kOtro. The label is found by the same name
// pattern as kDetalleCargo's nombreEtiqueta, so both hide and show together.
void TFSolicitud::CargoChange(int fila)
{
    const bool otro = Cp1252::Trim(Registro().Texto({kCargo, fila})) == QLatin1String(kOtro);
    Registro().Campo({kDetalleCargo, fila})->setVisible(otro);
    findChild<QLabel *>(NombreRepetido("lblR%1Cargo", fila))->setVisible(otro);
}
