#include "riskui/measures/CMCReviewRefs.h"

#include "DocumentLayoutBuilder.h"
#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "app/CMovrekAppServices.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutOutputElement.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/RiskGraph.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using RiskAssessmentUI::CMCReviewRefs;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

// Access point 7 ("A07 - Infeed") of the standard zone with its task "Cleaning": Normal's second
// hazard is the key of group 5, whose clone is Setting's second; access point 8 ("A08 - Outfeed")
// has one hazard. The page is shown, as in the review.
class ReviewReferences : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        auto infeed = ZoneTest::makeZone();
        infeed->SetAccessPointType(2);
        point = infeed.get();
        document.GetAccessPointsArray().Add(std::move(infeed));
        auto outfeed = ZoneTest::makeZone({{10, 1}});
        outfeed->SetID(8);
        outfeed->SetAccessPointType(2);
        outfeed->SetDescription(QStringLiteral("Outfeed"));
        other = outfeed.get();
        document.GetAccessPointsArray().Add(std::move(outfeed));
        ZoneTest::linkGroup(hazard("Normal", 1), hazard("Setting", 1), 5);
        page.SetDocument(&document);
        page.show();
    }

    RiskData& hazard(const char* mode, int index, const CRiskZone* zone = nullptr) const
    {
        return *modeOf(mode, zone)->GetAt(index);
    }
    ModeData* modeOf(const char* name, const CRiskZone* zone = nullptr) const
    {
        return ZoneTest::modeNamed(zone ? *zone : *point, QString::fromLatin1(name));
    }
    // Shows the hazard of the mode of access point 7 with the safety-function id.
    void show(const char* mode, int index, unsigned sfId)
    {
        page.SetReferenceData(7, modeOf(mode), index, &hazard(mode, index), sfId);
    }
    static QStringList rows(const CustomUICtrls::CListCtrlEx& list)
    {
        QStringList shown;
        for (int row = 0; row < list.GetItemCount(); ++row)
            shown << QStringLiteral("%1 | %2 | %3")
                         .arg(list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2));
        return shown;
    }
    static QStringList items(const CustomUICtrls::CListBoxST& list)
    {
        QStringList shown;
        for (int row = 0; row < list.count(); ++row)
            shown << list.item(row)->text();
        return shown;
    }
    QStringList values() const
    {
        QStringList shown;
        for (int index = 0; index < 4; ++index)
            shown << page.SFValue(index)->text();
        return shown;
    }
    bool functionPartShown() const { return !page.SFName()->isHidden() && !page.SharedSFList()->isHidden(); }
    bool componentsShown() const { return !page.InputsList()->isHidden() && !page.OutputsList()->isHidden(); }

    CMovrekDoc document;
    CRiskZone* point = nullptr;
    CRiskZone* other = nullptr;
    CMCReviewRefs page;
};

} // namespace

TEST_F(ReviewReferences, AKeyHazardListsItsWholeGroupAndShowsWhereItSits)
{
    show("Normal", 1, CMCReviewRefs::NoSafetyFunction);
    EXPECT_EQ(page.AccessPointText()->text(), QStringLiteral("A07 - Infeed"));
    EXPECT_EQ(page.ModeText()->text(), QStringLiteral("Normal"));
    EXPECT_EQ(page.HazardText()->toPlainText(), QStringLiteral("2 - 3@Normal"));
    EXPECT_TRUE(page.TaskText()->text().isEmpty());
    const CustomUICtrls::CListCtrlEx& shared = *page.SharedHazardList();
    EXPECT_EQ(rows(shared), (QStringList{QStringLiteral("A07 - Infeed | Normal | 2 - 3@Normal"),
                                         QStringLiteral("A07 - Infeed | Maintenance | 2 - 3@Setting")}));
    const CMovrekAppServices& services = *CMovrekAppServices::Instance();
    EXPECT_EQ(shared.Model()->Image(0), services.GetGridImage(5));
    EXPECT_EQ(shared.Model()->Image(1), services.GetGridImage(0));
    const auto background = [&](int row) {
        return shared.Model()->data(shared.Model()->index(row, 1), Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(background(1), page.palette().color(QPalette::ToolTipBase)) << "odd rows are coloured";
    EXPECT_NE(background(0), background(1));
    EXPECT_FALSE(functionPartShown()) << "a measure without a safety function";

    show("Step 1", 0, CMCReviewRefs::NoSafetyFunction);
    EXPECT_EQ(page.TaskText()->text(), QStringLiteral("Cleaning, Clean the rollers"));
    EXPECT_EQ(shared.GetItemCount(), 0) << "no group";
    show("Setting", 1, CMCReviewRefs::NoSafetyFunction);
    EXPECT_EQ(shared.GetItemCount(), 0) << "only a key lists its group";
}

TEST_F(ReviewReferences, UnderTheStandardModelTheAccessPointsFunctionAndItsMeasuresAreShown)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    PerformanceLevelCalculation::FuncData stop;
    stop.SetName(QStringLiteral("Stop"));
    stop.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    stop.SetDirectPLr('d');
    // Shown with every digit: six would read 1.23457e+06, a count the PFH was not computed from.
    stop.SetNop(1234567);
    // A PFH of 2e-6 from its one subsystem gives PL c, below its PLr d; the function was never
    // shown in the tree, so it holds no PFH of its own.
    auto* relay = new PerformanceLevelCalculation::Subsistema();
    relay->SetPLFrom(PerformanceLevelCalculation::PLDirect);
    relay->EnablePLPFhBind(1);
    relay->SetDirectPFh(2e-6);
    stop.AddSubsistema(relay);
    point->AddSF(3, stop);
    HazardTest::giveMeasures(hazard("Setting", 0), {HazardTest::measure({4}, 4, 3)});
    hazard("Normal", 2).GetMCAt(0)->SetSFId(3);
    other->GetModesLst().front()->GetAt(0)->GetMCAt(0)->SetSFId(3);

    show("Setting", 0, 3);
    EXPECT_TRUE(functionPartShown());
    EXPECT_FALSE(componentsShown()) << "components belong to the PL diagram";
    EXPECT_EQ(page.SFName()->text(), QStringLiteral("Stop"));
    EXPECT_EQ(values(), (QStringList{QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("2.00e-06"),
                                     QStringLiteral("1234567")}));
    EXPECT_EQ(rows(*page.SharedSFList()), (QStringList{QStringLiteral("A07 - Infeed | Normal | 3 - 1@Normal"),
                                                       QStringLiteral("A07 - Infeed | Setting | 1 - 7@Setting")}))
        << "the measures of this access point only, each mode by its own description";

    show("Setting", 0, 4);
    EXPECT_FALSE(functionPartShown()) << "no measure has function 4";
    EXPECT_EQ(values(), QStringList(4, QStringLiteral("-"))) << "nothing of the function shown before stays";
    EXPECT_TRUE(page.SFName()->text().isEmpty());
}

TEST_F(ReviewReferences, UnderThePLDiagramTheProjectsMeasuresAndTheFunctionsElementsAreShown)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    DocumentLayoutBuilder layout(document);
    auto& sensor = layout.place<LayoutMatrixSpace::CLayoutInputElement>(3001, LayoutFixtureTypes::InputType);
    sensor.SetDescription(QStringLiteral("Door switch"));
    auto& relay = layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(3002, LayoutFixtureTypes::RelayType);
    relay.SetDescription(QStringLiteral("Relay"));
    auto& drive = layout.place<LayoutMatrixSpace::CLayoutOutputElement>(3003, LayoutFixtureTypes::OutputType);
    drive.SetDescription(QStringLiteral("Drive"));
    layout.subsystem(1, true, {&sensor});
    layout.subsystem(2, true, {&relay});
    layout.subsystem(3, true, {&drive});
    layout.safetyFunction(20, {3, 1, 2});
    PerformanceLevelCalculation::FuncDataPLGfx& function = *document.GetPLGfxData().GetSafetyFunctionById(20);
    function.SetName(QStringLiteral("Door stop"));
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('c');
    function.SetNop(1.5);
    hazard("Normal", 0).GetMCAt(0)->SetSFId(20);
    other->GetModesLst().front()->GetAt(0)->GetMCAt(0)->SetSFId(20);

    show("Normal", 0, 20);
    EXPECT_TRUE(functionPartShown());
    EXPECT_TRUE(componentsShown());
    EXPECT_EQ(page.SFName()->text(), QStringLiteral("Door stop"));
    EXPECT_EQ(page.SFValue(0)->text(), QStringLiteral("c"));
    EXPECT_EQ(page.SFValue(3)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(rows(*page.SharedSFList()), (QStringList{QStringLiteral("A07 - Infeed | Normal | 1 - 7@Normal"),
                                                       QStringLiteral("A08 - Outfeed | Normal | 1 - 10@Normal")}))
        << "the measures of the whole project, each with its access point";
    QString tag;
    sensor.GetTagId(tag);
    EXPECT_EQ(items(*page.InputsList()), QStringList{tag + QStringLiteral(" - Door switch")});
    relay.GetTagId(tag);
    EXPECT_EQ(items(*page.LogicList()), QStringList{tag + QStringLiteral(" - Relay")});
    drive.GetTagId(tag);
    EXPECT_EQ(items(*page.OutputsList()), QStringList{tag + QStringLiteral(" - Drive")});

    // Under IEC 62061 the stored letter is a SIL: SIL 3 must not read as PLr c.
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    show("Normal", 0, 20);
    EXPECT_EQ(page.SFValue(0)->text(), QStringLiteral("SIL 3"));
}

TEST_F(ReviewReferences, WithoutADocumentNothingIsShown)
{
    CMCReviewRefs alone;
    alone.SetReferenceData(7, modeOf("Normal"), 1, &hazard("Normal", 1), CMCReviewRefs::NoSafetyFunction);
    EXPECT_TRUE(alone.AccessPointText()->text().isEmpty());
    EXPECT_EQ(alone.SharedHazardList()->GetItemCount(), 0);
}
