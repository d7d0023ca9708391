// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The members page: one questionnaire per member entity of the applicant —
// identification and address, company type and PYME status, legal nature, up
// to three products or business lines, staff and observations. It works on a
// working list of its own, copied from the data object's members when loaded
// and copied back when applied or hidden; it shows one member at a time, and a
// navigator bar at its foot moves through the list, adds and removes members.

#include "PaginaBase.h"
#include "Seccion.h"

#include <optional>
#include <vector>

class QAbstractButton;
class QRadioButton;

// One member of the working list.
class TMiembro
{
public:
    // An empty member with three empty product lines.
    TMiembro();
    // A copy of a member of the data object.
    explicit TMiembro(const TDatosMiembro &argMiembro) : _miembro(argMiembro) {}

    const TDatosMiembro &Miembro() const { return _miembro; }
    void SetMiembro(const TDatosMiembro &miembro) { _miembro = miembro; }

private:
    TDatosMiembro _miembro;
};

class TFMiembros : public TPaginaBase<TPaginaMiembros>
{
    Q_OBJECT

public:
    // The prompt service asks before a member is removed.
    explicit TFMiembros(TPrompts &prompts, QWidget *parent = nullptr);

    // --- The page contract ------------------------------------------------------
    // A different data object: the working list is rebuilt from its members.
    void SetZOV(TDatosRegistroZOV *zov) override;
    // Writes the shown member back, then copies the working list into the data
    // object's members; Modified and Control stay as they are.
    TDatosRegistroZOV *GetZOV() override;
    // The working list, with the member shown as its boxes hold it.
    void CopiarEn(TDatosZOV &zov) const override;
    // Shows the member at the current position (an empty, disabled data area
    // at position 0); Modified stays as it is.
    void RefreshView() override;
    // Applies the page, then checks every member in order; moves to the first
    // member in error and returns its field, or nullptr when all pass.
    QWidget *ValidateView() override;
    // Every rule that fails on every member, in order; with no member, the
    // check's complaint that there is none.
    QList<TProblema> Problemas() const override;
    // Rebuilds the working list from the data object's members and settles
    // the position; edits not yet applied are dropped.
    void ReloadZOV() override;
    // The navigator's state for the current position, then the member shown.
    void UpdateViewControls() override;

    // --- The working list and the position (members counted from 1) --------
    int Count() const { return int(_miembros.size()); }
    // The member at a valid position.
    const TMiembro &Miembro(int argIndex) const { return _miembros.at(argIndex - 1); }
    // The position shown, 0 when no member is shown.
    int GetIndex() const override { return _index; }
    // Writes the shown member back and shows member `value`. Throws
    // "Índice fuera de rango." and changes nothing when it is no valid position.
    void SetIndex(int value) override;
    bool ValidateIndex(int argIndex) const { return argIndex >= 1 && argIndex <= Count(); }
    // Appends an empty member and shows it.
    void Add();
    // Removes the shown member.
    void Remove() { RemoveAt(_index); }
    // Removes a member without writing its edits back; an invalid position
    // changes nothing. The member that followed it is shown, else the first.
    // The member, as it was shown, can come back (DeshacerBorrado).
    void RemoveAt(int argIndex);
    bool PuedeDeshacerBorrado() const override { return _borrado.has_value(); }
    // Writes the shown member back, then puts the removed one at its place
    // and shows it; the page is modified as it was before the removal, unless
    // it was edited since.
    void DeshacerBorrado() override;
    void OlvidarBorrado() override;
    // Empties the data area (the number boxes show "0").
    void CleanView();
    // Writes the shown member into its place in the working list.
    void RefreshData();
    // The member shown, as its boxes have it (its record in the working list
    // with the shown fields from the boxes); at a valid position only.
    TDatosMiembro MiembroMostrado() const;
    // Shows the first member when the position is no longer valid (none when
    // the list is empty).
    void RefreshIndex();

    // --- Handlers (bound by the page) -----------------------------------------
    // Tidies the tax number and warns when it is not valid.
    void LimpiaCIFOnExit(QWidget *campo);
    // The province of the postal code's first two characters.
    void txtCPostalExit(QWidget *campo);
    // An export percentage above 100 becomes 100; the box shows its number.
    void txtExportacionExit(QWidget *campo);
    // Moves to the position typed in the index box; on any error the box
    // shows the current position again and the error goes on to the guard.
    void meIndexExit(QWidget *campo = nullptr);
    // PYME follows the company type the user chose.
    void cmbTipoEmpresaChange();
    // The free-text box shows while "(OTROS)" is chosen.
    void txtNatJuridicaChange();
    // Takes the choice from the CNAE list of product row `fila` (1 to 3).
    void BorrarCNAEClick(int fila);
    // Asks, then removes the shown member.
    void sbRemoveClick();

protected:
    // Hiding applies the page: the working list goes into the data object.
    void AlOcultar() override { ApplyChanges(); }

private:
    using TSeccionMiembro = TSeccion<TFMiembros, TDatosMiembro>;

    // The widgets the page builds itself.
    void CrearPyme();
    void AjustarPersonal();
    void CrearNavegador();
    void Conectar();
    // The check of the members (UParticipantesReglas.cpp) names fields of this page only.
    void ComprobarReglasMiembro() const;

    void MostrarNaturaleza(const QString &descriptor);
    QString Descriptor() const;
    void MostrarPyme(bool pyme);
    void HabilitarNavegador(bool habilitar);

    TSeccionMiembro _identificacion;
    TSeccionMiembro _naturaleza;
    TSeccionMiembro _productos;
    TSeccionMiembro _personal;
    TSeccionMiembro _observaciones;
    QRadioButton *_rbPYME = nullptr;
    QRadioButton *_rbGE = nullptr;
    QWidget *_datos = nullptr;
    TAlignEdit *_meIndex = nullptr;
    QLabel *_lblTotal = nullptr;

    std::vector<TMiembro> _miembros;
    int _index = 0;

    // The last member removed, while it can come back.
    struct TBorrado
    {
        int posicion;
        TMiembro miembro;
        // Modified before the removal, and edits of the page since.
        bool modificado;
        bool editado = false;
    };
    std::optional<TBorrado> _borrado;
};
