// SPDX-License-Identifier: EUPL-1.2
// The data files: the application document enciphered with THBox under a pass
// phrase (a data file), or in plain form (an XML export). Files are read whole
// into memory and written whole through the atomic save helper.
#include "Cp1252.h"
#include "DiskFile.h"
#include "UAuxiliar.h"
#include "UCrypter.h"
#include "UDatos.h"

namespace {

const QString kReparseFailed = QStringLiteral("Error: 4099. Error al generar el documento XML.");
const QString kPlainWriteFailed = QStringLiteral("Error: 4093. Error al guardar el fichero de datos.");
const QString kEncipherFailed = QStringLiteral("Error: 4097. Error al encriptar el fichero de datos.");
const QString kNotADataFile = QStringLiteral("Error: 5001. No es un fichero de datos válido.");

// The working-key length every data file is enciphered with.
constexpr uint16_t kKeySize = 32;

TIdBytes ToIdBytes(const QByteArray &bytes)
{
    return TIdBytes(bytes.begin(), bytes.end());
}

// A new cipher for one operation; the key bytes are the pass phrase in Windows-1252.
std::unique_ptr<THBox> DataFileCipher(const QString &pass)
{
    auto cipher = std::make_unique<THBox>();
    if (!cipher->Init(false, false, ToIdBytes(Cp1252::ToBytes(pass)), kKeySize))
        throw ECrypterError("THBox: Init failed");
    return cipher;
}

std::span<uint8_t> Span(QByteArray &bytes)
{
    return {reinterpret_cast<uint8_t *>(bytes.data()), std::size_t(bytes.size())};
}

// In place: a large document is held once, not copied for the cipher.
QByteArray Encipher(QByteArray bytes, const QString &pass)
{
    DataFileCipher(pass)->EncryptInPlace(Span(bytes));
    return bytes;
}

QByteArray Decipher(QByteArray bytes, const QString &pass)
{
    DataFileCipher(pass)->DecryptInPlace(Span(bytes));
    return bytes;
}

// The plain form: a file that cannot be created reports the file system's own
// error; a failure after that is wrapped.
void SavePlain(const QString &fileName, const QByteArray &xml)
{
    TAtomicFile file(fileName, AccessFor(fileName, false));
    try {
        file.Write(xml);
        file.Commit();
    } catch (const std::exception &e) {
        throw EZOVError(kPlainWriteFailed, e);
    }
}

// Runs step; any failure of it becomes "Error: 4097. ..." wrapping the cause.
template <class F> auto AsEncipherError(F &&step)
{
    try {
        return step();
    } catch (const std::exception &e) {
        throw EZOVError(kEncipherFailed, e);
    }
}

void SaveEnciphered(const QString &fileName, QByteArray xml, const QString &pass)
{
    AsEncipherError([&] { SaveBytes(fileName, Encipher(std::move(xml), pass), AccessFor(fileName, true)); });
}

// The deciphered bytes of a data file whose document did not load, for
// diagnosis; it replaces the one a previous failure left. The data file may lie
// in a folder someone else prepared: only a regular file of the user's own is
// replaced, never a link; when the copy cannot be written the read's own error
// still stands, and the status bar says why there is no copy.
void WriteDiagnostic(const QString &dataFile, const QByteArray &deciphered)
{
    const QString fileName = dataFile + QStringLiteral(".err");
    try {
        SaveBytes(fileName, deciphered, AccessFor(fileName, true), TReplaces::OwnRegularFile);
    } catch (const EFileError &e) {
        MsgBar(QStringLiteral("No se ha guardado la copia de diagnóstico. ") + e.Message());
    }
}

} // namespace

template <class F> void TDatosRegistroZOV::LoadOrReset(F &&load)
{
    try {
        load();
    } catch (const std::exception &e) {
        _objXML->Clear();
        // The first line is the one every failed read has given; the cause follows.
        throw EZOVError(kNotADataFile, e);
    }
}

QByteArray TDatosRegistroZOV::BuildCheckedXml(const QString &reparseMessage)
{
    ParserZOVToXml();
    try {
        QByteArray xml = SerializedXml();
        // What is written must read back; the check costs a fraction of a parse.
        _objXML->CheckSerialised(xml);
        return xml;
    } catch (const std::exception &e) {
        throw EZOVError(reparseMessage, e);
    }
}

bool TDatosRegistroZOV::SaveToFile(const QString &argFile, const QString &argPass)
{
    QByteArray xml = BuildCheckedXml(kReparseFailed);
    if (argPass.isEmpty()) {
        SavePlain(argFile, xml);
        return false;
    }
    SaveEnciphered(argFile, std::move(xml), argPass);
    return true;
}

QByteArray TDatosRegistroZOV::DataFileBytes(const QString &argPass)
{
    QByteArray xml = BuildCheckedXml(kReparseFailed);
    return AsEncipherError([&] { return Encipher(std::move(xml), argPass); });
}

void TDatosRegistroZOV::ReadDataFile(const QString &argFile, const QString &argPass, TCopiaDiagnostico copia)
{
    LoadOrReset([&] {
        const QByteArray deciphered = Decipher(ReadWholeFile(argFile, kMaxDataFileSize), argPass);
        try {
            _objXML->LoadFromBytes(deciphered);
        } catch (const std::exception &) {
            if (copia == TCopiaDiagnostico::Escribir)
                WriteDiagnostic(argFile, deciphered);
            throw;
        }
    });
}

void TDatosRegistroZOV::ReadDataBytes(const QByteArray &fileBytes, const QString &argPass)
{
    LoadOrReset([&] { _objXML->LoadFromBytes(Decipher(fileBytes, argPass)); });
}

void TDatosRegistroZOV::ReadFromFile(const QString &argFile, const QString &argPass, TCopiaDiagnostico copia)
{
    ReadDataFile(argFile, argPass, copia);
    ParserXmlToZOV();
}

void TDatosRegistroZOV::ReadXMLFile(const QString &argFile)
{
    LoadOrReset([&] { _objXML->LoadFromBytes(ReadWholeFile(argFile, kMaxDataFileSize)); });
}

void TDatosRegistroZOV::ReadXMLBytes(const QByteArray &xml)
{
    LoadOrReset([&] { _objXML->LoadFromBytes(xml); });
}

void TDatosRegistroZOV::ReadFromXMLFile(const QString &argFile)
{
    ReadXMLFile(argFile);
    ParserXmlToZOV();
}

int TDatosRegistroZOV::LoadDataMembers(const QString &argFile, const QString &argPass)
{
    ReadDataFile(argFile, argPass);
    ParserXmlToMiembros(true);
    return int(ZOV.Miembros.size()) - 1;
}

TDatosRegistroZOV::TMiembrosLeidos TDatosRegistroZOV::ReadDataMembers(const QString &argFile, const QString &argPass)
{
    TDatosRegistroZOV otro;
    otro.LoadDataMembers(argFile, argPass);
    return {std::move(otro.ZOV.Miembros), otro.CaracteresSustituidos()};
}
