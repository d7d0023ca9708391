// SPDX-License-Identifier: EUPL-1.2
// telvo-cli: converts, lists, prints, packs and checks applications without the windows.
#include "Comandos.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt's notes about the platform (such as a missing runtime folder on a
// server) are not the user's business: telvo-cli reports its own errors, and
// a script reading its standard error sees only those. A fatal one, which
// ends the program, is still told.
void SinAvisosDeQt(QtMsgType tipo, const QMessageLogContext &, const QString &mensaje)
{
    if (tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", mensaje.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    // The printed forms need fonts, and the questionnaire pages whose rules
    // `comprobar` runs need widgets, but neither needs a display: the program
    // shows no window, so it runs the same on a desktop, a server or in a script.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(SinAvisosDeQt);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telvo"));
    return Comandos::Ejecutar(QCoreApplication::arguments().mid(1));
}
