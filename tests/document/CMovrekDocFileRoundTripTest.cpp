#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "GraphicModelTestSupport.h"
#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "ProjectTwin.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "../riskdata/ZoneFormsTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using namespace LayoutFixtureTypes;
using namespace LayoutMatrixSpace;

namespace {

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProjectRoundTripTest : ::testing::Test
{
    ProjectRoundTripTest() { services.riskTypes = {{7, 2}, {3, 1}, {1, 3}}; }
    ~ProjectRoundTripTest() override
    {
        app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
        built.LayoutSetLabelDisplayOpt(0);
    }

    // Access points with tasks, modes, hazards and measures, both PL models, a layout with a
    // container and links, the logo and both backgrounds.
    void buildFullProject()
    {
        built.DeleteContents();
        built.SetPrjName(QStringLiteral("Full press"));
        built.SetPrjCompany(QStringLiteral("ACME"));
        built.SetProjectNotes(QStringLiteral("Notes"));
        built.GetDefaultRespImpl().setName(QStringLiteral("Imp"));
        built.GetDefaultRespVal().setName(QStringLiteral("Val"));
        built.GetDefaultRespVal().setSignature(testBitmap(3, 3));
        for (int id : {1, 2}) {
            auto zone = ZoneFormsTest::zoneWithEveryBlock();
            zone->SetID(id);
            // A measure with the persons who implemented and validated it.
            RisksAssessmentSpace::RiskData& hazard = *ZoneTest::modeNamed(*zone, QStringLiteral("Normal"))->GetAt(0);
            RisksAssessmentSpace::MCData& measure = *hazard.GetMCData()->front();
            measure.GetMCImplData()->getResponsible()->setName(QStringLiteral("Fitter %1").arg(id));
            measure.GetMCValData()->getResponsible()->setName(QStringLiteral("Inspector %1").arg(id));
            measure.GetMCValData()->getResponsible()->setCompany(QStringLiteral("Checks Inc"));
            built.GetAccessPointsArray().Add(std::move(zone));
        }
        auto& model = built.GetPLGfxData();
        model.AddSubsystem(1, GraphicModelTestSupport::directSubsystem(QStringLiteral("Interlock"), 'd', 1e-7));
        model.AddSafetyFunction(1, GraphicModelTestSupport::safetyFunction(QStringLiteral("Guard"), 'd', 1, {1}, 1));
        DocumentLayoutBuilder layout(built);
        auto& input = layout.place<CLayoutInputElement>(3000, InputType);
        auto& second = layout.place<CLayoutInputElement>(3001, InputType);
        auto& output = layout.place<CLayoutOutputElement>(4000, OutputType);
        layout.link(input, output);
        layout.link(second, output);
        layout.layOutWithDocumentFonts();
        const QString logo = folder.filePath(QStringLiteral("logo.png"));
        ASSERT_TRUE(testBitmap(5, 4).save(logo));
        ASSERT_EQ(built.SetLogoPicture(logo), 1);
        const CPicture background(testBitmap(7, 5));
        ASSERT_EQ(built.SetBkImage(&background), 1);
        built.SetBkgImageType(1);
        built.SetLayoutUsesExImg(1);
        built.GetLayoutBkgWMF().SetBits(enhancedMetafile(QRect(0, 0, 99, 49), QRect(0, 0, 2000, 1000)));
        built.SetLayoutBkgImageType(2);
    }

    DocumentApp app;
    // The hazard types a reader takes from the language database, by code.
    HazardTest::ScriptedServices services;
    FixedClock clock;
    CMovrekDoc built{&clock};
    QTemporaryDir folder;
};

TEST_F(ProjectRoundTripTest, AFullProjectSavedAndReopenedHasTheSameTwinAndSavesToTheSameBytes)
{
    buildFullProject();
    const QString first = folder.filePath(QStringLiteral("first.zub"));
    ASSERT_TRUE(built.OnSaveDocument(first));
    const ProjectTwin expected = ProjectTwin::Of(built, folder.filePath(QStringLiteral("built")));

    CMovrekDoc reopened(&clock);
    ASSERT_TRUE(reopened.OnOpenDocument(first));
    EXPECT_TRUE(app.boxes.empty());
    for (int id : {1, 2}) {
        RisksAssessmentSpace::CRiskZone* point = reopened.GetAccesPointById(id);
        ASSERT_NE(point, nullptr);
        RisksAssessmentSpace::MCData& measure =
            *ZoneTest::modeNamed(*point, QStringLiteral("Normal"))->GetAt(0)->GetMCData()->front();
        EXPECT_EQ(measure.GetMCImplData()->getResponsible()->getName(), QStringLiteral("Fitter %1").arg(id));
        EXPECT_EQ(measure.GetMCValData()->getResponsible()->getName(), QStringLiteral("Inspector %1").arg(id));
    }
    const ProjectTwin actual = ProjectTwin::Of(reopened, folder.filePath(QStringLiteral("reopened")));
    EXPECT_EQ(actual.text, expected.text);
    ASSERT_EQ(actual.pictures.size(), expected.pictures.size());
    EXPECT_GE(expected.pictures.size(), 3u);
    EXPECT_TRUE(actual == expected);

    const QString second = folder.filePath(QStringLiteral("second.zub"));
    ASSERT_TRUE(reopened.OnSaveDocument(second));
    EXPECT_EQ(fileContents(second), fileContents(first));
}

// Every hazard, measure and project field a user fills in, each with a value of its own, so
// that a field the reader leaves out or puts into its neighbour shows in the bytes saved again.
TEST_F(ProjectRoundTripTest, EveryFieldFilledWithItsOwnValueSurvivesSavingAndReopening)
{
    using namespace RisksAssessmentSpace;
    buildFullProject();
    built.SetPrjResponsible(QStringLiteral("Safety lead"));
    built.SetProjectUUID(QStringLiteral("0f2d3c4b-1111-4222-8333-444455556666"));
    built.SetCorvanePrjName(QStringLiteral("Press line"));
    built.SetProjectDescription(QStringLiteral("Hydraulic press with robot loading"));
    built.SetPrjTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC));
    built.SetMinimumPLorSIL(3);
    built.SetMinimumCat(2);
    built.SetDocumentLCID(1031);
    MachineData& machine = built.GetMachineData();
    for (int field = 0; field < MachineData::TextFieldCount; ++field)
        machine.SetText(MachineData::TextField(field), QStringLiteral("limit %1").arg(field));
    machine.SetManufacturerDate(QDateTime(QDate(2019, 7, 1), QTime(8, 0), Qt::UTC));
    int n = 0;
    for (int i = 0; i < built.GetAccessPointCount(); ++i) {
        for (const auto& mode : built.GetAccessPointsArray().GetAt(i)->GetModesLst()) {
            for (int h = 0; h < mode->GetCount(); ++h) {
                RiskData& hazard = *mode->GetAt(h);
                const double v = ++n;
                hazard.SetApplied(n % 2);
                collabHazardParams& contact = hazard.GetCollabParams();
                contact.SetBodyPart(1 + n % collabHazardParams::BodyRegionCount);
                contact.SetForce(v + 0.1);
                contact.SetArea(v + 0.2);
                contact.SetSpeed(v + 0.3);
                contact.SetPayload(v + 0.4);
                contact.SetMass(v + 0.5);
                contact.SetFinalForce(v + 0.6);
                contact.SetFinalArea(v + 0.7);
                contact.SetFinalSpeed(v + 0.8);
                contact.SetFinalPayload(v + 0.9);
                contact.SetFinalMass(v + 0.05);
                hazard.GetCalculatorValues().SetDialogId(400 + n);
                const QVariant entry(n * 10);
                hazard.GetCalculatorValues().AddItem(1000 + n, &entry, 1);
                hazard.GetGapData().SetApplicable(n % 2);
                hazard.GetGapData().AddStatus(QStringLiteral("guard %1 in place").arg(n));
                SustanciaData substance;
                substance.SetId(n);
                substance.SetVLBId(n + 1);
                substance.SetVLBLinkId(n + 2);
                substance.SetVLB(1);
                substance.SetCancerigenOrMutagenic(1);
                substance.SetName(QStringLiteral("solvent %1").arg(n));
                substance.SetFrasesR(QStringLiteral("R%1").arg(n));
                substance.SetNotas(QStringLiteral("note %1").arg(n));
                substance.SetVLAEDppm(v + 0.11);
                substance.SetVLAEDmg(v + 0.12);
                substance.SetVLAECppm(v + 0.13);
                substance.SetVLAECmg(v + 0.14);
                substance.SetED(float(v + 0.15));
                substance.SetEC(float(v + 0.16));
                substance.SetES(float(v + 0.17));
                ExpData exposure;
                exposure.SetTime(float(v + 0.25));
                std::vector<SustanciaData*> substances{&substance};
                std::vector<ExpData*> exposures{&exposure};
                ASSERT_EQ(hazard.ReplaceSubstancesAndExposures(1, 1, float(v + 0.3), float(v + 0.4), &substances,
                                                               &exposures),
                          1);
                // The chemical data replaced empties the calculator's result text.
                hazard.SetPreResultStr(QStringLiteral("result %1").arg(n));
                for (int m = 0; m < hazard.GetMCCount(); ++m) {
                    MCData& measure = *hazard.GetMCAt(m);
                    measure.SetLesion(1);
                    measure.SetFreq(2);
                    measure.SetProbability(1);
                    measure.SetCategory(3);
                    measure.SetRefElement(QStringLiteral("K%1").arg(n));
                    measure.SetResultStr(QStringLiteral("measure result %1").arg(n));
                    measure.SetInfoStr(QStringLiteral("info %1").arg(n));
                    measure.SetManualInfoStr(QStringLiteral("manual %1").arg(n));
                    measure.SetValidated(1);
                    measure.SetValidationComment(QStringLiteral("checked %1").arg(n));
                    const QVariant distance(n + 0.5);
                    measure.GetCalculatorValues().AddItem(2000 + n, &distance, 1);
                    measure.GetSecondCalculatorValues().AddItem(3000 + n, &distance, 1);
                    for (MCValidationData* record : {measure.GetMCImplData(), measure.GetMCValData()}) {
                        record->setDesc(QStringLiteral("done %1").arg(n));
                        record->setDescGap(QStringLiteral("gap %1").arg(n));
                        record->setDate(QDateTime(QDate(2026, 1, 1 + n % 28), QTime(10, n % 60), Qt::UTC));
                        record->setStatus(1);
                        record->setValInfoIsOwn(1);
                        record->setDateDefault(0);
                        record->getResponsible()->setDepartment(QStringLiteral("dept %1").arg(n));
                        record->getResponsible()->setMail(QStringLiteral("p%1@example.org").arg(n));
                    }
                }
            }
        }
    }
    ASSERT_GT(n, 6);
    const QString first = folder.filePath(QStringLiteral("first.zub"));
    ASSERT_TRUE(built.OnSaveDocument(first));

    CMovrekDoc reopened(&clock);
    ASSERT_TRUE(reopened.OnOpenDocument(first));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(reopened.GetMachineData().GetText(MachineData::ErgonomicPrinciples),
              QStringLiteral("limit %1").arg(int(MachineData::ErgonomicPrinciples)));
    EXPECT_EQ(reopened.GetMachineData().GetManufactureDate(), machine.GetManufactureDate());
    const RiskData& sample = *ZoneTest::modeNamed(*reopened.GetAccesPointById(2), QStringLiteral("Normal"))->GetAt(1);
    const RiskData& original = *ZoneTest::modeNamed(*built.GetAccesPointById(2), QStringLiteral("Normal"))->GetAt(1);
    EXPECT_EQ(sample.GetCollabParams().GetFinalMass(), original.GetCollabParams().GetFinalMass());
    EXPECT_EQ(sample.GetCollabParams().GetBodyPart(), original.GetCollabParams().GetBodyPart());
    EXPECT_EQ(sample.GetSubstancesECi(), original.GetSubstancesECi());
    ASSERT_EQ(sample.GetSubstances().size(), 1u);
    EXPECT_EQ(sample.GetSubstances()[0]->GetNotas(), original.GetSubstances()[0]->GetNotas());
    ASSERT_EQ(sample.GetMCCount(), 1);
    EXPECT_EQ(sample.GetMCAt(0)->GetMCValData()->getDescGap(), original.GetMCAt(0)->GetMCValData()->getDescGap());
    const QString second = folder.filePath(QStringLiteral("second.zub"));
    ASSERT_TRUE(reopened.OnSaveDocument(second));
    EXPECT_EQ(fileContents(second), fileContents(first));
}

// The open project becomes the one read: nothing of the project open before stays (its logo,
// backgrounds, second access point, graphic model, responsibles), nothing read is lost, and the
// layout refers to this document's fonts, not to those of the project it was read into.
TEST_F(ProjectRoundTripTest, AProjectOpenedOverAnotherIsTheProjectOpenedAloneAndUsesTheOpenDocumentsFonts)
{
    buildFullProject();
    const QString full = folder.filePath(QStringLiteral("full.zub"));
    ASSERT_TRUE(built.OnSaveDocument(full));
    CMovrekDoc smaller(&clock);
    smaller.DeleteContents();
    smaller.SetPrjName(QStringLiteral("Small press"));
    smaller.SetProjectNotes(QStringLiteral("Other notes"));
    auto zone = ZoneFormsTest::zoneWithEveryBlock();
    zone->SetID(5);
    smaller.GetAccessPointsArray().Add(std::move(zone));
    DocumentLayoutBuilder layout(smaller);
    layout.link(layout.place<CLayoutInputElement>(3100, InputType), layout.place<CLayoutOutputElement>(4100, OutputType));
    const QString small = folder.filePath(QStringLiteral("small.zub"));
    ASSERT_TRUE(smaller.OnSaveDocument(small));

    CMovrekDoc alone(&clock);
    ASSERT_TRUE(alone.OnOpenDocument(small));
    const ProjectTwin expected = ProjectTwin::Of(alone, folder.filePath(QStringLiteral("alone")));
    CMovrekDoc reused(&clock);
    ASSERT_TRUE(reused.OnOpenDocument(full));
    ASSERT_TRUE(reused.OnOpenDocument(small));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(reused.GetProjectNotes(), QStringLiteral("Other notes"));
    ASSERT_EQ(reused.GetAccessPointCount(), 1);
    ASSERT_NE(reused.GetAccesPointById(5), nullptr);
    const auto hazardsAndMeasures = [](const RisksAssessmentSpace::CRiskZone& point) {
        std::pair<int, int> counts;
        for (const auto& mode : point.GetModesLst()) {
            for (int i = 0; i < mode->GetCount(); ++i) {
                ++counts.first;
                counts.second += mode->GetAt(i)->GetMCCount();
            }
        }
        return counts;
    };
    const std::pair<int, int> written = hazardsAndMeasures(*smaller.GetAccesPointById(5));
    EXPECT_GT(written.second, 0);
    EXPECT_EQ(hazardsAndMeasures(*reused.GetAccesPointById(5)), written);
    EXPECT_EQ(reused.GetLayoutElementCount(), 2);
    EXPECT_EQ(reused.GetLayoutLinkLst().size(), 1u);
    EXPECT_EQ(reused.GetLogoPicture(), nullptr);
    for (CLayoutObject* object : reused.GetLayoutElementLst())
        EXPECT_EQ(static_cast<CLayoutElement*>(object)->GetLabelFont(), &reused.GetLayoutElementsFont());
    const ProjectTwin actual = ProjectTwin::Of(reused, folder.filePath(QStringLiteral("reused")));
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_TRUE(actual == expected);
    const QString savedAlone = folder.filePath(QStringLiteral("alone.zub"));
    const QString savedReused = folder.filePath(QStringLiteral("reused.zub"));
    ASSERT_TRUE(alone.OnSaveDocument(savedAlone));
    ASSERT_TRUE(reused.OnSaveDocument(savedReused));
    EXPECT_EQ(fileContents(savedReused), fileContents(savedAlone));
}

} // namespace
