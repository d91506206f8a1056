// The archive record and the XML form of safety relays.
#include "LayoutArchiveTestSupport.h"
#include "SafetyRelayTestSupport.h"
#include "TraceRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LayoutArchiveTest;
using namespace SafetyRelayTest;

namespace {

// The relay as the fixtures hold it; the label option is no part of the stored forms.
void fillStored(CLayoutSafetyRelay& relay)
{
    relay.SetRect(QRect(100, 200, 300, 250));
    relay.SetId(3001);
    relay.SetAccessPointId(2, 0);
    relay.SetDescription(QStringLiteral("Safety relay"));
    relay.SetManufacturerDescription(QStringLiteral("Dual channel"));
    relay.SetDocumentation(QStringLiteral("pnoz.pdf"));
    relay.SetLocation(QStringLiteral("Cabinet"));
    relay.SetReference(QStringLiteral("PNOZ s4"));
    relay.SetManufacturer(QStringLiteral("Pilz"));
    relay.SetType(40, nullptr);
    relay.SetCertificate(QStringLiteral("TÜV"));
    fillRelay(relay);
    relay.SetLabelOpt(0);
}

std::string allFields(const CLayoutSafetyRelay& relay)
{
    const QStringList fields = elementFieldList(relay) + relayFields(relay)
        + QStringList{subsystemsField(relay), pictureField(relay)};
    return fields.join(QLatin1Char('\n')).toStdString();
}

TEST(SafetyRelayArchive, FixturesReadBackAndTheCurrentOneIsStoredByteForByte)
{
    CLayoutSafetyRelay expected;
    fillStored(expected);
    const QByteArray current = layoutFixture(QStringLiteral("relay-schema8.hex"));
    expectFixture(current, expected, allFields, true);
    EXPECT_EQ(storedElement(expected), current);

    expected.GetSFTable().RemoveAll();
    expectFixture(layoutFixture(QStringLiteral("relay-schema7.hex")), expected, allFields, false);
    expectEveryTruncatedCopyFails({QStringLiteral("relay-schema8.hex"), QStringLiteral("relay-schema7.hex")});
}

TEST(SafetyRelayXml, RelayWithItsTableWritesTheGoldenFileAndReadsBackByClassName)
{
    auto written = std::make_unique<CLayoutSafetyRelay>();
    fillStored(*written);
    written->SetAngle(30.0);
    LayoutOwner owner;
    owner.objects.AddTail(written.release());
    expectGoldenXml(owner, QStringLiteral("safety-relay.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/safety-relay.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 1u);
    const auto* relay = dynamic_cast<const CLayoutSafetyRelay*>(read.objects.front().get());
    ASSERT_NE(relay, nullptr);
    // What the XML form leaves out: texts of the element's archive level, the picture box and
    // the validation flags and comments.
    CLayoutSafetyRelay expected;
    fillStored(expected);
    expected.SetManufacturerDescription({});
    expected.SetDocumentation({});
    expected.SetCertificate({});
    expected.SetPictureRect({});
    expected.SetFuncValidation(0);
    expected.SetTestValComment({});
    EXPECT_EQ(allFields(*relay), allFields(expected));
}

TEST(SafetyRelayXml, FunctionWithAnInvalidIdIsSkippedWithItsTrace)
{
    QByteArray text = fileBytes(testDataPath(QStringLiteral("layout/safety-relay.xml")));
    // Function 2 becomes "2x".
    const qsizetype firstId = text.indexOf("2\r\n", text.indexOf("<SFId>"));
    ASSERT_GT(firstId, 0);
    text.insert(firstId + 1, 'x');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relay.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const TraceRecorder traces;
    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(path), 1);
    ASSERT_EQ(read.objects.size(), 1u);
    const auto* relay = dynamic_cast<const CLayoutSafetyRelay*>(read.objects.front().get());
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->GetSFTable().GetTable(), (CSafeFunctionTable::Table{{5, {{10, 21}}}}));
    EXPECT_TRUE(TraceRecorder::lines().contains("\nInvalid SF id on xml node SafetyFunctionTable of node IOTable."));
}

} // namespace
