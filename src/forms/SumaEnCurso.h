// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The running sum beside a group of percentages that the check wants to add up
// to a total ("Suma: 110 %"), worked out with the check's own arithmetic: in
// the page's own text colour when the group adds up, otherwise marked by an
// icon, the words "≠ 100 %" and a warning colour. It only shows: nothing of it
// is printed or stored.

#include "Reglas.h"

#include <QWidget>

class QLabel;

class TSumaEnCurso : public QWidget
{
    Q_OBJECT

public:
    // The sum of the group's boxes among the page's fields.
    TSumaEnCurso(ReglasCampos::TSuma suma, const TRegistroCampos &registro, QWidget *parent = nullptr);

    const ReglasCampos::TSuma &Suma() const { return _suma; }
    // Adds the boxes up again.
    void Actualizar();
    // What it shows: the sum, whether it is the total, the words.
    qint64 Valor() const { return _valor; }
    bool Cuadra() const { return _valor == _suma.total; }
    QString Texto() const;

private:
    ReglasCampos::TSuma _suma;
    const TRegistroCampos &_registro;
    qint64 _valor;
    QLabel *_icono;
    QLabel *_texto;
};
