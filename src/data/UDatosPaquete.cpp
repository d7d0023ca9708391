// SPDX-License-Identifier: EUPL-1.2
// The submission package: one ZIP archive holding the application's XML
// document and, when given, the PDF of the printed questionnaires.
#include "DiskFile.h"
#include "UDatos.h"
#include "ZipWriter.h"

#include <utility>

namespace {

const QString kZipFailed = QStringLiteral("Error: 4096. Error al guardar el fichero zip.");
const QString kReparseFailed = QStringLiteral("Error: 4099. Error al generar el fichero XML.");

constexpr std::pair<char16_t, char16_t> kPlainCapitals[] = {
    {u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ú', u'U'},
};

// An entry name is a plain file name: a folder separator or a control
// character in the applicant's name (an imported document may hold them) must
// not make a path of it.
QString PlainEntryName(const QString &name)
{
    QString plain = name;
    for (QChar &c : plain) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return plain;
}

} // namespace

QString TDatosRegistroZOV::EncodingFileName(const QString &filename)
{
    QString name = filename;
    for (const auto &[accented, plain] : kPlainCapitals)
        name.replace(QChar(accented), QChar(plain));
    return name;
}

void TDatosRegistroZOV::SaveToZip(const QString &argFile, const QByteArray *tsPDFMem)
{
    try {
        const QByteArray xml = BuildCheckedXml(kReparseFailed);
        const QString name = PlainEntryName(ZOV.Solicitud.Entidad.RazonSocial);
        TZipWriter zip;
        zip.Add(EncodingFileName(name + QStringLiteral(".xml")), xml);
        if (tsPDFMem)
            zip.Add(EncodingFileName(name + QStringLiteral(".pdf")), *tsPDFMem);
        SaveBytes(argFile, zip.Finish(), AccessFor(argFile, false));
    } catch (const std::exception &e) {
        throw EZOVError(kZipFailed, e);
    }
}
