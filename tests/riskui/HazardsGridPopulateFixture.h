#pragma once

#include "../controls/grid/GridTestSupport.h"
#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/userDefHRN.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <memory>
#include <vector>

// A hazard table over a small project, for the tests of what its rows show and do.
namespace HazardsGridTest {

using RiskAssessmentUI::CHazardsGrid;
using namespace RisksAssessmentSpace;

// Factors 1 to count, named "Name<id>" with abbreviation "A<id>", each with the values "low"
// (id 1, coefficient 1) and "high" (id 2, coefficient 2).
inline void AddTwoValueFactors(userDefHRN& scoring, int count)
{
    for (int id = 1; id <= count; ++id) {
        mapOfFactors factor;
        factor.SetName(QStringLiteral("Name%1").arg(id));
        factor.SetAbbreviation(QStringLiteral("A%1").arg(id));
        scoring.AddFactorMap(id, factor);
        int valueId = 0;
        scoring.AddMapFactor(id, QStringLiteral("low"), valueId);
        scoring.AddMapFactor(id, QStringLiteral("high"), valueId);
    }
}

inline constexpr quint32 PopulateGreen = 0x00FF00;
inline constexpr quint32 PopulateYellow = 0x00FFFF;
inline constexpr quint32 PopulateRed = 0x0000FF;
inline constexpr quint32 PopulateGrey = 0xC4C4C4;

// A project of one access point (number 7) whose hazards are "Crushing", "Shearing" and
// "Cutting", scored by three factors "low" (1) and "high" (2) whose product falls in the bands
// Negligible [0, 1], Medium [2, 4] and High [5, 6]. The user may edit.
class PopulatedHazardsGrid : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("LISTADO_RIESGOS", {{20, 1, "Crushing"}, {21, 1, "Shearing"}, {22, 1, "Cutting"}});
        host->LoadReferenceCaches();
        logIn(1);

        document = std::make_unique<CMovrekDoc>();
        userDefHRN& scoring = document->GetHRNFactorsObj();
        scoring.ClearScoring(0);
        AddTwoValueFactors(scoring, 3);
        addBand(QStringLiteral("Negligible"), 0, 1, PopulateGreen);
        addBand(QStringLiteral("Medium"), 2, 4, PopulateYellow);
        addBand(QStringLiteral("High"), 5, 6, PopulateRed);

        auto made = ZoneTest::makeZone({{20, 1}, {21, 1}, {22, 1}});
        zone = made.get();
        document->GetAccessPointsArray().Add(std::move(made));
        document->SetWorkingAccessPoint(zone);
        document->SetWorkingMode(0);
        document->SetWorkingTask(ZoneTest::StepTask);
        document->SetWorkStep(0);
        // Products 1 (negligible), 4 (medium) and 8 (above every band) in every mode.
        for (const auto& mode : zone->GetModesLst()) {
            score(*mode->GetAt(0), {1, 1, 1});
            score(*mode->GetAt(1), {2, 2, 1});
            score(*mode->GetAt(2), {2, 2, 2});
        }

        grid.resize(1200, 400);
        ASSERT_TRUE(grid.Init(CHazardsGrid::HRNi_Hazards));
        grid.SetDocument(document.get());
        // The fixture's database lacks the tables of the default scoring the document starts with.
        host->boxes.clear();
    }

    void logIn(int profile)
    {
        dbUserData user;
        user.Perfil = profile;
        user.PathDocuments = reportsFolder;
        host->SetLoggedUser(user, true);
    }

    void addBand(const QString& name, double min, double max, quint32 color)
    {
        userDefHRN& scoring = document->GetHRNFactorsObj();
        int id = 0;
        ASSERT_NE(scoring.AddHRNRange(name, id), nullptr);
        scoring.SetHRNMinFactor(id, min);
        scoring.SetHRNMaxFactor(id, max);
        scoring.SetHRNColor(id, color);
    }

    // The same values in the initial, final and gap sets.
    static void score(RiskData& hazard, const std::vector<int>& values)
    {
        for (const int set : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
            for (size_t i = 0; i < values.size(); ++i)
                hazard.SetFactorValue(set, int(i) + 1, values[i], nullptr, 0);
        hazard.GetGapData().SetApplicable(1);
    }

    ModeData& normal() const { return *ZoneTest::modeNamed(*zone, QStringLiteral("Normal")); }
    ModeData& stepMode() const { return *ZoneTest::modeNamed(*zone, QStringLiteral("Step 1")); }

    QString text(int row, int id) const
    {
        const auto* cell = cellAt(row, id);
        return cell ? cell->GetText() : QStringLiteral("<none>");
    }
    CustomUICtrls::base_cell_table* cellAt(int row, int id) const
    {
        const int col = grid.GetColumnIndexById(id);
        return col < 0 ? nullptr : grid.GetCell(unsigned(row), unsigned(col));
    }
    QString header(int row) const { return grid.GetCell(unsigned(row), 0)->GetText(); }

    const ScopedTableLook savedLook;
    const QString reportsFolder = QStringLiteral("/reports");
    std::unique_ptr<CMovrekDoc> document;
    CRiskZone* zone = nullptr;
    CHazardsGrid grid;
};

} // namespace HazardsGridTest
