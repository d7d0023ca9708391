// SPDX-License-Identifier: EUPL-1.2
#pragma once

// A printed questionnaire: it fills its labels (label name → printed text)
// from the application-data object, then paints its pages as page images of
// 794 x 1123 pixels, A4 at 96 pixels per inch. Every run fills every label
// anew, so a preview followed by a print gives the same pages. The report
// keeps a reference to the data object without owning it.

#include <QList>
#include <QMap>
#include <QPicture>
#include <QSet>
#include <QString>

class TDatosRegistroZOV;
struct TDatosZOV;

// The printed texts of one record of a report, by label name ("qrRazSocial").
// The fill step sets them; the painter reads them through Pintar, which
// refuses a label the fill step did not set and notes every label it reads,
// so that a test can also tell a label filled but never printed.
class TEtiquetas : public QMap<QString, QString>
{
public:
    using QMap::QMap;

    // The text printed for a label. A label the fill step did not set is a
    // fault of the form (NombreDesconocido): nothing is printed for it.
    QString Pintar(const QString &nombre) const;
    // The labels Pintar read since the labels were filled.
    const QSet<QString> &Pintadas() const { return _pintadas; }

private:
    mutable QSet<QString> _pintadas;
};
using TPaginas = QList<QPicture>;

class TInforme
{
public:
    TInforme(const QString &titulo, int copias);
    virtual ~TInforme();
    TInforme(const TInforme &) = delete;
    TInforme &operator=(const TInforme &) = delete;

    // Stores the data object printed (none is allowed); nothing else.
    void SetZOV(TDatosRegistroZOV *zov) { _datosZOV = zov; }
    TDatosRegistroZOV *ZOV() const { return _datosZOV; }
    // The name of the print job and of the preview.
    const QString &Titulo() const { return _titulo; }
    // The copies a print makes.
    int Copias() const { return _copias; }

    // Runs the report: fills the labels from the data object (without one,
    // the labels of the previous run stay) and paints the pages.
    TPaginas Preparar();

protected:
    virtual void Rellenar(const TDatosZOV &zov) = 0;
    virtual TPaginas Paginar() const = 0;

private:
    QString _titulo;
    int _copias;
    TDatosRegistroZOV *_datosZOV = nullptr;
};
