// SPDX-License-Identifier: EUPL-1.2
#pragma once

// "Versiones anteriores": a dialog with two views. One lists the versions of
// the open application (date and time, origin, size, members, legal name read
// from each) and opens the chosen one into the pages as unsaved edits; the
// other lists the deleted applications and puts the chosen one back in the
// data folder ("Recuperar"), asking first when that replaces an application of
// the same name. Shown modally through the prompt service.

#include "BloqueoSolicitud.h"
#include "Versiones.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;
class TPrompts;

// The versions of one view, one row each, with what each file holds.
class TModeloVersiones : public QAbstractTableModel
{
public:
    enum class TVista
    {
        Versiones,  // of the open application
        Eliminadas, // every deleted application
    };
    enum class TColumna
    {
        Solicitud, // the deleted application's name (deleted view only)
        Fecha,
        Origen, // saved, or unsaved changes (versions view only)
        Tamano,
        Miembros,
        RazonSocial,
    };

    explicit TModeloVersiones(TVista vista, QObject *parent = nullptr);

    // Shows these versions, reading each file.
    void Cargar(const QList<TVersion> &versiones);
    const TVersion &Version(int fila) const { return _filas.at(fila).version; }
    // The column shown at position `columna`.
    TColumna Columna(int columna) const { return _columnas.at(columna); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct TFila
    {
        TVersion version;
        qint64 tamano = 0;
        // Nothing when the file cannot be read.
        std::optional<int> miembros;
        QString razonSocial;
    };
    QString Texto(const TFila &fila, TColumna columna) const;

    QList<TColumna> _columnas;
    QList<TFila> _filas;
};

class TFVersiones : public QDialog
{
    Q_OBJECT

public:
    // `solicitud` is the data file of the open application ("ACME.ZOV"), or
    // "" when none is open. `bloquear` takes the lock of a data file as the
    // main window does (so that this program's own application counts as its
    // own); ETextError when another program has it open.
    TFVersiones(TPrompts &prompts, const QString &solicitud, TBloquear bloquear, QWidget *parent = nullptr);

    // The version to open ("Abrir" closes the dialog with it), if any.
    const std::optional<TVersion> &Elegida() const { return _elegida; }
    // Reads the versions and the deleted applications again.
    void RefreshView();

    void btnAbrirClick();
    void btnRecuperarClick();

private:
    QTreeView *Vista(TModeloVersiones *modelo);
    // The version on the chosen row of one of the dialog's lists.
    static std::optional<TVersion> Seleccionada(QTreeView *vista);
    void RefreshButtonsState();

    TPrompts &_prompts;
    QString _solicitud;
    TBloquear _bloquear;
    std::optional<TVersion> _elegida;
    TModeloVersiones *_versiones;
    TModeloVersiones *_eliminadas;
    QTabWidget *_pestanas;
    QLabel *lblVersiones;
    QLabel *lblEliminadas;
    QTreeView *tvVersiones;
    QTreeView *tvEliminadas;
    QPushButton *btnAbrir;
    QPushButton *btnRecuperar;
};
