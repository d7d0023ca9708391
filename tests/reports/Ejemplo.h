// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Applications for the tests of the printed forms: one that sets every printed
// field, with the figures whose printed forms the tests check, and helpers to
// look at page images.

#include "Informe.h"
#include "Regional.h"
#include "TestPrinting.h"
#include "UDatos.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

// Every printed field set: three representatives (the third without a name),
// two authorised persons, all documents, the scope "Comunidad Autónoma", the
// year 2015, and `miembros` members (the first with three products, the
// second with one, the others with none).
TDatosZOV AplicacionCompleta(int miembros = 2);

// A member with its own name, number n, three products and staff.
TDatosMiembro MiembroNumerado(int n);

// The page image painted on white.
QImage Imagen(const QPicture &pagina);
// The smallest rectangle holding every pixel in which two images differ
// (empty when they are equal).
QRect Diferencia(const QImage &a, const QImage &b);

// Spanish number conventions and a data object holding AplicacionCompleta().
class InformeTest : public ::testing::Test
{
protected:
    InformeTest() { _datos.ZOV = AplicacionCompleta(); }

    Regional::ScopedSeparators _espanol{u',', u'.'};
    TDatosRegistroZOV _datos;
};

// A form of one record, run on that data object; Ejecutar gives its labels.
template <class TFormulario> class FormularioTest : public InformeTest
{
protected:
    FormularioTest() { _informe.SetZOV(&_datos); }

    const TEtiquetas &Ejecutar()
    {
        _paginas = _informe.Preparar();
        return _informe.Etiquetas();
    }

    TFormulario _informe;
    TPaginas _paginas;
};
