// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The marks on the fields that have a problem, while the problem list is on
// show: a red frame (the dynamic property "problema", which the main window's
// style sheet draws, under the focus frame of the field the user is in), a
// warning sign inside a text box, and the problem's message as the field's
// tooltip and accessible description. A mark taken away gives the field its
// own tooltip and description back.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;

// The dynamic property of a marked field.
inline constexpr char kPropiedadProblema[] = "problema";

// The style sheet of the marks; the focus frame, set after it, wins over it
// in the field the user is in (the sign inside a text box stays).
QString EstiloMarcas();

class TMarcasProblemas
{
public:
    TMarcasProblemas() = default;
    TMarcasProblemas(const TMarcasProblemas &) = delete;
    TMarcasProblemas &operator=(const TMarcasProblemas &) = delete;
    ~TMarcasProblemas() { Quitar(); }

    // Marks exactly these fields, each with its message; the others lose
    // their marks. A field whose mark does not change is left alone.
    void Marcar(const QHash<QWidget *, QString> &mensajes);
    void Quitar() { Marcar({}); }
    int Cuantas() const { return int(_marcas.size()); }

private:
    struct TMarca
    {
        QPointer<QWidget> campo;
        QString mensaje;
        // The field's own, given back when the mark goes.
        QString ayuda;
        QString descripcion;
        // The sign inside a text box; nullptr for other fields.
        QAction *signo = nullptr;
    };

    static TMarca Poner(QWidget *campo, const QString &mensaje);
    static void Cambiar(TMarca &marca, const QString &mensaje);
    static void Retirar(const TMarca &marca);

    QHash<QWidget *, TMarca> _marcas;
};
