#include "riskdata/CRiskZone.h"

#include <rapidxml/rapidxml_print.hpp>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace RisksAssessmentSpace;

namespace {

std::string exported(const CRiskZone& zone)
{
    XMLDocument doc;
    XMLNode* accessPoints = doc.allocate_node(rapidxml::node_element, "AccessPoints");
    doc.append_node(accessPoints);
    EXPECT_EQ(zone.SaveAsXML(doc, *accessPoints), 1);
    std::string text;
    rapidxml::print(std::back_inserter(text), *accessPoints->first_node(), rapidxml::print_no_indenting);
    return text;
}

PerformanceLevelCalculation::FuncData function(const QString& name, quint32 code)
{
    PerformanceLevelCalculation::FuncData sf;
    sf.SetName(name);
    sf.SetCode(code);
    return sf;
}

} // namespace

TEST(CRiskZonePLExport, AccessPointWithItsSafetyFunctionsInListOrder)
{
    CRiskZone zone;
    zone.SetID(7);
    zone.SetDescription(QStringLiteral("Presse \u00D6ffnung"));
    EXPECT_EQ(exported(zone), "<AccessPoint Name=\"Presse \xC3\x96" "ffnung\" Id=\"7\"/>");

    zone.AddSF(2, function(QStringLiteral("Guard"), 0));
    zone.AddSF(1, function(QStringLiteral("Stop"), 0));
    const std::string text = exported(zone);
    const auto guard = text.find("<SF Name=\"Guard\" Id=\"2\"");
    const auto stop = text.find("<SF Name=\"Stop\" Id=\"1\"");
    ASSERT_NE(guard, std::string::npos) << text;
    ASSERT_NE(stop, std::string::npos) << text;
    EXPECT_LT(guard, stop);
    EXPECT_EQ(text.rfind("<AccessPoint Name=", 0), 0u);
}
