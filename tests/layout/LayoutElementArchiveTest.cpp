#include "LayoutArchiveTestSupport.h"
#include "ValidationTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace LayoutArchiveTest;
using namespace ValidationTest;

namespace {

void fillElement(CLayoutElement& element)
{
    element.SetRect(QRect(10, 20, 90, 180));
    element.SetVisible(0);
    element.SetId(1042);
    element.SetAccessPointId(3, 0);
    element.SetDescription(QStringLiteral("Door switch"));
    element.SetManufacturerDescription(QStringLiteral("Safety switch with guard locking"));
    element.SetDocumentation(QStringLiteral("manual.pdf"));
    element.SetLocation(QStringLiteral("Cell 2"));
    element.SetReference(QStringLiteral("PSENmlock"));
    element.SetManufacturer(QStringLiteral("Maker"));
    element.SetType(12, nullptr);
    element.SetExcludeFromMatrix(1);
    element.SetAngle(90.5);
    element.SetCertificate(QStringLiteral("TÜV 0815"));
}

QImage samplePicture()
{
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(2, 1, qRgb(200, 30, 10));
    return picture;
}

void fillTypedElement(CLayoutTypedElement& element)
{
    fillElement(element);
    element.SetLabelBkColor(0x00C0FFEE);
    element.SetPictureRect(QRect(12, 22, 40, 30));
    element.SetPLC(2001, 0);
    element.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
    element.GetPLCParams()->Add(4, QStringLiteral("Q1.2"));
    element.SetFuncValidation(1);
    element.SetSoftValidation(1);
    element.SetFuncValComment(QStringLiteral("checked"));
    element.SetTestValComment(QStringLiteral("two tests"));
    element.SetTestOtherComment(QStringLiteral("none"));
    element.SetUserCode(QStringLiteral("-S12"));
    element.GetValidationParams() = threeTests();
    element.SetImage(samplePicture());
}

} // namespace

// The element read back holds every stored field and stores the same bytes again.
template <class T, class Fields>
void expectRoundTrip(const T& element, Fields fields)
{
    const QByteArray bytes = storedElement(element);
    const auto read = readElement<T>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(fields(*read), fields(element));
    EXPECT_EQ(storedElement(*read), bytes);
}

TEST(LayoutElementArchive, CurrentRecordsRoundTripEveryStoredField)
{
    CLayoutElement element;
    fillElement(element);
    expectRoundTrip(element, elementFields);

    CLayoutTypedElement typed;
    fillTypedElement(typed);
    expectRoundTrip(typed, typedElementFields);
}
