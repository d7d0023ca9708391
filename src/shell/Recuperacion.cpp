// SPDX-License-Identifier: EUPL-1.2
#include "Recuperacion.h"

#include "DiskFile.h"
#include "FicherosDatos.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "Versiones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

// The length of a run's name; the pattern's {8} and the check on leftover lock names rely on it
// too.
constexpr int kLetrasPrograma = 8;
const QString kSeparador = QStringLiteral("~");
const QString kBloqueo = QStringLiteral(".lock");
// Where the recovery file of an application that has neither a data file nor
// a name that could be one goes among the versions.
const QString kSinNombre = QStringLiteral("(sin nombre)");

// "Ab3dE5gH.ZOV" or "Ab3dE5gH~ACME.ZOV" (any case).
const QRegularExpression kNombreRecuperacion(QStringLiteral(R"(^([A-Za-z0-9]{8})(?:\.zov|~(.+\.zov))$)"),
                                             QRegularExpression::CaseInsensitiveOption);

QString NuevoPrograma()
{
    // 62 letters and digits; sizeof counts the closing null, hence the - 1, so that bounded picks
    // an index from 0 to 61.
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString nombre;
    for (int i = 0; i < kLetrasPrograma; ++i)
        nombre += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)]);
    return nombre;
}

QString FicheroDeBloqueo(const QString &programa)
{
    // For example the data folder's ".recuperacion/Ab3dE5gH.lock".
    return TRecuperacion::Carpeta() + u'/' + programa + kBloqueo;
}

// The lock of a run, when no running program holds it.
std::shared_ptr<QLockFile> Tomar(const QString &programa)
{
    auto cerrojo = std::make_shared<QLockFile>(FicheroDeBloqueo(programa));
    // A timeout of 0 returns at once. It fails while a live process holds the lock; QLockFile
    // takes over a lock whose process is gone as stale.
    if (!cerrojo->tryLock(0))
        return nullptr;
    // Owner-only permissions, set once the lock file exists.
    QFile::setPermissions(FicheroDeBloqueo(programa), QFile::ReadOwner | QFile::WriteOwner);
    return cerrojo;
}

// The write itself, on its own thread: the records become a data file.
QString EscribirCopia(TDatosZOV zov, const QString &destino)
{
    // A failure comes back as text, since an exception cannot cross from this thread to the one
    // that waits; an empty string means the write succeeded.
    try {
        TDatosRegistroZOV datos;
        datos.ZOV = std::move(zov);
        SaveBytes(destino, datos.DataFileBytes(kDataFilePassPhrase), TFileAccess::OwnerOnly, TReplaces::OwnRegularFile);
        return QString();
    } catch (const std::exception &e) {
        return ErrorText(e);
    }
}

} // namespace

TRecuperacion::TRecuperacion(std::function<TDatosZOV()> copia, std::function<QString()> vinculado, QObject *parent)
    : QObject(parent), _copia(std::move(copia)), _vinculado(std::move(vinculado)), _temporizador(new QTimer(this))
{
    _temporizador->setObjectName(QStringLiteral("tmRecuperacion"));
    // Single-shot, and Anotar starts it only when it is idle, so the first edit of a burst sets
    // the deadline and later edits do not push it back.
    _temporizador->setSingleShot(true);
    _temporizador->setInterval(kEspera);
    connect(_temporizador, &QTimer::timeout, this, &TRecuperacion::Escribir);
    // Losing the focus may be the last chance before the computer sleeps.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
        // Inactive, hidden or suspended; Escribir does nothing when there have been no edits.
        if (estado != Qt::ApplicationActive)
            Escribir();
    });
}

TRecuperacion::~TRecuperacion()
{
    // A QThread must not be destroyed while it runs, so the write is waited for first.
    if (_hilo) {
        _hilo->wait();
        delete _hilo;
    }
}

QString TRecuperacion::Carpeta()
{
    return GetDataPath() + QStringLiteral(".recuperacion");
}

void TRecuperacion::Anotar()
{
    // Set even while the timer runs, so that the pending write includes this edit.
    _cambiada = true;
    if (!_temporizador->isActive())
        _temporizador->start();
}

void TRecuperacion::Preparar()
{
    // Called before every write; the loop runs only until a lock is held.
    MakePrivateFolder(Carpeta());
    while (!_cerrojo) {
        _programa = NuevoPrograma();
        _cerrojo = Tomar(_programa);
        // The lock failed but its file exists: another run drew the same name, so another is
        // drawn. Failing without a file means it cannot be created.
        if (!_cerrojo && QFileInfo::exists(FicheroDeBloqueo(_programa)))
            continue; // the name of another run: another one
        if (!_cerrojo)
            throw EFileError(QStringLiteral("No se puede crear el fichero «%1».")
                                 .arg(QDir::toNativeSeparators(FicheroDeBloqueo(_programa))));
    }
}

QString TRecuperacion::Destino() const
{
    // Only the data file's name is kept, not its folder.
    const QString vinculado = QFileInfo(_vinculado()).fileName();
    // The name leaves room for the temporary one of the save helper; a data
    // file whose name is too long for that goes unnamed (the first save then
    // asks before it replaces that file).
    const QString base = _programa + kSeparador + QFileInfo(vinculado).completeBaseName();
    // With run Ab3dE5gH and data file ACME.ZOV, base is "Ab3dE5gH~ACME"; if that fits, the copy is
    // ".recuperacion/Ab3dE5gH~ACME.ZOV", else ".recuperacion/Ab3dE5gH.ZOV".
    if (vinculado.isEmpty() || !CabeEnNombreFichero(base))
        return Carpeta() + u'/' + _programa + kDataFileExtension;
    return Carpeta() + u'/' + _programa + kSeparador + vinculado;
}

void TRecuperacion::Escribir()
{
    if (!_cambiada)
        return;
    _temporizador->stop();
    if (_hilo) {
        // One write at a time: this request is remembered, and Terminar runs it once the write
        // under way ends.
        _repetir = true;
        return;
    }
    // Cleared before the copy is taken, so edits made during the write set it again and lead to
    // another write.
    _cambiada = false;
    try {
        Preparar();
    } catch (const EFileError &e) {
        // Set again so that the next tick or loss of focus tries again.
        _cambiada = true;
        MsgBar(
            QStringLiteral("No se ha guardado la copia de recuperación; el fichero de la solicitud no ha cambiado. ") +
            e.Message());
        return;
    }
    _destino = Destino();
    // A fresh string for each write, shared with the thread, which holds its own reference.
    _error = std::make_shared<QString>();
    // _copia() runs here on the user-interface thread as the lambda is built; the thread works
    // only on that copy.
    _hilo = QThread::create([zov = _copia(), destino = _destino, error = _error]() mutable {
        *error = EscribirCopia(std::move(zov), destino);
    });
    // Esperar or Quitar may already have ended this thread through Terminar, resetting _hilo; the
    // check stops a second Terminar for the same thread.
    connect(_hilo, &QThread::finished, this, [this, hilo = _hilo] {
        if (hilo == _hilo)
            Terminar(true);
    });
    _hilo->start();
}

void TRecuperacion::Esperar()
{
    if (_hilo)
        Terminar(true);
}

void TRecuperacion::Terminar(bool avisar)
{
    // Taken before waiting, so that Escribir, run again at the end, sees no write under way.
    QThread *hilo = std::exchange(_hilo, nullptr);
    hilo->wait();
    // deleteLater rather than delete, since this may run from the thread's own finished signal.
    hilo->deleteLater();
    if (_error->isEmpty()) {
        // A copy under another name (the data file renamed, or a file adopted) is removed only
        // after the new one is written, so a copy is on disk throughout.
        if (!_escrito.isEmpty() && _escrito != _destino)
            QFile::remove(_escrito);
        _escrito = _destino;
        if (avisar)
            MsgBar(QStringLiteral("Copia de recuperación guardada a las %1.")
                       .arg(QTime::currentTime().toString(QStringLiteral("HH:mm"))));
    } else {
        // Those edits are still in no file.
        _cambiada = true;
        if (avisar)
            MsgBar(QStringLiteral("No se ha guardado la copia de recuperación; el fichero de la solicitud no ha "
                                  "cambiado. ") +
                   *_error);
    }
    // A write asked for during this one runs now; Escribir itself checks whether there are edits.
    if (std::exchange(_repetir, false))
        Escribir();
}

void TRecuperacion::Quitar()
{
    _temporizador->stop();
    _cambiada = false;
    // Cleared first, so that Terminar starts no further write.
    _repetir = false;
    if (_hilo)
        Terminar(false);
    if (_escrito.isEmpty())
        return;
    // A file that is already gone is not reported.
    if (!QFile::remove(_escrito) && QFileInfo::exists(_escrito))
        MsgBar(QStringLiteral("No se ha podido borrar la copia de recuperación «%1».")
                   .arg(QDir::toNativeSeparators(_escrito)));
    _escrito.clear();
}

QList<TRecuperable> TRecuperacion::Recuperables()
{
    const QDir carpeta(Carpeta());
    QList<TRecuperable> recuperables;
    // Several files of one run share its lock.
    QHash<QString, std::shared_ptr<QLockFile>> cerrojos;
    // Links are not offered.
    for (const QString &nombre : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch m = kNombreRecuperacion.match(nombre);
        if (!m.hasMatch())
            continue;
        const QString programa = m.captured(1);
        // One attempt per run, a failure stored as nullptr, so a run with several files is not
        // tried again for each.
        if (!cerrojos.contains(programa))
            cerrojos.insert(programa, Tomar(programa));
        if (!cerrojos.value(programa))
            continue; // a program that is still running
        const QString vinculado = m.captured(2);
        // The data file is rebuilt as the data folder plus the name captured after "~".
        recuperables.append({carpeta.filePath(nombre), vinculado.isEmpty() ? QString() : GetDataPath() + vinculado,
                             QFileInfo(carpeta.filePath(nombre)).lastModified(), programa, cerrojos.value(programa)});
    }
    // The locks of runs that ended without a file (or died before writing one).
    for (const QString &nombre : carpeta.entryList({u'*' + kBloqueo}, QDir::Files | QDir::Hidden)) {
        const QString programa = nombre.chopped(kBloqueo.size());
        // Runs already seen are skipped. Each lock taken here is dropped at once, and QLockFile
        // unlocks on destruction and removes its file, which is how leftover locks go.
        if (!cerrojos.contains(programa) && programa.size() == kLetrasPrograma)
            Tomar(programa);
    }
    // Newest first; stable_sort keeps the folder's order among equal dates.
    std::stable_sort(recuperables.begin(), recuperables.end(),
                     [](const TRecuperable &a, const TRecuperable &b) { return a.fecha > b.fecha; });
    return recuperables;
}

void TRecuperacion::Adoptar(const TRecuperable &recuperable)
{
    // The run's name and lock are taken over and its file becomes _escrito, so the next write
    // replaces the adopted file; the lock this run held goes when its last reference drops.
    Quitar();
    _programa = recuperable.programa;
    _cerrojo = recuperable.cerrojo;
    _escrito = recuperable.fichero;
}

void TRecuperacion::Apartar(const TRecuperable &recuperable, const QString &nombre)
{
    QString solicitud = QFileInfo(recuperable.vinculado).fileName();
    // With no data file, the application's name when it is valid, else kSinNombre: "Acme" becomes
    // "Acme.ZOV".
    if (solicitud.isEmpty())
        solicitud = (EsNombreFicheroValido(nombre) ? nombre : kSinNombre) + kDataFileExtension;
    GuardarVersion(solicitud, ReadWholeFile(recuperable.fichero, kMaxDataFileSize), recuperable.fecha,
                   TTipoVersion::SinGuardar);
    PodarVersiones(solicitud);
    // Removed only once GuardarVersion has returned; if that throws, the file stays.
    RemoveFile(recuperable.fichero);
}
