#include "plcalc/diagram/CPLDiagramData.h"

#include "GraphicModelTestSupport.h"
#include "TestData.h"

#include <rapidxml/rapidxml_print.hpp>

#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace GraphicModelTestSupport;

namespace {

// The "AccessPoints" element the model writes under, printed.
std::string exported(CPLDiagramData& model)
{
    XMLDocument doc;
    XMLNode* parent = doc.allocate_node(rapidxml::node_element, "AccessPoints");
    doc.append_node(parent);
    EXPECT_EQ(model.SaveAsXML(doc, *parent), 1);
    std::string text;
    rapidxml::print(std::back_inserter(text), doc, 0);
    return text;
}

std::string xmlGolden(const char* name)
{
    QFile file(testDataPath(QStringLiteral("xml/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(GraphicModelXMLExport, AccessPointsWithTheirSafetyFunctions)
{
    RisksAssessmentSpace::CAccessPoints accessPoints;
    CPLDiagramData model;
    buildExportModel(model, accessPoints);
    EXPECT_EQ(exported(model), xmlGolden("graphic-model.xml"));
}

TEST(GraphicModelXMLExport, NothingWithoutAccessPointList)
{
    RisksAssessmentSpace::CAccessPoints accessPoints;
    CPLDiagramData model;
    buildExportModel(model, accessPoints);
    model.SetAccessPointArray(nullptr);
    EXPECT_EQ(exported(model), "<AccessPoints/>\n\n");
}

TEST(GraphicModelXMLExport, FaultExclusionOfAFunctionNeedsEverySubsystemExcluded)
{
    CPLDiagramData model;
    SubsistemaPLGfx excluded = directSubsystem(QStringLiteral("X"), 'e', 0.0);
    excluded.SetFaultExclusion(1);
    model.InsertSBPair(1, excluded);
    model.InsertSBPair(2, excluded);
    model.InsertSBPair(3, directSubsystem(QStringLiteral("Y"), 'd', 5e-7));
    const struct
    {
        std::initializer_list<long> subsystems;
        int expected;
    } cases[] = {{{}, 0}, {{99}, 0}, {{1}, 1}, {{1, 2, 99}, 1}, {{1, 3}, 0}, {{3, 1}, 0}};
    for (const auto& c : cases) {
        const FuncDataPLGfx function = safetyFunction(QStringLiteral("F"), 'd', 1, c.subsystems);
        EXPECT_EQ(function.IsGlobalFaultExclusion(model.GetMapOfSubsystems(), model.GetMapOfElements()), c.expected)
            << c.subsystems.size() << " subsystems";
    }
}

TEST(GraphicModelXMLExport, CappedMTTFdIsWrittenNotStored)
{
    RisksAssessmentSpace::CAccessPoints accessPoints;
    CPLDiagramData model;
    buildExportModel(model, accessPoints);
    SubsistemaPLGfx* subsystem = model.GetSBById(7);
    subsystem->SetCategory(CategoryB);
    subsystem->SetMTTFdFrom(MTTFdDirect);
    subsystem->SetDirectMTTFd(75);
    const std::string text = exported(model);
    EXPECT_NE(text.find("Name=\"Guard lock\" Reference=\"\" Manufacturer=\"\" Id=\"7\" Category=\"0\" "
                        "PFh=\"0.00e+00\" MTTFd=\"30.00\""),
              std::string::npos)
        << text;
    EXPECT_EQ(subsystem->GetDirectMTTFd(), 75.0);
}

} // namespace
