// SPDX-License-Identifier: EUPL-1.2
// The main window's commands: one table drives the toolbar, the menu bar and
// the keyboard shortcuts through one QAction per command.
#include "FiltrosTeclado.h"
#include "Iconos.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "UDatos.h"
#include "UPrincipal.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

enum TMenu
{
    Archivo,
    Editar,
    Cuestionarios,
    Herramientas,
    Ayuda,
};

// The menus, left to right, with their mnemonics.
constexpr const char *kMenus[] = {"&Archivo", "&Editar", "&Cuestionarios", "&Herramientas", "A&yuda"};
constexpr const char *kNombresMenus[] = {"mnuArchivo", "mnuEditar", "mnuCuestionarios", "mnuHerramientas", "mnuAyuda"};

// The undo key brings a removed member back wherever the focus is in the
// window (a text box takes the key for itself, and a filtered box refuses
// it), unless the field with the focus has an edit of its own to undo.
class TAtajoDeshacer : public QObject
{
public:
    TAtajoDeshacer(QAction *deshacer, QWidget *ventana) : QObject(deshacer), _deshacer(deshacer), _ventana(ventana)
    {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !_deshacer->isEnabled() ||
            !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo))
            return false;
        const QWidget *foco = QApplication::focusWidget();
        // Not offered to the field: the window's shortcut runs.
        return foco && foco->window() == _ventana && !TManejadorTeclas::DeshaceSuEdicion(foco);
    }

private:
    QAction *_deshacer;
    QWidget *_ventana;
};

} // namespace

struct TFPrincipal::TComando
{
    const char *nombre;    // objectName of the action and of its toolbar button
    const char *icono;     // nullptr: the command is in the menu only
    const char *tooltip;   // the toolbar button's hint
    const char *textoMenu; // with its mnemonic
    int menu;              // TMenu
    const char *atajo;     // the keyboard shortcut, or nullptr
    void (TFPrincipal::*handler)();
    bool separadorBarra; // a separator before it on the toolbar
    bool separadorMenu;  // a separator before it in its menu
    bool inicial;        // enabled when the window opens
};

// The toolbar, left to right; each menu takes its commands in this order.
const TFPrincipal::TComando TFPrincipal::kComandos[] = {
    {"tbLoad", "folder-open", "Cargar datos ZOV", "&Cargar solicitud...", Archivo, "Ctrl+O", &TFPrincipal::tbLoadClick,
     false, false, true},
    {"tbSave", "save", "Guardar Cambios", "&Guardar cambios", Archivo, "Ctrl+S", &TFPrincipal::tbSaveClick, false,
     false, false},
    {"mnuVersiones", nullptr, "Abrir una versión anterior de la solicitud o recuperar una solicitud eliminada.",
     "&Versiones anteriores...", Archivo, nullptr, &TFPrincipal::mnuVersionesClick, false, false, true},
    {"tbSolicitud", "file-text", "Cuestionario de Solicitud", "Cuestionario de &solicitud", Cuestionarios, "Ctrl+1",
     &TFPrincipal::tbSolicitudClick, true, false, false},
    {"tbSolicitante", "building-2", "Datos de la Entidad Solicitante", "Datos de la &entidad solicitante",
     Cuestionarios, "Ctrl+2", &TFPrincipal::tbSolicitanteClick, false, false, false},
    {"tbMiembros", "users", "Datos de los Miembros de la ZOV", "Datos de los &miembros de la ZOV", Cuestionarios,
     "Ctrl+3", &TFPrincipal::tbMiembrosClick, false, false, false},
    {"tbClean", "eraser", "Borrar Datos de ZOV", "&Borrar datos de la solicitud...", Cuestionarios, nullptr,
     &TFPrincipal::tbCleanClick, true, true, false},
    {"tbCheck", "list-checks", "Comprueba el correcto cumplimentado de los cuestionarios de datos.",
     "&Comprobar cuestionarios", Cuestionarios, nullptr, &TFPrincipal::tbCheckClick, false, false, false},
    {"mnuProblemas", nullptr, "Muestra la lista de todos los problemas de la solicitud.", "&Lista de problemas",
     Cuestionarios, "Ctrl+F8", &TFPrincipal::mnuProblemasClick, false, true, false},
    {"mnuProblemaSiguiente", nullptr, "Lleva al campo del problema siguiente.", "Problema s&iguiente", Cuestionarios,
     "F8", &TFPrincipal::mnuProblemaSiguienteClick, false, false, false},
    {"mnuProblemaAnterior", nullptr, "Lleva al campo del problema anterior.", "Problema &anterior", Cuestionarios,
     "Shift+F8", &TFPrincipal::mnuProblemaAnteriorClick, false, false, false},
    {"tbPreview", "eye", "Previsualización de los impresos de solicitud.", "&Previsualizar impresos", Archivo, "Ctrl+P",
     &TFPrincipal::tbPreviewClick, false, true, false},
    {"tbImport", "file-input", "Importar datos de una solictud.", "&Importar datos de una solicitud...", Herramientas,
     nullptr, &TFPrincipal::tbImportClick, true, false, true},
    {"tbImportXML", "file-code", "Importar datos desde XML", "Importar datos desde &XML...", Herramientas, nullptr,
     &TFPrincipal::tbImportXMLClick, false, false, true},
    {"tbMemberImport", "user-round-plus", "Importar datos de miembros de la ZOV.",
     "Importar datos de &miembros de la ZOV...", Herramientas, nullptr, &TFPrincipal::tbMemberImportClick, false, false,
     false},
    {"tbSend", "file-down", "Guardar Impresos de Solicitud en formato PDF", "Guardar impresos en P&DF...", Archivo,
     nullptr, &TFPrincipal::tbSendClick, true, false, false},
    {"tbExportToXML", "code-xml", "Exportar datos a XML", "&Exportar datos a XML...", Herramientas, nullptr,
     &TFPrincipal::tbExportToXMLClick, false, true, false},
    {"tbExport", "file-archive", "Exportar datos y cuestionarios en un fichero comprimido.",
     "Exportar datos y cuestionarios en un fichero &comprimido...", Herramientas, nullptr, &TFPrincipal::tbExportClick,
     false, false, false},
    {"tbBrowser", "globe", "Abrir el formulario web para la presentación telemática de la documentación",
     "&Formulario web de presentación", Herramientas, nullptr, &TFPrincipal::tbBrowserClick, true, true, true},
    {"tbAbout", "info", "Información acerca de esta aplicación.", "&Acerca de TELVO", Ayuda, "F1",
     &TFPrincipal::tbAboutClick, true, false, true},
    {"mnuSalir", nullptr, "Cerrar la aplicación.", "&Salir", Archivo, "Ctrl+Q", &TFPrincipal::mnuSalirClick, false,
     true, true},
    {"mnuDeshacerBorrado", nullptr, "Recuperar el último miembro borrado.", "&Deshacer borrar miembro", Editar,
     "Ctrl+Z", &TFPrincipal::mnuDeshacerBorradoClick, false, false, false},
};

void TFPrincipal::CrearComandos()
{
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tbMain"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(32, 32));
    barra->setContextMenuPolicy(Qt::PreventContextMenu);
    // Off the Tab chain: Tab walks the fields of the page, the keyboard
    // reaches the commands through the menu bar and the shortcuts.
    barra->setFocusPolicy(Qt::NoFocus);
    addToolBar(Qt::TopToolBarArea, barra);

    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("mnuPrincipal"));
    QList<QMenu *> menu;
    for (int i = 0; i < int(std::size(kMenus)); ++i) {
        menu.append(menus->addMenu(QString::fromUtf8(kMenus[i])));
        menu.last()->setObjectName(QString::fromLatin1(kNombresMenus[i]));
    }
    setMenuBar(menus);

    for (const TComando &c : kComandos) {
        auto *accion = new QAction(QString::fromUtf8(c.textoMenu), this);
        accion->setObjectName(QString::fromLatin1(c.nombre));
        accion->setToolTip(QString::fromUtf8(c.tooltip));
        accion->setEnabled(c.inicial);
        if (c.atajo)
            accion->setShortcut(QKeySequence(QString::fromLatin1(c.atajo)));
        connect(accion, &QAction::triggered, this, ComandoGuardado(_prompts, this, c.handler));
        if (c.separadorMenu)
            menu[c.menu]->addSeparator();
        menu[c.menu]->addAction(accion);
        if (c.icono) {
            accion->setIcon(IconoSvg(QString::fromLatin1(c.icono)));
            if (c.separadorBarra)
                barra->addSeparator();
            barra->addAction(accion);
            QWidget *boton = barra->widgetForAction(accion);
            boton->setObjectName(accion->objectName());
            boton->setFocusPolicy(Qt::NoFocus);
        }
        _acciones.insert(c.nombre, accion);
    }

    // The three page buttons are toggles of one group in which all may be up.
    tbSolicitud = Accion("tbSolicitud");
    tbSolicitante = Accion("tbSolicitante");
    tbMiembros = Accion("tbMiembros");
    _paginas = new QActionGroup(this);
    _paginas->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *pagina : {tbSolicitud, tbSolicitante, tbMiembros}) {
        pagina->setCheckable(true);
        _paginas->addAction(pagina);
        // Their shortcuts always show the page; they never hide it.
        pagina->installEventFilter(this);
    }
    new TAtajoDeshacer(Accion("mnuDeshacerBorrado"), this);
}

QAction *TFPrincipal::Accion(const char *name) const
{
    return _acciones.value(name);
}

bool TFPrincipal::AtajoDePagina(QObject *watched, QEvent *event)
{
    auto *pagina = qobject_cast<QAction *>(watched);
    if (event->type() != QEvent::Shortcut || !pagina || pagina->actionGroup() != _paginas)
        return false;
    if (pagina->isEnabled())
        RunGuarded(_prompts, [&] { MostrarPagina(pagina); });
    return true;
}

void TFPrincipal::UpdateViewControls()
{
    static const char *const kConSolicitud[] = {"tbSolicitud",
                                                "tbSolicitante",
                                                "tbMiembros",
                                                "tbSave",
                                                "tbSend",
                                                "tbClean",
                                                "tbPreview",
                                                "tbExport",
                                                "tbExportToXML",
                                                "tbImportXML",
                                                "tbCheck",
                                                "tbMemberImport",
                                                "mnuProblemas",
                                                "mnuProblemaSiguiente",
                                                "mnuProblemaAnterior"};
    const bool abierta = !CurrentZOV().ZOV.Solicitud.Entidad.RazonSocial.isEmpty();
    for (const char *nombre : kConSolicitud)
        Accion(nombre)->setEnabled(abierta);
    Accion("tbImport")->setEnabled(true);
}

void TFPrincipal::mnuSalirClick()
{
    close();
}

void TFPrincipal::SeguirBorrado()
{
    Accion("mnuDeshacerBorrado")->setEnabled(_ventanas.FMiembros->PuedeDeshacerBorrado());
}

void TFPrincipal::mnuDeshacerBorradoClick()
{
    if (!_ventanas.FMiembros->PuedeDeshacerBorrado())
        return;
    // The member comes back where the user sees it.
    MostrarPagina(tbMiembros);
    _ventanas.FMiembros->DeshacerBorrado();
}
