// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The recovery file. While the pages hold edits that no data file holds, the
// program keeps them in a recovery file: a data file (the same cipher, the
// same format) in the hidden folder ".recuperacion" of the data folder, which
// only the user may enter. It never replaces the application's own file.
//
//   .recuperacion/Ab3dE5gH.ZOV        the edits of an application that has no
//                                     data file yet (new, or imported)
//   .recuperacion/Ab3dE5gH~ACME.ZOV   the edits of the application of the data
//                                     file ACME.ZOV
//   .recuperacion/Ab3dE5gH.lock       held (a QLockFile) while that program runs
//
// Ab3dE5gH names one run of one program (eight random letters and digits). A
// recovery file whose lock nobody holds was left by a program that did not
// close normally: the next program to start offers it. One whose lock is held
// belongs to a program that is still running (the lock cannot be taken while
// its holder lives), and is left alone.
//
// The write runs on a thread of its own, from a copy of the records that the
// user-interface thread makes (the pages are copied without a change to them),
// so that typing never waits for the document, the cipher or the disk.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLockFile;
class QThread;
class QTimer;
struct TDatosZOV;

// A recovery file that a program which did not close normally left behind.
struct TRecuperable
{
    QString fichero;   // where it is
    QString vinculado; // the data file its application belongs to, or ""
    QDateTime fecha;   // when it was written
    QString programa;  // the run that wrote it
    // Held by the program that found it while it decides what to do with it,
    // so that no other program starting now offers it too.
    std::shared_ptr<QLockFile> cerrojo;
};

class TRecuperacion : public QObject
{
    Q_OBJECT

public:
    // The longest a change waits to be written.
    static constexpr std::chrono::seconds kEspera{30};

    // `copia` gives the application as the pages show it, changing nothing;
    // `vinculado` the data file of the data folder the application belongs to
    // ("" when none).
    TRecuperacion(std::function<TDatosZOV()> copia, std::function<QString()> vinculado, QObject *parent = nullptr);
    // Waits for a write under way. The file stays: a program destroyed
    // without closing normally has not given up its edits.
    ~TRecuperacion() override;

    static QString Carpeta();

    // An edit: a write within kEspera, unless one is due already.
    void Anotar();
    // Writes now, when there have been edits since the last write (the timer,
    // and the program losing the focus). The status bar says when it is done:
    // "Copia de recuperación guardada a las 10:42.", or why it failed.
    void Escribir();
    // The edits are in a data file, or the user let them go: removes the file.
    void Quitar();
    // Waits for the write under way and reports it (tests and benchmarks).
    void Esperar();
    // The recovery file written, or "" while there is none.
    const QString &Fichero() const { return _escrito; }
    QTimer *Temporizador() const { return _temporizador; }

    // The recovery files no running program holds, newest first, each held
    // by the caller until it lets the list go. Leftover locks without a file go.
    static QList<TRecuperable> Recuperables();
    // The user recovered it: it becomes this program's recovery file, holding
    // exactly what the pages show now.
    void Adoptar(const TRecuperable &recuperable);
    // The user did not recover it: it goes among the versions of its data file
    // (or of the application named `nombre`) as unsaved changes. EFileError
    // when it cannot be kept there; then it stays where it is.
    static void Apartar(const TRecuperable &recuperable, const QString &nombre);

private:
    // Makes the folder and takes this run's lock, the first time.
    void Preparar();
    // The name the next write gets: this run and the data file.
    QString Destino() const;
    // The write under way has ended: takes its result, says it when asked.
    void Terminar(bool avisar);

    std::function<TDatosZOV()> _copia;
    std::function<QString()> _vinculado;
    QTimer *_temporizador;
    QString _programa;
    std::shared_ptr<QLockFile> _cerrojo;
    // Edits since the last write began.
    bool _cambiada = false;
    // Another write is due once the one under way ends.
    bool _repetir = false;
    QString _escrito;
    QThread *_hilo = nullptr;
    QString _destino;
    std::shared_ptr<QString> _error;
};
