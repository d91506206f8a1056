// The body regions of ISO/TS 15066:2016 as the shipped English database gives them to the
// collaborative-robot calculators, against the limits typed from the printed ISO/TS 15066:
// Table A.2 (quasi-static pressure and force, the transient multipliers) and Table A.3
// (effective spring constant and effective mass).
#include "RecordingApp.h"
#include "app/CQentarLanguageDb.h"
#include "app/ZubLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

struct Region
{
    int id;
    const char* name;
    double maxP; // N/cm2, Table A.2
    double maxF; // N, Table A.2
    int transientMul; // Table A.2: 2, or 0 where transient contact is not permitted
    int k;            // N/mm, Table A.3
    double massH;     // kg, Table A.3
};

// ISO/TS 15066:2016, Tables A.2 and A.3, in the order of Table A.2 (D dominant, ND non-dominant).
const Region kRegions[] = {
    {1, "Skull and forehead - Middle of forehead", 130, 130, 0, 150, 4.4},
    {2, "Skull and forehead - Temple", 110, 130, 0, 150, 4.4},
    {3, "Face - Masticatory muscle", 110, 65, 0, 75, 4.4},
    {4, "Neck - Neck muscle", 140, 150, 2, 50, 1.2},
    {5, "Neck - Seventh neck muscle", 210, 150, 2, 50, 1.2},
    {6, "Back and shoulders - Shoulder joint", 160, 210, 2, 35, 40},
    {7, "Back and shoulders - Fifth lumbar vertebra", 210, 210, 2, 35, 40},
    {8, "Chest - Sternum", 120, 140, 2, 25, 40},
    {9, "Chest - Pectoral muscle", 170, 140, 2, 25, 40},
    {10, "Abdomen - Abdominal muscle", 140, 110, 2, 10, 40},
    {11, "Pelvis - Pelvic bone", 210, 180, 2, 25, 40},
    {12, "Upper arms and elbow joints - Deltoid muscle", 190, 150, 2, 30, 3},
    {13, "Upper arms and elbow joints - Humerus", 220, 150, 2, 30, 3},
    {14, "Lower arms and wrist joints - Radial bone", 190, 160, 2, 40, 2},
    {15, "Lower arms and wrist joints - Forearm muscle", 180, 160, 2, 40, 2},
    {16, "Lower arms and wrist joints - Arm nerve", 180, 160, 2, 40, 2},
    {17, "Hands and fingers - Forefinger pad D", 300, 140, 2, 75, 0.6},
    {18, "Hands and fingers - Forefinger pad ND", 270, 140, 2, 75, 0.6},
    {19, "Hands and fingers - Forefinger end joint D", 280, 140, 2, 75, 0.6},
    {20, "Hands and fingers - Forefinger end joint ND", 220, 140, 2, 75, 0.6},
    {21, "Hands and fingers - Thenar eminence", 200, 140, 2, 75, 0.6},
    {22, "Hands and fingers - Palm D", 260, 140, 2, 75, 0.6},
    {23, "Hands and fingers - Palm ND", 260, 140, 2, 75, 0.6},
    {24, "Hands and fingers - Back of the hand D", 200, 140, 2, 75, 0.6},
    {25, "Hands and fingers - Back of the hand ND", 190, 140, 2, 75, 0.6},
    {26, "Thighs and knees - Thigh muscle", 250, 220, 2, 50, 75},
    {27, "Thighs and knees - Kneecap", 220, 220, 2, 50, 75},
    {28, "Lower legs - Middle of shin", 220, 130, 2, 60, 75},
    {29, "Lower legs - Calf muscle", 210, 130, 2, 60, 75},
};

class ISO15066Table : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString bin = QDir(QCoreApplication::applicationDirPath()).filePath("../bin");
        ASSERT_TRUE(QFile::exists(bin + "/databases/MOVREKDATA_EN.DB")) << "build the QentarDatabases target first";
        app.programFolder = bin;
        ZubLanguage language;
        ASSERT_EQ(english.Open(language), 1);
        ASSERT_EQ(english.GetISO15066Table(table), 1);
    }

    RecordingApp app;
    CQentarLanguageDb english;
    std::map<int, iso15066Entry> table;
};

} // namespace

TEST_F(ISO15066Table, EveryRegionHoldsThePrintedLimits)
{
    ASSERT_EQ(table.size(), std::size(kRegions));
    for (const Region& r : kRegions) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(table.count(r.id), 1u);
        const iso15066Entry& e = table.at(r.id);
        EXPECT_EQ(e.name, QString::fromLatin1(r.name));
        EXPECT_DOUBLE_EQ(e.maxP, r.maxP);
        EXPECT_DOUBLE_EQ(e.maxF, r.maxF);
        EXPECT_EQ(e.maxPMul, r.transientMul);
        EXPECT_EQ(e.maxFMul, r.transientMul);
        EXPECT_EQ(e.KConstant, r.k);
        EXPECT_NEAR(e.EffectiveMass, r.massH, 1e-9);
    }
}

// The energy a region may take is that of its transient force limit on its spring,
// E = (maxFMul * maxF)^2 / (2k); where transient contact is not permitted, of the quasi-static force.
TEST_F(ISO15066Table, TheEnergyLimitIsTheForceLimitsSpringEnergy)
{
    for (const Region& r : kRegions) {
        SCOPED_TRACE(r.name);
        const double force = (r.transientMul ? r.transientMul : 1) * r.maxF;
        const double joules = force * force / (2.0 * r.k) / 1000.0; // N·mm to J
        EXPECT_NEAR(table.at(r.id).maxEnergy, joules, 0.001);
    }
    // Two figures worked by hand: the palm (280 N on 75 N/mm) and the back (420 N on 35 N/mm).
    EXPECT_NEAR(table.at(22).maxEnergy, 0.523, 0.001);
    EXPECT_NEAR(table.at(6).maxEnergy, 2.52, 0.001);
}
