// SPDX-License-Identifier: EUPL-1.2
#include "Comandos.h"

#include "ComprobacionPaquete.h"
#include "Cp1252.h"
#include "InformePDF.h"
#include "Revision.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UQRParticipantes.h"
#include "UQRSolicitante.h"
#include "UQRSolicitud.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Standard output for every command, built on first call and kept until the process ends; lines
// ended with Qt::endl flush it.
QTextStream &Out()
{
    static QTextStream out(stdout);
    return out;
}

// Standard error: usage errors, read errors, the replaced-character notice and, with --detalle,
// status messages go here, so standard output holds only the commands' results.
QTextStream &Err()
{
    static QTextStream err(stderr);
    return err;
}

// The data layer's messages break lines with CR LF; a terminal wants LF.
QString ParaTerminal(const QString &mensaje)
{
    // A copy, because QString::replace changes the string it is called on and mensaje is const.
    QString texto = mensaje;
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A mistake in the command line; the message says what to type instead.
class EUsageError : public ETextError
{
public:
    using ETextError::ETextError;
};

// The two forms an application is stored in, chosen by the file's extension.
enum class TFormato
{
    FicheroDeDatos,
    Xml
};

TFormato FormatoDe(const QString &fichero)
{
    // suffix() is the text after the last full stop ("a.b.ZOV" gives "ZOV"), so the data extension
    // is compared without its first character.
    const QString extension = QFileInfo(fichero).suffix();
    if (extension.compare(kDataFileExtension.mid(1), Qt::CaseInsensitive) == 0)
        return TFormato::FicheroDeDatos;
    if (extension.compare(u"xml", Qt::CaseInsensitive) == 0)
        return TFormato::Xml;
    // No extension or any other one is a usage error, so the user also gets the hint about the
    // help.
    throw EUsageError(QStringLiteral("«%1» no es un fichero de solicitud: se admiten las extensiones .ZOV (fichero "
                                     "de datos) y .xml (documento XML).")
                          .arg(QDir::toNativeSeparators(fichero)));
}

// Runs action; an error of the data layer gets a first line naming the file.
template <class F> void SobreFichero(const char16_t *que, const QString &fichero, F &&action)
{
    // Usage errors pass through unchanged so Ejecutar still adds the help hint; any other
    // std::exception becomes an ETextError whose first line is que with the file's native name,
    // followed by the original text.
    try {
        action();
    } catch (const EUsageError &) {
        throw;
    } catch (const std::exception &e) {
        throw ETextError(QString::fromUtf16(que).arg(QDir::toNativeSeparators(fichero)) + u'\n' + ErrorText(e));
    }
}

void Leer(TDatosRegistroZOV &datos, const QString &fichero, TCopiaDiagnostico copia = TCopiaDiagnostico::Escribir)
{
    // The extension is checked first: an unknown one throws before the data object is cleared.
    const TFormato formato = FormatoDe(fichero);
    // Starts from empty records, so nothing of an earlier read mixes in; comprobar reuses one data
    // object for every file.
    datos.ClearZOV();
    SobreFichero(u"No se puede leer la solicitud de «%1».", fichero, [&] {
        if (formato == TFormato::FicheroDeDatos)
            datos.ReadFromFile(fichero, kDataFilePassPhrase, copia);
        else
            datos.ReadFromXMLFile(fichero);
    });
    // Not an error: the command goes on, and the user learns what changed.
    if (const qsizetype sustituidos = datos.CaracteresSustituidos())
        Err() << Cp1252::ReplacedNotice(sustituidos) << Qt::endl;
}

void Convertir(const QStringList &args)
{
    const QString &entrada = args[0];
    const QString &salida = args[1];
    // Both names are checked before anything is read.
    FormatoDe(entrada);
    // Only a data file is written with the pass phrase; an XML output gets an empty key.
    const QString clave = FormatoDe(salida) == TFormato::FicheroDeDatos ? kDataFilePassPhrase : QString();
    TDatosRegistroZOV datos;
    Leer(datos, entrada);
    SobreFichero(u"No se puede guardar la solicitud en «%1».", salida, [&] { datos.SaveToFile(salida, clave); });
    Out() << QStringLiteral("Solicitud guardada en «%1».").arg(QDir::toNativeSeparators(salida)) << Qt::endl;
}

void Lista(const QStringList &)
{
    QStringList nombres;
    // The mask is "*" followed by the data extension, not recursive; a missing folder prints
    // nothing.
    FindFilesNames(GetDataPath(), u'*' + kDataFileExtension, false, nombres);
    for (const QString &nombre : nombres)
        Out() << nombre << Qt::endl;
}

// The application read from a file, with a control identifier when it has
// none, as the program's PDF and package commands print it.
void LeerParaImprimir(TDatosRegistroZOV &datos, const QString &fichero)
{
    Leer(datos, fichero);
    // EstaVacio trims, so a control made only of blanks also gets a new identifier.
    if (EstaVacio(datos.ZOV.Solicitud.Control))
        datos.GenerateControlID();
}

// The three printed forms of one application.
struct TImpresos
{
    // Each form keeps a pointer to datos, which must outlive this object; Pdf and Paquete declare
    // datos first, so it is destroyed last.
    explicit TImpresos(TDatosRegistroZOV &datos)
    {
        for (TInforme *informe : std::initializer_list<TInforme *>{&solicitud, &solicitante, &miembros})
            informe->SetZOV(&datos);
    }
    // The member list comes from the data object the constructor gave to solicitud.
    QList<TInforme *> Lista() { return ListaInformes(&solicitud, &solicitante, &miembros, solicitud.ZOV()->ZOV); }

    TFQRSolicitud solicitud;
    TFQRSolicitante solicitante;
    TFQRMiembros miembros;
};

void Pdf(const QStringList &args)
{
    TDatosRegistroZOV datos;
    LeerParaImprimir(datos, args[0]);
    TImpresos impresos(datos);
    SobreFichero(u"No se puede guardar el PDF en «%1».", args[1], [&] { InformePDF(impresos.Lista(), args[1]); });
    Out() << QStringLiteral("PDF guardado en «%1».").arg(QDir::toNativeSeparators(args[1])) << Qt::endl;
}

void Paquete(const QStringList &args)
{
    TDatosRegistroZOV datos;
    LeerParaImprimir(datos, args[0]);
    TImpresos impresos(datos);
    // The PDF is rendered into memory, outside SobreFichero, so a rendering error reaches Ejecutar
    // without a first line naming the package.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    InformePDFToStream(impresos.Lista(), pdf);
    SobreFichero(u"No se puede guardar el paquete en «%1».", args[1], [&] { datos.SaveToZip(args[1], &pdf.data()); });
    // The written package is read back from disk; the success line and the summary are printed
    // only when this returns without throwing.
    const TResumenPaquete resumen = ComprobarPaqueteEscrito(args[1], datos.ZOV);
    Out() << QStringLiteral("Paquete guardado y comprobado en «%1».").arg(QDir::toNativeSeparators(args[1]))
          << Qt::endl;
    for (const auto &[etiqueta, valor] : LineasResumen(resumen))
        Out() << etiqueta << ": " << valor << Qt::endl;
}

// The exit status of `comprobar` (the others end with 0, or 1 on any failure).
enum TEstadoComprobacion
{
    kCorrectas = 0,
    kConProblemas = 1,
    kNoComprobada = 2,
};

// Checks each application with the program's rules and lists its problems,
// one line each, then a line with its count; writes no file (not even the
// diagnostic copy of a data file that does not read).
int Comprobar(const QStringList &ficheros)
{
    // No files is answered here with status 2, not through EUsageError, which would make Ejecutar
    // return 1.
    if (ficheros.isEmpty()) {
        Err() << "Uso: telvo-cli comprobar FICHERO...\nEscriba «telvo-cli --help» para ver la ayuda." << Qt::endl;
        return kNoComprobada;
    }
    TDatosRegistroZOV datos;
    // Built once over datos; each Leer refills that same object and Problemas reads what it holds
    // at that moment.
    TRevision revision(datos);
    int estado = kCorrectas;
    for (const QString &fichero : ficheros) {
        const QString nombre = QDir::toNativeSeparators(fichero);
        try {
            // No diagnostic copy, so comprobar writes no file even when a read fails.
            Leer(datos, fichero, TCopiaDiagnostico::Ninguna);
        } catch (const std::exception &e) {
            // The others are still checked.
            Err() << ParaTerminal(ErrorText(e)) << Qt::endl;
            // Once 2, the status stays 2, because the check below raises it only from kCorrectas:
            // problems then an unreadable file gives 2, and an unreadable file then problems also
            // gives 2.
            estado = kNoComprobada;
            continue;
        }
        const QList<TProblema> problemas = revision.Problemas();
        for (const TProblema &problema : problemas)
            Out() << nombre << ": " << DescribirProblema(problema) << '\n';
        if (problemas.isEmpty())
            Out() << nombre << ": correcta" << Qt::endl;
        else
            Out() << nombre << ": " << problemas.size() << (problemas.size() == 1 ? " problema" : " problemas")
                  << Qt::endl;
        if (!problemas.isEmpty() && estado == kCorrectas)
            estado = kConProblemas;
    }
    return estado;
}

// Any number of arguments: the command checks them itself.
constexpr qsizetype kVarios = -1;

struct TOrden
{
    const char16_t *nombre;
    const char16_t *argumentos;
    // How many arguments follow the command name, or kVarios.
    qsizetype cuantos;
    void (*ejecutar)(const QStringList &);
    const char16_t *descripcion;
    // A command that gives its own exit status, instead of `ejecutar`.
    int (*evaluar)(const QStringList &) = nullptr;
};

// The table's order is the order of the help and of the search by name; comprobar has no ejecutar
// and runs through evaluar.
constexpr TOrden kOrdenes[] = {
    {u"convertir", u"ENTRADA SALIDA", 2, Convertir,
     u"Lee una solicitud de un fichero de datos (.ZOV) o de un documento XML (.xml)\n"
     u"      y la guarda como uno u otro, según la extensión de SALIDA."},
    {u"lista", u"", 0, Lista, u"Muestra las solicitudes de la carpeta de datos, una por línea."},
    {u"pdf", u"ENTRADA SALIDA.pdf", 2, Pdf,
     u"Genera el PDF con los cuestionarios impresos de la solicitud ENTRADA (sin\n"
     u"      comprobarlos); si no tiene identificador de control, se le asigna uno nuevo."},
    {u"paquete", u"ENTRADA SALIDA.zip", 2, Paquete,
     u"Genera el paquete de presentación (el documento XML y el PDF de los\n"
     u"      cuestionarios) de la solicitud ENTRADA; si no tiene identificador de\n"
     u"      control, se le asigna uno nuevo. Después lo lee del disco y lo comprueba\n"
     u"      (si no supera la comprobación, lo borra) y muestra su resumen."},
    {u"comprobar", u"FICHERO...", kVarios, nullptr,
     u"Comprueba las solicitudes como lo hace el programa y muestra todos sus\n"
     u"      problemas, uno por línea, y su número. No escribe ningún fichero. Estado\n"
     u"      de salida: 0 si todas son correctas, 1 si alguna tiene problemas, 2 si\n"
     u"      alguna no se puede leer.",
     Comprobar},
};

// Help is recognised only as the first argument left once the options are taken out.
const QStringList kAyuda = {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("ayuda")};
const QStringList kDetalle = {QStringLiteral("--detalle"), QStringLiteral("-v")};

void MostrarAyuda()
{
    QTextStream &out = Out();
    out << "Uso: telvo-cli [--detalle] ORDEN [ARGUMENTOS]\n\nÓrdenes:\n";
    // trimmed() drops the blank left when a command takes no arguments: "lista " becomes "lista".
    for (const TOrden &o : kOrdenes)
        out << "  " << (QString::fromUtf16(o.nombre) + u' ' + QString::fromUtf16(o.argumentos)).trimmed() << "\n      "
            << QString::fromUtf16(o.descripcion) << '\n';
    out << "  ayuda, --help, -h\n      Muestra esta ayuda.\n\n"
        << "Opciones:\n  --detalle, -v\n      Muestra los mensajes de estado en la salida de errores.\n\n"
        << "Carpeta de datos: " << QDir::toNativeSeparators(GetDataPath()) << Qt::endl;
}

const TOrden &BuscarOrden(const QString &nombre)
{
    for (const TOrden &o : kOrdenes)
        if (nombre == QStringView(o.nombre))
            return o;
    throw EUsageError(QStringLiteral("Orden desconocida: «%1».").arg(nombre));
}

// Runs the command after the options were taken out; its exit status.
int EjecutarOrden(const QStringList &args)
{
    if (args.isEmpty())
        throw EUsageError(QStringLiteral("Falta la orden."));
    // Any option still here is unknown, as --detalle and -v were already removed wherever they
    // stood.
    if (args[0].startsWith(u'-'))
        throw EUsageError(QStringLiteral("Opción desconocida: «%1».").arg(args[0]));
    const TOrden &orden = BuscarOrden(args[0]);
    const QStringList argumentos = args.mid(1);
    // A wrong count gives the command's usage line: "telvo-cli pdf a" prints "Uso: telvo-cli pdf
    // ENTRADA SALIDA.pdf".
    if (orden.cuantos != kVarios && argumentos.size() != orden.cuantos)
        throw EUsageError(QStringLiteral("Uso: telvo-cli %1 %2")
                              .arg(QString::fromUtf16(orden.nombre), QString::fromUtf16(orden.argumentos))
                              .trimmed());
    // A command with evaluar chooses its own exit status; every other one returns 0 unless it
    // throws.
    if (orden.evaluar)
        return orden.evaluar(argumentos);
    orden.ejecutar(argumentos);
    return 0;
}

} // namespace

int Comandos::Ejecutar(const QStringList &args)
{
    QStringList resto = args;
    // removeIf returns how many it removed, so one or more --detalle or -v anywhere in the line,
    // as in "pdf -v a b", turn on the status messages.
    if (resto.removeIf([](const QString &a) { return kDetalle.contains(a); }) > 0)
        SetMsgBarSink([](const QString &mensaje) { Err() << mensaje << Qt::endl; });
    // "ayuda" after the options also shows help; "telvo-cli pdf --help" is instead a wrong
    // argument count for pdf.
    if (!resto.isEmpty() && kAyuda.contains(resto[0])) {
        MostrarAyuda();
        return 0;
    }
    try {
        return EjecutarOrden(resto);
    } catch (const EUsageError &e) {
        Err() << e.Message() << "\nEscriba «telvo-cli --help» para ver la ayuda." << Qt::endl;
    } catch (const std::exception &e) {
        Err() << ParaTerminal(ErrorText(e)) << Qt::endl;
    }
    // Both failure paths end here: usage errors and read or write errors alike give status 1.
    return 1;
}
