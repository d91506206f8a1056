#include "LayoutArchiveTestSupport.h"

#include "layout/CLayoutLegend.h"
#include "layout/CLayoutShape.h"
#include "layout/LayoutPageRange.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <climits>
#include <functional>

using namespace LayoutArchiveTest;

namespace {

constexpr int Limit = LayoutPageRange::Limit;

QByteArray storedBox(const QRect& box)
{
    CLayoutElement element;
    element.SetRect(box);
    return storedElement(element);
}

// A labelled element in range whose picture box, stored beside its box, is the given one.
QByteArray storedPictureBox(const QRect& pictureBox)
{
    CLayoutTypedElement element;
    element.SetRect(QRect(0, 0, 40, 30));
    element.SetPictureRect(pictureBox);
    return storedElement(element);
}

// A shape in range whose last stored point is moved to x.
QByteArray storedShapeWithLastX(qint32 x)
{
    const QPoint points[] = {{0, 0}, {100, 0}, {100, 100}};
    QByteArray bytes = storedElement(CLayoutShape(points, 3));
    qToLittleEndian(x, bytes.data() + bytes.size() - 8);
    return bytes;
}

// A legend whose stored margin is the given one: it follows the header text.
QByteArray storedLegendWithMargin(qint32 margin)
{
    CLayoutLegend legend;
    legend.SetHeaderTxt(QStringLiteral("Kinds"));
    QByteArray bytes = storedElement(legend);
    const QByteArray header(reinterpret_cast<const char*>(u"Kinds"), 10);
    const qsizetype at = bytes.indexOf(header);
    EXPECT_GE(at, 0);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + at + header.size()), legend.GetMargin());
    qToLittleEndian(margin, bytes.data() + at + header.size());
    return bytes;
}

} // namespace

// A damaged record whose coordinates lie beyond any page is refused with the archive's error
// before any arithmetic runs on them; a record at the range's edge still reads.
TEST(LayoutPageRange, StoredCoordinatesOutsideThePageAreRefused)
{
    const struct
    {
        const char* label;
        QByteArray bytes;
        bool reads;
    } cases[] = {
        {"box at the range's corners", storedBox(QRect(QPoint(-Limit, -Limit), QPoint(Limit, Limit))), true},
        {"box left beyond the range", storedBox(QRect(QPoint(-Limit - 1, 0), QPoint(10, 10))), false},
        {"box bottom at the int limit", storedBox(QRect(QPoint(0, INT_MAX - 10), QPoint(10, INT_MAX - 1))), false},
        {"box top at the int minimum", storedBox(QRect(QPoint(0, INT_MIN), QPoint(10, 10))), false},
        {"picture box in range", storedPictureBox(QRect(0, 10, 40, 20)), true},
        {"picture box at the int limit", storedPictureBox(QRect(QPoint(0, INT_MAX - 10), QPoint(10, INT_MAX - 1))), false},
        {"shape point in range", storedShapeWithLastX(Limit), true},
        {"shape point beyond the range", storedShapeWithLastX(Limit + 1), false},
        {"legend margin in range", storedLegendWithMargin(40), true},
        {"legend margin beyond the range", storedLegendWithMargin(INT_MAX), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(failureCause([&] { readElement<CLayoutObject>(c.bytes); }),
                  c.reads ? CArchiveException::none : CArchiveException::genericException);
    }
}

TEST(LayoutPageRange, AnXmlLayoutWithAnObjectOutsideThePageIsRefused)
{
    const QTemporaryDir folder;
    const auto readBack = [&](CLayoutObject* object) {
        LayoutOwner written;
        written.objects.AddTail(object);
        const QString path = folder.filePath(QStringLiteral("layout.xml"));
        EXPECT_EQ(written.WriteXML(path), 1);
        LayoutOwner read;
        return read.ReadXML(path);
    };
    const auto element = [](const QRect& box) {
        auto* object = new CLayoutElement;
        object->SetRect(box);
        return object;
    };
    const QPoint farPoints[] = {{0, 0}, {Limit + 1, 0}, {0, 100}};
    EXPECT_EQ(readBack(element(QRect(QPoint(-Limit, -Limit), QPoint(Limit, Limit)))), 1);
    EXPECT_EQ(readBack(element(QRect(QPoint(0, INT_MAX - 10), QPoint(10, INT_MAX - 1)))), 0);
    EXPECT_EQ(readBack(new CLayoutShape(farPoints, 3)), 0);
}
