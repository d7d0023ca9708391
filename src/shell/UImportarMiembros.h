// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The choice of the members to import from another application: a list with
// a tick box per member (number, legal name, tax number, company type), all
// ticked but those whose cleaned tax number a member of the open application
// already has: these are marked "ya existe", unticked, and may replace that
// member instead of being added as a copy. "Importar" gives the choice,
// "Cancelar" none.

#include "ZovRecords.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableView;
class TModeloImportacion;

// One member chosen: its position in the other application and the position
// of the member of the open application it replaces, or -1 to add it.
struct TEleccionMiembro
{
    int otro;
    int reemplaza = -1;

    bool operator==(const TEleccionMiembro &) const = default;
};

// The position of the first member whose cleaned tax number (LimpiarCif) is
// that of `cif`, or -1; an empty tax number is nobody's.
int MiembroConNIF(const TDatosMiembros &miembros, const QString &cif);

// The chosen members put in place of those they replace, the others added
// after the application's own, in the order of the other application.
void ImportarElegidos(TDatosMiembros &propios, const TDatosMiembros &otros, const QList<TEleccionMiembro> &eleccion);

class TFImportarMiembros : public QDialog
{
    Q_OBJECT

public:
    // The members of the other application (`otros`, read from `fichero`)
    // against those of the open one (`propios`).
    TFImportarMiembros(const TDatosMiembros &propios, const TDatosMiembros &otros, const QString &fichero,
                       QWidget *parent = nullptr);
    ~TFImportarMiembros() override;

    // The members ticked, in order.
    QList<TEleccionMiembro> Eleccion() const;

private:
    void Contar();

    TModeloImportacion *_modelo;
    QTableView *_lista;
    QLabel *_cuenta;
    QPushButton *_importar;
};
