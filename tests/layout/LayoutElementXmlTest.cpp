#include "LayoutArchiveTestSupport.h"
#include "ValidationTestSupport.h"

#include <gtest/gtest.h>

using namespace LayoutArchiveTest;
using namespace ValidationTest;

namespace {

// The members of the XML form of an element.
void fillElementMembers(CLayoutElement& element)
{
    element.SetRect(QRect(10, 20, 90, 180));
    element.SetVisible(0);
    element.SetId(1042);
    element.SetAccessPointId(3, 0);
    element.SetType(12, nullptr);
    element.SetExcludeFromMatrix(1);
    element.SetDescription(QStringLiteral("Door switch"));
    element.SetLocation(QStringLiteral("Cell 2"));
    element.SetReference(QStringLiteral("PSENmlock"));
    element.SetManufacturer(QStringLiteral("Maker & Co"));
}

void fillTypedElementMembers(CLayoutTypedElement& element)
{
    fillElementMembers(element);
    element.SetUserCode(QStringLiteral("-S12"));
    element.SetPLC(2001, 0);
    element.SetLabelBkColor(0x00C0FFEE);
    element.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
    element.GetPLCParams()->Add(4, QStringLiteral("Q1.2"));
    element.SetFuncValidation(1);
    element.SetSoftValidation(1);
    element.SetFuncValComment(QStringLiteral("checked"));
    element.GetValidationParams().push_back(makeTest(5, ValidationParam::Normal, "Open the door", 1, "jammed"));
}

// What the XML form of these levels leaves out.
void fillUnmappedFields(CLayoutElement& element)
{
    element.SetAngle(90.0);
    element.SetManufacturerDescription(QStringLiteral("Guard locking"));
    element.SetDocumentation(QStringLiteral("manual.pdf"));
    element.SetCertificate(QStringLiteral("TUV 0815"));
}

} // namespace

TEST(LayoutElementXml, TypedAndPlainElementsWriteTheGoldenFileAndReadBackByClassName)
{
    auto typed = std::make_unique<CLayoutTypedElement>();
    fillTypedElementMembers(*typed);
    fillUnmappedFields(*typed);
    typed->SetPictureRect(QRect(12, 22, 40, 30));
    auto plain = std::make_unique<CLayoutElement>();
    fillElementMembers(*plain);
    fillUnmappedFields(*plain);

    LayoutOwner written;
    written.objects.AddTail(typed.release());
    written.objects.AddTail(plain.release());
    expectGoldenXml(written, QStringLiteral("typed-element.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/typed-element.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 2u);
    const auto* readTyped = dynamic_cast<const CLayoutTypedElement*>(read.objects.front().get());
    ASSERT_NE(readTyped, nullptr);
    EXPECT_EQ(readTyped->GetRuntimeClass(), CLayoutTypedElement::staticClass());
    CLayoutTypedElement expectedTyped;
    fillTypedElementMembers(expectedTyped);
    // Placing the box places the picture in it as well; the XML form keeps only the box.
    expectedTyped.SetPictureRect(QRect());
    EXPECT_EQ(typedElementFields(*readTyped), typedElementFields(expectedTyped));

    const CObject* readPlain = read.objects.back().get();
    ASSERT_EQ(readPlain->GetRuntimeClass(), CLayoutElement::staticClass());
    CLayoutElement expectedPlain;
    fillElementMembers(expectedPlain);
    EXPECT_EQ(elementFields(static_cast<const CLayoutElement&>(*readPlain)), elementFields(expectedPlain));
}
