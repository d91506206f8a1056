#include "LanguageDbFixture.h"

#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace {
const char* const Schema = R"(
CREATE TABLE [MOVREK_UI_EN] (CtrlID TEXT, Descripcion TEXT);
CREATE TABLE [PL_UI_EN] (CtrlID TEXT, Descripcion TEXT);
CREATE TABLE [TEST_UI_EN] (CtrlID TEXT, Descripcion TEXT);
CREATE TABLE [MOVREK_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);
CREATE TABLE [HRNI_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);
CREATE TABLE [MOVREK_STRTABLE_EN] (Id INTEGER, Descripcion TEXT);
CREATE TABLE [FE_EN] (IDFrequencia INTEGER, Descripcion TEXT, Coeficiente REAL);
CREATE TABLE [DPH_EN] (IDPerdida INTEGER, Descripcion TEXT, Coeficiente REAL);
CREATE TABLE [NP_EN] (IDPersonas INTEGER, Descripcion TEXT, Coeficiente REAL);
CREATE TABLE [LO_EN] (IDProbabilidad INTEGER, Descripcion TEXT, Coeficiente REAL);
CREATE TABLE [HRN_EN] (IDHRN INTEGER, min REAL, max REAL, Descripcion TEXT, Color INTEGER);
CREATE TABLE [TIPO_RIESGOS_EN] (Tipo INTEGER, Editable INTEGER, Descripcion TEXT);
CREATE TABLE [LISTADO_RIESGOS_EN] (Codigo INTEGER, Tipo INTEGER, Descripcion TEXT);
CREATE TABLE [MC_RIESGOS_EN] (ID INTEGER, Root INTEGER, Level INTEGER, Tipo INTEGER, Hide INTEGER,
                              TipoOperacion INTEGER, Operacion TEXT, Operacion2 TEXT, Descripcion TEXT);
CREATE TABLE [MC_NORM_EN] (MCId INTEGER, Descripcion TEXT, Norma TEXT);
CREATE TABLE [MODOS_EN] (CodModo INTEGER, Descripcion TEXT);
CREATE TABLE [MATRIX_ELEMENTS_EN] (Id INTEGER, Codigo INTEGER, XLSColor INTEGER, Tipo INTEGER, IDBMPResource INTEGER,
                                   Deprecated INTEGER, Descripcion TEXT, Prefix TEXT);
CREATE TABLE [PERFORMANCE_LEVEL_EN] (Codigo INTEGER, Descripcion TEXT);
CREATE TABLE [PL_CAT_EN] (ID INTEGER, File TEXT);
CREATE TABLE [PATH_CATEGORIAS_EN] (ID INTEGER, Clave TEXT, Descripcion TEXT);
CREATE TABLE [PATH_CATEGORIAS_ANSI_EN] (ID INTEGER, Clave TEXT, Descripcion TEXT);
CREATE TABLE [PATH_CATEGORIAS_SIL_EN] (ID INTEGER, Clave TEXT, Descripcion TEXT);
CREATE TABLE [EN-1394-10_EN] (ID INTEGER, Categoria TEXT, Requisitos TEXT, Comportamiento TEXT, Principios TEXT,
                              MTTFd INTEGER, DCavg INTEGER, CCF INTEGER);
CREATE TABLE [EN-1394-C1_EN] (ID INTEGER, Component TEXT, Valor INTEGER, ValorAfectado INTEGER);
CREATE TABLE [EN-1394-E1_EN] (ID INTEGER, Tipo INTEGER, DCStart INTEGER, DCEnd INTEGER, Descripcion TEXT,
                              Dependencia TEXT, NotEnoughForPL TEXT);
CREATE TABLE [EN-1394-F1_EN] (ID INTEGER, Tipo INTEGER, Descripcion TEXT, Puntos INTEGER);
CREATE TABLE [IEC-61800-5-2-TYPES_EN] (Id INTEGER, Descripcion TEXT);
CREATE TABLE [IEC-61800-5-2_EN] (Id INTEGER, NombreCorto TEXT, Nombre TEXT, Descripcion TEXT, Flags INTEGER);
CREATE TABLE [EN-15066_EN] (Id INTEGER, BodyRegion TEXT, SpecificBodyArea TEXT, maxP REAL, maxF REAL, maxEnergy REAL,
                            EffectiveMass REAL, KConstant INTEGER, maxPMul INTEGER, maxFMul INTEGER);
CREATE TABLE [VLA-ED-EC_EN] (ID INTEGER, Agente_Quimico TEXT, FrasesR TEXT, EINECS TEXT, CAS TEXT, NOTAS TEXT,
                             CM INTEGER, VLB INTEGER, ID_VLB INTEGER, CancerCod INTEGER, MutagenCod INTEGER,
                             [VLA-ED_ppm] REAL, [VLA-ED_mg_m3] REAL, [VLA-EC_ppm] REAL, [VLA-EC_mg_m3] REAL);
CREATE TABLE [VLB_EN] (ID INTEGER, ID_VLB INTEGER, EINECS TEXT, CAS TEXT, Agente_Quimico TEXT, IB TEXT, VLB TEXT,
                       CodMuestreo INTEGER, NOTAS TEXT, FrasesR TEXT);
CREATE TABLE [PSMRS_CODES_EN] (IDFuncion INTEGER, Descripcion TEXT);
CREATE TABLE [ColTabla_EN] (ID INTEGER, Tipo INTEGER, NomCol TEXT, HRNi INTEGER, HRNf INTEGER, HRNGap INTEGER);
)";

const QVariant Null;
} // namespace

void LanguageDbFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("databases"));
    app.programFolder = dir.path();
    app.userDataFolder = dir.filePath("data");
    // The file is built once and copied for each test.
    static QByteArray image;
    if (image.isEmpty()) {
        fill();
        QFile built(databasePath());
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        image = built.readAll();
    } else {
        QFile copy(databasePath());
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(image);
    }
    traces.clear();
}

void LanguageDbFixture::fill() const
{
    CppSQLite3DB connection;
    connection.open(databasePath());
    CppSQLite3Transaction transaction(connection);
    connection.execDML(Schema);
    const auto insert = [&](const QString& table, const std::vector<QVariantList>& rows) {
        insertRows(connection, table, rows);
    };
    insert("MOVREK_UI", {{"LABEL_OK", "OK"}, {"KEY'Q", "O'Brien"}, {"LABEL_NULL", Null}, {"LABEL_APGLOBAL", "Global (db)"}});
    insert("PL_UI", {{"LABEL_PL", "Performance Level"}});
    insert("MOVREK_STRTABLE", {{1, "one"}, {2, "two"}, {1, "uno"}});
    insert("FE", {{1, "Annually", 0.1}, {2, "Monthly", 1.0}, {1, "again", 9.0}});
    insert("DPH", {{4, "Fracture", 2.0}});
    insert("NP", {{5, "1-2 persons", 1.0}});
    insert("LO", {{6, "Possible", 5.0}});
    insert("HRN", {{1, 0.0, 5.0, "Negligible", 0x00FF00}, {2, 5.0, 50.0, "High", 0x0000FF}, {1, 9.0, 9.0, "again", 0}});
    insert("TIPO_RIESGOS", {{2, 1, "Mechanical"}, {1, 0, "Electrical"}, {2, 0, "again"}});
    insert("LISTADO_RIESGOS", {{10, 1, "O'Brien hazard"}, {11, 7, Null}, {10, 2, "again"}});
    insert("MC_RIESGOS", {{1, 0, 1, 5, 0, 0, Null, Null, "Guard"},
                          {2, 1, 2, 5, 0, 3, "OP", "OP2", "Fixed guard"},
                          {3, 1, 2, 5, 1, 0, Null, Null, "Hidden child"},
                          {4, 0, 1, 5, 0, 0, Null, Null, "Second root"},
                          {4, 0, 1, 5, 0, 0, Null, Null, "Second root, later row"}});
    insert("MC_NORM", {{2, "Fixed guard", "ISO 14120"}, {2, "again", "x"}});
    insert("MODOS", {{2, "Maintenance"}, {1, "Normal"}});
    insert("MATRIX_ELEMENTS", {{1, 100, 11, 0, 501, 0, "Switch", "S"},
                               {2, 101, 12, 1, 502, 0, "Contactor", "K"},
                               {3, 102, 13, 0, 503, 1, "Old sensor", "O"},
                               {4, 103, 14, 1, 504, 1, "Old relay", "R"},
                               {5, 104, 15, 12, 505, 1, "Old PLC", "P"},
                               {0, 105, 16, 2, 506, 0, "Zero id", "Z"},
                               {6, 106, 17, -1, 507, 0, "No kind", "N"}});
    insert("PERFORMANCE_LEVEL", {{1, "PL a"}, {1, "again"}, {5, "PL e"}});
    insert("PL_CAT", {{3, "cat3\\circuit.png"}});
    insert("PATH_CATEGORIAS", {{1, "P1", "ISO path"}, {1, "again", "again"}});
    insert("PATH_CATEGORIAS_ANSI", {{1, "A1", "ANSI path"}});
    insert("PATH_CATEGORIAS_SIL", {{1, "S1", "SIL path"}});
    insert("EN-1394-10", {{2, "Cat B", "Req", "Behaviour", "Principles", 258, 0, 1}, {1, "Cat 1", Null, Null, Null, 1, 1, 0}});
    insert("EN-1394-C1", {{1, "Relay", 7, 257}, {1, "again", 0, 0}});
    insert("EN-1394-E1", {{1, 2, 60, 90, "Cross monitoring", "input", "no"}});
    insert("EN-1394-F1", {{1, 3, "Separation", 15}});
    insert("IEC-61800-5-2-TYPES", {{2, "Monitoring"}, {1, "Stopping"}});
    insert("IEC-61800-5-2", {{1, "STO", "Safe torque off", "No torque", 4}, {1, "again", "", "", 0}});
    insert("EN-15066", {{1, "Skull", "Forehead", 130.0, 130.0, 0.5, 4.4, 150, 2, 1},
                        {2, "Hand", Null, 190.0, 140.0, 0.49, 0.6, 75, 2, 2}});
    insert("VLA-ED-EC", {{1, "Acetone", "R11", "200-662-2", "67-64-1", "n", 0, 1, 7, 0, 0, 500.0, 1210.0, Null, Null},
                         {1, "again", "", "", "", "", 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0},
                         {2, "Benzene", "R45", "200-753-7", "71-43-2", "", 1, 0, 0, 1, 2, 1.0, 3.25, 0.0, 0.0}});
    insert("VLB", {{7, 7, "200-662-2", "67-64-1", "Acetone", "urine", "50 mg/l", 3, "end of shift", "R11"},
                   {8, 7, "", "", "Acetone (2)", "blood", Null, 1, "", ""}});
    insert("PSMRS_CODES", {{12, "Emergency stop"}});
    insert("ColTabla", {{1, 3, "Hazard", 1, 0, 1}, {1, 0, "again", 0, 0, 0}});
    transaction.commit();
}

QString LanguageDbFixture::databasePath() const
{
    return QDir(dir.path()).filePath("databases/MOVREKDATA_EN.DB");
}

QString LanguageDbFixture::readDatabasePath() const
{
    const QString copy = QDir(app.userDataFolder).filePath("databases/MOVREKDATA_EN.DB");
    return QFileInfo::exists(copy) ? copy : databasePath();
}

void LanguageDbFixture::exec(const QString& sql) const
{
    CppSQLite3DB connection;
    connection.open(readDatabasePath());
    connection.execDML(sql);
    letTheLoopTurn();
}

void LanguageDbFixture::insert(const QString& table, const std::vector<QVariantList>& rows) const
{
    CppSQLite3DB connection;
    connection.open(readDatabasePath());
    insertRows(connection, table, rows);
    letTheLoopTurn();
}

void LanguageDbFixture::letTheLoopTurn()
{
    // The program sees another connection's change from the next turn of the event loop on; a
    // test's change stands for one made before the step that follows it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void LanguageDbFixture::insertRows(CppSQLite3DB& connection, const QString& table, const std::vector<QVariantList>& rows)
{
    for (const QVariantList& row : rows) {
        const QStringList marks(row.size(), QStringLiteral("?"));
        connection.execUpdate(QStringLiteral("INSERT INTO [%1_EN] VALUES (%2)").arg(table, marks.join(',')), row);
    }
}
