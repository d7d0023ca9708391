// SPDX-License-Identifier: EUPL-1.2
// Choosing the members to import: the other application's members in a list
// with tick boxes, all ticked but those whose tax number the open application
// already has; those may be added as a copy or replace the member that has it.
#include "ShellFixture.h"

#include "SampleZov.h"
#include "UParticipantes.h"
#include "UPrincipal.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

enum TColumna
{
    Numero,
    RazonSocial,
    NIF,
    Tipo,
    YaExiste,
    Reemplazar
};

QStringList Nombres(const TDatosMiembros &miembros)
{
    QStringList nombres;
    for (const TDatosMiembro &m : miembros)
        nombres.append(m.Miembro.RazonSocial);
    return nombres;
}

// The chooser's parts, found as the user sees them.
QTableView *Lista(QDialog &d)
{
    return d.findChild<QTableView *>(QStringLiteral("tblMiembros"));
}
QPushButton *Boton(QDialog &d, const char *nombre)
{
    return d.findChild<QPushButton *>(QString::fromLatin1(nombre));
}
// Toggles a tick box with the space bar, as from the keyboard.
void Alternar(QDialog &d, int fila, TColumna columna)
{
    QTableView *lista = Lista(d);
    lista->setCurrentIndex(lista->model()->index(fila, columna));
    QTest::keyClick(lista, Qt::Key_Space);
}

class ImportarMiembrosTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // SOCIO 1 to 4, each with a tax number of its own.
        const TDatosMiembros socios = ExampleWithMembers(4).Miembros;
        TDatosZOV propia = Aplicacion({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {}});
        propia.Miembros = {socios[0], socios[1], socios[3]};
        // A member without a tax number is nobody's copy.
        propia.Miembros[2].Miembro = {QStringLiteral("SIN NIF"), QString()};
        Guardar(DataFile(QStringLiteral("ACME")), propia);
        AbrirEnLista(QStringLiteral("ACME"));
        Click("tbLoad");
        _prompts.TakeDialogs();
        TakeStatus();

        _otra = Aplicacion({QStringLiteral("OTRA"), kCIF, QStringLiteral("GESTORA"), {}});
        _otra.Miembros = {socios[2], socios[1], socios[3]};
        // SOCIO 2 again, its tax number written otherwise, its data changed.
        TDatosMiembro &repetido = _otra.Miembros[1];
        const QString cif = repetido.Miembro.CIF;
        repetido.Miembro = {QStringLiteral("SOCIO 2 ACTUALIZADO"),
                            QStringLiteral(" ") + cif.left(4) + u'-' + cif.mid(4).toLower()};
        repetido.FormaJuridica.Naturaleza = QStringLiteral("Micro Empresa");
        _otra.Miembros[2].Miembro = {QStringLiteral("OTRO SIN NIF"), QString()};
        _fichero = Temporal(QStringLiteral("otra.ZOV"));
        Guardar(_fichero, _otra);
    }

    static void Guardar(const QString &fichero, const TDatosZOV &zov)
    {
        QDir().mkpath(QFileInfo(fichero).absolutePath());
        TDatosRegistroZOV datos;
        datos.ZOV = zov;
        datos.SaveToFile(fichero, kDataFilePassPhrase);
    }

    // The member import of the other application, the chooser answered by `paso`.
    void Importar(std::function<void(QDialog &)> paso)
    {
        _prompts.AnswerFile(_fichero);
        _prompts.AnswerDialog(std::move(paso));
        Click("tbMemberImport");
        _prompts.TakeFileRequests();
        EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FImportarMiembros")});
    }

    TDatosZOV _otra;
    QString _fichero;
};

TEST_F(ImportarMiembrosTest, ListsTheMembersAllTickedButThoseThereAlready)
{
    Importar([this](QDialog &d) {
        const QAbstractItemModel *m = Lista(d)->model();
        const auto celda = [m](int fila, TColumna columna, int papel = Qt::DisplayRole) {
            return m->index(fila, columna).data(papel);
        };
        ASSERT_EQ(m->rowCount(), 3);
        const struct
        {
            const char *nombre;
            bool marcado;
            const char16_t *existe;
        } filas[] = {
            {"SOCIO 3", true, u""},
            {"SOCIO 2 ACTUALIZADO", false, u"ya existe (nº 2)"},
            {"OTRO SIN NIF", true, u""},
        };
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(celda(i, Numero).toInt(), i + 1);
            EXPECT_EQ(celda(i, RazonSocial).toString(), QString::fromLatin1(filas[i].nombre));
            EXPECT_EQ(celda(i, NIF).toString(), _otra.Miembros[i].Miembro.CIF);
            EXPECT_EQ(celda(i, Tipo).toString(), _otra.Miembros[i].FormaJuridica.Naturaleza);
            EXPECT_FALSE(celda(i, Tipo).toString().isEmpty());
            EXPECT_EQ(celda(i, YaExiste).toString(), QString::fromUtf16(filas[i].existe));
            EXPECT_EQ(celda(i, Numero, Qt::CheckStateRole).value<Qt::CheckState>(),
                      filas[i].marcado ? Qt::Checked : Qt::Unchecked);
            // Only a member there already may replace one.
            EXPECT_EQ(celda(i, Reemplazar, Qt::CheckStateRole).isValid(), !filas[i].marcado);
        }
        EXPECT_EQ(Boton(d, "btnImportar")->text(), QStringLiteral("Importar"));
        EXPECT_EQ(Boton(d, "btnCancelar")->text(), QStringLiteral("Cancelar"));

        // Replacing imports; not importing replaces nobody.
        const auto marcada = [&celda](int fila, TColumna columna) {
            return celda(fila, columna, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        };
        Alternar(d, 1, Reemplazar);
        EXPECT_TRUE(marcada(1, Numero));
        EXPECT_TRUE(marcada(1, Reemplazar));
        Alternar(d, 1, Numero);
        EXPECT_FALSE(marcada(1, Reemplazar));

        // Nothing ticked, nothing to import, and no replacement left behind
        // for ticking them all again to bring back unseen.
        Alternar(d, 1, Reemplazar);
        Boton(d, "btnNinguno")->click();
        EXPECT_FALSE(Boton(d, "btnImportar")->isEnabled());
        EXPECT_FALSE(marcada(1, Reemplazar));
        Boton(d, "btnTodos")->click();
        EXPECT_TRUE(Boton(d, "btnImportar")->isEnabled());
        EXPECT_FALSE(marcada(1, Reemplazar));
        Boton(d, "btnCancelar")->click();
    });
    TakeStatus();
}

// What each answer to the chooser leaves: the members of the application, and
// whether the page counts as edited.
TEST_F(ImportarMiembrosTest, ImportsWhatIsTickedAndReplacesWhereAsked)
{
    const TDatosMiembros leidos = AsReadBack(_otra).Miembros;
    const struct
    {
        const char *caso;
        std::function<void(QDialog &)> paso;
        QStringList nombres;
        bool importa;
    } casos[] = {
        {"saltaElRepetido",
         [](QDialog &d) { Boton(d, "btnImportar")->click(); },
         {"SOCIO 1", "SOCIO 2", "SIN NIF", "SOCIO 3", "OTRO SIN NIF"},
         true},
        {"anadeUnaCopia",
         [](QDialog &d) {
             Alternar(d, 1, Numero);
             Boton(d, "btnImportar")->click();
         },
         {"SOCIO 1", "SOCIO 2", "SIN NIF", "SOCIO 3", "SOCIO 2 ACTUALIZADO", "OTRO SIN NIF"},
         true},
        {"reemplaza",
         [](QDialog &d) {
             Alternar(d, 1, Reemplazar);
             Alternar(d, 0, Numero);
             Boton(d, "btnImportar")->click();
         },
         {"SOCIO 1", "SOCIO 2 ACTUALIZADO", "SIN NIF", "OTRO SIN NIF"},
         true},
        {"cancela",
         [](QDialog &d) {
             Alternar(d, 1, Reemplazar);
             Boton(d, "btnCancelar")->click();
         },
         {"SOCIO 1", "SOCIO 2", "SIN NIF"},
         false},
        {"cierraLaVentana",
         [](QDialog &d) { QTest::keyClick(Lista(d), Qt::Key_Escape); },
         {"SOCIO 1", "SOCIO 2", "SIN NIF"},
         false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (Principal().HayCambiosPendientes()) {
            _prompts.AnswerMessage(TMsgResult::No);
            AbrirEnLista(QStringLiteral("ACME"));
            Click("tbLoad");
            EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
            _prompts.TakeDialogs();
        }
        const TDatosMiembros antes = Zov().Miembros;
        TakeStatus();
        Importar(c.paso);
        EXPECT_EQ(Nombres(Zov().Miembros), c.nombres);
        EXPECT_EQ(V().FMiembros->Count(), c.nombres.size());
        EXPECT_EQ(V().FMiembros->Modified(), c.importa);
        EXPECT_EQ(Principal().HayCambiosPendientes(), c.importa);
        EXPECT_EQ(TakeStatus().last(), c.importa ? QStringLiteral("Datos importados correctamente.")
                                                 : QStringLiteral("No se importaron datos."));
        if (!c.importa) {
            EXPECT_EQ(Zov().Miembros, antes);
        }
    }
    // The replacing member comes whole, at the replaced one's place (the last
    // case left the application as loaded).
    Importar([](QDialog &d) {
        Alternar(d, 1, Reemplazar);
        Boton(d, "btnImportar")->click();
    });
    EXPECT_EQ(Zov().Miembros.at(1), leidos.at(1));
    TakeStatus();
}

// A file without members has nothing to choose from: the import goes on as
// it always did, the list counting as edited.
TEST_F(ImportarMiembrosTest, AFileWithoutMembersAsksNothing)
{
    const QString vacia = Temporal(QStringLiteral("vacia.ZOV"));
    EscribirFichero(vacia, {QStringLiteral("VACIA"), {}, {}, {}});
    _prompts.AnswerFile(vacia);
    Click("tbMemberImport");
    _prompts.TakeFileRequests();
    EXPECT_TRUE(_prompts.TakeDialogs().isEmpty());
    EXPECT_EQ(Nombres(Zov().Miembros), (QStringList{"SOCIO 1", "SOCIO 2", "SIN NIF"}));
    EXPECT_TRUE(V().FMiembros->Modified());
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos importados correctamente."));
}

} // namespace
