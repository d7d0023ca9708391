// SPDX-License-Identifier: EUPL-1.2
#include "Cnae.h"

#include <QFile>

// Resources compiled into a static library must be registered by hand (outside
// any namespace, where the macro's declaration belongs).
static void RegistrarRecurso()
{
    Q_INIT_RESOURCE(cnae);
}

namespace {

struct TGrupos
{
    QStringList codigos;
    QStringList titulos;
};

// The resource is a table of two columns separated by a tab (code, title)
// under a heading line, in UTF-8.
TGrupos Leer()
{
    RegistrarRecurso();
    TGrupos grupos;
    QFile fichero(QStringLiteral(":/datos/cnae2009-grupos.tsv"));
    if (!fichero.open(QIODevice::ReadOnly))
        return grupos;
    const QStringList lineas = QString::fromUtf8(fichero.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &linea : lineas.mid(1)) {
        const QStringList columnas = linea.trimmed().split(u'\t');
        if (columnas.size() != 2)
            continue;
        grupos.codigos.append(columnas.at(0));
        grupos.titulos.append(columnas.at(1));
    }
    return grupos;
}

const TGrupos &Grupos()
{
    static const TGrupos grupos = Leer();
    return grupos;
}

} // namespace

namespace Cnae {

const QStringList &Codigos()
{
    return Grupos().codigos;
}

const QStringList &Titulos()
{
    return Grupos().titulos;
}

} // namespace Cnae
