// SPDX-License-Identifier: EUPL-1.2
#include "Apertura.h"

#include "UDatos.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QString Ignorado(const QString &argumento, const char *motivo)
{
    // One warning line for TArgumentos::avisos: the argument between «» and then the reason.
    return QStringLiteral("telvo: se ignora «%1»: %2").arg(argumento, QString::fromUtf8(motivo));
}

// A "file:" address as its local file; any other argument as a path.
QString RutaDe(const QString &argumento)
{
    // The prefix is matched in any case. The file: address goes through QUrl::toLocalFile, and an
    // address that is not local gives an empty path, which TipoFichero then rejects.
    if (argumento.startsWith(u"file:", Qt::CaseInsensitive))
        return QUrl(argumento).toLocalFile();
    return argumento;
}

} // namespace

std::optional<TTipoFichero> TipoFichero(const QString &ruta)
{
    const QString extension = QFileInfo(ruta).suffix();
    // mid(1) drops the extension's first character, since suffix() gives the text after the last
    // dot without the dot; "a.b.ZOV" gives "ZOV".
    if (extension.compare(kDataFileExtension.mid(1), Qt::CaseInsensitive) == 0)
        return TTipoFichero::Datos;
    if (extension.compare(u"xml", Qt::CaseInsensitive) == 0)
        return TTipoFichero::Xml;
    return std::nullopt;
}

TArgumentos LeerArgumentos(const QStringList &argumentos)
{
    TArgumentos leidos;
    for (const QString &argumento : argumentos) {
        // The checks go in order: option, then file already chosen, then file type. An unsuitable
        // argument does not stop a later suitable one from being taken, and once a file is taken
        // every further non-option argument is reported as extra.
        if (argumento.startsWith(u'-'))
            leidos.avisos.append(Ignorado(argumento, "el programa no tiene opciones."));
        else if (leidos.fichero)
            leidos.avisos.append(Ignorado(argumento, "se abre un solo fichero cada vez."));
        else if (!TipoFichero(RutaDe(argumento)))
            leidos.avisos.append(
                Ignorado(argumento, "solo se abren ficheros de datos (.ZOV) y documentos XML (.xml)."));
        else
            leidos.fichero = QFileInfo(RutaDe(argumento)).absoluteFilePath();
    }
    return leidos;
}

std::optional<QString> FicheroArrastrado(const QMimeData *datos)
{
    if (!datos || !datos->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = datos->urls();
    // Several URLs, or a non-local one, give nothing rather than a choice.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    const QString ruta = urls.constFirst().toLocalFile();
    if (!TipoFichero(ruta))
        return std::nullopt;
    return ruta;
}

TArrastreFicheros::TArrastreFicheros(QWidget *ventana, std::function<void(const QString &)> abrir)
    : QObject(ventana), _ventana(ventana), _abrir(std::move(abrir))
{
    // Drags end at the window when no widget under the pointer takes them.
    ventana->setAcceptDrops(true);
}

bool TArrastreFicheros::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    // Any other event passes on untouched.
    if (tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Only widgets of _ventana's own window are handled, so drags over other top-level windows go
    // on as usual.
    if (!widget || widget->window() != _ventana)
        return false;
    // The enter and move events are drop events too.
    auto *arrastre = static_cast<QDropEvent *>(event);
    const std::optional<QString> fichero = FicheroArrastrado(arrastre->mimeData());
    // Only ever a copy: a move would have the file manager delete the file.
    if (!fichero || !(arrastre->possibleActions() & Qt::CopyAction))
        return false;
    // The drop action is set on enter and move as well, so the pointer shows a copy throughout the
    // drag.
    arrastre->setDropAction(Qt::CopyAction);
    arrastre->accept();
    if (tipo == QEvent::Drop)
        QMetaObject::invokeMethod(
            _ventana, [abrir = _abrir, ruta = *fichero] { abrir(ruta); }, Qt::QueuedConnection);
    return true;
}
