// SPDX-License-Identifier: EUPL-1.2
// The prompt service: the guard every command runs in, and the file filters.
#include "ShellFixture.h"

#include "PromptsQt.h"
#include "ZovError.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

TEST(Prompts, AnErrorStopsTheCommandAndIsShownInTheProgramsErrorBox)
{
    TScriptedPrompts prompts;
    bool siguio = false;
    EXPECT_FALSE(RunGuarded(prompts, [&] {
        throw ETextError(QStringLiteral("Error: 4093. Error al guardar el fichero de datos."));
        siguio = true;
    }));
    EXPECT_FALSE(siguio);
    EXPECT_EQ(prompts.TakeMessages(),
              QList{ErrorBox(QStringLiteral("Error: 4093. Error al guardar el fichero de datos."))});

    // Not even an error of another kind escapes.
    EXPECT_FALSE(RunGuarded(prompts, [] { throw 42; }));
    const QList<TScriptedPrompts::TShownMessage> cajas = prompts.TakeMessages();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_EQ(cajas[0].title, QStringLiteral("TELVO"));
    EXPECT_TRUE(RunGuarded(prompts, [] {}));
    EXPECT_TRUE(prompts.NothingUntaken());
}

TEST(Prompts, AQuestionNobodyPreparedAnAnswerForIsReportedAndRefused)
{
    TScriptedPrompts prompts;
    QStringList inesperadas;
    prompts.OnUnexpected = [&](const QString &q) { inesperadas.append(q); };
    EXPECT_FALSE(MsgConfirm(prompts, QStringLiteral("¿Seguro?")));
    prompts.AnswerMessage(TMsgResult::Ok);
    EXPECT_EQ(prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNoCancel, QStringLiteral("¿Guardar?")),
              TMsgResult::Cancel)
        << "OK is not a button of that box";
    EXPECT_EQ(inesperadas.size(), 2);
    prompts.TakeMessages();
}

TEST(Prompts, FileFiltersShowTheirDescriptionAndMatchWithoutRegardToCase)
{
    EXPECT_EQ(TQtPrompts::QtFilter(QStringLiteral("Datos ZOV (*.ZOV)|*.ZOV")),
              QStringLiteral("Datos ZOV (*.ZOV) (*.[Zz][Oo][Vv])"));
    EXPECT_EQ(TQtPrompts::QtFilter(QStringLiteral("Cuestionarios en PDF (*.pdf)|*.pdf")),
              QStringLiteral("Cuestionarios en PDF (*.pdf) (*.[Pp][Dd][Ff])"));
}

TEST(Prompts, LongWordsOfABoxMayBreakButAddressesStayWhole)
{
    const QChar corte(0x200B);
    const QString ruta = QStringLiteral("/home/usuaria/.local/share/telvo/COOPERATIVA_AGRARIA_DEL_VALLE.ZOV");
    const QString partida = TQtPrompts::TextoPartible(QStringLiteral("No se puede crear el fichero «") + ruta +
                                                      QStringLiteral("»: permiso denegado."));
    // Shown as it was written, with places to break after the separators.
    EXPECT_EQ(QString(partida).remove(corte),
              QStringLiteral("No se puede crear el fichero «") + ruta + QStringLiteral("»: permiso denegado."));
    EXPECT_TRUE(partida.contains(QStringLiteral("/") + corte + QStringLiteral("home/") + corte));
    for (const QString &palabra : partida.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
        EXPECT_LE(palabra.size(), 40) << palabra.toStdString();

    // A run without separators breaks every 40 characters.
    EXPECT_EQ(TQtPrompts::TextoPartible(QString(90, u'A')),
              QString(40, u'A') + corte + QString(40, u'A') + corte + QString(10, u'A'));
    // Short words and addresses stay as they are.
    for (const QString &texto :
         {QStringLiteral("Datos guardados correctamente."),
          QStringLiteral("Abra https://sede.registro-zov.example/presentacion/formulario/de/presentacion/telematica")})
        EXPECT_EQ(TQtPrompts::TextoPartible(texto), texto);
}

TEST(Prompts, ABoxCanBeCopiedFromAndALongPathWrapsInsideIt)
{
    const QString ruta =
        QStringLiteral("/home/usuaria/.local/share/telvo/") + QString(200, u'N') + QStringLiteral(".ZOV");
    const QString texto = QStringLiteral("Error: 4097. Error al encriptar el fichero de datos.\r\nError "
                                         "interno(EFileError): No se puede crear el fichero «") +
                          ruta + QStringLiteral("»: permiso denegado.");
    const std::unique_ptr<QMessageBox> caja =
        TQtPrompts::CrearCaja(TMsgKind::Error, TMsgButtons::Ok, QStringLiteral("TELVO"), texto);
    EXPECT_TRUE(caja->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    caja->show();
    auto *etiqueta = caja->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(etiqueta, nullptr);
    // The whole text fits in the box: no line is wider than the label.
    EXPECT_LE(caja->width(), caja->screen()->availableGeometry().width());
    const QFontMetrics metricas(etiqueta->font());
    for (const QString &linea : etiqueta->text().split(QRegularExpression(QStringLiteral("[\\r\\n\\x{200B} ]"))))
        EXPECT_LE(metricas.horizontalAdvance(linea), etiqueta->width()) << linea.toStdString();
    EXPECT_GE(etiqueta->height(), 4 * metricas.height()) << "the path wraps over several lines";
    caja->hide();
}
