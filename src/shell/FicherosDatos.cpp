// SPDX-License-Identifier: EUPL-1.2
#include "FicherosDatos.h"

#include "UAuxiliar.h"
#include "UDatos.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> FicheroDatosExistente(const QString &nombre)
{
    const QString buscado = nombre + kDataFileExtension;
    // Hidden and system files are listed too, so such a data file is still found.
    const QStringList ficheros = QDir(GetDataPath()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // An exact match comes first. Otherwise the first case-insensitive match in name order is
    // used, so "Foo" finds "FOO.ZOV" and returns it with its real case.
    if (ficheros.contains(buscado))
        return GetDataPath() + buscado;
    for (const QString &fichero : ficheros) {
        if (fichero.compare(buscado, Qt::CaseInsensitive) == 0)
            return GetDataPath() + fichero;
    }
    return std::nullopt;
}

QString RutaFicheroDatos(const QString &nombre)
{
    // The existing file's real name when there is one, otherwise the name as given.
    return FicheroDatosExistente(nombre).value_or(GetDataPath() + nombre + kDataFileExtension);
}

bool CabeEnNombreFichero(const QString &nombre)
{
    // A file name holds 255 bytes; a save that replaces the file first writes
    // it under the name plus ".XXXXXX".
    constexpr qsizetype kMaxBytes = 255 - 7;
    // Name plus extension may take at most 248 bytes in UTF-8, where an accented letter takes two
    // bytes.
    return (nombre + kDataFileExtension).toUtf8().size() <= kMaxBytes;
}

bool EsNombreFicheroValido(const QString &nombre)
{
    // Blank names, "." and "..", and names that are too long fail before the loop checks for
    // separators and control characters.
    if (nombre.trimmed().isEmpty() || nombre == u"." || nombre == u".." || !CabeEnNombreFichero(nombre))
        return false;
    for (const QChar c : nombre) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString PreguntaReemplazar(const QString &nombre)
{
    return QStringLiteral("Ya existe una solicitud con el nombre «%1». ¿Desea reemplazarla?").arg(nombre);
}

void ComprobarNombreFichero(const QString &nombre)
{
    if (!EsNombreFicheroValido(nombre))
        throw ETextError(QStringLiteral("Error: 4094. El nombre de la solicitud no es válido como nombre de fichero."));
}

bool EnCarpetaDatos(const QString &fichero)
{
    const QString carpeta = QFileInfo(GetDataPath()).canonicalFilePath();
    // canonicalFilePath resolves links and is empty for a missing folder, so a missing data folder
    // is never matched.
    return !carpeta.isEmpty() && QFileInfo(QFileInfo(fichero).absolutePath()).canonicalFilePath() == carpeta;
}
