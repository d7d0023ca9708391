// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The common part of the questionnaire pages: the data object, the Modified
// flag and the signal of every edit, the last check's failure, the scrolling
// content with its heading, the registry of the page's fields (their
// messages, key filters and exit handlers), the validation loop over the
// page's rules and the collection of their failures, and the copy of the page
// into the data object whenever the program hides the page.

#include "PaginaCuestionario.h"
#include "RegistroCampos.h"
#include "Reglas.h"
#include "UDatos.h"
#include "Uniones.h"

#include <QHideEvent>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class TPrompts;

// Lays out a page: caption, a vertically scrolling area and the heading at
// its top. Returns the layout where the sections go.
QVBoxLayout *MontarPagina(QWidget *page, const QString &caption, const QString &heading);

// TInterfaz is TPaginaCuestionario, or TPaginaMiembros for the members page.
template <class TInterfaz> class TPaginaBase : public TVistaPagina, public TInterfaz
{
public:
    TPaginaBase(TPrompts &prompts, const QString &caption, const QString &heading, QWidget *parent)
        : TVistaPagina(parent), _contenido(MontarPagina(this, caption, heading)),
          _registro(new TRegistroCampos(
              prompts, [this] { SetModified(true); }, [this] { emit this->VistaCambiada(); }, this))
    {
    }

    TVistaPagina *Vista() override { return this; }
    // A different data object is stored and shown; the same one changes nothing.
    void SetZOV(TDatosRegistroZOV *zov) override
    {
        if (zov == _datosZOV)
            return;
        _datosZOV = zov;
        this->RefreshView();
    }
    void ApplyChanges() override
    {
        if (!_datosZOV)
            return;
        // The control identifier stands for the data as they were: an edit voids it.
        if (_modified)
            _datosZOV->ZOV.Solicitud.Control.clear();
        this->GetZOV();
        _modified = false;
    }
    bool Modified() const override { return _modified; }
    void SetModified(bool modified) override
    {
        _modified = modified;
        if (modified)
            emit this->Editada();
    }
    std::optional<TFallo> UltimoFallo() const override { return _fallo; }
    QString FieldMessage(const QWidget *field) const override { return _registro->Mensaje(field); }
    QWidget *CampoDe(const TRefCampo &campo) const override { return _registro->Campo(campo); }

    // The page's fields by name; the sections register what they build here.
    TRegistroCampos &Registro() const { return *_registro; }
    // Where the sections go, top to bottom.
    QVBoxLayout *Contenido() const { return _contenido; }

    // FormHide: the exit handler of the field that has the focus runs as if
    // the field were left, then the page is copied into the data object.
    void FormHide()
    {
        _registro->SalirDelEnfocado();
        AlOcultar();
    }
    // What the page does when it is hidden (hideEvent passes it on; a test may
    // send it): hidden by the program, another page being shown, it runs
    // FormHide; hidden with its window, minimised by the user (a spontaneous
    // hide), it copies nothing.
    void Ocultada(bool espontanea)
    {
        if (_datosZOV && !espontanea)
            _registro->Guardado([this] { FormHide(); });
    }

protected:
    TDatosRegistroZOV *Datos() const { return _datosZOV; }
    void SetDatos(TDatosRegistroZOV *zov) { _datosZOV = zov; }
    TPrompts &Prompts() const { return _registro->Prompts(); }

    // Every field the rules return or read must be one the page built: a rule
    // that names another is a fault of the program (NombreDesconocido), found
    // when the page is built, so that any test that builds the page fails.
    template <class C> void ComprobarReglas(std::span<const TRegla<C>> reglas) const
    {
        for (const TRegla<C> &regla : reglas) {
            for (const TRefCampo &campo : QList<TRefCampo>{regla.campo} + regla.lee) {
                if (!_registro->Tiene(campo))
                    NombreDesconocido("campo de una regla", campo.Nombre());
            }
        }
    }
    // The page's check on its boxes, checked as above.
    void UsarReglas(std::span<const ReglasCampos::TReglaCampos> reglas)
    {
        ComprobarReglas(reglas);
        _reglas = reglas;
    }

    // A check begins: no failure yet.
    void EmpezarComprobacion() { _fallo.reset(); }
    // What a check found: kept as the last failure (MsgError comes from it).
    // The field to return from ValidateView: nullptr when the check passed;
    // the page itself when the field is missing, so that a failure is never
    // lost as a pass.
    QWidget *Resultado(std::optional<TFallo> fallo)
    {
        _fallo = std::move(fallo);
        if (!_fallo)
            return nullptr;
        QWidget *campo = _registro->Campo(_fallo->campo);
        return campo ? campo : this;
    }
    // Runs the page's rules (UsarReglas) in order: the first failure. The
    // rules tidy the boxes they check.
    QWidget *ValidarReglas()
    {
        TRevisionCampos revision(*_registro, TRevisionCampos::TModo::Ordenar);
        return Resultado(PrimeraFallida(_reglas, revision));
    }
    // Every failure of the page's rules, reading the boxes only.
    QList<TProblema> ProblemasDeReglas(TCuestionario cuestionario) const
    {
        TRevisionCampos revision(*_registro, TRevisionCampos::TModo::SoloLeer);
        QList<TProblema> problemas;
        for (const TFalloEnOrden &f : Fallidas(_reglas, revision))
            problemas.append(Problema(cuestionario, f));
        return problemas;
    }
    // A failure as the problem list shows it: the field named as the page
    // shows it, the message as the check would show it.
    TProblema Problema(TCuestionario cuestionario, const TFalloEnOrden &f) const
    {
        const QString mensaje = f.fallo.Mensaje();
        return {.cuestionario = cuestionario,
                .regla = f.regla,
                .campo = f.fallo.campo,
                .rotulo = _registro->Rotulo(f.fallo.campo),
                .mensaje = mensaje.isEmpty() ? ErrorGenerico(cuestionario) : mensaje};
    }

    // What hiding the page does with its edits: copies them into the data object.
    virtual void AlOcultar() { this->GetZOV(); }
    void hideEvent(QHideEvent *event) override
    {
        Ocultada(event->spontaneous());
        TVistaPagina::hideEvent(event);
    }

private:
    TDatosRegistroZOV *_datosZOV = nullptr;
    bool _modified = false;
    std::optional<TFallo> _fallo;
    std::span<const ReglasCampos::TReglaCampos> _reglas;
    QVBoxLayout *_contenido;
    TRegistroCampos *_registro;
};
