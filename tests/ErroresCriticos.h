// SPDX-License-Identifier: EUPL-1.2
#pragma once

// A critical error in the log (qCritical: a name that one part of the program
// asks another for and the other does not know, say) is a fault of the
// program: the test binaries turn every one into a failure of the test that
// caused it. A test that causes one on purpose takes it with TErroresCriticos.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace ErroresCriticos {

// Where the errors go while a TErroresCriticos lives; nullptr: to failures.
inline QStringList *&Tomados()
{
    static QStringList *tomados = nullptr;
    return tomados;
}

inline QtMessageHandler &Anterior()
{
    static QtMessageHandler anterior = nullptr;
    return anterior;
}

inline void Manejador(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    if (tipo == QtCriticalMsg && Tomados()) {
        Tomados()->append(mensaje);
        return;
    }
    if (tipo == QtCriticalMsg)
        ADD_FAILURE() << "Error crítico en el registro: " << mensaje.toStdString();
    Anterior()(tipo, contexto, mensaje);
}

} // namespace ErroresCriticos

// Installs the handler: in main, before any test runs.
inline void ErroresCriticosComoFallos()
{
    ErroresCriticos::Anterior() = qInstallMessageHandler(ErroresCriticos::Manejador);
}

// While it lives, critical errors are taken here instead of failing the test.
class TErroresCriticos
{
public:
    TErroresCriticos() : _anterior(std::exchange(ErroresCriticos::Tomados(), &_tomados)) {}
    ~TErroresCriticos() { ErroresCriticos::Tomados() = _anterior; }
    TErroresCriticos(const TErroresCriticos &) = delete;
    TErroresCriticos &operator=(const TErroresCriticos &) = delete;

    // The errors logged since the last take.
    QStringList Tomar() { return std::exchange(_tomados, {}); }

private:
    QStringList _tomados;
    QStringList *_anterior;
};
