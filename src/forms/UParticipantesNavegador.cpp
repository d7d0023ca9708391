// SPDX-License-Identifier: EUPL-1.2
// The members page's navigator bar and its working list: moving between
// members, adding and removing them. Every step costs the same whatever the
// number of members: only the member shown is copied to and from the boxes.
#include "UParticipantes.h"
#include "UParticipantesCampos.h"

#include "FiltrosTeclado.h"
#include "Iconos.h"
#include "UAuxiliar.h"
#include "ZovError.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

namespace {

struct TBotonNavegador
{
    const char *nombre;
    const char *icono;
    const char *ayuda;
    // The caption beside the icon; "" for the icon alone.
    const char *texto;
};

// The bar, left to right; the index box stands after the first two.
constexpr TBotonNavegador kAntes[] = {
    {"spFirst", "chevron-first", "Primera entidad", ""},
    {"sbPrev", "chevron-left", "Entidad anterior", ""},
};
constexpr TBotonNavegador kDespues[] = {
    {"sbNext", "chevron-right", "Siguiente entidad", ""},
    {"spLast", "chevron-last", "Última entidad", ""},
    {"sbAdd", "user-plus", "Alta de nueva entidad miembro", "Nuevo miembro"},
    {"sbRemove", "user-minus", "Borrar la entidad actual de la lista de miembros.", "Borrar miembro"},
};

QToolButton *CrearBoton(const TBotonNavegador &b, QWidget *padre)
{
    auto *boton = new QToolButton(padre);
    boton->setObjectName(QString::fromLatin1(b.nombre));
    boton->setIcon(IconoSvg(QString::fromLatin1(b.icono)));
    boton->setIconSize(QSize(22, 22));
    boton->setToolTip(QString::fromUtf8(b.ayuda));
    boton->setAccessibleName(QString::fromUtf8(b.ayuda));
    boton->setAutoRaise(true);
    if (*b.texto) {
        boton->setText(QString::fromUtf8(b.texto));
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return boton;
}

QToolButton *Boton(const QWidget *pagina, const char *nombre)
{
    return pagina->findChild<QToolButton *>(QString::fromLatin1(nombre));
}

} // namespace

void TFMiembros::CrearNavegador()
{
    auto *barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("pnlNavigator"));
    barra->setFrameShape(QFrame::StyledPanel);
    auto *fila = new QHBoxLayout(barra);
    fila->setContentsMargins(8, 4, 8, 4);
    fila->addStretch();
    for (const TBotonNavegador &b : kAntes)
        fila->addWidget(CrearBoton(b, barra));

    auto *etiqueta = new QLabel(QStringLiteral("Miembro"), barra);
    _meIndex = new TAlignEdit(barra);
    _meIndex->setObjectName(QStringLiteral("meIndex"));
    _meIndex->SetLimite(3);
    _meIndex->SetAlignment(TAlignEdit::eaCenter);
    _meIndex->setFixedWidth(_meIndex->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    etiqueta->setBuddy(_meIndex);
    _lblTotal = new QLabel(barra);
    _lblTotal->setObjectName(QStringLiteral("lblTotal"));
    Registro().Registrar(_meIndex, QString());
    Registro().InstalarFiltro(_meIndex, kNumericoMiembros);
    Registro().AlSalir(_meIndex, [this] { meIndexExit(); });
    fila->addWidget(etiqueta);
    fila->addWidget(_meIndex);
    fila->addWidget(_lblTotal);

    for (const TBotonNavegador &b : kDespues) {
        if (QLatin1String(b.nombre) == QLatin1String("sbAdd"))
            fila->addSpacing(24);
        fila->addWidget(CrearBoton(b, barra));
    }
    fila->addStretch();
    layout()->addWidget(barra);

    const auto conectar = [this](const char *nombre, std::function<void()> accion) {
        connect(Boton(this, nombre), &QToolButton::clicked, this, Registro().Protegido(std::move(accion)));
    };
    conectar("spFirst", [this] { SetIndex(1); });
    conectar("sbPrev", [this] { SetIndex(GetIndex() - 1); });
    conectar("sbNext", [this] { SetIndex(GetIndex() + 1); });
    conectar("spLast", [this] { SetIndex(Count()); });
    conectar("sbAdd", [this] {
        Add();
        // The new member is typed in at once.
        Registro().Campo(CamposMiembro::kRazonSocial)->setFocus(Qt::OtherFocusReason);
    });
    conectar("sbRemove", [this] { sbRemoveClick(); });
}

void TFMiembros::UpdateViewControls()
{
    const bool valido = ValidateIndex(_index);
    const bool atras = valido && _index > 1;
    const bool adelante = valido && _index < Count();
    // Each control goes straight to its state, so the one that has the focus
    // keeps it while the user steps through the members.
    const struct
    {
        const char *boton;
        bool habilitado;
        // Where the keyboard goes when the button it is on closes.
        const char *relevo;
    } estados[] = {{"spFirst", atras, "spLast"},    {"sbPrev", atras, "sbNext"},   {"sbNext", adelante, "sbPrev"},
                   {"spLast", adelante, "spFirst"}, {"sbRemove", valido, "sbAdd"}, {"sbAdd", true, "sbAdd"}};
    for (const auto &e : estados) {
        if (e.habilitado)
            Boton(this, e.boton)->setEnabled(true);
    }
    for (const auto &e : estados) {
        QToolButton *boton = Boton(this, e.boton);
        if (e.habilitado)
            continue;
        // Not on to the next button: a second key press must not add a member.
        if (boton->hasFocus())
            Boton(this, e.relevo)->setFocus(Qt::TabFocusReason);
        boton->setEnabled(false);
    }
    _meIndex->setEnabled(valido);
    _meIndex->setText(QString::number(valido ? _index : 0));
    _lblTotal->setText(QStringLiteral("de %1").arg(Count()));
    RefreshView();
}

void TFMiembros::SetIndex(int value)
{
    if (!ValidateIndex(value))
        throw ETextError(QStringLiteral("Índice fuera de rango."));
    RefreshData();
    _index = value;
    UpdateViewControls();
    emit VistaCambiada();
}

void TFMiembros::RefreshIndex()
{
    // The member shown before is gone (or was never there): nothing to write back.
    if (!ValidateIndex(_index))
        _index = ValidateIndex(1) ? 1 : 0;
    UpdateViewControls();
}

void TFMiembros::Add()
{
    OlvidarBorrado();
    _miembros.emplace_back();
    SetIndex(Count());
    SetModified(true);
}

void TFMiembros::RemoveAt(int argIndex)
{
    if (!ValidateIndex(argIndex))
        return;
    // Its edits go with it: nothing is written back into the list. What
    // comes back is the member as the page showed it.
    TMiembro borrado = _miembros[argIndex - 1];
    if (argIndex == _index)
        borrado.SetMiembro(MiembroMostrado());
    const bool modificado = Modified();
    _miembros.erase(_miembros.begin() + (argIndex - 1));
    SetModified(true);
    _borrado = TBorrado{argIndex, std::move(borrado), modificado};
    RefreshIndex();
    emit VistaCambiada();
    emit DeshacerCambiado();
    MsgBar(QStringLiteral("Miembro borrado. Ctrl+Z para deshacer."));
}

void TFMiembros::DeshacerBorrado()
{
    if (!_borrado)
        return;
    TBorrado borrado = std::move(*_borrado);
    _borrado.reset();
    RefreshData();
    const int posicion = std::min(borrado.posicion, Count() + 1);
    _miembros.insert(_miembros.begin() + (posicion - 1), std::move(borrado.miembro));
    _index = posicion;
    UpdateViewControls();
    SetModified(borrado.modificado || borrado.editado);
    emit DeshacerCambiado();
    emit VistaCambiada();
    MsgBar(QStringLiteral("Miembro recuperado."));
}

void TFMiembros::OlvidarBorrado()
{
    if (!_borrado)
        return;
    _borrado.reset();
    emit DeshacerCambiado();
}

void TFMiembros::sbRemoveClick()
{
    if (Prompts().Message(TMsgKind::Confirmation, TMsgButtons::YesNo,
                          QStringLiteral("Esta acción borrará los datos de este miembro.\n\r¿Confirma la orden?")) ==
        TMsgResult::Yes)
        Remove();
}

void TFMiembros::meIndexExit(QWidget *)
{
    // Whatever happens, the box shows the position again.
    const auto mostrarPosicion = qScopeGuard([this] { _meIndex->setText(QString::number(_index)); });
    const QString texto = _meIndex->text();
    const std::optional<qint32> posicion = LeerEntero(texto);
    if (!posicion)
        throw ETextError(QStringLiteral("«%1» no es un número entero válido.").arg(texto));
    SetIndex(*posicion);
}
