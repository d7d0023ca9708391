// SPDX-License-Identifier: EUPL-1.2
// The members page: its sections, showing a member and writing it back, and
// the handlers of its fields. The navigator is in UParticipantesNavegador.cpp,
// the check of every member in UParticipantesReglas.cpp.
#include "UParticipantes.h"
#include "UParticipantesCampos.h"

#include "Cnae.h"
#include "Cp1252.h"
#include "FiltrosTeclado.h"
#include "UAuxiliar.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace {

using CamposMiembro::TCampoMiembro;

// One sentence shared by every address box (street, town, postal code, province), so any
// incomplete part of the address reports the same message.
constexpr char kMensajeDomicilio[] = "Se debe introducir el domicilio social del miembro completo.";
// Items of the company-type list. cmbTipoEmpresaChange ticks PYME "SI" for any item not in
// kNoPyme. For example, "Autónomo" gives SI and "Gran Empresa" gives NO.
constexpr const char *kTiposEmpresa[] = {"Gran Empresa",  "Mediana Empresa", "Pequeña Empresa",
                                         "Micro Empresa", "Autónomo",        "Otros"};
// The company types that are no PYME.
constexpr const char *kNoPyme[] = {"Gran Empresa", "Otros"};
// The last item opens the free-text box.
constexpr const char *kNaturalezas[] = {"ASOCIACIÓN",
                                        "AUTÓNOMO",
                                        "COMUNIDAD DE BIENES",
                                        "CONGREGACIONES E INSTITUCIONES RELIGIOSAS",
                                        "CORPORACIÓN LOCAL",
                                        "ENTIDADES EXTRANJERAS",
                                        "ESTABLECIMIENTOS PERMANENTES DE ENTIDADES NO RESIDENTES EN ESPAÑA",
                                        "FUNDACIÓN",
                                        "ORGANISMO PÚBLICO",
                                        "SOCIEDAD ANÓNIMA",
                                        "SOCIEDAD CIVIL",
                                        "SOCIEDAD COOPERATIVA",
                                        "SOCIEDAD LIMITADA",
                                        "UNIVERSIDAD",
                                        "(OTROS)"};

// One clear button per product row. Conectar finds each row's button through NombreRepetido with
// this name and row numbers 1 to kLineasProducto.
constexpr TBotonCampo kBorrarCnae{"spbL%1BorrarCNAE", "Borra el CNAE seleccionado", "x"};

// Accessor for one string of the member's address, chosen by pointer to member. The row index is
// ignored because address boxes are not repeated. One template serves every address field in the
// same shape as the texto lambdas.
template <QString TDireccion::*Campo> QString &Direccion(TDatosMiembro &m, int)
{
    return m.Direccion.*Campo;
}

} // namespace

namespace CamposMiembro {

// These descriptions sit in CamposMiembro rather than the unnamed namespace, so they are visible
// outside this file. The page also finds its own widgets through them, as in
// Registro().Campo(kNatOtros).
const TCampoMiembro kRazonSocial{.v = {.nombre = "txtRazonSocial",
                                       .etiqueta = "RAZÓN SOCIAL",
                                       .upper = true,
                                       .filtro = &kCheckChanges,
                                       .mensaje = "La razón social del miembro es un dato requerido.",
                                       .pos = {0, 0, 2}},
                                 .texto = [](TDatosMiembro &m, int) -> QString & { return m.Miembro.RazonSocial; }};
// Leaving the box runs LimpiaCIFOnExit, which may warn about the NIF.
const TCampoMiembro kCIF{.v = {.nombre = "txtCIF",
                               .etiqueta = "NIF",
                               .maxLength = 10,
                               .upper = true,
                               .filtro = &kCheckChanges,
                               .mensaje = "El NIF del miembro no es correcto.",
                               .pos = {0, 2}},
                         .texto = [](TDatosMiembro &m, int) -> QString & { return m.Miembro.CIF; },
                         .alSalir = &TFMiembros::LimpiaCIFOnExit};
const TCampoMiembro kDomicilio{.v = {.nombre = "txtDomicilio",
                                     .etiqueta = "DOMICILIO SOCIAL",
                                     .upper = true,
                                     .filtro = &kCheckChanges,
                                     .mensaje = kMensajeDomicilio,
                                     .pos = {1, 0, 3}},
                               .texto = Direccion<&TDireccion::Domicilio>};
const TCampoMiembro kLocalidad{.v = {.nombre = "txtLocalidad",
                                     .etiqueta = "LOCALIDAD",
                                     .upper = true,
                                     .filtro = &kCheckChanges,
                                     .mensaje = kMensajeDomicilio,
                                     .pos = {2, 0}},
                               .texto = Direccion<&TDireccion::Localidad>};
// Leaving the box runs txtCPostalExit, which fills the read-only province from this code.
const TCampoMiembro kCPostal{.v = {.nombre = "txtCPostal",
                                   .etiqueta = "C. POSTAL",
                                   .maxLength = 5,
                                   .alineacion = TAlignEdit::eaCenter,
                                   .filtro = &kNumericoMiembros,
                                   .mensaje = kMensajeDomicilio,
                                   .pos = {2, 1}},
                             .texto = Direccion<&TDireccion::CPOSTAL>,
                             .alSalir = &TFMiembros::txtCPostalExit};
// Read-only: the user never types it; it follows the postal code.
const TCampoMiembro kProvincia{.v = {.nombre = "txtProvincia",
                                     .etiqueta = "PROVINCIA",
                                     .soloLectura = true,
                                     .mensaje = kMensajeDomicilio,
                                     .pos = {2, 2}},
                               .texto = Direccion<&TDireccion::Provincia>};
const TCampoMiembro kTelefono{.v = {.nombre = "txtTelefono",
                                    .etiqueta = "TELÉFONO",
                                    .maxLength = 12,
                                    .filtro = &kNumericoMiembros,
                                    .mensaje = "El teléfono de contacto es obligatorio.",
                                    .pos = {3, 0}},
                              .texto = Direccion<&TDireccion::Telefono>};
// Never shown: the rule that returns it has a message of its own.
const TCampoMiembro kTipoEmpresa{
    .v = {.tipo = TTipoCampo::Lista,
          .nombre = "cmbTipoEmpresa",
          .etiqueta = "TIPO DE ENTIDAD",
          .filtro = &kCheckChanges,
          .elementos = kTiposEmpresa,
          .mensaje = "El tipo de empresa indicado no puede ser una PYME.",
          .pos = {4, 1},
          .caracteres = 16},
    .texto = [](TDatosMiembro &m, int) -> QString & { return m.FormaJuridica.Naturaleza; }};
// Copied by the page itself: the list's item, or the free text under "(OTROS)".
const TCampoMiembro kNatJuridica{.v = {.tipo = TTipoCampo::Lista,
                                       .nombre = "txtNatJuridica",
                                       .etiqueta = "NATURALEZA JURIDICA",
                                       .filtro = &kCheckChanges,
                                       .elementos = kNaturalezas}};
// Has no model accessor, so Copiar skips it and MiembroMostrado stores it through Descriptor. The
// constructor hides it, and it shows only while "(OTROS)" is the list's item.
const TCampoMiembro kNatOtros{.v = {.nombre = "txtNatOtros",
                                    .maxLength = 80,
                                    .upper = true,
                                    .filtro = &kCheckChanges,
                                    .mensaje = "Debe indicar la naturaleza jurídica de la entidad",
                                    .pos = {1, 0}}};
// Repeated per product row, and the accessor indexes ProductosLineas directly with the row's model
// index. Its items come from LlenarCnae in the constructor, not from elementos.
const TCampoMiembro kProductoCNAE{
    .v = {.tipo = TTipoCampo::Lista,
          .nombre = "txtL%1CNAE",
          .etiqueta = "CNAE 2009",
          .filtro = &kCheckChanges,
          .caracteres = 6,
          .boton = &kBorrarCnae},
    .texto = [](TDatosMiembro &m, int n) -> QString & { return m.ProductosLineas[n].CNAE; }};
// The constructor gives this memo a fixed height of six lines.
const TCampoMiembro kObservaciones{.v = {.tipo = TTipoCampo::Memo, .nombre = "txtObservaciones", .maxLength = 2000},
                                   .texto = [](TDatosMiembro &m, int) -> QString & { return m.Observaciones; }};

} // namespace CamposMiembro

using namespace CamposMiembro;

namespace {

// The Seccion keeps pointers to these array entries, not copies of the named descriptions. The
// arrays must therefore outlive the page, which static storage guarantees.
const TCampoMiembro kIdentificacion[] = {
    kRazonSocial,
    kCIF,
    kDomicilio,
    kLocalidad,
    kCPostal,
    kProvincia,
    kTelefono,
    {.v = {.nombre = "txtFAX", .etiqueta = "FAX", .maxLength = 12, .filtro = &kNumericoMiembros, .pos = {3, 1}},
     .texto = Direccion<&TDireccion::FAX>},
    {.v = {.nombre = "txtEMail", .etiqueta = "C. ELECTRÓNICO", .upper = true, .filtro = &kCheckChanges, .pos = {3, 2}},
     .texto = Direccion<&TDireccion::eMail>},
    {.v = {.nombre = "txtNacionalidad",
           .etiqueta = "NACIONALIDAD",
           .upper = true,
           .filtro = &kCheckChanges,
           .pos = {4, 0}},
     .texto = Direccion<&TDireccion::Pais>},
    kTipoEmpresa,
    {.v = {.tipo = TTipoCampo::Casilla,
           .nombre = "chkConocimiento",
           .etiqueta = "Entidad proveedora de conocimiento/tecnología.",
           .pos = {5, 0, 3}},
     .marca = [](TDatosMiembro &m, int) -> bool & { return m.FormaJuridica.Proveedor; }},
};

// The list first, then its free-text box.
const TCampoMiembro kNaturaleza[] = {kNatJuridica, kNatOtros};

// One product row; row n edits ProductosLineas[n - 1]. The CNAE codes are
// added by the page.
const TCampoMiembro kProducto[] = {
    {.v = {.nombre = "txtL%1Producto", .etiqueta = "PRODUCTO/LÍNEA/ACTIVIDAD", .upper = true, .filtro = &kCheckChanges},
     .texto = [](TDatosMiembro &m, int n) -> QString & { return m.ProductosLineas[n].Descripcion; }},
    kProductoCNAE,
    {.v = {.nombre = "txtL%1Negocio",
           .etiqueta = "CIFRA DE NEGOCIOS (MILES DE EUROS DE ÚLTIMO EJERCICIO)",
           .maxLength = 12,
           .alineacion = TAlignEdit::eaRight,
           .filtro = &kNumericoMiembros,
           .textoInicial = "0",
           .caracteres = 16},
     .importe = [](TDatosMiembro &m, int n) -> Currency & { return m.ProductosLineas[n].Negocio; }},
    {.v = {.nombre = "txtL%1Exportacion",
           .etiqueta = "EXPORTACIÓN EN ÚLTIMO EJERCICIO (%)",
           .maxLength = 12,
           .alineacion = TAlignEdit::eaRight,
           .filtro = &kNumericoMiembros,
           .textoInicial = "0",
           .caracteres = 16},
     .importe = [](TDatosMiembro &m, int n) -> Currency & { return m.ProductosLineas[n].Exportacion; },
     .alSalir = &TFMiembros::txtExportacionExit},
};

// Accessor for one staff count, like Direccion but for the qint32 fields of the staff breakdown.
template <qint32 TDesglosePersonal::*Campo> qint32 &Personal(TDatosMiembro &m, int)
{
    return m.Personal.*Campo;
}

// A staff box in row `fila` of the staff table (row 0 holds the headings).
constexpr TCampoMiembro Plantilla(const char *nombre, const char *etiqueta, int fila,
                                  qint32 &(*entero)(TDatosMiembro &, int))
{
    // Every staff box shares length 5, right alignment, the numeric filter and the initial text
    // "0". Emptying the page therefore puts "0" back rather than a blank.
    return {.v = {.nombre = nombre,
                  .etiqueta = etiqueta,
                  .maxLength = 5,
                  .alineacion = TAlignEdit::eaRight,
                  .filtro = &kNumericoMiembros,
                  .textoInicial = "0",
                  .pos = {fila, 0}},
            .entero = entero};
}

// The rows start at 1 because AjustarPersonal puts the column headings in row 0.
const TCampoMiembro kPersonal[] = {
    Plantilla("txtPDireccion", "DIRECCIÓN Y ADMINISTRACIÓN", 1, Personal<&TDesglosePersonal::Direccion>),
    Plantilla("txtPProduccion", "PRODUCCIÓN DE BIENES Y SERVICIOS", 2, Personal<&TDesglosePersonal::BienesServicios>),
    Plantilla("txtPInnovacion", "INNOVACIÓN E I+D POR LA ENTIDAD", 3, Personal<&TDesglosePersonal::Innovacion>),
    Plantilla("txtPOtros", "OTROS", 4, Personal<&TDesglosePersonal::Otros>),
};

// Rejilla takes a span, so the single memo goes in a one-element array.
const TCampoMiembro kTablaObservaciones[] = {kObservaciones};

// Aligned to the bottom so the heading sits right above its column.
QLabel *Cabecera(const char *texto)
{
    auto *cabecera = new QLabel(QString::fromUtf8(texto));
    cabecera->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return cabecera;
}

// A blank item, by which the keyboard takes a code away, then the codes, each
// with its group's title as the item's tooltip.
void LlenarCnae(QComboBox *lista)
{
    // The blank item takes index 0, which shifts every code by one.
    lista->addItem(QString());
    lista->addItems(Cnae::Codigos());
    const QStringList &titulos = Cnae::Titulos();
    // Title i belongs to code i, which is item i + 1 because of the blank.
    for (int i = 0; i < titulos.size(); ++i)
        lista->setItemData(i + 1, titulos[i], Qt::ToolTipRole);
    // No item is chosen until a member is shown.
    lista->setCurrentIndex(-1);
}

} // namespace

// The lines are sized to kLineasProducto from the start, so every product row edits an entry that
// exists.
TMiembro::TMiembro()
{
    _miembro.ProductosLineas.resize(kLineasProducto);
}

// Each section adds its group at the end of the page content. Members are initialised in
// declaration order, so that order sets the order of the sections on the page.
TFMiembros::TFMiembros(TPrompts &prompts, QWidget *parent)
    : TPaginaBase(prompts, QStringLiteral("Cuestionario de Miembros de la ZOV"),
                  QStringLiteral("CUESTIONARIO DE DATOS DE LOS MIEMBROS (UNO POR CADA MIEMBRO)  DE LA ENTIDAD "
                                 "SOLICITANTE"),
                  parent),
      _identificacion(*this, QStringLiteral("1.1. IDENTIFICACIÓN DE LA ENTIDAD SOLICITANTE")),
      _naturaleza(*this, QStringLiteral("1.2. NATURALEZA JURÍDICA DE LA ENTIDAD")),
      _productos(*this, QStringLiteral("1.3. PRINCIPALES PRODUCTOS/LÍNEAS DE PRODUCTO O ACTIVIDADES")),
      _personal(*this, QStringLiteral("1.4. PERSONAL (DATOS A 31 DE DICIEMBRE DE ÚLTIMO EJERCICIO CERRADO)")),
      _observaciones(*this, QStringLiteral("1.5. OBSERVACIONES"))
{
    setObjectName(QStringLiteral("FMiembros"));
    _identificacion.Rejilla(kIdentificacion);
    // Must follow the identification grid, because it places widgets in row 4 of that grid.
    CrearPyme();
    _naturaleza.Rejilla(kNaturaleza);
    _productos.Filas(kProducto, kLineasProducto);
    _personal.Rejilla(kPersonal);
    // Must follow Rejilla(kPersonal): it adjusts the captions that call created.
    AjustarPersonal();
    _observaciones.Rejilla(kTablaObservaciones);
    // The stretch keeps the sections at the top when the page is taller than they are.
    Contenido()->addStretch();

    // RefreshView enables this direct-child scroll area only while a member is shown.
    _datos = findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    _datos->setObjectName(QStringLiteral("scrbFileds"));
    Registro().Campo(kNatOtros)->setAccessibleName(QStringLiteral("NATURALEZA JURIDICA (OTROS)"));
    // Hidden until "(OTROS)" is chosen; Descriptor relies on that hidden state.
    Registro().Campo(kNatOtros)->hide();
    QWidget *observaciones = Registro().Campo(kObservaciones);
    observaciones->setAccessibleName(QStringLiteral("OBSERVACIONES"));
    // Six lines plus 12 pixels of frame. With a line spacing of 16 that gives 108 pixels.
    observaciones->setFixedHeight(observaciones->fontMetrics().lineSpacing() * 6 + 12);
    // Each product row gets its own filled CNAE list, rows 1 to kLineasProducto.
    for (int fila = 1; fila <= kLineasProducto; ++fila)
        LlenarCnae(Registro().Lista({kProductoCNAE, fila}));
    CrearNavegador();
    Conectar();
    ComprobarReglasMiembro();
    UpdateViewControls();
    // An edit since a removal keeps the page modified when the member comes back.
    connect(this, &TVistaPagina::Editada, this, [this] {
        // A change made while a removed member is remembered is recorded on that removal.
        if (_borrado)
            _borrado->editado = true;
    });
}

// PYME is shown as a disabled pair of radios. Only MostrarPyme sets them, from the stored value or
// from the company type.
void TFMiembros::CrearPyme()
{
    // A framed pair beside its caption, in the grid of the section.
    auto *marco = new QFrame;
    marco->setFrameShape(QFrame::StyledPanel);
    auto *radios = new QHBoxLayout(marco);
    radios->setContentsMargins(8, 0, 8, 0);
    _rbPYME = new QRadioButton(QStringLiteral("SI"), marco);
    _rbPYME->setObjectName(QStringLiteral("rbPYME"));
    _rbGE = new QRadioButton(QStringLiteral("NO"), marco);
    _rbGE->setObjectName(QStringLiteral("rbGE"));
    // PYME follows the company type; the user cannot choose it.
    for (QRadioButton *radio : {_rbPYME, _rbGE}) {
        radio->setEnabled(false);
        radios->addWidget(radio);
    }
    radios->addStretch();
    auto *etiqueta = new QLabel(QStringLiteral("PYME"));
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption is tied to the "SI" radio, the first of the pair.
    etiqueta->setBuddy(_rbPYME);
    // Columns 4 and 5 of grid row 4, to the right of the identification fields placed there.
    _identificacion.Grupo().Colocar(etiqueta, 4, 4);
    _identificacion.Grupo().Colocar(marco, 4, 5);
}

void TFMiembros::AjustarPersonal()
{
    // The staff table reads as a list of areas: labels to the left, whole.
    for (QLabel *etiqueta : _personal.Grupo().Grupo()->findChildren<QLabel *>()) {
        // Only field captions have a buddy. The headings added below have none and keep their own
        // alignment.
        if (!etiqueta->buddy())
            continue;
        etiqueta->setWordWrap(false);
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    _personal.Grupo().Colocar(Cabecera("ÁMBITO"), 0, 0);
    _personal.Grupo().Colocar(Cabecera("Nº DE PERSONAS"), 0, 1);
}

void TFMiembros::Conectar()
{
    // activated fires only on a user's choice, not on setCurrentIndex. When RefreshView shows a
    // member, these handlers therefore do not run and do not empty the free-text box.
    connect(Registro().Lista(kTipoEmpresa), &QComboBox::activated, this,
            Registro().Protegido([this] { cmbTipoEmpresaChange(); }));
    connect(Registro().Lista(kNatJuridica), &QComboBox::activated, this,
            Registro().Protegido([this] { txtNatJuridicaChange(); }));
    // fila is captured by value, so each button clears the list of its own row.
    for (int fila = 1; fila <= kLineasProducto; ++fila)
        connect(findChild<QToolButton *>(NombreRepetido(kBorrarCnae.nombre, fila)), &QToolButton::clicked, this,
                Registro().Protegido([this, fila] { BorrarCNAEClick(fila); }));
}

// The same pointer returns at once, so members already being edited are not rebuilt from the
// stored list.
void TFMiembros::SetZOV(TDatosRegistroZOV *zov)
{
    if (zov == Datos())
        return;
    SetDatos(zov);
    _miembros.clear();
    ReloadZOV();
}

// Writes the shown member back first, then replaces the stored list of members with the page's own
// list. Returns null when there is no data.
TDatosRegistroZOV *TFMiembros::GetZOV()
{
    if (!Datos())
        return nullptr;
    RefreshData();
    TDatosMiembros miembros;
    miembros.reserve(Count());
    for (const TMiembro &miembro : _miembros)
        miembros.append(miembro.Miembro());
    Datos()->ZOV.Miembros = std::move(miembros);
    return Datos();
}

// Any remembered removal is dropped before the members are copied again from the data.
void TFMiembros::ReloadZOV()
{
    OlvidarBorrado();
    _miembros.clear();
    if (Datos()) {
        _miembros.reserve(Datos()->ZOV.Miembros.size());
        for (const TDatosMiembro &miembro : Datos()->ZOV.Miembros)
            _miembros.emplace_back(miembro);
    }
    RefreshIndex();
}

// Every section goes back to empty, or to "0" for number boxes.
void TFMiembros::CleanView()
{
    _identificacion.Vaciar();
    _naturaleza.Vaciar();
    _productos.Vaciar();
    _personal.Vaciar();
    _observaciones.Vaciar();
}

// Cleans first, so boxes the next member does not fill never keep the previous member's values.
// _index counts from 1, as _miembros[_index - 1] shows.
void TFMiembros::RefreshView()
{
    CleanView();
    const bool valido = ValidateIndex(_index);
    if (valido) {
        MsgBar(QStringLiteral("Cargando datos de los formularios de los participantes..."));
        TDatosMiembro m = Miembro(_index).Miembro();
        _identificacion.Mostrar(m);
        MostrarNaturaleza(m.FormaJuridica.Descriptor);
        MostrarPyme(m.FormaJuridica.Pyme);
        // A member read with fewer lines leaves the other rows empty.
        _productos.Mostrar(m, int(std::min<qsizetype>(m.ProductosLineas.size(), kLineasProducto)));
        _personal.Mostrar(m);
        _observaciones.Mostrar(m);
        MsgBar(QStringLiteral("Datos cargados correctamente"));
    } else {
        // No member: nothing of the last one stays in the free-text box.
        Registro().Campo(kNatOtros)->hide();
    }
    // The fields can be edited only with a valid member; the whole page is enabled only when there
    // is data.
    _datos->setEnabled(valido);
    setEnabled(Datos() != nullptr);
}

// A const copy for the caller: stored members, with the shown one replaced by what the page holds.
// _miembros itself is not changed.
void TFMiembros::CopiarEn(TDatosZOV &zov) const
{
    TDatosMiembros miembros;
    miembros.reserve(Count());
    for (const TMiembro &miembro : _miembros)
        miembros.append(miembro.Miembro());
    if (Datos() && ValidateIndex(_index))
        miembros[_index - 1] = MiembroMostrado();
    zov.Miembros = std::move(miembros);
}

// Only a valid shown member is written back; with no data or no member, nothing changes.
void TFMiembros::RefreshData()
{
    if (Datos() && ValidateIndex(_index))
        _miembros[_index - 1].SetMiembro(MiembroMostrado());
}

TDatosMiembro TFMiembros::MiembroMostrado() const
{
    // Starts from the stored member, so whatever the page has no box for (lines beyond the rows)
    // is kept.
    TDatosMiembro m = Miembro(_index).Miembro();
    // A member read with fewer lines gets all three; lines after the third stay.
    if (m.ProductosLineas.size() < kLineasProducto)
        m.ProductosLineas.resize(kLineasProducto);
    _identificacion.Copiar(m);
    m.FormaJuridica.Descriptor = Descriptor();
    m.FormaJuridica.Pyme = _rbPYME->isChecked();
    _productos.Copiar(m);
    _personal.Copiar(m);
    _observaciones.Copiar(m);
    return m;
}

// The stored text is trimmed only for the match. When no item matches, "(OTROS)" is chosen and the
// untrimmed text goes to the free-text box. For example, "SOCIEDAD LIMITADA" selects its item with
// the box hidden, while any other text selects "(OTROS)" with the box showing it.
void TFMiembros::MostrarNaturaleza(const QString &descriptor)
{
    QComboBox *lista = Registro().Lista(kNatJuridica);
    const int otros = lista->count() - 1;
    const int elegido = ElementoIgual(lista, Cp1252::Trim(descriptor));
    lista->setCurrentIndex(elegido < 0 ? otros : elegido);
    // A text that is no item shows in the free-text box, as it is stored.
    QWidget *otro = Registro().Campo(kNatOtros);
    // When the stored text is "(OTROS)" itself, the box shows that text too.
    PonerTexto(otro, elegido < 0 || elegido == otros ? descriptor : QString());
    otro->setVisible(lista->currentIndex() == otros);
}

QString TFMiembros::Descriptor() const
{
    QWidget *otro = Registro().Campo(kNatOtros);
    // isHidden reflects only this widget's own hide, so the choice works even while the page is
    // not on screen. When the box is hidden, the list's item is the descriptor.
    return TextoCampo(otro->isHidden() ? Registro().Campo(kNatJuridica) : otro);
}

void TFMiembros::MostrarPyme(bool pyme)
{
    _rbPYME->setChecked(pyme);
    _rbGE->setChecked(!pyme);
}

void TFMiembros::LimpiaCIFOnExit(QWidget *campo)
{
    // Only when LimpiarNIF hands back a box is the invalid-NIF warning given for it.
    if (TAlignEdit *caja = Registro().LimpiarNIF(campo))
        Registro().AvisarNIFNoValido(caja);
}

void TFMiembros::txtCPostalExit(QWidget *)
{
    // The code as it stands, blanks included.
    Registro().PonerProvincia(kProvincia, Registro().Texto(kCPostal));
}

void TFMiembros::txtExportacionExit(QWidget *campo)
{
    // Caps the percentage at 100 and rewrites the box in the amount format. For example, 150
    // becomes 100, while 40 stays 40.
    const Currency tope = Currency::FromInt(100);
    const Currency exportacion = std::min(LeerImporte(TextoCampo(campo)), tope);
    PonerTexto(campo, TextoImporte(exportacion));
}

void TFMiembros::cmbTipoEmpresaChange()
{
    const QString tipo = Registro().Texto(kTipoEmpresa);
    // PYME is "SI" unless the chosen type is one of kNoPyme.
    MostrarPyme(std::none_of(std::begin(kNoPyme), std::end(kNoPyme),
                             [&tipo](const char *noPyme) { return tipo == QString::fromUtf8(noPyme); }));
}

void TFMiembros::txtNatJuridicaChange()
{
    QComboBox *lista = Registro().Lista(kNatJuridica);
    QWidget *otro = Registro().Campo(kNatOtros);
    // Choosing "(OTROS)" always starts the free text empty. Any other item hides the box, and
    // Descriptor then ignores what the box still holds.
    const bool otros = lista->currentIndex() == lista->count() - 1;
    if (otros)
        VaciarCampo(otro);
    otro->setVisible(otros);
}

void TFMiembros::BorrarCNAEClick(int fila)
{
    QComboBox *lista = Registro().Lista({kProductoCNAE, fila});
    // An already empty list is left alone and the page is not marked modified.
    if (TextoCampo(lista).isEmpty())
        return;
    lista->setCurrentIndex(-1);
    // setCurrentIndex does not emit activated, so the change is marked by hand here.
    Registro().MarcarModificado();
}
