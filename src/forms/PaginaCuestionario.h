// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The questionnaire-page contract: what the main window asks of each of the
// three pages (application, applicant, members). A page edits its part of the
// one application-data object, which it holds without owning it.
//
// Copying a page into the data object. The main window asks for it with
// ApplyChanges before every command that reads the data object (save, check,
// preview, PDF, package, XML export, member import); no command relies on the
// copy that hiding a page also makes. What each step does, page by page:
//
//                    GetZOV                           ApplyChanges        hiding (another page shown)
//   application      copies the page into Solicitud;  when Modified,      the focused field's exit
//                    Modified and Control stay        empties Control;    handler, then GetZOV:
//                                                     then GetZOV; then   Modified stays
//                                                     clears Modified
//   applicant        a full apply: copies the page    as on the           the focused field's exit
//                    into Solicitante, empties        application page    handler, then GetZOV: a
//                    Control when Modified, clears    (GetZOV does it     full apply
//                    Modified                         all)
//   members          writes the member shown back     as on the           the focused field's exit
//                    into the working list, copies    application page    handler, then ApplyChanges
//                    the list into Miembros;
//                    Modified and Control stay
//
// A page hidden with its window (minimised by the user) copies nothing. A
// check (ValidateView) begins with the hiding steps, and its rules may tidy
// the boxes they check (trim a text, empty a row without a name).
//
// CopiarEn copies what a page shows into other records, changing nothing at
// all: not the data object, Modified, the control identifier, the members'
// working list or any box. The recovery file is written from such a copy while
// the user types on.
//
// Edits. Every edit of the user on a page (each accepted key, each choice in
// a tick box, radio button or list, each button that changes the application,
// what the page changes for the user) sets Modified and is told by the page's
// signal Editada, every time, not only the first. Modified serves the control
// identifier (see above); whether the application has unsaved changes is the
// main window's, which follows Editada.
//
// Problems. Problemas collects every rule of the page's check that fails, in
// the check's order, from the page as it stands, and changes nothing: no box,
// no record, no working list, no focus, no Modified, no position. It reads
// what the check would tidy (a trimmed text, an emptied row) without writing
// it, and the member the members page shows from its boxes. The focused
// field is read as it stands: its exit handler, which the check runs first,
// runs only when the user leaves it (it may open a box or rewrite other
// fields), and leaving a field is told by the signal VistaCambiada.

#include "Campos.h"
#include "Problemas.h"

#include <QString>
#include <QWidget>

#include <optional>

class TDatosRegistroZOV;

// The widget of a page: it tells of every edit of the user.
class TVistaPagina : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    // An edit of the user: the page is modified, the application has changes
    // that no file holds yet.
    void Editada();
    // What the page shows has settled and may have other problems: the user
    // left a field (after its exit handler), or the members page added,
    // removed or showed another member.
    void VistaCambiada();
    // What the page can undo changed (the members page: a member removed that
    // can come back, or no longer).
    void DeshacerCambiado();
};

class TPaginaCuestionario
{
public:
    virtual ~TPaginaCuestionario() = default;

    // The page as a widget, for the main window to host in its central panel
    // and to follow the page's edits.
    virtual TVistaPagina *Vista() = 0;

    // Takes the data object (none is allowed) and shows it; the page is
    // enabled only with a data object.
    virtual void SetZOV(TDatosRegistroZOV *zov) = 0;
    // Copies the page into the data object and returns it (none without one);
    // see the table above.
    virtual TDatosRegistroZOV *GetZOV() = 0;
    // Copies what the page shows into its part of zov, and changes nothing else.
    virtual void CopiarEn(TDatosZOV &zov) const = 0;
    // Shows the data object. The application page also clears Modified.
    virtual void RefreshView() = 0;
    // Copies the page into the data object; when the page was modified, first
    // empties the application's control identifier. Then clears Modified.
    virtual void ApplyChanges() = 0;
    // Checks the page; the first field in error, or nullptr when all is right.
    // The failure, field and message as one value, is then UltimoFallo.
    virtual QWidget *ValidateView() = 0;
    // Where the last check stopped; nothing when it passed or none ran.
    virtual std::optional<TFallo> UltimoFallo() const = 0;
    // The failed rule's own message of the last check, or empty.
    QString MsgError() const
    {
        const std::optional<TFallo> fallo = UltimoFallo();
        return fallo ? fallo->msgError : QString();
    }
    // The message of a field returned by ValidateView; empty when it has none.
    virtual QString FieldMessage(const QWidget *field) const = 0;
    // Every failure of the page's check, in its order; changes nothing (see above).
    virtual QList<TProblema> Problemas() const = 0;
    // The widget of one of the page's fields.
    virtual QWidget *CampoDe(const TRefCampo &campo) const = 0;
    // What the page reports of its last check, stopped at `field`: the failed
    // rule's own message, else the field's; empty when neither has one.
    QString MensajeDeFallo(const QWidget *field) const
    {
        const QString propio = MsgError();
        return propio.isEmpty() ? FieldMessage(field) : propio;
    }

    // Edited since the last refresh or apply.
    virtual bool Modified() const = 0;
    // Setting it is an edit: the page tells it (Editada).
    virtual void SetModified(bool modified) = 0;
};

// The members page keeps a working list of its own and offers two more steps.
class TPaginaMiembros : public TPaginaCuestionario
{
public:
    // Rebuilds the working list from the data object's members.
    virtual void ReloadZOV() = 0;
    // Updates the page's own buttons to the working list.
    virtual void UpdateViewControls() = 0;
    // The member shown (from 1), 0 when none is.
    virtual int GetIndex() const = 0;
    // Writes the member shown back and shows member `value`; "Índice fuera de
    // rango." and nothing changed when there is no such member.
    virtual void SetIndex(int value) = 0;

    // The last member removed can come back at its place with all its data,
    // until the list changes otherwise (a member added or removed, the list
    // rebuilt by a load, a clear or an import) or the application is saved
    // (OlvidarBorrado). The page tells each change (DeshacerCambiado).
    virtual bool PuedeDeshacerBorrado() const = 0;
    // Puts it back and shows it; nothing when there is none.
    virtual void DeshacerBorrado() = 0;
    virtual void OlvidarBorrado() = 0;
};
