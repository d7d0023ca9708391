// SPDX-License-Identifier: EUPL-1.2
#include "Versiones.h"

#include "DiskFile.h"
#include "UAuxiliar.h"
#include "UDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

// These dots in the time keep colons out of version names. LeerNombre parses names with this same
// format, so both sides always agree.
const QString kFormatoFecha = QStringLiteral("yyyy-MM-dd HH.mm.ss");

// The tag of each kind in the file name, in the order of TTipoVersion.
constexpr const char *kEtiquetas[] = {"", " (sin guardar)", " (eliminada)"};
// NombreDe indexes this table by the kind's value, so a new kind without a tag fails to compile.
static_assert(std::size(kEtiquetas) == std::size_t(TTipoVersion::Eliminada) + 1, "one tag per kind");

// "2026-12-12 10.42.05", "-2", " (eliminada)", ".ZOV" (any case).
const QRegularExpression kNombreVersion(
    QStringLiteral(
        R"(^(\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d)(?:-([2-9]|[1-9]\d+))?( \(sin guardar\)| \(eliminada\))?\.zov$)"),
    QRegularExpression::CaseInsensitiveOption);

// "ACME.ZOV" gives CarpetaVersiones() + "/ACME.ZOV".
QString CarpetaDe(const QString &solicitud)
{
    return CarpetaVersiones() + u'/' + solicitud;
}

std::optional<TVersion> LeerNombre(const QString &carpeta, const QString &nombre)
{
    const QRegularExpressionMatch m = kNombreVersion.match(nombre);
    // Names that do not match, or that hold an impossible date such as month 13, are skipped.
    if (!m.hasMatch())
        return std::nullopt;
    TVersion v;
    v.fecha = QDateTime::fromString(m.captured(1), kFormatoFecha);
    if (!v.fecha.isValid())
        return std::nullopt;
    v.fichero = carpeta + u'/' + nombre;
    v.solicitud = QFileInfo(carpeta).fileName();
    // No suffix means the first of its second; the pattern accepts "-2" and up, never "-1".
    v.orden = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    const QString etiqueta = m.captured(3);
    // An empty tag equals the first entry, so a name without a tag is Guardada.
    for (int tipo = 0; tipo < int(std::size(kEtiquetas)); ++tipo) {
        if (etiqueta == QLatin1String(kEtiquetas[tipo]))
            v.tipo = TTipoVersion(tipo);
    }
    return v;
}

// For 10:42:05 with orden 2 and kind Eliminada, this gives "2026-12-12 10.42.05-2 (eliminada)"
// followed by kDataFileExtension.
QString NombreDe(const QDateTime &fecha, int orden, TTipoVersion tipo)
{
    QString nombre = fecha.toString(kFormatoFecha);
    if (orden > 1)
        nombre += u'-' + QString::number(orden);
    return nombre + QLatin1String(kEtiquetas[int(tipo)]) + kDataFileExtension;
}

// Every version in the folder of one data file, newest first.
QList<TVersion> Todas(const QString &carpeta)
{
    QList<TVersion> versiones;
    // Hidden files are included; links and folders are not.
    const QStringList nombres = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &nombre : nombres) {
        if (std::optional<TVersion> v = LeerNombre(carpeta, nombre))
            versiones.append(*v);
    }
    std::sort(versiones.begin(), versiones.end(), [](const TVersion &a, const TVersion &b) {
        // Later dates come first; within one second the higher orden comes first.
        return a.fecha != b.fecha ? a.fecha > b.fecha : a.orden > b.orden;
    });
    return versiones;
}

bool Eliminada(const TVersion &v)
{
    return v.tipo == TTipoVersion::Eliminada;
}

// Something stands at the name, be it a file, a folder or a link.
bool Ocupado(const QString &ruta)
{
    const QFileInfo info(ruta);
    // isSymLink also catches a broken link, for which exists() is false.
    return info.exists() || info.isSymLink();
}

} // namespace

QString TVersion::Nombre() const
{
    return QFileInfo(solicitud).completeBaseName();
}

QString CarpetaVersiones()
{
    return GetDataPath() + QStringLiteral(".versiones");
}

QStringList CarpetasDeVersiones()
{
    QStringList carpetas;
    const QDir raiz(CarpetaVersiones());
    // Only real folders are taken; links are skipped.
    for (const QString &nombre : raiz.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        carpetas.append(raiz.filePath(nombre));
    return carpetas;
}

QList<TVersion> VersionesDe(const QString &solicitud)
{
    QList<TVersion> versiones = Todas(CarpetaDe(solicitud));
    versiones.removeIf(Eliminada);
    return versiones;
}

QList<TVersion> SolicitudesEliminadas()
{
    QList<TVersion> eliminadas;
    for (const QString &carpeta : CarpetasDeVersiones()) {
        for (const TVersion &v : Todas(carpeta)) {
            if (Eliminada(v))
                eliminadas.append(v);
        }
    }
    // The sort is by date alone, so entries with the same date keep their folder and orden order.
    std::stable_sort(eliminadas.begin(), eliminadas.end(),
                     [](const TVersion &a, const TVersion &b) { return a.fecha > b.fecha; });
    return eliminadas;
}

QString GuardarVersion(const QString &solicitud, const QByteArray &bytes, const QDateTime &fecha, TTipoVersion tipo)
{
    const QString carpeta = CarpetaDe(solicitud);
    MakePrivateFolder(CarpetaVersiones());
    MakePrivateFolder(carpeta);
    // The name holds the time to the second: a later one of the same second
    // comes after every one there (also after one removed as the oldest), and
    // no version ever replaces another.
    const QString segundo = fecha.toString(kFormatoFecha);
    int orden = 1;
    // If "10.42.05" and "10.42.05-2" are there, orden becomes 3. It is still 3 when only "-2"
    // remains, because its orden counts too.
    for (const TVersion &v : Todas(carpeta)) {
        if (v.fecha.toString(kFormatoFecha) == segundo)
            orden = std::max(orden, v.orden + 1);
    }
    // This steps past anything at that name which is not counted above, such as a folder.
    while (Ocupado(carpeta + u'/' + NombreDe(fecha, orden, tipo)))
        ++orden;
    const QString version = carpeta + u'/' + NombreDe(fecha, orden, tipo);
    SaveBytes(version, bytes, TFileAccess::OwnerOnly, TReplaces::OwnRegularFile);
    return version;
}

void PodarVersiones(const QString &solicitud)
{
    int guardadas = 0;
    int eliminadas = 0;
    // Todas lists the newest first, so with kVersionesGuardadas at 10, the 11th and later of each
    // group are removed. A file that cannot be removed stays and is counted again at the next
    // pruning.
    for (const TVersion &v : Todas(CarpetaDe(solicitud))) {
        int &vistas = Eliminada(v) ? eliminadas : guardadas;
        if (++vistas > kVersionesGuardadas)
            QFile::remove(v.fichero);
    }
}

TVersionAlGuardar::TVersionAlGuardar(const QString &fichero) : _fichero(fichero)
{
    // A link that leads nowhere holds nothing to keep.
    const QFileInfo info(fichero);
    if (!info.isFile())
        return;
    try {
        _anteriores = ReadWholeFile(fichero, kMaxDataFileSize);
        // The file's modification time becomes the version's date. On EFileError the cause goes to
        // Aviso and _version stays empty, so Confirmar and the destructor leave the folder alone.
        _version = GuardarVersion(info.fileName(), _anteriores, info.lastModified(), TTipoVersion::Guardada);
    } catch (const EFileError &e) {
        _aviso = e.Message();
    }
}

TVersionAlGuardar::~TVersionAlGuardar()
{
    // An unconfirmed save removes the version it made.
    if (!_confirmada && !_version.isEmpty())
        QFile::remove(_version);
}

void TVersionAlGuardar::Confirmar()
{
    _confirmada = true;
    if (_version.isEmpty())
        return;
    bool igual = false;
    try {
        // The file as it is after the save is compared with the bytes kept before it; identical
        // bytes would make the version a duplicate.
        igual = ReadWholeFile(_fichero, kMaxDataFileSize) == _anteriores;
    } catch (const EFileError &) {
        // What cannot be read back differs as far as anyone can tell.
    }
    if (igual)
        QFile::remove(_version);
    else
        PodarVersiones(QFileInfo(_fichero).fileName());
}

void EliminarSolicitud(const QString &fichero)
{
    // The check comes before anything is written among the versions.
    CheckRemovable(fichero);
    const QFileInfo info(fichero);
    const QString version = GuardarVersion(info.fileName(), ReadWholeFile(fichero, kMaxDataFileSize),
                                           info.lastModified(), TTipoVersion::Eliminada);
    try {
        RemoveFile(fichero);
    } catch (const EFileError &) {
        // The kept copy goes again, so the file is not both in place and listed as deleted.
        QFile::remove(version);
        throw;
    }
    PodarVersiones(info.fileName());
}

void RestaurarEliminada(const TVersion &version, const QString &destino)
{
    // The deleted copy is read before anything at the destination is touched.
    const QByteArray bytes = ReadWholeFile(version.fichero, kMaxDataFileSize);
    // Whatever is at the destination is kept as a saved version. If SaveBytes throws, this
    // object's destructor removes that version again.
    TVersionAlGuardar reemplazada(destino);
    SaveBytes(destino, bytes, TFileAccess::OwnerOnly);
    reemplazada.Confirmar();
    // The date in the list of versions, and of the version a later save keeps.
    QFile restaurado(destino);
    // If the file cannot be opened, the restored file keeps the time of this write.
    if (restaurado.open(QIODevice::ReadWrite))
        restaurado.setFileTime(version.fecha, QFileDevice::FileModificationTime);
    // The deleted copy goes only once the file is back in place.
    QFile::remove(version.fichero);
}
