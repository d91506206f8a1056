#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "serialization/ISerializableObject.h"

#include "TestData.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace PerformanceLevelCalculation;

namespace {

// An owner as the subsystems and elements are: it declares the PL data under its element.
class SubsystemOwner : public ISerializableObject, public PLCommonSubsystemData, public PLCommonDCData
{
public:
    SubsystemOwner() { RegisterISerializableObject(this, "Subsystem"); }
    int MapMembersOfClassToXML() override
    {
        PLCommonDCData::MapXMLMembers(*this);
        return PLCommonSubsystemData::MapXMLMembers(*this);
    }
};

class PLXMLForm : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("subsystem.xml")); }
    void writeText(const QByteArray& xml) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    QTemporaryDir dir;
};

void fill(SubsystemOwner& s)
{
    s.SetName(QStringLiteral("Guard lock"));
    s.SetReference(QStringLiteral("GL-2"));
    s.SetManufacturer(QStringLiteral("Acme"));
    s.SetDocumentation(QStringLiteral("Data sheet \u00e9"));
    s.SetFaultExclusion(0);
    s.EnablePLPFhBind(1);
    s.SetPLFrom(PLFromCategory);
    s.SetMTTFdFrom(MTTFdFromChannels);
    s.SetCategory(Category3);
    s.SetPLDirectNoBind(QStringLiteral("d"));
    s.SetPL('d');
    s.SetMT(15.5);
    s.SetShortestMT(12.25);
    s.EnableCatCondRelevant(1);
    s.SetDirectMTTFd(47);
    s.SetChannelsMTTFd(33.5);
    s.SetChannelsPFh(2.1e-7);
    s.SetDirectPFh(3.3e-8);
    s.SetCatReasoning(QStringLiteral("two channels"));
    s.SetPLrReaso(QStringLiteral("from the maker"));
    s.SetDCFrom(DCFromChannels);
    s.SetDirectDCAvg(92.5);
    s.SetChannelsDCAvg(61.25);
    s.SetDCAvgReason(QStringLiteral("cross monitoring"));
    s.SetCCFFrom(CCFFromDirect);
    s.SetDirectCCF(70);
    s.SetMeasuresCCF(35);
    s.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QStringLiteral("apart"), 15));
    s.AddMeasure(CCFMeasure(QStringLiteral("Diversity"), QString(), 20));
    s.SetRequeriment(BasicPrinciplesUsed, 1);
    s.SetRequeriment(SingleFault, 1);
    s.SetRequeriment(AccumulatedFaultsNoLoss, 1);
    s.SetDCOption(2);
    s.SetDirectDC(90);
    s.SetDCFromMeasures(60);
    s.SetElementsDC(99);
    s.SetMinDC(60);
    s.SetMaxDC(99);
    s.SetDCDocumentation(QStringLiteral("table E.1"));
    s.SetMeasureType(QStringLiteral("Plausibility"));
    s.SetMeasureDesc(QStringLiteral("Cross check"));
    s.SetMeasureDependsOn(QStringLiteral("PLC"));
}

TEST_F(PLXMLForm, EveryMemberWithAKeyComesBack)
{
    SubsystemOwner written;
    fill(written);
    ASSERT_EQ(written.WriteXML(path()), 1);
    SubsystemOwner read;
    ASSERT_EQ(read.ReadXML(path()), 1);

    EXPECT_EQ(read.GetName(), written.GetName());
    EXPECT_EQ(read.GetReference(), written.GetReference());
    EXPECT_EQ(read.GetManufacturer(), written.GetManufacturer());
    EXPECT_EQ(read.GetDocumentation(), written.GetDocumentation());
    EXPECT_EQ(read.IsPLPFhBinded(), 1);
    EXPECT_EQ(read.GetCategory(), Category3);
    EXPECT_EQ(read.GetPLDirectNoBind(), QStringLiteral("d"));
    EXPECT_EQ(read.GetMT(), 15.5);
    EXPECT_EQ(read.GetShortestMT(), 12.25);
    EXPECT_EQ(read.AreCatCondRelevant(), 1);
    EXPECT_EQ(read.GetDirectMTTFd(), 47.0);
    EXPECT_EQ(read.GetChannelsMTTFd(), 33.5);
    EXPECT_EQ(read.GetChannelsPFh(), 2.1e-7);
    EXPECT_EQ(read.GetDirectPFh(), 3.3e-8);
    EXPECT_EQ(read.GetCatReasoning(), written.GetCatReasoning());
    EXPECT_EQ(read.GetPLrReaso(), written.GetPLrReaso());
    EXPECT_EQ(std::as_const(read).GetPL(), 'd');
    EXPECT_EQ(read.GetDirectDCAvg(), 92.5);
    EXPECT_EQ(read.GetChDCAvg(), 61.25);
    EXPECT_EQ(read.GetDCAvgReason(), written.GetDCAvgReason());
    EXPECT_EQ(read.GetDirectCCF(), 70.0);
    EXPECT_EQ(read.GetMeasuresCCF(), 35.0);
    ASSERT_EQ(read.GetMeasuresCount(), 2);
    EXPECT_EQ(read.GetMeasureAt(0)->GetDescription(), QStringLiteral("apart"));
    EXPECT_EQ(read.GetMeasureAt(1)->GetType(), QStringLiteral("Diversity"));
    EXPECT_EQ(read.GetMeasureAt(1)->GetPoints(), 20.0);
    EXPECT_EQ(std::vector<quint8>(read.GetRequeriments(), read.GetRequeriments() + 6),
              std::vector<quint8>({1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(read.GetDCOption(), 2);
    EXPECT_EQ(read.GetDirectDC(), 90.0);
    EXPECT_EQ(read.GetMeasurestDC(), 60.0);
    EXPECT_EQ(read.GetElementsDC(), 99.0);
    EXPECT_EQ(read.GetDCMin(), 60.0);
    EXPECT_EQ(read.GetDCMax(), 99.0);
    EXPECT_EQ(read.GetDCDocumentation(), written.GetDCDocumentation());
    EXPECT_EQ(read.GetMeasureType(), written.GetMeasureType());
    EXPECT_EQ(read.GetMeasureDesc(), written.GetMeasureDesc());
    EXPECT_EQ(read.GetMeasureDependsOn(), written.GetMeasureDependsOn());
}

// A subsystem written again after a first write or read writes its present data: the PL
// derived from its present PFH and the reasoning texts it holds then, byte for byte as a
// fresh subsystem with the same data writes them.
TEST_F(PLXMLForm, WrittenAgainWritesThePresentData)
{
    struct Case {
        const char* name;
        std::function<void(SubsystemOwner&)> change;
        const char* element;
    };
    const Case cases[] = {
        {"PFH raised", [](SubsystemOwner& s) { s.SetChannelsPFh(5e-6); }, "<PL>b</PL>"},
        {"category reasoning removed", [](SubsystemOwner& s) { s.SetCatReasoning(QString()); }, nullptr},
        {"DC reasoning set", [](SubsystemOwner& s) { s.SetDCAvgReason(QStringLiteral("tested daily")); },
         "<DCAvgReasoning>tested daily</DCAvgReasoning>"},
    };
    const auto prepare = [](SubsystemOwner& s) {
        fill(s);
        s.SetDCAvgReason(QString());
    };
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString expected = dir.filePath(QStringLiteral("expected.xml"));
    for (const Case& c : cases) {
        for (const bool readFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (readFirst ? ", read before" : ", written before"));
            SubsystemOwner subsystem;
            if (readFirst) {
                SubsystemOwner source;
                prepare(source);
                ASSERT_EQ(source.WriteXML(first), 1);
                ASSERT_EQ(subsystem.ReadXML(first), 1);
            } else {
                prepare(subsystem);
                ASSERT_EQ(subsystem.WriteXML(first), 1);
            }
            c.change(subsystem);
            ASSERT_EQ(subsystem.WriteXML(path()), 1);
            SubsystemOwner fresh;
            prepare(fresh);
            c.change(fresh);
            ASSERT_EQ(fresh.WriteXML(expected), 1);
            const QByteArray written = fileBytes(path());
            EXPECT_EQ(written.toStdString(), fileBytes(expected).toStdString());
            if (c.element) {
                EXPECT_TRUE(written.contains(c.element)) << written.constData();
            }
        }
    }
}

TEST_F(PLXMLForm, MeasuresAreWrittenInOrderUnderNumberedNames)
{
    SubsystemOwner written;
    fill(written);
    ASSERT_EQ(written.WriteXML(path()), 1);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const qsizetype first = text.indexOf("<Measure01");
    EXPECT_GE(first, 0);
    EXPECT_GT(text.indexOf("<Measure02"), first);
    EXPECT_GT(text.indexOf("<MeasureList"), 0);
}

TEST_F(PLXMLForm, EachMeasureReadsOnItsOwnAndMissingFlagsReadAsZero)
{
    writeText("<Subsystem><CCFFrom>1</CCFFrom><CCFPointsFromMeasures>35</CCFPointsFromMeasures>"
              "<MeasureList>"
              "<Measure01 Class=\"CCFMeasure\"><Type>Separation</Type><Description>a</Description><Points>15</Points></Measure01>"
              "<Measure02 Class=\"CCFMeasure\"><Description>b</Description><Points>20</Points></Measure02>"
              "</MeasureList>"
              "<Requeriments><BASICP_USED>1</BASICP_USED><WELLTRIEDP>1</WELLTRIEDP></Requeriments>"
              "</Subsystem>");
    SubsystemOwner read;
    read.SetRequeriment(SingleFault, 1);
    ASSERT_EQ(read.ReadXML(path()), 1);
    ASSERT_EQ(read.GetMeasuresCount(), 2);
    EXPECT_EQ(read.GetMeasureAt(1)->GetType(), QString());
    EXPECT_EQ(read.GetMeasureAt(1)->GetDescription(), QStringLiteral("b"));
    EXPECT_EQ(read.GetCCF(), 35.0);
    EXPECT_EQ(read.GetRequeriment(BasicPrinciplesUsed), 1);
    EXPECT_EQ(read.GetRequeriment(WellTriedPrinciples), 1);
    EXPECT_EQ(read.GetRequeriment(SingleFault), 0);
}

} // namespace
