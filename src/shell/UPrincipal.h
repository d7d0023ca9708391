// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The main window: owns the one application-data object for the whole run,
// hosts the three questionnaire pages one at a time in its central panel and
// offers the commands as a row of toolbar buttons and as a menu bar, both
// built from one table of commands (one QAction each, so one enabled state
// drives both). Every command runs inside the prompt service's guard: an error
// of the data layer stops the command and shows its message; the program goes on.

#include "BloqueoSolicitud.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class TMarcasProblemas;
class TPanelProblemas;
struct TProblema;
enum class TCuestionario;
class QDialog;
class QLabel;
class QTimer;
class TDatosRegistroZOV;
class TFSolicitudes;
class TInforme;
class TPaginaCuestionario;
class TPaginaMiembros;
class TPrompts;
class TRecuperacion;
struct TDatosZOV;
struct TRecuperable;
struct TVersion;

class TFPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    // Creates the data object and writes "Aplicación iniciada." in the status bar.
    explicit TFPrincipal(TPrompts &prompts, QWidget *parent = nullptr);
    ~TFPrincipal() override;

    // The windows the commands work with; created after the main window.
    struct TVentanas
    {
        TPaginaCuestionario *FSolicitud = nullptr;
        TPaginaCuestionario *FSolicitante = nullptr;
        TPaginaMiembros *FMiembros = nullptr;
        TFSolicitudes *FSolicitudes = nullptr;
        QDialog *FAcercaDe = nullptr;
        // The printed forms of the three pages.
        TInforme *FQRSolicitud = nullptr;
        TInforme *FQRSolicitante = nullptr;
        TInforme *FQRMiembros = nullptr;
    };
    void SetVentanas(const TVentanas &ventanas);

    // Hands the data object to the forms that work on it (SetZOV).
    void SetFormData();

    // Whether the application has changes that its data file does not hold:
    // set by every edit on a page, the clear command and every import;
    // cleared when the pages show a loaded application and by a save.
    bool HayCambiosPendientes() const { return _cambiosPendientes; }
    // The pages write their edits into the data object (application,
    // applicant, members).
    void ApplyChanges();
    // The whole-application check; shows the first failure and returns false.
    bool ValidarDatos();
    // Enables the buttons that need an open application (one with a name).
    void UpdateViewControls();
    // Loads a data file; false, with nothing done, when there is no such file.
    // Errors of the data layer are raised.
    bool LoadData(const QString &argFiledata);
    // Saves the application as the data file `sNombre` in the data folder,
    // keeping the file it replaces among the versions. A name that cannot be a
    // file name, and errors of the data layer, are raised. Returns why the
    // replaced file could not be kept, or "".
    QString SalvarDatos(const QString &sNombre, const QString &sId);
    // Opens a file handed to the program (named on its command line, dropped
    // on the window) as a command: a data file of the data folder loads as the
    // load command does; another data file, or an XML file, is imported as the
    // import commands do; each first asks about unsaved edits. A file that
    // cannot be read is reported in the error box and changes nothing.
    void AbrirFichero(const QString &fichero);
    void HideWorkForms();
    // At start-up: offers, one by one and newest first, the unsaved changes
    // that programs which did not close normally left. "Sí" loads them into the
    // pages as unsaved edits (and ends the offers); "No" keeps them among the
    // versions.
    void OfrecerRecuperacion();
    // The recovery file of this program's unsaved edits.
    TRecuperacion &Recuperacion() const { return *_recuperacion; }

    // A step between writing the package and its check, given the package's
    // name: where the tests damage a package as a faulty disk would.
    void SetTrasEscribirPaquete(std::function<void(const QString &)> paso);

    TDatosRegistroZOV &CurrentZOV() const { return *currentZOV; }
    // The problem list (UPrincipalProblemas.cpp), hidden until asked for.
    TPanelProblemas &PanelProblemas() const { return *_panelProblemas; }
    // The central panel, where the pages are hosted.
    QWidget *PanelPaginas() const { return pnlMain; }

    // The status bar, where MsgBar writes: the text stays 5 seconds, then
    // "Listo." takes its place. The bar repaints at once, but at most five
    // times a second: a long read writes a message per member.
    void MostrarMensaje(const QString &text);
    void tmMsgTimer();

    // Where the window goes on a screen whose free area is `disponible`, with a
    // window-manager frame of `marco` around it: its preferred size or less, so
    // that the frame fits, centred. The client area, as QWidget::geometry.
    static QRect GeometriaEnPantalla(const QRect &disponible, const QMargins &marco);

signals:
    // Every edit of the application: on a page, by the clear command, by an import.
    void Edicion();
    // HayCambiosPendientes changed.
    void CambiosPendientes(bool pendientes);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct TComando;
    static const TComando kComandos[];

    void CrearComandos();
    void CrearCentro();
    void CrearBarraEstado();
    QAction *Accion(const char *name) const;
    // A page button's shortcut shows its page, and never hides it as a click
    // on the button that is down does. True when the event was that.
    bool AtajoDePagina(QObject *watched, QEvent *event);
    // Once the window manager has framed the window, makes the frame fit the screen.
    void EncajarEnPantalla();
    void mnuSalirClick();
    // Puts the last member removed back (the members page shown).
    void mnuDeshacerBorradoClick();
    // The undo entry follows whether a removed member can come back.
    void SeguirBorrado();
    std::array<TPaginaCuestionario *, 3> Paginas() const;
    // The page of a page button.
    TPaginaCuestionario *PaginaDe(const QAction *boton) const;
    // An edit: the application has unsaved changes.
    void AnotarEdicion();
    void PonerCambiosPendientes(bool pendientes);
    void RefrescarPaginas();
    // The pages show what the data file holds: no page is modified and
    // nothing is pending.
    void LimpiarModificado();
    // Puts a page button down (the others up) and shows its page.
    void MostrarPagina(QAction *boton);
    // Shows the page a page button chose (formWorker) over the whole panel.
    void ShowWorkForm();
    void PulsarPagina(QAction *boton, TPaginaCuestionario *pagina);
    // Puts the focus on the first field of the page on show, unless it is there already.
    void EnfocarPrimerCampo();
    bool ValidarPagina(TPaginaCuestionario *pagina, QAction *boton, const QString &generico);

    // --- The problem list (UPrincipalProblemas.cpp) ------------------------------
    void CrearPanelProblemas();
    // While the list is on show: collects the problems again (reading the
    // pages only) and marks their fields; called whenever what the pages show
    // settles (a field left, a member added, removed or shown, another page,
    // a load, an import, the clear command).
    void ActualizarProblemas();
    void MarcarProblemas();
    // The field of a problem, when the page shows it (on the members page,
    // a field of the member shown); nullptr otherwise.
    QWidget *CampoEnPagina(const TProblema &problema) const;
    // Shows the list (collected anew) and its marks, or hides both.
    void MostrarProblemas(bool mostrar);
    // Shows the problem's page and member, and puts the focus on its field.
    void IrAProblema(const TProblema &problema);
    // The next (1) or previous (-1) problem, from the one whose field the user
    // is in, else from the one last chosen.
    void IrAlVecino(int paso);
    TPaginaCuestionario *PaginaDe(TCuestionario cuestionario) const;
    QAction *BotonDe(TCuestionario cuestionario) const;
    void mnuProblemasClick();
    void mnuProblemaSiguienteClick() { IrAlVecino(1); }
    void mnuProblemaAnteriorClick() { IrAlVecino(-1); }
    // The save command; false when nothing was saved (no name, or the user
    // would not replace another application's file).
    bool GuardarCambios();
    // Saving writes the file named after the application: asks before that
    // replaces a file this application was not loaded from or saved to.
    bool PuedeReemplazar(const QString &nombre);
    // Before pending edits would be lost (load, import, closing): asks whether
    // to save them. False when the command must stop: the user cancelled, or
    // the edits could not be saved.
    bool GuardarPendientes();
    // The first steps of the load command: the question about pending edits,
    // then the status message. False when the load stops there.
    bool EmpezarCarga();
    // The load command once the file is chosen: the data file, or a new
    // application called `nombre` when there is no such file.
    void CargarSolicitud(const QString &fichero, const QString &nombre);
    // Runs leer, which reads a file into the emptied data object; when it
    // fails, the data object gets back what it held and the error goes on.
    void LeerConservando(const std::function<void()> &leer);
    // After a read: says in the status bar how many characters of the file
    // became "?", when any did.
    void AvisarSustituidos();
    void AvisarSustituidos(qsizetype sustituidos);
    bool FormCloseQuery();
    void pnlMainResize();

    // --- One program per application, recovery and versions (UPrincipalVersiones.cpp)
    // The lock of the data file `fichero` of the application `nombre`: the one
    // held when it is that file's, else a new one (refused with ETextError
    // when another program holds it).
    TBloqueoSolicitud BloqueoDe(const QString &fichero, const QString &nombre) const;
    // Before a save: the data folder, then the lock of the file named after
    // `nombre` (4094 when the name can be no file name).
    TBloqueoSolicitud BloqueoParaGuardar(const QString &nombre);
    // The application as the pages show it, without a change to them.
    TDatosZOV CopiaDeLasPaginas() const;
    // The data file of the data folder the application was loaded from or
    // saved to, or "".
    QString FicheroVinculado() const;
    // The data file the open application has, or would get at its first save;
    // "" when no application is open.
    QString FicheroDeLaSolicitud() const;
    // Offers one recovery file; true when the user recovered it.
    bool OfrecerRecuperable(const TRecuperable &recuperable);
    void RecuperarCambios(const TRecuperable &recuperable, const TDatosZOV &zov);
    void mnuVersionesClick();
    // Opens a version into the pages as unsaved edits.
    void AbrirVersion(const TVersion &version);

    // --- Toolbar commands ------------------------------------------------------
    void tbLoadClick();
    void tbSaveClick();
    void tbSolicitudClick();
    void tbSolicitanteClick();
    void tbMiembrosClick();
    void tbCleanClick();
    void tbCheckClick();
    void tbPreviewClick();
    void tbImportClick();
    void tbImportXMLClick();
    void tbMemberImportClick();
    void tbSendClick();
    void tbExportToXMLClick();
    // The package: written, read back from the disk and checked (removed when
    // the check fails), summed up, then the web form offered.
    void tbExportClick();
    void tbBrowserClick();
    void tbAboutClick();
    // The file dialogs of the commands: the main window's two, with their
    // titles and the default extension "ZOV".
    // Shows mensaje, asks for a file to import; on cancel says so and gives
    // nothing. An import that replaces the application (`reemplaza`) first
    // asks about pending edits, as loading does.
    std::optional<QString> FicheroAImportar(const QString &mensaje, const QString &filter, bool reemplaza);
    // The first steps of an import: the question (when it replaces the
    // application), then the status message. False when the import stops there.
    bool EmpezarImportacion(const QString &mensaje, bool reemplaza);
    // The data-file and XML imports once the file is chosen.
    void ImportarDatos(const QString &fichero);
    void ImportarXml(const QString &fichero);
    // An export: its save-dialog filter, the extension of the proposed name,
    // the status message when the dialog is cancelled and the question before
    // a file is replaced.
    struct TExportacion
    {
        const char *filtro;
        const char *extension;
        const char *cancelado;
        const char *sobreescribir;
    };
    // The first steps of every export: the whole-application check (refused
    // with an error box), the save dialog proposing "Solicitud_" + CIF +
    // extension, and the question before an existing file is replaced. The
    // chosen file, or nothing when the export stops there.
    std::optional<QString> DestinoExportacion(const TExportacion &exportacion);
    // The printed forms of the PDF, in order; the members' only with members.
    QList<TInforme *> Informes() const;
    // The steps of the PDF and package commands once the file is chosen: the
    // status message paso + "...", the pages' edits into the data object, a
    // control identifier when the application has none, then escribir with
    // the progress window titled paso. False, with the status message parado,
    // when the user stopped it.
    bool EscribirPdf(const QString &paso, const QString &parado,
                     const std::function<bool(const std::function<bool(int, int)> &)> &escribir);

    TPrompts &_prompts;
    std::unique_ptr<TDatosRegistroZOV> currentZOV;
    TVentanas _ventanas;
    TPaginaCuestionario *formWorker = nullptr;
    bool _cambiosPendientes = false;
    // The data file this application was loaded from or last saved to; empty
    // for a new application.
    QString _ficheroActual;
    // The lock of the application open (of its data file, or the one it will get).
    TBloqueoSolicitud _bloqueo;
    bool _encajada = false;

    QHash<QByteArray, QAction *> _acciones;
    QActionGroup *_paginas = nullptr;
    QAction *tbSolicitud = nullptr;
    QAction *tbSolicitante = nullptr;
    QAction *tbMiembros = nullptr;
    QWidget *pnlMain = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *_mensaje = nullptr;
    QTimer *tmMsg = nullptr;
    QElapsedTimer _repintado;
    TPanelProblemas *_panelProblemas = nullptr;
    std::unique_ptr<TMarcasProblemas> _marcas;
    // Where the keyboard was before it went to the problem list.
    QPointer<QWidget> _antesDeLaLista;
    std::function<void(const QString &)> _trasEscribirPaquete;
    // Last: it goes (waiting for a write under way) before what it copies from.
    std::unique_ptr<TRecuperacion> _recuperacion;
};
