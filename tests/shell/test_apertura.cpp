// SPDX-License-Identifier: EUPL-1.2
// Files handed to the program, named on its command line or dropped on its
// window: a data file of the data folder loads, another data file and an XML
// file are imported, each after the question about unsaved edits; a file that
// cannot be read changes nothing.
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "Apertura.h"
#include "FileTesting.h"
#include "UAuxiliar.h"
#include "UPrincipal.h"
#include "USolicitud.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>

namespace {

using ::PrintTo;

// --- The command line ---------------------------------------------------------------

struct TCasoArgumentos
{
    const char *caso;
    QStringList argumentos;
    std::optional<QString> fichero;
    QStringList avisos;
};

const QString kSinOpciones = QStringLiteral("el programa no tiene opciones.");
const QString kUnoSolo = QStringLiteral("se abre un solo fichero cada vez.");
const QString kOtroTipo = QStringLiteral("solo se abren ficheros de datos (.ZOV) y documentos XML (.xml).");

QString Aviso(const QString &argumento, const QString &motivo)
{
    return QStringLiteral("telvo: se ignora «%1»: %2").arg(argumento, motivo);
}

class ArgumentosTest : public ::testing::TestWithParam<TCasoArgumentos>
{
};

TEST_P(ArgumentosTest, TakeTheFirstFileOfAKindTheProgramOpensAndIgnoreTheRestAloud)
{
    const TCasoArgumentos &c = GetParam();
    const TArgumentos leidos = LeerArgumentos(c.argumentos);
    EXPECT_EQ(leidos.fichero, c.fichero);
    EXPECT_EQ(leidos.avisos, c.avisos);
}

const TCasoArgumentos kArgumentos[] = {
    {"Ninguno", {}, std::nullopt, {}},
    {"FicheroDeDatos", {QStringLiteral("/tmp/a/ACME.ZOV")}, QStringLiteral("/tmp/a/ACME.ZOV"), {}},
    {"ExtensionEnMinusculas", {QStringLiteral("/tmp/a/acme.zov")}, QStringLiteral("/tmp/a/acme.zov"), {}},
    {"DocumentoXml", {QStringLiteral("/tmp/a/../b/Solicitud.XML")}, QStringLiteral("/tmp/b/Solicitud.XML"), {}},
    {"RutaRelativa", {QStringLiteral("acme.xml")}, QDir::current().absoluteFilePath(QStringLiteral("acme.xml")), {}},
    {"DireccionDeFichero",
     {QStringLiteral("file:///tmp/a/Mi%20solicitud.ZOV")},
     QStringLiteral("/tmp/a/Mi solicitud.ZOV"),
     {}},
    {"Opcion",
     {QStringLiteral("--version"), QStringLiteral("/tmp/a/ACME.ZOV")},
     QStringLiteral("/tmp/a/ACME.ZOV"),
     {Aviso(QStringLiteral("--version"), kSinOpciones)}},
    {"OtraExtension",
     {QStringLiteral("/tmp/a/notas.txt")},
     std::nullopt,
     {Aviso(QStringLiteral("/tmp/a/notas.txt"), kOtroTipo)}},
    {"SinExtension", {QStringLiteral("ZOV")}, std::nullopt, {Aviso(QStringLiteral("ZOV"), kOtroTipo)}},
    {"SegundoFichero",
     {QStringLiteral("/tmp/a/ACME.ZOV"), QStringLiteral("/tmp/a/OTRA.ZOV")},
     QStringLiteral("/tmp/a/ACME.ZOV"),
     {Aviso(QStringLiteral("/tmp/a/OTRA.ZOV"), kUnoSolo)}},
    {"FicheroTrasUnoIgnorado",
     {QStringLiteral("/tmp/a/notas.txt"), QStringLiteral("/tmp/a/ACME.ZOV")},
     QStringLiteral("/tmp/a/ACME.ZOV"),
     {Aviso(QStringLiteral("/tmp/a/notas.txt"), kOtroTipo)}},
};
INSTANTIATE_TEST_SUITE_P(Apertura, ArgumentosTest, ::testing::ValuesIn(kArgumentos), NombreDelCaso);

// --- Opening a file -------------------------------------------------------------------

// The application the files hold.
const TEjemplo kOtra{QStringLiteral("OTRA"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("TRES")}};

enum class TDonde
{
    CarpetaDeDatos,
    OtraCarpeta,
};

struct TCasoApertura
{
    const char *caso;
    TDonde donde;
    const char *nombre; // of the file
    QStringList estados;
    // After an import the application holds data no file holds yet.
    bool importa;
    // The status message when the question about unsaved edits is cancelled.
    QString cancelado;
};

class AperturaTest : public ShellTest, public ::testing::WithParamInterface<TCasoApertura>
{
protected:
    // The case's file, holding kOtra.
    QString Fichero()
    {
        const TCasoApertura &c = GetParam();
        const QString nombre = QString::fromLatin1(c.nombre);
        const QString fichero = c.donde == TDonde::CarpetaDeDatos ? GetDataPath() + nombre : Temporal(nombre);
        const bool xml = TipoFichero(fichero) == TTipoFichero::Xml;
        EscribirFichero(fichero, kOtra, xml ? QString() : kDataFilePassPhrase);
        return fichero;
    }
    void ExpectOtraEnPantalla()
    {
        EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, kOtra.razonSocial);
        EXPECT_EQ(Zov().Miembros.size(), 1);
        EXPECT_EQ(PaginaVisible(), V().FSolicitud);
        EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), kOtra.razonSocial);
        EXPECT_TRUE(Tb("tbSave")->isEnabled());
    }
};

TEST_P(AperturaTest, OpensAsTheLoadOrTheImportCommandWould)
{
    const TCasoApertura &c = GetParam();
    const QString fichero = Fichero();
    Principal().AbrirFichero(fichero);
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty()) << "nothing to ask: nothing was edited";
    EXPECT_TRUE(_prompts.TakeFileRequests().isEmpty());
    ExpectOtraEnPantalla();
    EXPECT_TRUE(InOrder(TakeStatus(), c.estados));

    // A loaded application saves back into its file; an imported one is
    // unsaved until then, and nothing of it is in the data folder yet.
    if (c.importa) {
        EXPECT_FALSE(QFileInfo::exists(DataFile(kOtra.razonSocial)));
        _prompts.AnswerMessage(TMsgResult::Cancel);
        EXPECT_FALSE(Principal().close());
        EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    } else {
        Click("tbSave");
        EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
        EXPECT_EQ(FicherosEnCarpeta(), QStringList{QString::fromLatin1(c.nombre)});
        EXPECT_TRUE(Principal().close());
    }
}

TEST_P(AperturaTest, FirstAsksAboutUnsavedEdits)
{
    const TCasoApertura &c = GetParam();
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    Escribir(V().FSolicitud, "txtCIF", QStringLiteral("A58818501"));
    const QString fichero = Fichero();

    // Cancel: nothing opens, the edits stay.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Principal().AbrirFichero(fichero);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(TakeStatus(), QStringList{c.cancelado});
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME"));
    EXPECT_EQ(Campo(V().FSolicitud, "txtCIF")->text(), QStringLiteral("A58818501"));

    // Yes: the edits are saved, then the file opens.
    _prompts.AnswerMessage(TMsgResult::Yes);
    Principal().AbrirFichero(fichero);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("ACME"))).Solicitud.Entidad.CIF, QStringLiteral("A58818501"));
    ExpectOtraEnPantalla();
}

const TCasoApertura kAperturas[] = {
    {"DatosDeLaCarpeta",
     TDonde::CarpetaDeDatos,
     "OTRA.ZOV",
     {QStringLiteral("Cargagando una solicitud (ZOV)..."), QStringLiteral("Datos cargados correctamente."),
      QStringLiteral("Solicitud en pantalla.")},
     false,
     QStringLiteral("Carga cancelada.")},
    {"DatosDeOtraCarpeta",
     TDonde::OtraCarpeta,
     "otra.zov",
     {QStringLiteral("Importando datos..."), QStringLiteral("Datos cargados correctamente."),
      QStringLiteral("Datos importados correctamente.")},
     true,
     QStringLiteral("No se importaron datos.")},
    {"Xml",
     TDonde::OtraCarpeta,
     "Solicitud_B12345674.xml",
     {QStringLiteral("Importando datos..."), QStringLiteral("Datos importados correctamente.")},
     true,
     QStringLiteral("No se importaron datos.")},
    // An XML file in the data folder is no application of the folder: imported.
    {"XmlEnLaCarpeta",
     TDonde::CarpetaDeDatos,
     "otra.XML",
     {QStringLiteral("Importando datos..."), QStringLiteral("Datos importados correctamente.")},
     true,
     QStringLiteral("No se importaron datos.")},
};
INSTANTIATE_TEST_SUITE_P(ShellTest, AperturaTest, ::testing::ValuesIn(kAperturas), NombreDelCaso);

// --- A file that cannot be read -----------------------------------------------------

struct TCasoIlegible
{
    const char *caso;
    TDonde donde;
    const char *nombre;
    // The file's bytes; nullptr for no file at all.
    const char *contenido;
    // The first line of the error box's text (a cause may follow); %1 is the
    // file's path.
    QString error;
    // Whether the question about unsaved edits comes first (not for a file
    // that is not there: there is nothing to ask about).
    bool pregunta;
};

const QString kError5001 = QStringLiteral("Error: 5001. No es un fichero de datos válido.");

class IlegibleTest : public ShellTest, public ::testing::WithParamInterface<TCasoIlegible>
{
};

TEST_P(IlegibleTest, ShowsTheErrorAndChangesNothing)
{
    const TCasoIlegible &c = GetParam();
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {QStringLiteral("UNO")}});
    Escribir(V().FSolicitud, "txtCIF", QStringLiteral("A58818501"));
    const TDatosZOV antes = Zov();
    const QString nombre = QString::fromLatin1(c.nombre);
    const QString fichero = c.donde == TDonde::CarpetaDeDatos ? GetDataPath() + nombre : Temporal(nombre);
    if (c.contenido) {
        ASSERT_TRUE(WriteFileBytes(fichero, c.contenido));
    }

    QList<TScriptedPrompts::TShownMessage> cajas;
    if (c.pregunta) {
        // The user lets the edits go; the file that should replace them fails.
        _prompts.AnswerMessage(TMsgResult::No);
        cajas.append(PreguntaGuardar());
    }
    cajas.append(ErrorBox(c.error.contains(u"%1") ? c.error.arg(fichero) : c.error));
    Principal().AbrirFichero(fichero);
    QList<TScriptedPrompts::TShownMessage> mostradas = _prompts.TakeMessages();
    // What the program knows of the cause comes on the lines after the first.
    if (!mostradas.isEmpty())
        mostradas.last().text = mostradas.last().text.section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(mostradas, cajas);

    EXPECT_EQ(Zov(), antes);
    EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), QStringLiteral("ACME"));
    EXPECT_EQ(Campo(V().FSolicitud, "txtCIF")->text(), QStringLiteral("A58818501"));
    EXPECT_TRUE(Tb("tbSave")->isEnabled());
    // The edits are still unsaved, and they save into their own file.
    _prompts.AnswerMessage(TMsgResult::Yes);
    EXPECT_TRUE(Principal().close());
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    const TDatosZOV guardada = LeerFichero(DataFile(QStringLiteral("ACME")));
    EXPECT_EQ(guardada.Solicitud.Entidad.CIF, QStringLiteral("A58818501"));
    EXPECT_EQ(guardada.Miembros.size(), 1);
}

const TCasoIlegible kIlegibles[] = {
    {"DatosDeLaCarpeta", TDonde::CarpetaDeDatos, "ROTO.ZOV", "no es un fichero de datos", kError5001, true},
    {"DatosDeOtraCarpeta", TDonde::OtraCarpeta, "roto.ZOV", "no es un fichero de datos", kError5001, true},
    {"XmlMalFormado", TDonde::OtraCarpeta, "roto.xml", "<ZOV><sin cerrar>", kError5001, true},
    // Read up to the missing applicant: the application part was already in.
    {"XmlIncompleto", TDonde::OtraCarpeta, "mitad.xml",
     "<ZOV><Solicitud><Entidad><RazonSocial>MITAD</RazonSocial></Entidad></Solicitud></ZOV>",
     QStringLiteral("Error: 5404. Estructura de datos del solicitante incorrecta."), true},
    {"FicheroQueNoEsta", TDonde::OtraCarpeta, "no-esta.ZOV", nullptr,
     QStringLiteral("No se encuentra el fichero «%1»."), false},
};
INSTANTIATE_TEST_SUITE_P(ShellTest, IlegibleTest, ::testing::ValuesIn(kIlegibles), NombreDelCaso);

// --- Start-up and drops ---------------------------------------------------------------

TEST_F(ShellTest, TheFileNamedOnTheCommandLineOpensOnceTheProgramRuns)
{
    const QString fichero = Temporal(QStringLiteral("otra.xml"));
    EscribirFichero(fichero, kOtra, QString());
    QString avisos;
    QTextStream flujo(&avisos);
    AbrirDeLineaDeOrdenes(Principal(), {QStringLiteral("-v"), fichero}, flujo);
    EXPECT_EQ(avisos, Aviso(QStringLiteral("-v"), kSinOpciones) + u'\n');
    EXPECT_TRUE(Zov().Solicitud.Entidad.RazonSocial.isEmpty()) << "not before the event loop runs";
    QTRY_COMPARE(Zov().Solicitud.Entidad.RazonSocial, kOtra.razonSocial);
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
    EXPECT_TRUE(InOrder(TakeStatus(),
                        {QStringLiteral("Importando datos..."), QStringLiteral("Datos importados correctamente.")}));
}

TEST_F(ShellTest, WithoutAFileOnTheCommandLineTheProgramStartsEmpty)
{
    QString avisos;
    QTextStream flujo(&avisos);
    AbrirDeLineaDeOrdenes(Principal(), {QStringLiteral("notas.txt")}, flujo);
    EXPECT_EQ(avisos, Aviso(QStringLiteral("notas.txt"), kOtroTipo) + u'\n');
    QTest::qWait(0);
    EXPECT_TRUE(Zov().Solicitud.Entidad.RazonSocial.isEmpty());
    EXPECT_FALSE(Tb("tbSave")->isEnabled());
    EXPECT_TRUE(TakeStatus().isEmpty());
}

// A drag from a file manager: the files as addresses, and their paths as text
// (which a text field would take).
std::unique_ptr<QMimeData> Arrastre(const QStringList &ficheros)
{
    auto datos = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &f : ficheros)
        urls.append(QUrl::fromLocalFile(f));
    datos->setUrls(urls);
    datos->setText(ficheros.join(u'\n'));
    return datos;
}

constexpr Qt::DropActions kCopiarOMover = Qt::CopyAction | Qt::MoveAction;

TEST_F(ShellTest, AFileDroppedOnAFieldOpensAfterTheQuestionAndTheFieldKeepsItsText)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    Escribir(V().FSolicitud, "txtCIF", QStringLiteral("A58818501"));
    const QString fichero = Temporal(QStringLiteral("otra.ZOV"));
    EscribirFichero(fichero, kOtra);
    const std::unique_ptr<QMimeData> datos = Arrastre({fichero});
    TAlignEdit *campo = Campo(V().FSolicitud, "txtCIF");
    const QPoint punto = campo->rect().center();

    QDragEnterEvent entrada(punto, kCopiarOMover, datos.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &entrada);
    EXPECT_TRUE(entrada.isAccepted());
    // Never a move: the file manager would delete the file.
    EXPECT_EQ(entrada.dropAction(), Qt::CopyAction);

    _prompts.AnswerMessage(TMsgResult::No);
    QDropEvent suelta(punto, kCopiarOMover, datos.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &suelta);
    EXPECT_TRUE(suelta.isAccepted());
    EXPECT_EQ(suelta.dropAction(), Qt::CopyAction);
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME")) << "only once the drop is over";

    QTRY_COMPARE(Zov().Solicitud.Entidad.RazonSocial, kOtra.razonSocial);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(campo->text(), kCIF) << "the field shows the file's application, not the dropped text";
    EXPECT_TRUE(InOrder(TakeStatus(),
                        {QStringLiteral("Importando datos..."), QStringLiteral("Datos importados correctamente.")}));
}

struct TCasoArrastreAjeno
{
    const char *caso;
    QStringList ficheros;
    Qt::DropActions acciones;
};

class ArrastreAjenoTest : public ShellTest, public ::testing::WithParamInterface<TCasoArrastreAjeno>
{
};

TEST_P(ArrastreAjenoTest, IsRefusedByTheWindowAndLeftToTheFields)
{
    const TCasoArrastreAjeno &c = GetParam();
    const std::unique_ptr<QMimeData> datos = Arrastre(c.ficheros);
    QDragEnterEvent ventana(QPoint(5, 5), c.acciones, datos.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Principal(), &ventana);
    EXPECT_FALSE(ventana.isAccepted());

    // A text field takes it as text, as before.
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    TAlignEdit *campo = Campo(V().FSolicitud, "txtRazonSocial");
    QDragEnterEvent enCampo(campo->rect().center(), c.acciones, datos.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &enCampo);
    EXPECT_TRUE(enCampo.isAccepted());
    QTest::qWait(0);
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME"));
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
}

const TCasoArrastreAjeno kArrastresAjenos[] = {
    {"DosFicheros", {QStringLiteral("/tmp/a/UNA.ZOV"), QStringLiteral("/tmp/a/OTRA.ZOV")}, kCopiarOMover},
    {"OtraExtension", {QStringLiteral("/tmp/a/notas.txt")}, kCopiarOMover},
    {"SoloMover", {QStringLiteral("/tmp/a/UNA.ZOV")}, Qt::MoveAction},
};
INSTANTIATE_TEST_SUITE_P(ShellTest, ArrastreAjenoTest, ::testing::ValuesIn(kArrastresAjenos), NombreDelCaso);

} // namespace
