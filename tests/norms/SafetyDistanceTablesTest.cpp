// The shipped English tables of reaching over, reaching through openings and limited movement,
// cell by cell against the printed standards: EN ISO 13855:2010 Table 1 and ISO 13857:2019
// Tables 1, 2, 3, 4, 6 and 7. The expected values are typed here from the printed tables.
#include "norms/OpeningTable.h"
#include "norms/ReachingOverTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace NormativeDialogs;

namespace {
class SafetyDistanceTables : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../bin/databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    static void TearDownTestSuite()
    {
        sqlite3_close(db);
        db = nullptr;
    }

    static std::vector<std::vector<int>> ints(const std::string& sql)
    {
        std::vector<std::vector<int>> result;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<int> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                row.push_back(sqlite3_column_int(stmt, c));
            result.push_back(row);
        }
        sqlite3_finalize(stmt);
        return result;
    }
    static ReachingOverTable reachingOver(const std::string& table, const std::string& columns)
    {
        std::vector<ReachingOverRow> rows;
        for (const auto& r : ints("SELECT " + columns + " FROM [" + table + "_EN] ORDER BY rowid"))
            rows.push_back({r[0], r[1], r[2]});
        return ReachingOverTable(rows);
    }
    static OpeningTable openings(const std::string& table)
    {
        std::vector<OpeningRow> rows;
        for (const auto& r : ints("SELECT ID, TipoAbertura, Parte, MinAbertura, MaxAbertura, DistanciaSeguridad FROM ["
                                  + table + "_EN] ORDER BY rowid"))
            rows.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
        return OpeningTable(rows);
    }

    struct PrintedGrid {
        std::vector<int> structureHeights;
        std::vector<std::pair<int, std::vector<int>>> rows;
    };
    // Every printed cell is in the table, and the table holds nothing else.
    static void expectGrid(const ReachingOverTable& table, const PrintedGrid& printed)
    {
        std::vector<int> heights;
        for (const auto& [a, cells] : printed.rows) {
            heights.insert(heights.begin(), a);
            ASSERT_EQ(cells.size(), printed.structureHeights.size()) << a;
            ASSERT_EQ(table.RowsOf(a).size(), cells.size()) << a;
            for (size_t i = 0; i < cells.size(); ++i) {
                const int b = printed.structureHeights[i];
                ASSERT_EQ(table.RowsOf(a, b).size(), 1u) << "a " << a << " b " << b;
                EXPECT_EQ(table.Cro(a, b), cells[i]) << "a " << a << " b " << b;
            }
        }
        EXPECT_EQ(table.HazardHeights(), heights);
    }

    static sqlite3* db;
};
sqlite3* SafetyDistanceTables::db = nullptr;

enum { Slot = 1, Square = 2, Round = 3 };
enum { Fingertip = 1, Hand = 2, Finger = 3, Arm = 4, ToeTip = 5, Toe = 6, Foot = 7, LegToKnee = 8, LegToCrotch = 9 };

struct OpeningBand {
    int above;
    int upTo;
    // Body part and distance per shape; part 0: not admissible.
    std::pair<int, int> slot, square, round;
};

void expectOpenings(const OpeningTable& table, const std::vector<OpeningBand>& bands)
{
    for (const OpeningBand& band : bands) {
        const std::pair<int, std::pair<int, int>> shapes[] = {{Slot, band.slot}, {Square, band.square}, {Round, band.round}};
        for (const auto& [type, expected] : shapes) {
            for (const int e : {band.above + 1, band.upTo}) {
                const auto row = table.Find(e, type);
                if (expected.first == 0) {
                    EXPECT_FALSE(row) << "e " << e << " type " << type;
                    continue;
                }
                ASSERT_TRUE(row) << "e " << e << " type " << type;
                EXPECT_EQ(row->part, expected.first) << "e " << e << " type " << type;
                EXPECT_EQ(row->distance, expected.second) << "e " << e << " type " << type;
            }
        }
    }
    // Nothing below the first band or above the last.
    for (const int type : {Slot, Square, Round}) {
        EXPECT_FALSE(table.Find(0, type));
        EXPECT_FALSE(table.Find(bands.back().upTo + 1, type));
    }
}
} // namespace

TEST_F(SafetyDistanceTables, ReachingOverTheDetectionZoneIso13855Table1)
{
    const std::vector<int> z(12, 0);
    expectGrid(reachingOver("EN-13855", "AlturaPeligro, AlturaBarrera, DistanciaSeguridad"),
               {{900, 1000, 1100, 1200, 1300, 1400, 1600, 1800, 2000, 2200, 2400, 2600},
                {{2600, z},
                 {2500, {400, 400, 350, 300, 300, 300, 300, 300, 250, 150, 100, 0}},
                 {2400, {550, 550, 550, 500, 450, 450, 400, 400, 250, 250, 100, 0}},
                 {2200, {800, 750, 750, 700, 650, 650, 600, 550, 400, 250, 0, 0}},
                 {2000, {950, 950, 850, 850, 800, 750, 700, 550, 400, 0, 0, 0}},
                 {1800, {1100, 1100, 950, 950, 850, 800, 650, 550, 0, 0, 0, 0}},
                 {1600, {1150, 1150, 1100, 1000, 900, 850, 650, 450, 0, 0, 0, 0}},
                 {1400, {1200, 1200, 1100, 1000, 900, 850, 650, 0, 0, 0, 0, 0}},
                 {1200, {1200, 1200, 1100, 1000, 850, 800, 0, 0, 0, 0, 0, 0}},
                 {1000, {1200, 1150, 1050, 950, 750, 700, 0, 0, 0, 0, 0, 0}},
                 {800, {1150, 1050, 950, 800, 500, 450, 0, 0, 0, 0, 0, 0}},
                 {600, {1050, 950, 750, 550, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {400, {900, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {200, {600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {0, z}}});
}

TEST_F(SafetyDistanceTables, ReachingOverAStructureLowRiskIso13857Tables1And2)
{
    expectGrid(reachingOver("EN-294-1", "AlturaZona, AlturaEstructura, DistH"),
               {{1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500},
                {{2500, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {2400, {100, 100, 100, 100, 100, 100, 100, 100, 0}},
                 {2200, {600, 600, 500, 500, 400, 350, 250, 0, 0}},
                 {2000, {1100, 900, 700, 600, 500, 350, 0, 0, 0}},
                 {1800, {1100, 1000, 900, 900, 600, 0, 0, 0, 0}},
                 {1600, {1300, 1000, 900, 900, 500, 0, 0, 0, 0}},
                 {1400, {1300, 1000, 900, 800, 100, 0, 0, 0, 0}},
                 {1200, {1400, 1000, 900, 500, 0, 0, 0, 0, 0}},
                 {1000, {1400, 1000, 900, 300, 0, 0, 0, 0, 0}},
                 {800, {1300, 900, 600, 0, 0, 0, 0, 0, 0}},
                 {600, {1200, 500, 0, 0, 0, 0, 0, 0, 0}},
                 {400, {1200, 300, 0, 0, 0, 0, 0, 0, 0}},
                 {200, {1100, 200, 0, 0, 0, 0, 0, 0, 0}},
                 {0, {1100, 200, 0, 0, 0, 0, 0, 0, 0}}}});
}

TEST_F(SafetyDistanceTables, ReachingOverAStructureHighRiskIso13857Tables1And3)
{
    expectGrid(reachingOver("EN-294-2", "AlturaZona, AlturaEstructura, DistH"),
               {{1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500, 2700},
                {{2700, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {2600, {900, 800, 700, 600, 600, 500, 400, 300, 100, 0}},
                 {2400, {1100, 1000, 900, 800, 700, 600, 400, 300, 100, 0}},
                 {2200, {1300, 1200, 1000, 900, 800, 600, 400, 300, 0, 0}},
                 {2000, {1400, 1300, 1100, 900, 800, 600, 400, 0, 0, 0}},
                 {1800, {1500, 1400, 1100, 900, 800, 600, 0, 0, 0, 0}},
                 {1600, {1500, 1400, 1100, 900, 800, 500, 0, 0, 0, 0}},
                 {1400, {1500, 1400, 1100, 900, 800, 0, 0, 0, 0, 0}},
                 {1200, {1500, 1400, 1100, 900, 700, 0, 0, 0, 0, 0}},
                 {1000, {1500, 1400, 1000, 800, 0, 0, 0, 0, 0, 0}},
                 {800, {1500, 1300, 900, 600, 0, 0, 0, 0, 0, 0}},
                 {600, {1400, 1300, 800, 0, 0, 0, 0, 0, 0, 0}},
                 {400, {1400, 1200, 400, 0, 0, 0, 0, 0, 0, 0}},
                 {200, {1200, 900, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {0, {1100, 500, 0, 0, 0, 0, 0, 0, 0, 0}}}});
}

TEST_F(SafetyDistanceTables, UpperLimbsThroughOpeningsIso13857Table4)
{
    expectOpenings(openings("EN-294-4"),
                   {{0, 4, {Fingertip, 2}, {Fingertip, 2}, {Fingertip, 2}},
                    {4, 6, {Fingertip, 10}, {Fingertip, 5}, {Fingertip, 5}},
                    {6, 8, {Finger, 20}, {Finger, 15}, {Finger, 5}},
                    {8, 10, {Finger, 80}, {Finger, 25}, {Finger, 20}},
                    {10, 12, {Finger, 100}, {Finger, 80}, {Finger, 80}},
                    {12, 20, {Finger, 120}, {Finger, 120}, {Finger, 120}},
                    // A slot up to 65 mm long: 200 (the thumb stops the hand), applied by the calculator.
                    {20, 30, {Hand, 850}, {Hand, 120}, {Hand, 120}},
                    {30, 40, {Arm, 850}, {Arm, 200}, {Arm, 120}},
                    {40, 120, {Arm, 850}, {Arm, 850}, {Arm, 850}}});
}

TEST_F(SafetyDistanceTables, LowerLimbsThroughOpeningsIso13857Table7)
{
    expectOpenings(openings("EN-811-1"),
                   {{0, 5, {ToeTip, 0}, {ToeTip, 0}, {ToeTip, 0}},
                    {5, 15, {Toe, 10}, {Toe, 0}, {Toe, 0}},
                    {15, 35, {Toe, 80}, {Toe, 25}, {Toe, 25}},
                    {35, 60, {Foot, 180}, {Foot, 80}, {Foot, 80}},
                    {60, 80, {LegToKnee, 650}, {Foot, 180}, {Foot, 180}},
                    {80, 95, {LegToCrotch, 1100}, {LegToKnee, 650}, {LegToKnee, 650}},
                    {95, 180, {LegToCrotch, 1100}, {LegToCrotch, 1100}, {LegToCrotch, 1100}},
                    {180, 240, {0, 0}, {LegToCrotch, 1100}, {LegToCrotch, 1100}}});
}

TEST_F(SafetyDistanceTables, UpperAndLowerLimbPartsAreApartAndNamed)
{
    EXPECT_EQ(openings("EN-294-4").PartIds(), (std::vector<int>{Fingertip, Hand, Finger, Arm}));
    EXPECT_EQ(openings("EN-811-1").PartIds(), (std::vector<int>{ToeTip, Toe, Foot, LegToKnee, LegToCrotch}));
    for (const char* table : {"EN-PARTES", "EN-ABERTURAS"}) {
        for (const auto& r : ints(std::string("SELECT ID, length(Descripcion), length(Figura) FROM [") + table + "_EN]")) {
            EXPECT_GT(r[1], 0) << table << " " << r[0];
            EXPECT_GT(r[2], 0) << table << " " << r[0];
        }
    }
    EXPECT_EQ(ints("SELECT count(*) FROM [EN-PARTES_EN]")[0][0], 9);
    EXPECT_EQ(ints("SELECT count(*) FROM [EN-ABERTURAS_EN]")[0][0], 3);
}

TEST_F(SafetyDistanceTables, LimitedMovementIso13857Table6)
{
    // Ordered as the calculator lists them, by the text of the limitation.
    EXPECT_EQ(ints("SELECT Dist FROM [EN-294-3_EN] ORDER BY [Tipo_Limit] ASC"),
              (std::vector<std::vector<int>>{{130}, {550}, {230}, {850}}));
}
