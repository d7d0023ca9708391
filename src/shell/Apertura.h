// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Files handed to the program to open, named on its command line (the file
// manager and the desktop menu start it so) or dropped on its main window:
// data files (".ZOV") and XML documents (".xml"), whatever the case of the
// extension. The program has no options; any other argument is ignored.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

enum class TTipoFichero
{
    Datos,
    Xml
};

// The kind of a file the program opens, by its extension; nothing for any other.
std::optional<TTipoFichero> TipoFichero(const QString &ruta);

// What the command line asks for.
struct TArgumentos
{
    // The file to open, as an absolute path; nothing when no argument names one.
    std::optional<QString> fichero;
    // One line for standard error for each argument ignored.
    QStringList avisos;
};

// Reads the arguments that follow the program's name: the first file of a
// kind the program opens (a path, relative to the working folder, or a
// "file:" address). Options and further arguments are ignored.
TArgumentos LeerArgumentos(const QStringList &argumentos);

// The file a drag brings, when it brings exactly one local file of a kind the
// program opens; nothing otherwise.
std::optional<QString> FicheroArrastrado(const QMimeData *datos);

// Takes every drag of a file the program opens over any widget of `ventana`
// (installed on the application, it comes before the text fields, which would
// take the file's name as dropped text). A drop hands the file to `abrir` once
// the drop is over, so that the file manager is not kept waiting by a question.
// Drags of anything else go on to the widgets as before.
class TArrastreFicheros : public QObject
{
public:
    TArrastreFicheros(QWidget *ventana, std::function<void(const QString &)> abrir);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_ventana;
    std::function<void(const QString &)> _abrir;
};
