#include "DocumentLayoutBuilder.h"
#include "ReportTestSupport.h"

#include "ArchiveBytes.h"
#include "document/CPrintWorkList.h"
#include "document/ModuleGuids.h"
#include "layout/CLayoutInputElement.h"
#include "reports/QentarPrint.h"

#include <set>

using namespace QentarPrint;

namespace {

// What a project holds that the option rules look at.
struct ProjectFacts
{
    bool point = false;
    bool hazards = false; // with corrective measures
    std::set<QString> modules{};
    int plModel = CMovrekDoc::StandardPLModel;
    int safetyFunctions = 0;
    bool linkedElements = false;
    int validationMethod = 0;
    bool hrnGapModule = true;
};

const QString Matrix = ModuleGuids::RequirementsMatrix;
const QString Tree = ModuleGuids::PLTree;
const QString Diagram = ModuleGuids::PLDiagram;
const QString Validation = ModuleGuids::Validation;

int answer(const ProjectFacts& facts, int code)
{
    DocumentTestHost::HazardDocument project;
    project.app.modules = facts.modules;
    project.app.hrnGapModule = facts.hrnGapModule;
    project.document.SetPLCalculationModule(facts.plModel);
    if (facts.point || facts.hazards) {
        auto zone = facts.hazards ? ZoneTest::makeZone() : ZoneTest::makeZone({});
        for (int i = 0; i < facts.safetyFunctions; ++i)
            zone->AddSF(quint32(i), RisksAssessmentSpace::CRiskZone::FuncData());
        project.document.GetAccessPointsArray().Add(std::move(zone));
    }
    if (facts.linkedElements) {
        DocumentLayoutBuilder layout(project.document);
        auto& input = layout.place<LayoutMatrixSpace::CLayoutInputElement>(301, LayoutFixtureTypes::InputType);
        auto& output = layout.place<LayoutMatrixSpace::CLayoutInputElement>(302, LayoutFixtureTypes::InputType);
        layout.link(input, output);
    }
    project.document.SetValidationMethod(quint8(facts.validationMethod));
    return project.document.CanPrintWorkOpt(code);
}

} // namespace

TEST(CanPrintWorkOpt, AnOptionIsOfferedWhenTheProjectHasWhatItPrintsAndItsModulesAreLoaded)
{
    const ProjectFacts empty;
    const ProjectFacts point{.point = true};
    const ProjectFacts hazards{.hazards = true};
    const ProjectFacts hazardsWithoutGapAnalysis{.hazards = true, .hrnGapModule = false};
    const ProjectFacts matrix{.modules = {Matrix}};
    const ProjectFacts linkedMatrix{.modules = {Matrix}, .linkedElements = true};
    const ProjectFacts linked{.linkedElements = true};
    const ProjectFacts treeWithSF{.hazards = true, .modules = {Tree}, .safetyFunctions = 1};
    const ProjectFacts treeWithoutSF{.hazards = true, .modules = {Tree}};
    const ProjectFacts treeModuleDiagramModel{.hazards = true, .modules = {Tree}, .plModel = CMovrekDoc::PLDiagramModel,
                                              .safetyFunctions = 1};
    const ProjectFacts validation{.modules = {Validation}};
    const ProjectFacts validationMeasures{.hazards = true, .modules = {Validation}};
    const ProjectFacts validationStepByStep{.modules = {Validation}, .linkedElements = true, .validationMethod = 1};
    const ProjectFacts validationOtherMethod{.modules = {Validation}, .linkedElements = true, .validationMethod = 0};
    const ProjectFacts validationLinked{.modules = {Validation}, .linkedElements = true};
    const struct
    {
        int code;
        const ProjectFacts& facts;
        int offered;
    } cases[] = {
        {MainReport, empty, 1},
        {ProjectInfo, empty, 1},
        {RiskSum, empty, 1},
        {ScoringDefinition, empty, 1},
        {LayoutSizeA3H, empty, 1},
        {999, empty, 1},
        {RiskAssessment, point, 0},
        {RiskAssessment, hazards, 1},
        {MainAnalisys, point, 0},
        {MainAnalisys, hazards, 1},
        {RiskAssessmentWorkbookPicturesNA, hazards, 1},
        {HRNGap, point, 0},
        {HRNGap, hazards, 1},
        {HRNGap, hazardsWithoutGapAnalysis, 0},
        {HRNiHRNGapHRNf, hazardsWithoutGapAnalysis, 1},
        {APDistribution, empty, 0},
        {APDistribution, point, 1},
        {Layout, empty, 0},
        {Layout, matrix, 1},
        {LayoutGroup, matrix, 1},
        {LayoutReqMatrix, matrix, 0},
        {LayoutReqMatrix, linkedMatrix, 1},
        {MatrixWorkbook, linked, 1},
        {MatrixWorkbookGroup, linked, 0},
        {MatrixWorkbookGroup, linkedMatrix, 1},
        {SFInfo, treeWithSF, 1},
        {SFInfo, treeWithoutSF, 0},
        {SFInfo, treeModuleDiagramModel, 0},
        {TableEN13894, treeWithSF, 1},
        {PLSummary, treeWithoutSF, 1},
        {PLSummary, treeModuleDiagramModel, 0},
        {StepByStepElements, validation, 1},
        {StepByStepElements, empty, 0},
        {StepByStepSF, validation, 0},
        {StepByStep, validationStepByStep, 1},
        {StepByStep, validationOtherMethod, 0},
        {CorrectiveMeasures, validation, 0},
        {CorrectiveMeasures, validationMeasures, 1},
        {ValidationWorkbook, validationLinked, 1},
        {ValidationWorkbookGroup, validationLinked, 1},
        {ValidationWorkbookGroup, linked, 0},
        // The validation group exactly when one of its works can be made.
        {ValidationGroup, validation, 0},
        {ValidationGroup, validationMeasures, 1},
        {ValidationGroup, validationStepByStep, 1},
        {ValidationGroup, validationOtherMethod, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answer(c.facts, c.code), c.offered) << "code " << c.code << " (case " << (&c - cases) << ")";
}

TEST(ReportContentsOption, TheTableOfContentsGoesWithTheProjectAsTheOtherOptionsDo)
{
    DocumentTestHost::HazardDocument project;
    CMovrekDoc& document = project.document;
    EXPECT_EQ(document.GetCreateTOC(), 0);
    ASSERT_TRUE(document.SetMainReportOptions({MainAnalisys, ScoringDefinition}));
    document.SetCreateTOC(1);
    EXPECT_EQ(document.GetCreateTOC(), 1);
    std::set<int> options;
    ASSERT_TRUE(document.GetMainReportOptions(options));
    EXPECT_EQ(options, (std::set<int>{MainAnalisys, ScoringDefinition, Contents})) << "the others are kept";

    // What the project file keeps of the report works.
    const QByteArray stored = storedBytes([&](CArchive& ar) { document.GetPrintWork().Serialize(ar); });
    DocumentTestHost::HazardDocument reopened;
    loadBytes(stored, [&](CArchive& ar) {
        CPrintWorkList works;
        works.Serialize(ar);
        reopened.document.SetPrintWork(works);
        return 0;
    });
    EXPECT_EQ(reopened.document.GetCreateTOC(), 1);

    document.SetCreateTOC(0);
    EXPECT_EQ(document.GetCreateTOC(), 0);
    ASSERT_TRUE(document.GetMainReportOptions(options));
    EXPECT_EQ(options, (std::set<int>{MainAnalisys, ScoringDefinition}));
}
