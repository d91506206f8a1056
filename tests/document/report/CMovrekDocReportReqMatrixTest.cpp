#include "PLDiagramProject.h"
#include "ReportTestSupport.h"
#include "RtfReader.h"
#include "DocumentLayoutBuilder.h"

#include "document/CMovrekDoc.h"
#include "document/ModuleGuids.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/QentarPrint.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace Project = PLDiagramProject;

class ReqMatrixPart : public ReportTest::ReportPartTest
{
protected:
    ReqMatrixPart() { Project::Fill(document); }

    LayoutMatrixSpace::CLayoutElement& element(long id)
    {
        LayoutMatrixSpace::CLayoutElement* found = document.LayoutFindElementById(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    QString named(long id, const QString& description)
    {
        LayoutMatrixSpace::CLayoutElement& placed = element(id);
        placed.SetDescription(description);
        QString tag;
        placed.GetTagId(tag);
        return tag + QStringLiteral(" - ") + description;
    }
    QString tagOf(long id)
    {
        QString tag;
        element(id).GetTagId(tag);
        return tag;
    }
    QString functionName(long id) const { return document.GetPLGfxData().GetSafetyFunctionById(id)->GetName(); }
};

} // namespace

TEST_F(ReqMatrixPart, EachInputShowsTheOutputsItActsOnAndTheFunctionsOfItsLinks)
{
    const QString s1 = named(Project::GuardSwitch1, QStringLiteral("Guard switch S1"));
    const QString k1 = named(Project::Contactor1, QStringLiteral("Contactor K1"));
    const QString k2 = named(Project::Contactor2, QStringLiteral("Contactor K2"));
    const QString stop = named(Project::EmergencyStop, QStringLiteral("Emergency stop"));
    open();
    EXPECT_EQ(document.DoPrintLayoutReqMatrix(&file, 0), 3) << "S1, S2 and the emergency stop";
    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.text().contains(QStringLiteral("Requirements matrix of the layout")));
    std::map<QString, QStringList> rows;
    const std::vector<RtfReader::Row> table = rtf.rows();
    ASSERT_EQ(table.size(), 4u);
    EXPECT_TRUE(table[0].has("trhdr"));
    EXPECT_EQ(table[0].cellTexts(), (QStringList{QStringLiteral("Input element"), QStringLiteral("Acts on"),
                                                 QStringLiteral("Safety functions")}));
    for (const RtfReader::Row& row : table) {
        EXPECT_EQ(row.edges(), (std::vector<int>{3402, 7371, 10206}));
        rows[row.cells[0].text] = row.cellTexts().mid(1);
    }
    // Both reach the PLC, which drives the relay (without a description: its tag) and the contactors.
    const QString driven = QStringList{tagOf(Project::AuxRelay), k1, k2}.join(QLatin1Char('\n'));
    EXPECT_EQ(rows[s1], (QStringList{driven, functionName(Project::GuardDoorSF)}));
    EXPECT_EQ(rows[stop], (QStringList{driven, functionName(Project::EmergencyStopSF)}));
}

TEST_F(ReqMatrixPart, AnInputListsTheFunctionsASafetyRelayRealisesForIt)
{
    // The relay's links carry no function: it keeps its own, per input and output.
    DocumentLayoutBuilder layout(document);
    auto& relay = layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(25001, LayoutFixtureTypes::RelayType);
    layout.link(element(Project::EmergencyStop), relay);
    layout.link(relay, element(Project::Contactor2));
    ASSERT_TRUE(relay.GetSFTable().Add(Project::UnassignedSF, Project::EmergencyStop, Project::Contactor2));
    ASSERT_TRUE(relay.GetSFTable().Add(Project::GuardDoorSF, Project::EmergencyStop, Project::Contactor2));
    const QString stop = named(Project::EmergencyStop, QStringLiteral("Emergency stop"));
    const QString s2 = named(Project::GuardSwitch2, QStringLiteral("Guard switch S2"));
    open();
    document.DoPrintLayoutReqMatrix(&file, 0);
    std::map<QString, QString> functions;
    for (const RtfReader::Row& row : closed().rows())
        functions[row.cells[0].text] = row.cells[2].text;
    EXPECT_EQ(functions[stop], QStringList({functionName(Project::EmergencyStopSF), functionName(Project::GuardDoorSF),
                                            functionName(Project::UnassignedSF)})
                                   .join(QLatin1Char('\n')));
    EXPECT_EQ(functions[s2], functionName(Project::GuardDoorSF)) << "the relay's rows are the stop's alone";
}

TEST_F(ReqMatrixPart, AnInputThroughLogicListsTheFunctionOnTheLinkIntoTheDevice)
{
    // The function is chosen where a link reaches a device, so the input's own link has none.
    DocumentLayoutBuilder layout(document);
    auto& s3 = layout.place<LayoutMatrixSpace::CLayoutInputElement>(1003, Project::GuardSwitchType);
    auto& block = layout.place<LayoutMatrixSpace::CLayoutLogicBlock>(15002, Project::AndBlockType);
    layout.link(s3, block);
    layout.link(block, element(Project::Contactor2)).SetSFRef(Project::UnassignedSF);
    const QString s3Name = named(1003, QStringLiteral("Guard switch S3"));
    open();
    document.DoPrintLayoutReqMatrix(&file, 0);
    std::map<QString, QString> functions;
    for (const RtfReader::Row& row : closed().rows())
        functions[row.cells[0].text] = row.cells[2].text;
    EXPECT_EQ(functions[s3Name], functionName(Project::UnassignedSF));
}

TEST_F(ReqMatrixPart, TheTickedSectionJoinsTheReportWithTheMatrix)
{
    const QString s1 = named(Project::GuardSwitch1, QStringLiteral("Guard switch S1"));
    app.modules.insert(ModuleGuids::RequirementsMatrix);
    app.reportsPath = folder.path();
    DocumentTestHost::ScriptedDialogs dialogs;
    document.SetDialogs(&dialogs);
    dialogs.saveFile = folder.filePath(QStringLiteral("report.rtf"));
    dialogs.reportOptions = std::set<int>{QentarPrint::LayoutReqMatrix};
    document.GenerateWordReport({});
    ASSERT_TRUE(QFile::exists(dialogs.saveFile));
    const RtfReader report = RtfReader::fromFile(dialogs.saveFile);
    ASSERT_TRUE(report.isWellFormed());
    EXPECT_TRUE(report.text().contains(QStringLiteral("Requirements matrix of the layout")));
    EXPECT_TRUE(report.text().contains(s1)) << qPrintable(report.text().left(2000));
    EXPECT_TRUE(report.text().contains(functionName(Project::GuardDoorSF)));
}
