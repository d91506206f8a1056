#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "RecordingApp.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "plcalc/FuncDataPLGfx.h"
#include "reports/workbooks/ReqMatrix.h"

#include <gtest/gtest.h>

#include <set>

using namespace LayoutMatrixSpace;

namespace {

struct SwitchingMatrix : ReqMatrix
{
    using ReqMatrix::GetSetOfOuts;
    using ReqMatrix::GetTriggeredSafetyReferenceAsString;
    explicit SwitchingMatrix(CMovrekDoc& document) { m_pDoc = &document; }
};

struct SwitchedTexts
{
    QString on;
    QString off;
    bool operator==(const SwitchedTexts&) const = default;
};

void PrintTo(const SwitchedTexts& texts, std::ostream* out)
{
    *out << "ON \"" << texts.on.toStdString() << "\" OFF \"" << texts.off.toStdString() << '"';
}

SwitchedTexts switchedBy(SwitchingMatrix& matrix, CMovrekDoc& document, CLayoutLogicBlock* block)
{
    SwitchedTexts texts{QStringLiteral("stale"), QStringLiteral("stale")};
    matrix.GetOnOffsOuts(&document, block, texts.on, texts.off);
    return texts;
}

struct ReqMatrixSwitching : ::testing::Test
{
    ReqMatrixSwitching() { app.driveSubFunctions = MatrixLayout::driveSubFunctions(); }
    void TearDown() override { project.document.LayoutSetLabelDisplayOpt(0); }

    RecordingApp app;
    MatrixLayout project;
    SwitchingMatrix matrix{project.document};
};

} // namespace

TEST_F(ReqMatrixSwitching, ALogicBlocksOutputsAreListedOnAndOffInTheBlocksLinkOrder)
{
    EXPECT_EQ(switchedBy(matrix, project.document, project.logic),
              (SwitchedTexts{QStringLiteral("9001"), QStringLiteral("10001 (STO),34001.11001")}));

    // User codes where the layout shows them; an element without one keeps its code.
    project.document.LayoutSetLabelDisplayOpt(1);
    EXPECT_EQ(switchedBy(matrix, project.document, project.logic),
              (SwitchedTexts{QStringLiteral("K1"), QStringLiteral("10001 (STO),Y1")}));
    project.document.LayoutSetLabelDisplayOpt(0);

    // Only a link that switches on counts as on: a plain one counts as off.
    project.logicToDrive->SetSWType(CLayoutLink::LogicOnLink);
    project.logicToValve->SetSWType(CLayoutLink::SwitchedOnLink);
    EXPECT_EQ(switchedBy(matrix, project.document, project.logic),
              (SwitchedTexts{QStringLiteral("9001,10001 (STO)"), QStringLiteral("34001.11001")}));

    EXPECT_EQ(switchedBy(matrix, project.document, nullptr), SwitchedTexts{});
}

TEST_F(ReqMatrixSwitching, ALinksDriveSubFunctionShowsByTheFunctionsType)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_OTHER")}] = QStringLiteral("Sonstige");
    PerformanceLevelCalculation::FuncDataPLGfx& function =
        project.document.GetPLGfxData().GetSafetyFunctionMap()[MatrixLayout::DriveFunction];
    const struct
    {
        const char* name;
        int driveType;
        long reference;
        int plModule;
        QString off;
    } cases[] = {
        {"known type", 2, MatrixLayout::DriveFunction, 1, QStringLiteral("10001 (SS1)")},
        {"type other", 0, MatrixLayout::DriveFunction, 1, QStringLiteral("10001 (Sonstige)")},
        {"no type", -1, MatrixLayout::DriveFunction, 1, QStringLiteral("10001")},
        {"type missing from the table", 7, MatrixLayout::DriveFunction, 1, QStringLiteral("10001")},
        {"function the model lacks", 1, 55, 1, QStringLiteral("10001")},
        {"no function", 1, 0, 1, QStringLiteral("10001")},
        {"standard model", 1, MatrixLayout::DriveFunction, 0, QStringLiteral("10001")},
    };
    project.logicToValve->SetSWType(CLayoutLink::LogicOnLink);
    for (const auto& c : cases) {
        function.SetIEC61800Type(c.driveType);
        project.logicToDrive->SetSFRef(c.reference);
        project.document.SetPLCalculationModule(c.plModule);
        EXPECT_EQ(switchedBy(matrix, project.document, project.logic).off, c.off) << c.name;
    }
}

TEST_F(ReqMatrixSwitching, TheReferenceOfALinkHandsBackTheCallersTextsForTheGeneralTypes)
{
    const QString other = QStringLiteral("other text");
    const QString none = QStringLiteral("no type text");
    const struct
    {
        const char* name;
        const CLayoutElement* input;
        const CLayoutTypedElement* output;
        unsigned result;
        QString reference;
    } cases[] = {
        {"known type", project.logic, project.drive, 1, QStringLiteral("STO")},
        {"type other", project.emergencyStop, project.contactor, 1, other},
        {"no type", project.relay, project.cellContactor, 1, none},
        {"link without a function", project.doorSwitch, project.logic, 0, QString()},
        {"no output", project.emergencyStop, nullptr, 0, QString()},
    };
    for (const auto& c : cases) {
        QString reference = QStringLiteral("stale");
        EXPECT_EQ(matrix.GetTriggeredSafetyReferenceAsString(c.input, c.output, reference, other, none), c.result)
            << c.name;
        EXPECT_EQ(reference, c.reference) << c.name;
    }
}

TEST_F(ReqMatrixSwitching, TheSetOfOutputsHoldsTheDevicesAtTheFarEndsOfTheBlocksLinks)
{
    std::set<long> reached{1};
    matrix.GetSetOfOuts(&project.document, project.logic, reached);
    EXPECT_EQ(reached, (std::set<long>{9001, 10001, 11001}));
    matrix.GetSetOfOuts(&project.document, nullptr, reached);
    EXPECT_TRUE(reached.empty());
}

TEST(ReqMatrixSwitchingEnds, OnlyOutputAndInputDevicesWithValidIdsCount)
{
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout(document);
    auto& block = layout.place<CLayoutLogicBlock>(15001, MatrixTypes::AndBlock);
    auto& idle = layout.place<CLayoutLogicBlock>(15002, MatrixTypes::AndBlock);
    auto& next = layout.place<CLayoutLogicBlock>(15003, MatrixTypes::AndBlock);
    auto& source = layout.place<CLayoutInputElement>(1001, MatrixTypes::GuardSwitch);
    auto& downstream = layout.place<CLayoutInputElement>(1002, MatrixTypes::GuardSwitch);
    auto& output = layout.place<CLayoutOutputElement>(9001, MatrixTypes::Contactor);
    auto& unnumbered = layout.place<CLayoutOutputElement>(9002, MatrixTypes::Contactor);
    unnumbered.SetId(-5);
    auto& relay = layout.place<CLayoutAuxRelay>(31001, MatrixTypes::AuxRelay);
    auto& onlyRelays = layout.place<CLayoutLogicBlock>(15004, MatrixTypes::AndBlock);
    layout.link(source, block);
    layout.link(block, downstream).SetSWType(CLayoutLink::LogicOnLink);
    layout.link(block, output).SetSWType(CLayoutLink::LogicOnLink);
    layout.link(block, unnumbered).SetSWType(CLayoutLink::SwitchedOffLink);
    layout.link(block, relay);
    layout.link(block, next);
    layout.link(onlyRelays, relay).SetSWType(CLayoutLink::LogicOnLink);
    layout.link(onlyRelays, next);
    SwitchingMatrix matrix(document);

    const struct
    {
        const char* name;
        CLayoutLogicBlock* block;
        std::set<long> reached;
        SwitchedTexts texts;
    } cases[] = {
        {"mixed ends", &block, {1002, 9001}, {QStringLiteral("9001"), QStringLiteral("-5")}},
        {"no links", &idle, {}, {}},
        {"relays and blocks only", &onlyRelays, {}, {}},
    };
    for (const auto& c : cases) {
        std::set<long> reached{7};
        matrix.GetSetOfOuts(&document, c.block, reached);
        EXPECT_EQ(reached, c.reached) << c.name;
        EXPECT_EQ(switchedBy(matrix, document, c.block), c.texts) << c.name;
    }
}
