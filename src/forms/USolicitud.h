// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The application page: the application proper — the applying entity's name
// and tax number, up to three legal representatives, up to two persons
// authorised to apply for grants, the signature arrangement of each group, the
// address for notifications, the documents supplied and the consent to the
// verification of identity data. It edits the `Solicitud` part of the data
// object.

#include "PaginaBase.h"
#include "Seccion.h"

class TFSolicitud : public TPaginaBase<TPaginaCuestionario>
{
    Q_OBJECT

public:
    explicit TFSolicitud(TPrompts &prompts, QWidget *parent = nullptr);

    // Copies the page into `Solicitud`; Modified and Control stay as they are.
    TDatosRegistroZOV *GetZOV() override;
    void CopiarEn(TDatosZOV &zov) const override { CopiarSolicitud(zov.Solicitud); }
    void RefreshView() override;
    // Trims the boxes as the rules go, and leaves the model holding the boxes'
    // texts as they are afterwards.
    QWidget *ValidateView() override;
    QList<TProblema> Problemas() const override { return ProblemasDeReglas(TCuestionario::Solicitud); }

    // --- Handlers (bound by the page) -----------------------------------------
    // Tidies a tax identifier that is not empty.
    void LimpiaCIFOnExit(QWidget *campo);
    // The province of the postal code's first two characters.
    void txtCPostalExit(QWidget *campo);
    // The signature pair of the representatives: open, with "FIRMA
    // MANCOMUNADA" chosen, when row 1 and another row are named. Left by the
    // user (`campo`), that choice is an edit; called to show the page, none.
    void NombreRepresentanteExit(QWidget *campo = nullptr);
    // The signature pair of the authorised persons: open when both are named.
    void NombreAporderadoExit(QWidget *campo = nullptr);
    // Shows the position detail of representative row `fila` (1 to 3) exactly
    // while its list shows "Otro".
    void CargoChange(int fila);

private:
    using TSeccionSolicitud = TSeccion<TFSolicitud, TDatosSolicitud>;

    TDatosSolicitud &Solicitud() const { return Datos()->ZOV.Solicitud; }
    void CopiarSolicitud(TDatosSolicitud &s) const;
    void MostrarCargo(int fila, const QString &cargo);
    void MostrarFirmas(TDatosSolicitud &s);
    // A row of people has a name.
    bool Nombrado(const TRefCampo &nombre) const;
    // Opens a signature pair with its first radio chosen (an edit when it is
    // the user's doing), or closes it clear.
    void AbrirFirmas(std::span<const TCampo<TFSolicitud, TDatosSolicitud>, 2> firmas, bool abrir, bool porElUsuario);

    TSeccionSolicitud _entidad;
    TSeccionSolicitud _representantes;
    TSeccionSolicitud _apoderados;
    TSeccionSolicitud _notificacion;
    TSeccionSolicitud _documentos;
    TSeccionSolicitud _autorizacion;
};
