// SPDX-License-Identifier: EUPL-1.2
// File names that Linux, macOS and Windows all create, made from typed names.
#include "NombreFichero.h"

#include "TestPrinting.h"

#include <gtest/gtest.h>

namespace {

// caso names the case in SCOPED_TRACE; nombre is the typed name, and extension is appended after
// the name is made safe.
struct TCaso
{
    const char *caso;
    QString nombre;
    QString extension;
    QString esperado;
};

} // namespace

// Windows device names get a "_" right after the device part, before the first full stop, whatever
// the case. COM1 and COM¹ count as devices, but COM10 and CONSULTORA do not. A blank name becomes
// "Solicitud".
TEST(NombreFichero, SafeNamesStayAsTheyAreAndTheOthersBecomeSafe)
{
    // Ñ takes two bytes in UTF-8, so one Ñ after 199 A's pushes the name to 201 bytes.
    const QString ene = QStringLiteral("Ñ");
    // The long-name cases cut at whole characters within 200 bytes. Worked through: 100 Ñ is
    // exactly 200 bytes and stays. 200 Ñ is 400 bytes and is cut to 100 Ñ. 199 A plus Ñ is 201
    // bytes, so the Ñ is dropped. 197 A plus a 4-byte emoji is 201 bytes, so the emoji is dropped.
    // 199 A followed by ". B" is cut to 199 A and ".", and since there is no extension the final
    // full stop is then removed.
    const TCaso casos[] = {
        // Already safe: byte for byte the same, whatever their accents, full stops and blanks.
        {"razón social", QStringLiteral("COMPAÑÍA ÑANDÚ, S.L."), QStringLiteral(".xml"),
         QStringLiteral("COMPAÑÍA ÑANDÚ, S.L..xml")},
        {"propuesto", QStringLiteral("Solicitud_B12345674"), QStringLiteral(".zip"),
         QStringLiteral("Solicitud_B12345674.zip")},
        {"sin identificador", QStringLiteral("Solicitud_"), QStringLiteral(".pdf"), QStringLiteral("Solicitud_.pdf")},
        {"blancos dentro", QStringLiteral(" A  B "), QStringLiteral(".xml"), QStringLiteral(" A  B .xml")},
        {"parecido a un dispositivo", QStringLiteral("CONSULTORA"), QStringLiteral(".xml"),
         QStringLiteral("CONSULTORA.xml")},
        {"COM10", QStringLiteral("COM10"), QStringLiteral(".xml"), QStringLiteral("COM10.xml")},
        {"200 bytes", QString(100, u'Ñ'), QStringLiteral(".xml"), QString(100, u'Ñ') + QStringLiteral(".xml")},
        // Blank.
        {"vacío", QString(), QStringLiteral(".xml"), QStringLiteral("Solicitud.xml")},
        {"blancos", QStringLiteral("   "), QStringLiteral(".pdf"), QStringLiteral("Solicitud.pdf")},
        // Windows's devices, before the first full stop and whatever the case.
        {"CON", QStringLiteral("CON"), QStringLiteral(".xml"), QStringLiteral("CON_.xml")},
        {"nul", QStringLiteral("nul"), QStringLiteral(".pdf"), QStringLiteral("nul_.pdf")},
        {"COM1", QStringLiteral("COM1"), QStringLiteral(".xml"), QStringLiteral("COM1_.xml")},
        {"COM¹", QStringLiteral("COM¹"), QStringLiteral(".xml"), QStringLiteral("COM¹_.xml")},
        {"LPT9 con más", QStringLiteral("LPT9.S.A."), QStringLiteral(".xml"), QStringLiteral("LPT9_.S.A..xml")},
        {"AUX y un blanco", QStringLiteral("AUX "), QStringLiteral(".zip"), QStringLiteral("AUX_ .zip")},
        {"PRN sin extensión", QStringLiteral("prn."), QString(), QStringLiteral("prn_")},
        // Characters no system of the three takes in a name.
        {"unidad", QStringLiteral("C:ACME"), QStringLiteral(".xml"), QStringLiteral("C_ACME.xml")},
        {"comodines", QStringLiteral("A*B?C<D>E|F\"G"), QStringLiteral(".xml"), QStringLiteral("A_B_C_D_E_F_G.xml")},
        {"carpetas", QStringLiteral("A/B\\C"), QStringLiteral(".pdf"), QStringLiteral("A_B_C.pdf")},
        {"controles", QStringLiteral("A\tB\nC") + QChar(0x85), QStringLiteral(".xml"), QStringLiteral("A_B_C_.xml")},
        // Long names: at most 200 bytes before the extension, whole characters.
        {"300 letras", QString(300, u'A'), QStringLiteral(".xml"), QString(200, u'A') + QStringLiteral(".xml")},
        {"200 eñes", QString(200, u'Ñ'), QStringLiteral(".zip"), QString(100, u'Ñ') + QStringLiteral(".zip")},
        {"una eñe que no cabe", QString(199, u'A') + ene, QStringLiteral(".xml"),
         QString(199, u'A') + QStringLiteral(".xml")},
        {"un carácter de 4 bytes", QString(197, u'A') + QStringLiteral("😀"), QStringLiteral(".xml"),
         QString(197, u'A') + QStringLiteral(".xml")},
        {"cortado en un punto", QString(199, u'A') + QStringLiteral(". B"), QString(), QString(199, u'A')},
        // Without an extension, the end of the name itself counts.
        {"punto final", QStringLiteral("ACME."), QString(), QStringLiteral("ACME")},
        {"puntos y blancos", QStringLiteral("ACME . ."), QString(), QStringLiteral("ACME")},
        {"solo puntos", QStringLiteral("..."), QString(), QStringLiteral("Solicitud")},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString nombre = NombreFicheroPortable(c.nombre, c.extension);
        EXPECT_EQ(nombre, c.esperado);
        // chopped removes exactly the extension's length. The rest, in UTF-8, must fit in
        // kMaxBytesNombre for every case, including the names kept as they were.
        EXPECT_LE(nombre.chopped(c.extension.size()).toUtf8().size(), kMaxBytesNombre);
    }
}
