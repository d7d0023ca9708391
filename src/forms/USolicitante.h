// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The applicant page: the applying entity's identification, registered and
// fiscal addresses, date of constitution and geographic scope, two contact
// persons, legal nature and main activity. It edits the `Solicitante` part of
// the data object and can copy the entity and its address from `Solicitud`.

#include "PaginaBase.h"
#include "Seccion.h"

class TFSolicitante : public TPaginaBase<TPaginaCuestionario>
{
    Q_OBJECT

public:
    explicit TFSolicitante(TPrompts &prompts, QWidget *parent = nullptr);

    // A full apply: copies the whole page into `Solicitante`, then empties the
    // control identifier when the page was modified, then clears Modified.
    TDatosRegistroZOV *GetZOV() override;
    // Shows `Solicitante`; Modified stays as it is.
    void RefreshView() override;
    // Hides (runs the focused field's exit handler and applies), then runs the
    // rules in order; trimming rules write the trimmed text back.
    QWidget *ValidateView() override;

    // --- Handlers (bound by the page) -----------------------------------------
    // Tidies a tax identifier that is not empty; one that is still no valid
    // identifier brings a warning and keeps the focus.
    void LimpiaCIFOnExit(QWidget *campo);
    // The province of each address from its postal code.
    void txtCPostalExit(QWidget *campo = nullptr);
    void txtDFCPostalExit(QWidget *campo = nullptr);
    // Clears and hides the community and province lists, then shows the one
    // the chosen scope asks for.
    void cmbAmbitoGeograficoChange();
    // The code and title lists of the activity choose the same group.
    void txtCNAEChange();
    void txtDescCNAEChange();
    // Applies the page, copies the entity and its registered address from the
    // application part, shows the result and marks the page modified.
    void sbDatosDomicilioClick();

private:
    using TSeccionSolicitante = TSeccion<TFSolicitante, TDatosSolicitante>;

    TDatosSolicitante &Solicitante() const { return Datos()->ZOV.Solicitante; }
    void CrearBotonCopiar();
    void LlenarCnae();
    // Copies every field of the page into `Solicitante`; Modified and the
    // control identifier stay as they are.
    void CopiarPagina();
    void MostrarAmbito(const TActividad &actividad);
    void ValidateCIFOnExit(TAlignEdit *caja);
    void PonerProvincia(const QString &cpostal, const QString &provincia);

    TSeccionSolicitante _identificacion;
    TSeccionSolicitante _contacto;
    TSeccionSolicitante _naturaleza;
    TSeccionSolicitante _actividad;
};
