// SPDX-License-Identifier: EUPL-1.2
#include "FileErrors.h"

#include "ZovError.h"

#include <QDir>

#include <cerrno>
#include <iterator>
#include <utility>

namespace {

// Spanish texts for the causes the user is likely to meet.
struct Cause
{
    // The errno value that a call left.
    int error;
    const char16_t *text;
};
// Searched in order by both lookups below; the first match wins.
constexpr Cause kCauses[] = {
    {EACCES, u"permiso denegado"},
    {EPERM, u"operación no permitida"},
    {ENOENT, u"no existe el fichero o la carpeta"},
    {ENOTDIR, u"una parte de la ruta no es una carpeta"},
    {EISDIR, u"es una carpeta"},
    {ENOSPC, u"no queda espacio en el disco"},
    {EDQUOT, u"se ha superado la cuota de disco"},
    {EFBIG, u"el fichero es demasiado grande"},
    {EROFS, u"el sistema de ficheros es de solo lectura"},
    {ENAMETOOLONG, u"el nombre es demasiado largo"},
    {EIO, u"error de entrada/salida"},
    {ELOOP, u"hay demasiados enlaces simbólicos en la ruta"},
};

// Texts Qt gives of its own for some of these causes.
constexpr std::pair<const char *, const char16_t *> kQtCauses[] = {
    {"Filename refers to a directory", u"es una carpeta"},
    {"file to open is a directory", u"es una carpeta"},
    {"Unknown error", u"causa desconocida"},
};

// Indexed by int(TFileStep), so the order must follow the enum's order.
constexpr const char16_t *kSteps[] = {
    u"No se puede crear el fichero «%1»: %2.",   u"No se puede escribir el fichero «%1»: %2.",
    u"No se puede guardar el fichero «%1»: %2.", u"No se puede leer el fichero «%1»: %2.",
    u"No se puede crear la carpeta «%1»: %2.",   u"No se puede borrar el fichero «%1»: %2.",
};
// Catches a count that differs from the enum, but not two entries swapped.
static_assert(std::size(kSteps) == std::size_t(TFileStep::Remove) + 1, "one message per step");

} // namespace

// Error numbers outside kCauses keep the system's own text from qt_error_string.
QString CauseOfError(int error)
{
    for (const Cause &c : kCauses)
        if (c.error == error)
            return QString::fromUtf16(c.text);
    return qt_error_string(error);
}

// A listed cause is recognised by comparing the text, case aside, with the system's text for its
// error number, then with Qt's own texts. Any other text is returned unchanged.
QString SpanishCause(const QString &systemText)
{
    if (systemText.isEmpty())
        return QStringLiteral("causa desconocida");
    for (const Cause &c : kCauses)
        if (systemText.compare(qt_error_string(c.error), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(c.text);
    for (const auto &[qt, text] : kQtCauses)
        if (systemText.compare(QLatin1String(qt), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(text);
    return systemText;
}

void FailOnFile(TFileStep step, const QString &fileName, const QString &cause)
{
    // The name is shown with native separators, in the message picked by the step.
    throw EFileError(QString::fromUtf16(kSteps[int(step)]).arg(QDir::toNativeSeparators(fileName), cause));
}
