// SPDX-License-Identifier: EUPL-1.2
// The printed forms paint text, so the tests need a GUI application object;
// they run on the offscreen platform.
#include "ErroresCriticos.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Test discovery runs the binary without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ErroresCriticosComoFallos();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
