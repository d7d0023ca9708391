// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The applicant page: the applying entity's identification, registered and
// fiscal addresses, date of constitution and geographic scope, two contact
// persons, legal nature and main activity (USolicitante.cpp), and its figures:
// critical mass, governing bodies, staff and expenses over four years, origin
// of funds (USolicitanteCifras.cpp). It edits the `Solicitante` part of the
// data object and can copy the entity and its address from `Solicitud`.

#include "PaginaBase.h"
#include "Seccion.h"

#include <optional>

class TFSolicitante : public TPaginaBase<TPaginaCuestionario>
{
    Q_OBJECT

public:
    explicit TFSolicitante(TPrompts &prompts, QWidget *parent = nullptr);

    // A full apply: copies the whole page into `Solicitante`, then empties the
    // control identifier when the page was modified, then clears Modified.
    TDatosRegistroZOV *GetZOV() override;
    void CopiarEn(TDatosZOV &zov) const override { CopiarPagina(zov.Solicitante); }
    // Shows `Solicitante`; Modified stays as it is.
    void RefreshView() override;
    // Hides (runs the focused field's exit handler and applies), then runs the
    // rules in order; trimming rules write the trimmed text back.
    QWidget *ValidateView() override;
    QList<TProblema> Problemas() const override { return ProblemasDeReglas(TCuestionario::Solicitante); }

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

    // --- Handlers of the figures (USolicitanteCifras.cpp) ----------------------
    // The percentage handlers read their box strictly as a whole number: for
    // any other text an error box says so and nothing changes.
    // The European share of the funds, clamped to 0..100, goes to SetUEFounds.
    void txtFondosUEChange(QWidget *campo = nullptr);
    // The public financing, clamped to 0..100; the private one is the rest.
    void txtFinanciacionPublicaExit(QWidget *campo = nullptr);
    // The governing-body share left, clamped to 0..100.
    void txtCOEmpresasExit(QWidget *campo);
    // A grid box shows its number in the shortest form ("0" when it is none).
    void AlignEditCurrExit(QWidget *campo);
    // After the user's confirmation, the whole page is copied into the model
    // and both grids move one year back (the last year is lost) or forward
    // (the first is); the page is then shown again, modified.
    void sbAnioMenosClick();
    void sbAnioMasClick();

private:
    using TSeccionSolicitante = TSeccion<TFSolicitante, TDatosSolicitante>;

    TDatosSolicitante &Solicitante() const { return Datos()->ZOV.Solicitante; }
    // Runs `handler` inside the command guard whenever `emisor` sends `senal`.
    template <class W, class Senal> void AlEmitir(W *emisor, Senal senal, void (TFSolicitante::*handler)())
    {
        connect(emisor, senal, this, Registro().Protegido([this, handler] { (this->*handler)(); }));
    }
    void CrearBotonCopiar();
    void LlenarCnae();
    // Copies every field of the page into `Solicitante` (or s); Modified and
    // the control identifier stay as they are.
    void CopiarPagina();
    void CopiarPagina(TDatosSolicitante &s) const;
    void MostrarAmbito(const TActividad &actividad);
    void ValidateCIFOnExit(TAlignEdit *caja);
    void PonerProvincia(const TRefCampo &cpostal, const TRefCampo &provincia);

    // --- The figures (USolicitanteCifras.cpp) ----------------------------------
    void CrearCifras();
    void CopiarCifras(TDatosSolicitante &s) const;
    // The labels of the year columns: `anio` is the third column's year.
    void MostrarAnios(qint32 anio);
    void MostrarCifras(TDatosSolicitante &s) const;
    static QList<ReglasCampos::TReglaCampos> ReglasCifras();
    // The page's check: identification to activity, then the figures.
    static const QList<ReglasCampos::TReglaCampos> &ReglasPagina();
    // The European share wins over the rest of the world, which is cut to
    // what is left; the national share takes the remainder.
    void SetUEFounds(qint32 argUE);
    // A box read strictly as a whole number; an error box and nothing when it
    // holds anything else.
    std::optional<qint32> EnteroDe(QWidget *caja);
    void DesplazarAnios(int paso, const QString &pregunta);

    TSeccionSolicitante _identificacion;
    TSeccionSolicitante _contacto;
    TSeccionSolicitante _naturaleza;
    TSeccionSolicitante _actividad;
    TSeccionSolicitante _masaCritica;
    TSeccionSolicitante _gobierno;
    TSeccionSolicitante _personal;
    TSeccionSolicitante _origen;
    // The framed heading "EXTRANJERO" inside the origin of funds.
    TSeccionSolicitante _extranjero;
    TSeccionSolicitante _gastos;
};
