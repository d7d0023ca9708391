// SPDX-License-Identifier: EUPL-1.2
// The commands on the printed questionnaires: the preview of the page on show,
// the PDF and the submission package, with their checks, dialogs, questions,
// progress and messages.
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "FileTesting.h"
#include "FormularioWeb.h"
#include "PdfTools.h"
#include "RegZOV.h"
#include "Regional.h"
#include "Tinta.h"
#include "UPrincipal.h"
#include "UQRSolicitud.h"
#include "VistaPrevia.h"
#include "ZipReader.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

const QString kNoCumplimentada = QStringLiteral("La solicitud no se ha cumplimentado correctamente.");
const QString kPdfHecho = QStringLiteral("El fichero PDF con los cuestionarios se ha generado correctamente.");
const QString kSobreescribirPdf = QStringLiteral("Ya existe un fichero PDF con ese nombre. ¿Desea sobreescribirlo?");
const QString kSobreescribirZip = QStringLiteral("Ya existe una solicitud guardada anteriormente. ¿Sobreescribir?");
// A control code must be exactly 32 characters, each a digit or a capital A to F; lowercase
// letters or any other length fail the match, while "0123456789ABCDEF0123456789ABCDEF" passes.
const QRegularExpression kIdentificador(QStringLiteral("^[0-9A-F]{32}$"));
// The address expected among the opened URLs when the question about the web form is answered Yes.
const QString kUrlWeb = QString::fromLatin1(kUrlFormularioWeb);

// The question after the summary of a package that passed its check.
TScriptedPrompts::TShownMessage PreguntaWeb()
{
    // TakeMessages results are compared whole against this box, so its kind, its Yes/No buttons
    // and its text must all match what the package command shows.
    return Box(TMsgKind::Confirmation, TMsgButtons::YesNo,
               QStringLiteral("¿Desea abrir ahora el formulario web de presentación?"));
}

// Builds the save request a command is expected to make: kind, title, filter, proposed name and
// "ZOV" last. Requests are compared whole, so a change to any of these in the command shows up
// here.
TFileRequest Guardar(const QString &filter, const QString &propuesto)
{
    return {TFileDialogKind::Save, QStringLiteral("Guardar datos de solicitud de registro"), filter, propuesto,
            QStringLiteral("ZOV")};
}

// One expected progress caption per page, as "title|Página n de total"; for example,
// Pasos("Exportando datos", 2) gives "Exportando datos|Página 1 de 2" and "Exportando datos|Página
// 2 de 2". A total of zero or less gives an empty list.
QStringList Pasos(const QString &titulo, int total)
{
    QStringList pasos;
    for (int n = 1; n <= total; ++n)
        pasos.append(QStringLiteral("%1|Página %2 de %3").arg(titulo).arg(n).arg(total));
    return pasos;
}

// What the summary of a package showed.
struct TResumenVisto
{
    QString titulo;
    // The text of the label named lblCabecera, which the tests compare by its opening words.
    QString cabecera;
    QList<std::pair<QString, QString>> filas; // label and value of each row
    QSize pagina;                             // the first page's picture, in screen pixels
    bool pintada = false;                     // the picture holds a printed form, not a blank
};

// What the preview window showed.
struct TVista
{
    QString titulo;
    // Minus one marks a count the preview handler never filled, so a preview that does not open
    // fails every case's comparison.
    int paginas = -1;
    int copias = -1;
};

// Each helper registers the answers for the file dialog, dialogs and questions a command raises,
// and does so before that command's button is clicked; the Take calls afterwards drain what was
// recorded.
class Impresos : public ShellTest
{
protected:
    // Answers the next preview by noting what it shows, then closing it.
    void VerVista(TVista &vista)
    {
        // The handler captures vista by reference, so the caller's TVista must still exist when
        // the click opens the preview.
        _prompts.AnswerDialog([&vista](QDialog &d) {
            auto *previa = qobject_cast<QPrintPreviewDialog *>(&d);
            ASSERT_NE(previa, nullptr);
            // Pages are counted by the preview widget inside the dialog, while copies come from
            // the dialog's printer. The copy count therefore shows what the command set on the
            // printer before the preview was shown.
            vista = {d.windowTitle(), d.findChild<QPrintPreviewWidget *>()->pageCount(),
                     previa->printer()->copyCount()};
            // Rejecting closes the preview without printing anything, which hands control back to
            // the test.
            d.reject();
        });
    }

    // Answers the next summary of a package by noting what it shows, then
    // closing it with Enter.
    void VerResumen(TResumenVisto &visto)
    {
        _prompts.AnswerDialog([&visto](QDialog &d) {
            visto.titulo = d.windowTitle();
            // Without the places where a long path may break.
            visto.cabecera = d.findChild<QLabel *>(QStringLiteral("lblCabecera"))->text().remove(QChar(0x200B));
            // Only the first form layout found is read, and each of its rows is expected to hold a
            // QLabel in both the label role and the field role.
            const auto *form = d.findChild<QFormLayout *>();
            for (int fila = 0; fila < form->rowCount(); ++fila) {
                const auto *etiqueta = qobject_cast<QLabel *>(form->itemAt(fila, QFormLayout::LabelRole)->widget());
                auto *valor = qobject_cast<QLabel *>(form->itemAt(fila, QFormLayout::FieldRole)->widget());
                // The caption's buddy must be the very label that holds the value; on a mismatch
                // the caption text is printed to name the row.
                EXPECT_EQ(etiqueta->buddy(), valor) << etiqueta->text().toStdString();
                visto.filas.append({etiqueta->text(), valor->text()});
            }
            const QImage pagina = d.findChild<QLabel *>(QStringLiteral("imgPrimeraPagina"))->pixmap().toImage();
            // The pixel size is divided by the image's device pixel ratio, so the size stays in
            // screen pixels at any display scaling; for example, a 560×792 image at ratio 2 gives
            // 280×396.
            visto.pagina = pagina.deviceIndependentSize().toSize();
            // Three conditions must all hold: the top-left pixel is white, and Tinta's value lies
            // strictly between 0.02 and 0.5 in both calls.
            visto.pintada = pagina.pixelColor(0, 0) == Qt::white && Tinta(pagina) > 0.02 && Tinta(pagina) < 0.5;
            // Enter alone must close the summary as accepted, which checks the dialog's default
            // button.
            QTest::keyClick(&d, Qt::Key_Return);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
    }

    // The package command writing `fichero`: its save dialog, the summary
    // (noted in visto) and the answer to the question about the web form.
    void ExportarPaquete(const QString &fichero, TResumenVisto &visto, TMsgResult web)
    {
        // The file answer, the summary handler and the answer to the web question are all set
        // before the click.
        _prompts.AnswerFile(fichero);
        VerResumen(visto);
        _prompts.AnswerMessage(web);
        Click("tbExport");
        // The save request and the progress are drained without being checked, so the caller's
        // later Take calls see only the dialogs, messages and URLs.
        _prompts.TakeFileRequests();
        _prompts.TakeProgress();
    }

    // The PDF command writing `fichero`, whose dialog gets that name; the
    // answer to the question before the file is replaced, when there is one.
    void GenerarPdf(const QString &fichero, std::optional<TMsgResult> sobreescribir = std::nullopt)
    {
        _prompts.AnswerFile(fichero);
        // The question about replacing the file is answered only when the caller passes an answer,
        // that is, for runs over a file that already exists.
        if (sobreescribir)
            _prompts.AnswerMessage(*sobreescribir);
        Click("tbSend");
        // Each call must make exactly one save request, and that request proposes "Solicitud_"
        // followed by the CIF and ".pdf".
        EXPECT_EQ(_prompts.TakeFileRequests(),
                  QList{Guardar(QStringLiteral("Cuestionarios en PDF (*.pdf)|*.pdf"),
                                QStringLiteral("Solicitud_") + kCIF + QStringLiteral(".pdf"))});
    }
};

} // namespace

// --- Preview ----------------------------------------------------------------------

TEST_F(Impresos, PreviewShowsThePrintedFormOfThePageOnShow)
{
    CargarEjemplo(kValida);
    struct Caso
    {
        const char *boton;
        const char16_t *titulo;
        int paginas;
        int copias;
    };
    // Expected title, page count and copy count for each page button. The application form is set
    // for two copies, and the applicant's questionnaire spans two pages.
    const Caso casos[] = {
        {"tbSolicitud", u"Formulario de Solicitud de Incripción", 1, 2},
        {"tbSolicitante", u"Cuestionario de datos del solicitante", 2, 1},
        {"tbMiembros", u"Cuestionario de datos de los miembros", 1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.boton);
        VerPagina(c.boton);
        TVista vista;
        VerVista(vista);
        Click("tbPreview");
        EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FVistaPrevia")});
        EXPECT_EQ(vista.titulo, QString::fromUtf16(c.titulo));
        EXPECT_EQ(vista.paginas, c.paginas);
        EXPECT_EQ(vista.copias, c.copias);
        // The members page writes its own messages as it refreshes, in between.
        const QStringList estado = TakeStatus();
        EXPECT_EQ(estado.value(0), QStringLiteral("Preparando previsualización..."));
        // value() gives an empty string when the index is out of range, so an empty status list
        // fails these comparisons instead of crashing.
        EXPECT_EQ(estado.value(estado.size() - 1), QStringLiteral("Previsualización finalizada correctamente."));
    }
}

TEST_F(Impresos, PreviewDoesNotCheckAndPrintsTheEditsOnScreen)
{
    // Only the razón social is set, so the application would fail its checks; the preview opens
    // all the same.
    CargarEjemplo({QStringLiteral("ACME"), {}, {}, {}});
    Escribir(V().FSolicitud, "txtCIF", kCIF);
    TVista vista;
    VerVista(vista);
    Click("tbPreview");
    EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FVistaPrevia")});
    // The CIF has been typed but not saved, and it already reaches the report's qrCIF label, so
    // the preview prints what is on screen.
    EXPECT_EQ(V().FQRSolicitud->Etiquetas().value(QStringLiteral("qrCIF")), kCIF);
    EXPECT_EQ(vista.paginas, 1);
    TakeStatus();
}

TEST_F(Impresos, PreviewOfTheMembersPageWithoutMembersShowsNothing)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    // The members page of an application with no members opens no preview dialog, yet the status
    // still reports that the preview finished.
    Click("tbMiembros");
    Click("tbPreview");
    EXPECT_TRUE(_prompts.TakeDialogs().isEmpty());
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Previsualización finalizada correctamente."));

    // With no page on show there is nothing to preview either.
    Click("tbMiembros");
    ASSERT_EQ(PaginaVisible(), nullptr);
    Click("tbPreview");
    EXPECT_TRUE(_prompts.TakeDialogs().isEmpty());
    TakeStatus();
}

TEST_F(Impresos, ThePreviewWindowSpeaksSpanish)
{
    // TraduccionQt gives null when Qt's own translations are missing, and the test then skips
    // rather than fails.
    const std::unique_ptr<QTranslator> traduccion = TraduccionQt();
    if (!traduccion)
        GTEST_SKIP() << "Qt's translations (Debian package qt6-translations-l10n) are not installed";
    // The translator is installed before the click so the preview's actions are built in Spanish.
    // It is removed at the end so that later tests see Qt's untranslated texts.
    QApplication::installTranslator(traduccion.get());
    CargarEjemplo(kValida);
    QStringList acciones;
    _prompts.AnswerDialog([&acciones](QDialog &d) {
        // All of the dialog's actions are gathered, toolbar buttons included, and their texts are
        // listed on failure.
        for (const QAction *a : d.findChildren<QAction *>())
            acciones.append(a->text());
        d.reject();
    });
    Click("tbPreview");
    _prompts.TakeDialogs();
    for (const char16_t *texto : {u"Imprimir", u"Página siguiente", u"Ajustar ancho"})
        EXPECT_TRUE(acciones.contains(QString::fromUtf16(texto))) << acciones.join(u',').toStdString();
    QApplication::removeTranslator(traduccion.get());
    TakeStatus();
}

// --- PDF ----------------------------------------------------------------------------

TEST_F(Impresos, PdfOfAnApplicationWithoutMembersIsRefused)
{
    // Everything but the members is filled in. The PDF button and the package button refuse alike,
    // with the same warning and error, and neither asks for a file.
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {}});
    for (const char *boton : {"tbSend", "tbExport"}) {
        Click(boton);
        EXPECT_EQ(_prompts.TakeMessages(),
                  (QList{Warning(QStringLiteral("Debe rellenar los cuestionarios de datos de los miembros de la ZOV")),
                         Box(TMsgKind::Error, TMsgButtons::Ok, kNoCumplimentada)}))
            << boton;
        EXPECT_TRUE(_prompts.TakeFileRequests().isEmpty());
    }
}

TEST_F(Impresos, PdfHoldsTheFormsWithANewControlCodeThatASecondRunKeeps)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {"UNO", "DOS"}});
    // A freshly loaded application has no control code yet, so the first PDF must create one.
    ASSERT_TRUE(Zov().Solicitud.Control.isEmpty());
    const QString fichero = Temporal(QStringLiteral("acme.pdf"));
    GenerarPdf(fichero);
    // The progress shows one caption per page, five for this two-member application.
    EXPECT_EQ(_prompts.TakeProgress(), Pasos(QStringLiteral("Generando informe PDF"), 5));
    EXPECT_EQ(_prompts.TakeMessages(), QList{Information(kPdfHecho)});
    // InOrder requires both texts to appear in this order, with other messages allowed in between.
    EXPECT_TRUE(InOrder(TakeStatus(), {QStringLiteral("Generando informe PDF..."),
                                       QStringLiteral("El informe se ha generado correctamente.")}));
    const QString control = Zov().Solicitud.Control;
    EXPECT_TRUE(kIdentificador.match(control).hasMatch()) << control.toStdString();
    // Every one of the five pages must have the same size: 596 by 842.
    EXPECT_EQ(PdfTools::PageSizes(fichero), QList<QSize>(5, QSize(596, 842)));
    EXPECT_TRUE(PdfTools::PageText(fichero, 1).contains(control));
    EXPECT_TRUE(PdfTools::PageText(fichero, 5).contains(QStringLiteral("DOS")));

    // Declining to replace the file ends the command without a word.
    const QByteArray primero = FileBytes(fichero);
    // Cancel to the replace question keeps the earlier bytes, and generation never begins, because
    // its status message is absent.
    GenerarPdf(fichero, TMsgResult::Cancel);
    EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(kSobreescribirPdf)});
    EXPECT_EQ(FileBytes(fichero), primero);
    EXPECT_FALSE(TakeStatus().contains(QStringLiteral("Generando informe PDF...")));

    // Ok replaces the file. The application has not changed since the first run, so its control
    // code is kept and printed again.
    GenerarPdf(fichero, TMsgResult::Ok);
    EXPECT_EQ(_prompts.TakeMessages(), (QList{Confirm(kSobreescribirPdf), Information(kPdfHecho)}));
    _prompts.TakeProgress();
    EXPECT_EQ(Zov().Solicitud.Control, control) << "an unchanged application keeps its identifier";
    EXPECT_TRUE(PdfTools::PageText(fichero, 1).contains(control));
    TakeStatus();
}

TEST_F(Impresos, AnEditedApplicationGetsANewControlCode)
{
    CargarEjemplo(kValida);
    const QString fichero = Temporal(QStringLiteral("acme.pdf"));
    GenerarPdf(fichero);
    const QString primero = Zov().Solicitud.Control;
    VerPagina("tbSolicitud");
    // An edit between two runs must give a new control code. The new code still fits the
    // 32-character pattern and is printed on the first page.
    Escribir(V().FSolicitud, "txtCIF", kCIF);
    GenerarPdf(fichero, TMsgResult::Ok);
    EXPECT_TRUE(kIdentificador.match(Zov().Solicitud.Control).hasMatch());
    EXPECT_NE(Zov().Solicitud.Control, primero);
    EXPECT_TRUE(PdfTools::PageText(fichero, 1).contains(Zov().Solicitud.Control));
    _prompts.TakeMessages();
    _prompts.TakeProgress();
    TakeStatus();
}

TEST_F(Impresos, StoppingThePdfOrCancellingItsDialogWritesNothing)
{
    CargarEjemplo(kValida);
    const QString fichero = Temporal(QStringLiteral("acme.pdf"));
    // A nullopt answer cancels the save dialog, and the command reports that no report was made.
    _prompts.AnswerFile(std::nullopt);
    Click("tbSend");
    _prompts.TakeFileRequests();
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("No se generó el informe."));

    // Stopping at the second step leaves only the first two of the four page captions, with mid(0,
    // 2) taking just those, and no file on disk.
    _prompts.StopProgressAt(2);
    GenerarPdf(fichero);
    EXPECT_EQ(_prompts.TakeProgress(), Pasos(QStringLiteral("Generando informe PDF"), 4).mid(0, 2));
    EXPECT_FALSE(QFileInfo::exists(fichero));
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("No se generó el informe."));
}

TEST_F(Impresos, APdfThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    CargarEjemplo(kValida);
    // A plain file stands where the folder should be, so ".../fichero/acme.pdf" cannot be created.
    // The error box names the full path and gives the reason.
    const QString bloqueo = Temporal(QStringLiteral("fichero"));
    ASSERT_TRUE(WriteFileBytes(bloqueo, "no es una carpeta"));
    const QString dentro = bloqueo + QStringLiteral("/acme.pdf");
    GenerarPdf(dentro);
    _prompts.TakeProgress();
    EXPECT_EQ(
        _prompts.TakeMessages(),
        QList{ErrorBox(
            QStringLiteral("No se puede crear el fichero «%1»: una parte de la ruta no es una carpeta.").arg(dentro))});
    EXPECT_FALSE(TakeStatus().contains(QStringLiteral("El informe se ha generado correctamente.")));
}

// --- Submission package -----------------------------------------------------------

TEST_F(Impresos, ThePackageHoldsTheXmlAndThePdf)
{
    CargarEjemplo(kValida);
    const QString paquete = Temporal(QStringLiteral("acme.zip"));
    // An earlier package makes the replace question appear; Cancel leaves its bytes exactly as
    // they were.
    ASSERT_TRUE(WriteFileBytes(paquete, "paquete anterior"));
    const TFileRequest peticion = Guardar(QStringLiteral("Datos ZIP (*.ZIP)|*.ZIP"),
                                          QStringLiteral("Solicitud_") + kCIF + QStringLiteral(".zip"));

    _prompts.AnswerFile(paquete);
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Click("tbExport");
    EXPECT_EQ(_prompts.TakeFileRequests(), QList{peticion});
    EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(kSobreescribirZip)});
    EXPECT_EQ(FileBytes(paquete), QByteArray("paquete anterior"));

    // The second run replaces the package, closes the summary with Enter and answers No to the web
    // form, so no URL is opened.
    _prompts.AnswerFile(paquete);
    _prompts.AnswerMessage(TMsgResult::Ok);
    TResumenVisto resumen;
    VerResumen(resumen);
    _prompts.AnswerMessage(TMsgResult::No);
    Click("tbExport");
    EXPECT_EQ(_prompts.TakeFileRequests(), QList{peticion});
    EXPECT_EQ(_prompts.TakeMessages(), (QList{Confirm(kSobreescribirZip), PreguntaWeb()}));
    EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FResumenPaquete")});
    EXPECT_TRUE(_prompts.TakeOpenedUrls().isEmpty());
    // Four captions, matching the four pages of the PDF inside the package.
    EXPECT_EQ(_prompts.TakeProgress(), Pasos(QStringLiteral("Exportando datos"), 4));
    EXPECT_TRUE(
        InOrder(TakeStatus(), {QStringLiteral("Exportando datos..."), QStringLiteral("Comprobando el paquete..."),
                               QStringLiteral("Datos exportados correctamente.")}));

    // The package holds two entries in this order: the XML first, then the PDF, both named after
    // the razón social.
    const TZipArchive zip = ReadZip(FileBytes(paquete));
    ASSERT_EQ(zip.locals.size(), 2);
    EXPECT_EQ(zip.locals[0].name, QByteArray("ACME.xml"));
    EXPECT_EQ(zip.locals[1].name, QByteArray("ACME.pdf"));
    TDatosRegistroZOV leida;
    // The record is cleared before reading, then the XML bytes are read and parsed into ZOV, in
    // that order.
    leida.ClearZOV();
    // The entry bytes are inflated before they are read.
    leida.ReadXMLBytes(RawInflate(zip.payloads[0]));
    leida.ParserXmlToZOV();
    const QString control = Zov().Solicitud.Control;
    EXPECT_TRUE(kIdentificador.match(control).hasMatch());
    // The code in the packaged XML, the code in the packaged PDF and the application's current
    // code must all be the same.
    EXPECT_EQ(leida.ZOV.Solicitud.Control, control);
    // TPdfFile gives the inflated bytes a Path() that the page tools can read.
    const PdfTools::TPdfFile pdf(RawInflate(zip.payloads[1]));
    EXPECT_EQ(PdfTools::PageSizes(pdf.Path()).size(), 4);
    EXPECT_TRUE(PdfTools::PageText(pdf.Path(), 1).contains(control));
}

TEST_F(Impresos, ThePackageThatPassedItsCheckIsSummedUpBeforeTheWebFormIsOffered)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {"UNO", "DOS"}});
    const QString paquete = Temporal(QStringLiteral("acme.zip"));
    // Yes must open kUrlWeb exactly once; No must open nothing.
    const std::pair<TMsgResult, QList<QUrl>> respuestas[] = {{TMsgResult::Yes, {QUrl(kUrlWeb)}}, {TMsgResult::No, {}}};
    for (const auto &[respuesta, abiertas] : respuestas) {
        SCOPED_TRACE(int(respuesta));
        // Removing the package first keeps the replace question from appearing, which would add a
        // message to what this loop expects.
        QFile::remove(paquete);
        TResumenVisto visto;
        ExportarPaquete(paquete, visto, respuesta);
        EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FResumenPaquete")});
        EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaWeb()});
        EXPECT_EQ(_prompts.TakeOpenedUrls(), abiertas);
        TakeStatus();

        EXPECT_EQ(visto.titulo, QStringLiteral("Paquete de presentación comprobado"));
        EXPECT_TRUE(visto.cabecera.startsWith(
            QStringLiteral("El paquete «%1» se ha guardado y ha superado su comprobación").arg(paquete)))
            << visto.cabecera.toStdString();
        const QByteArray bytes = FileBytes(paquete);
        // The first field of sha256sum's output is the digest, and the summary must show that same
        // text.
        const QString sha256 = PdfTools::Run(QStringLiteral("sha256sum"), {paquete}).section(u' ', 0, 0);
        // Six rows: four fixed ones, then the size in bytes, then the SHA-256.
        ASSERT_EQ(visto.filas.size(), 6);
        const QList<std::pair<QString, QString>> esperadas = {
            {QStringLiteral("Razón social:"), QStringLiteral("ACME")},
            {QStringLiteral("CIF:"), kCIF},
            {QStringLiteral("Miembros:"), QStringLiteral("2")},
            {QStringLiteral("Páginas del PDF:"), QStringLiteral("5")},
        };
        EXPECT_EQ(visto.filas.mid(0, 4), esperadas);
        // The dots are removed from the size, so thousands separators do not matter; "12.345
        // bytes" becomes "12345 bytes".
        EXPECT_EQ(QString(visto.filas[4].second).remove(u'.'), QStringLiteral("%1 bytes").arg(bytes.size()));
        EXPECT_EQ(visto.filas[5], std::make_pair(QStringLiteral("SHA-256:"), sha256));
        EXPECT_EQ(visto.pagina, QSize(280, 396));
        EXPECT_TRUE(visto.pintada);
    }
}

TEST_F(Impresos, APackageDamagedAfterItWasWrittenIsRemovedAndNeverSummedUp)
{
    CargarEjemplo(kValida);
    const QString paquete = Temporal(QStringLiteral("acme.zip"));
    // Each pair gives the index of the entry to damage and the entry name the error must mention.
    const std::pair<qsizetype, const char *> entradas[] = {{0, "ACME.xml"}, {1, "ACME.pdf"}};
    for (const auto &[entrada, nombre] : entradas) {
        SCOPED_TRACE(nombre);
        // As a faulty disk would, between the write and the check.
        Principal().SetTrasEscribirPaquete([entrada](const QString &escrito) {
            ASSERT_TRUE(WriteFileBytes(escrito, WithDamagedEntry(FileBytes(escrito), entrada)));
        });
        _prompts.AnswerFile(paquete);
        Click("tbExport");
        _prompts.TakeFileRequests();
        _prompts.TakeProgress();
        // Exactly one message is shown: the error. There is no replace question, because the
        // package was not left on disk, and there is no web question.
        const QList<TScriptedPrompts::TShownMessage> cajas = _prompts.TakeMessages();
        ASSERT_EQ(cajas.size(), 1);
        EXPECT_EQ(cajas[0].kind, TMsgKind::Error);
        EXPECT_EQ(cajas[0].title, kTituloAplicacion);
        EXPECT_TRUE(cajas[0].text.startsWith(
            QStringLiteral("El paquete «%1» no ha superado su comprobación y se ha borrado.\n").arg(paquete)))
            << cajas[0].text.toStdString();
        EXPECT_TRUE(cajas[0].text.contains(QStringLiteral("«%1» del fichero zip ").arg(QString::fromLatin1(nombre))))
            << cajas[0].text.toStdString();
        // A package that fails its check must not stay on disk, and no summary dialog or URL
        // follows.
        EXPECT_FALSE(QFileInfo::exists(paquete));
        EXPECT_TRUE(_prompts.TakeDialogs().isEmpty()) << "no summary";
        EXPECT_TRUE(_prompts.TakeOpenedUrls().isEmpty());
        const QStringList estado = TakeStatus();
        // The check did run, but success is never reported.
        EXPECT_TRUE(estado.contains(QStringLiteral("Comprobando el paquete...")));
        EXPECT_FALSE(estado.contains(QStringLiteral("Datos exportados correctamente.")));
    }
}

TEST_F(Impresos, CancellingOrStoppingThePackageWritesNothing)
{
    CargarEjemplo(kValida);
    const QString paquete = Temporal(QStringLiteral("acme.zip"));
    _prompts.AnswerFile(std::nullopt);
    Click("tbExport");
    _prompts.TakeFileRequests();
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("No se exportaron datos."));

    // Stopping at the first step leaves a single caption and no package file.
    _prompts.StopProgressAt(1);
    _prompts.AnswerFile(paquete);
    Click("tbExport");
    _prompts.TakeFileRequests();
    EXPECT_EQ(_prompts.TakeProgress().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(paquete));
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("No se exportaron datos."));
}

// --- Printing -----------------------------------------------------------------------

// The printer draws the page images at its own resolution, the whole form on the sheet.
TEST(Impresion, PrintsTheWholeFormOnEachA4Sheet)
{
    // Within this scope, ',' and '.' are set as the separators.
    Regional::ScopedSeparators espanol(u',', u'.');
    TDatosRegistroZOV datos;
    datos.ZOV.Solicitud.Entidad.RazonSocial = QStringLiteral("COMPAÑÍA ÑANDÚ, S.L.");
    // A fixed code, so that the sheet's text can be searched for it.
    datos.ZOV.Solicitud.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    TFQRSolicitud informe;
    informe.SetZOV(&datos);
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("impreso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // PrepararImpresora sets two copies and the document name. The test then sets one copy, so the
    // PDF holds only the pages passed to Imprimir.
    PrepararImpresora(printer, informe);
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.docName(), QStringLiteral("Formulario de Solicitud de Incripción"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fichero);
    printer.setCopyCount(1);
    // Preparing the report twice gives its pages twice, hence two sheets.
    Imprimir(printer, informe.Preparar() + informe.Preparar());

    const QList<QSize> hojas = PdfTools::PageSizes(fichero);
    ASSERT_EQ(hojas.size(), 2);
    EXPECT_EQ(hojas[0], QSize(595, 842));
    // Only what lies on the sheet: from the title at the top to the code at the foot.
    const QString hoja = PdfTools::Run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-x"),
         QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("595"),
         QStringLiteral("-H"), QStringLiteral("842"), fichero, QStringLiteral("-")});
    // The title, the name with Ñ and accents, the data-protection heading and the code must all be
    // read within the second sheet's bounds. This shows that the second copy also holds the whole
    // form.
    for (const char16_t *texto : {u"SOLICITUD DE INSCRIPCIÓN EN EL REGISTRO DE ZOV (ZOV)", u"COMPAÑÍA ÑANDÚ, S.L.",
                                  u"PROTECCIÓN DE DATOS", u"0123456789ABCDEF0123456789ABCDEF"})
        EXPECT_TRUE(hoja.contains(QString::fromUtf16(texto))) << QString::fromUtf16(texto).toStdString();
}
