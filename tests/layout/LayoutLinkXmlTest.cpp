#include "LayoutArchiveTestSupport.h"
#include "QtPrinters.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"

#include <gtest/gtest.h>

using namespace LayoutArchiveTest;

namespace {

// The current byte fixture holds a link with tests of two outputs and OSSDs of an input.
std::unique_ptr<CLayoutLink> linkWithBothMaps()
{
    return readElement<CLayoutLink>(layoutFixture(QStringLiteral("link-schema7.hex")));
}

// What the XML form holds of a link.
QStringList xmlFields(const CLayoutLink& link)
{
    QStringList fields{QStringLiteral("switch type %1").arg(int(link.GetSWType())),
                       QStringLiteral("colours %1 %2").arg(link.GetColor()).arg(link.GetColorSWOff()),
                       QStringLiteral("ends %1 %2").arg(link.GetInputId()).arg(link.GetOutputId()),
                       QStringLiteral("validated %1 verified %2").arg(link.GetValidation()).arg(link.GetVerified()),
                       QStringLiteral("consumption out %1 in %2").arg(link.GetIOOutConsume()).arg(link.GetIOInConsume())};
    CLinkOSSDMap::Map ossdMap;
    link.CopyOSSDsMap(ossdMap);
    for (const auto& [inputId, ossds] : ossdMap)
        fields << QStringLiteral("input %1: %2 OSSDs").arg(inputId).arg(ossds.size());
    for (const auto& [outputId, tests] : link.GetStepByStepValidations()) {
        fields << QStringLiteral("output %1").arg(outputId);
        for (const auto& test : *tests)
            fields << QStringLiteral("test %1 passed %2 %3").arg(test->GetTestNum()).arg(test->GetPassed())
                          .arg(test->GetNote());
    }
    return fields;
}

} // namespace

TEST(LayoutLinkXml, LinkWithTestsAndOSSDsWritesTheGoldenFileAndReadsBackByClassName)
{
    auto link = linkWithBothMaps();
    ASSERT_TRUE(link);
    // The attached end's present id is written, not the one stored before.
    CLayoutInputElement input;
    link->SetInputElement(&input);
    input.SetId(1001);
    const QStringList expected = xmlFields(*link);

    LayoutOwner written;
    written.objects.AddTail(link.release());
    expectGoldenXml(written, QStringLiteral("link.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/link.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 1u);
    const auto* linkRead = dynamic_cast<const CLayoutLink*>(read.objects.front().get());
    ASSERT_NE(linkRead, nullptr);
    EXPECT_EQ(xmlFields(*linkRead), expected);
    EXPECT_EQ(linkRead->GetSFRef(), 0) << "not in the XML form";
    EXPECT_EQ(*linkRead->GetRect(), QRect());
}
