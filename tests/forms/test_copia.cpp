// SPDX-License-Identifier: EUPL-1.2
// CopiarEn: each page copies what it shows into other records and changes
// nothing at all meanwhile (the recovery file is written from such a copy
// while the user types on).
#include "PaginaFixture.h"
#include "UParticipantes.h"
#include "USolicitante.h"
#include "USolicitud.h"

#include <type_traits>

namespace {

// A box of each page and where its text goes in the records.
template <class P> struct TCampoDe;
template <> struct TCampoDe<TFSolicitud>
{
    static constexpr const char *kNombre = "txtLocalidad";
    static QString Leer(const TDatosZOV &z) { return z.Solicitud.DireccionNotificacion.Localidad; }
};
template <> struct TCampoDe<TFSolicitante>
{
    static constexpr const char *kNombre = "txtLocalidad";
    static QString Leer(const TDatosZOV &z) { return z.Solicitante.DireccionSocial.Localidad; }
};
template <> struct TCampoDe<TFMiembros>
{
    static constexpr const char *kNombre = "txtRazonSocial";
    static QString Leer(const TDatosZOV &z) { return z.Miembros.value(0).Miembro.RazonSocial; }
};

template <class P> class CopiaTest : public PaginaTest<P>
{
};
using TPaginas = ::testing::Types<TFSolicitud, TFSolicitante, TFMiembros>;
TYPED_TEST_SUITE(CopiaTest, TPaginas);

} // namespace

TYPED_TEST(CopiaTest, CopiesWhatThePageShowsAndChangesNothing)
{
    using C = TCampoDe<TypeParam>;
    TDatosZOV zov = ExampleWithMembers(2);
    zov.Solicitud.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    this->Cargar(zov);
    this->Escribir(QString::fromLatin1(C::kNombre), QStringLiteral("EDITADO"));
    ASSERT_TRUE(this->Pag().Modified());
    const TDatosZOV antes = this->_datos.ZOV;
    const QString nombre = QString::fromLatin1(C::kNombre);

    TDatosZOV copia = antes;
    this->Pag().CopiarEn(copia);
    EXPECT_EQ(C::Leer(copia), QStringLiteral("EDITADO"));
    EXPECT_EQ(copia.Solicitud.Control, antes.Solicitud.Control) << "voiding it is the caller's";
    EXPECT_EQ(this->_datos.ZOV, antes) << "the data object";
    EXPECT_TRUE(this->Pag().Modified());
    EXPECT_EQ(this->Texto(nombre), QStringLiteral("EDITADO"));
    if constexpr (std::is_same_v<TypeParam, TFMiembros>) {
        EXPECT_EQ(this->Pag().Miembro(1).Miembro(), antes.Miembros.at(0)) << "the working list";
    }

    // The same copy the page makes into the data object.
    this->Pag().GetZOV();
    copia.Solicitud.Control = this->_datos.ZOV.Solicitud.Control;
    EXPECT_EQ(copia, this->_datos.ZOV);
}
