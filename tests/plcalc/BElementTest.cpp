#include "plcalc/BElement.h"

#include "ArchiveBytes.h"
#include "PLTestObjects.h"
#include "plcalc/PLWarningTexts.h"
#include "serialization/CPicture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace PerformanceLevelCalculation;
using PLTestObjects::fromB10d;
using PLTestObjects::Infinity;

namespace {

// Operations per year from days, hours a day and seconds per cycle (ISO 13849-1, C.4.2).
double operationsPerYear(double days, double hoursPerDay, double secondsPerCycle)
{
    return days * hoursPerDay * 3600.0 / secondsPerCycle;
}

struct B10dCase
{
    const char* name;
    double b10d;
    double sfNop;
    double processCycles;
    double mttfd; // 10 B10d / nop, worked out by hand
    double t10d;  // B10d / nop
    size_t t10dWarnings;
};

TEST(BElement, MTTFdAndT10dFromB10d)
{
    const double nop = operationsPerYear(220, 8, 20); // 316800
    const B10dCase cases[] = {
        {"safety function and process share the cycles", 200000, 3600, 400, 500.0, 50.0, 0},
        {"T10d of exactly 20 years is enough", 200000, 10000, 0, 200.0, 20.0, 0},
        {"T10d just below 20 years", 200000, 10100, 0, 2000000.0 / 10100, 200000.0 / 10100, 1},
        {"nop from days, hours and cycle time", 2000000, nop, 0, 2000000.0 / (0.1 * 316800), 2000000.0 / 316800, 1},
        {"no operations: nothing to derive, no infinity", 200000, 0, 0, 0.0, 0.0, 1},
    };
    for (const B10dCase& c : cases) {
        BElement e = fromB10d(QStringLiteral("Valve"), c.b10d, c.sfNop, c.processCycles);
        EXPECT_DOUBLE_EQ(e.GetMTTFd(), c.mttfd) << c.name;
        EXPECT_DOUBLE_EQ(e.GetT10d(), c.t10d) << c.name;
        EXPECT_TRUE(std::isfinite(e.GetT10d())) << c.name;
        std::vector<SBError> errors;
        EXPECT_EQ(e.Verify(errors), c.t10dWarnings ? 0 : 1) << c.name;
        EXPECT_EQ(errors.size(), c.t10dWarnings) << c.name;
        EXPECT_EQ(e.HasWarnings(), c.t10dWarnings ? 1 : 0) << c.name;
    }
    EXPECT_DOUBLE_EQ(operationsPerYear(220, 8, 20), 316800.0);
}

TEST(BElement, NopFollowsOnlyAnMTTFdFromB10d)
{
    BElement direct;
    direct.SetB10d(100000);
    direct.SetMTTFdFromB10d(42);
    direct.SetNop(1000);
    EXPECT_EQ(direct.GetMTTFdB10d(), 42.0);
    EXPECT_EQ(direct.GetNop(), 1000.0);

    BElement derived = fromB10d(QStringLiteral("Valve"), 100000, 1000, 0);
    EXPECT_DOUBLE_EQ(derived.GetMTTFdB10d(), 1000.0);
    derived.SetProcCycles(1000);
    EXPECT_DOUBLE_EQ(derived.GetMTTFdB10d(), 1000.0) << "process cycles only store";
    derived.ComputeMTTFdB10d();
    EXPECT_DOUBLE_EQ(derived.GetMTTFdB10d(), 500.0);
}

struct ValueCase
{
    const char* name;
    elMTTFdFrom option;
    int faultExclusion;
    double nop;
    double mttfd;
    double t10d;
    double period;
};

// Direct MTTFd 50, MTTFd from B10d 80 (B10d 40000).
TEST(BElement, MTTFdT10dAndPeriodByOption)
{
    const ValueCase cases[] = {
        {"direct", ElementMTTFdDirect, 0, 1000, 50, 5, 50 * double(0.1f)},
        {"from B10d", ElementMTTFdFromB10d, 0, 5000, 80, 8, 8},
        {"from B10d without operations", ElementMTTFdFromB10d, 0, 0, 0, 0, 20},
        {"fault exclusion", ElementMTTFdDirect, 1, 1000, Infinity, 5, 20},
        {"unknown option", 7, 0, 5000, 0, 8, 20},
    };
    for (const ValueCase& c : cases) {
        BElement e;
        e.SetMTTFdDirect(50);
        e.SetB10d(40000);
        e.SetMTTFdFromB10d(80);
        e.SetMTTFdFrom(c.option);
        e.SetFaultExclusion(c.faultExclusion);
        e.SetNop(c.nop);
        EXPECT_EQ(e.GetMTTFd(), c.mttfd) << c.name;
        EXPECT_DOUBLE_EQ(e.GetT10d(), c.t10d) << c.name;
        EXPECT_EQ(e.CalculatePeriod(), c.period) << c.name;
    }
}

TEST(BElement, EffectiveDCByOption)
{
    const std::pair<elDCFrom, double> cases[] = {{ElementDCDirect, 90}, {ElementDCFromMeasure, 60}, {2, 0}};
    for (const auto& [option, dc] : cases) {
        BElement e;
        e.SetDirectDC(90);
        e.SetDCFromMeasures(60);
        e.SetElementsDC(99);
        e.SetDCFrom(option);
        EXPECT_EQ(e.GetdDC(), dc) << option;
    }
}

TEST(BElement, VerifyMissionTimeAndName)
{
    BElement shortLived;
    shortLived.SetName(QStringLiteral("Relay"));
    shortLived.SetMT(15);
    std::vector<SBError> errors;
    EXPECT_EQ(shortLived.Verify(errors), 0);
    EXPECT_EQ(shortLived.HasWarnings(), 1);
    EXPECT_EQ(shortLived.IsCorrect(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].level, 1);
    EXPECT_EQ(errors[0].text, PLWarningTexts::Format(7, {QStringLiteral("Relay")}));

    BElement unnamed;
    errors.clear();
    EXPECT_EQ(unnamed.Verify(errors), 1);
    EXPECT_EQ(unnamed.HasWarnings(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].level, 2);
    EXPECT_EQ(errors[0].text, PLWarningTexts::Text(8));
}

BElement filled()
{
    BElement e;
    e.SetName(QStringLiteral("Light curtain"));
    e.SetReference(QStringLiteral("LC-4"));
    e.SetManufacturer(QStringLiteral("Acme"));
    e.SetDocumentation(QStringLiteral("Manual \u00e9"));
    e.SetDCDocumentation(QStringLiteral("Table E.1"));
    e.SetTechnology(3);
    e.SetMTTFdFrom(ElementMTTFdFromB10d);
    e.SetDCFrom(ElementDCFromMeasure);
    e.SetNotEnoughPL(QStringLiteral("PL d only"));
    e.SetMeasureType(QStringLiteral("Cross monitoring"));
    e.SetMeasureDesc(QStringLiteral("of inputs"));
    e.SetMeasureDependsOn(QStringLiteral("PLC"));
    e.SetMinDC(60);
    e.SetMaxDC(99);
    e.SetMTTFdDirect(150);
    e.SetDirectDC(92);
    e.SetDCFromMeasures(90);
    e.SetB10d(1200000);
    e.SetDFT(12.5);
    e.SetProcCycles(2000);
    e.SetNop(10000);
    e.SetFaultExclusion(1);
    e.SetMT(18);
    e.SetLayoutElementId(77);
    return e;
}

void expectSameValues(const BElement& read, const BElement& written)
{
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetDocumentation(), written.GetDocumentation());
    EXPECT_EQ(read.GetDCDocumentation(), written.GetDCDocumentation());
    EXPECT_EQ(read.GetDCFrom(), written.GetDCFrom());
    EXPECT_EQ(read.GetNotEnoughPL(), written.GetNotEnoughPL());
    EXPECT_EQ(read.GetMeasureType(), written.GetMeasureType());
    EXPECT_EQ(read.GetMeasureDesc(), written.GetMeasureDesc());
    EXPECT_EQ(read.GetMeasureDependsOn(), written.GetMeasureDependsOn());
    EXPECT_EQ(read.GetMeasurestDC(), written.GetMeasurestDC());
}

TEST(BElement, CopiesAndComparison)
{
    const BElement source = filled();
    BElement target;
    target.SetNop(5);
    target.SetProcCycles(6);
    target.CopyBasicInfo(source, 0, 0);
    EXPECT_EQ(target.GetName(), source.GetName());
    EXPECT_EQ(target.GetB10d(), source.GetB10d());
    EXPECT_EQ(target.GetSFNop(), 5.0);
    EXPECT_EQ(target.GetProcCycles(), 6.0);
    EXPECT_EQ(target.GetLayoutElementId(), BElement::NoLayoutElement);
    target.CopyBasicInfo(source, 1, 0);
    EXPECT_EQ(target.GetLayoutElementId(), 77);
    EXPECT_FALSE(target == source) << "operations differ";

    const BElement copy(source, 12);
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(copy.GetLayoutElementId(), 12);
    BElement changed = source;
    changed.SetTechnology(4);
    EXPECT_FALSE(changed == source);
}

TEST(BElement, CopiesOwnTheirPictures)
{
    const QImage image(QSize(2, 2), QImage::Format_RGB32);
    BElement source;
    ASSERT_EQ(source.SetPicture(&image), 1);
    BElement copy(source);
    ASSERT_NE(copy.GetPicture(), nullptr);
    EXPECT_NE(copy.GetPicture(), source.GetPicture());

    BElement keeps;
    keeps.SetPicture(&image);
    const CPicture* own = keeps.GetPicture();
    keeps = BElement();
    EXPECT_EQ(keeps.GetPicture(), own) << "a source without a picture leaves the target's";
    keeps = keeps;
    EXPECT_EQ(keeps.GetPicture(), own) << "assignment to itself loses nothing";

    EXPECT_EQ(keeps.SetPicture(keeps.GetPicture()), 0);
    EXPECT_EQ(keeps.GetPicture(), nullptr);
    EXPECT_EQ(keeps.SetPicture(QStringLiteral("/no/such/picture.png")), 0);
    const QImage empty;
    EXPECT_EQ(keeps.SetPicture(&empty), 0);
    EXPECT_EQ(keeps.GetPicture(), nullptr);
}

TEST(BElement, GraphicRecordRoundTrip)
{
    BElement written = filled();
    const QImage image(QSize(3, 2), QImage::Format_RGB32);
    written.SetPicture(&image);
    quint64 size = 0;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { size = written.SerializeForPLGfx(ar); });
    EXPECT_EQ(size, quint64(bytes.size()));
    BElement read;
    const quint64 readSize = loadBytes(bytes, [&](CArchive& ar) { return read.SerializeForPLGfx(ar); });
    EXPECT_EQ(readSize, size);
    expectSameValues(read, written);
    EXPECT_EQ(read.GetLayoutElementId(), 77);
    ASSERT_NE(read.GetPicture(), nullptr);
    EXPECT_EQ(read.GetPicture()->GetImageSize(), QSize(3, 2));
}

// 9 empty strings of 4 bytes, 7 integers, 11 doubles; the picture flag is last.
TEST(BElement, GraphicRecordWithoutImageHasFlagZero)
{
    BElement empty;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { empty.SerializeForPLGfx(ar); });
    EXPECT_EQ(bytes.size(), 9 * 4 + 7 * 4 + 11 * 8);
    EXPECT_EQ(bytes.left(4), hexBytes("02000000"));
    EXPECT_EQ(bytes.right(8), hexBytes("ffffffff 00000000")) << "layout id -1, no picture";
}

// A version-1 record, written field by field as files of that version hold it.
TEST(BElement, GraphicRecordOfVersionOneHasNoProcessCycles)
{
    const QString empty;
    const QByteArray bytes = storedBytes([&](CArchive& ar) {
        ar << qint32(1) << QStringLiteral("Old") << empty << empty << empty << empty;
        ar << qint32(6) << qint32(1) << qint32(0) << empty << empty << empty << empty;
        ar << 0.0 << 0.0 << 3.0 << 250.0 << 0.0 << 0.0 << 500000.0 << 0.0 << 2000.0;
        ar << qint32(0) << 20.0 << qint32(5) << qint32(0);
    });
    BElement read;
    read.SetProcCycles(99);
    loadBytes(bytes, [&](CArchive& ar) { return read.SerializeForPLGfx(ar); });
    EXPECT_EQ(read.GetName(), QStringLiteral("Old"));
    EXPECT_EQ(read.GetProcCycles(), 99.0) << "not in the record";
    EXPECT_EQ(read.GetMTTFdB10d(), 250.0);
    EXPECT_EQ(read.GetSFNop(), 2000.0);
    EXPECT_EQ(read.GetLayoutElementId(), 5);
    EXPECT_EQ(BElement().GetProcCycles(), 0.0);
}

TEST(BElement, StandardRecordRoundTrip)
{
    BElement written = filled();
    quint64 size = 0;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { size = written.SerializeOld(ar); });
    EXPECT_EQ(size, quint64(bytes.size()));
    EXPECT_EQ(storedBytes([](CArchive& ar) { BElement().SerializeOld(ar); }).size(), 9 * 4 + 4 * 4 + 10 * 8);
    BElement read;
    read.SetProcCycles(2000);
    loadBytes(bytes, [&](CArchive& ar) { return read.SerializeOld(ar); });
    expectSameValues(read, written);
    EXPECT_EQ(read.GetLayoutElementId(), BElement::NoLayoutElement) << "not in the record";
}

TEST(BElement, ShortRecordThrows)
{
    QByteArray bytes = storedBytes([](CArchive& ar) { filled().SerializeOld(ar); });
    bytes.chop(3);
    EXPECT_EQ(loadFailure(bytes, [](CArchive& ar) { BElement().SerializeOld(ar); }), CArchiveException::endOfFile);
}

} // namespace
