#include "plcalc/FuncData.h"
#include "plcalc/PLXMLExport.h"

#include "ArchiveBytes.h"
#include "PLTestObjects.h"
#include "ScopedUserLocale.h"
#include "TestData.h"
#include "serialization/CPicture.h"

#include <rapidxml/rapidxml_print.hpp>

#include <QFile>

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>

using namespace PLTestObjects;

namespace {

// A document with the "AccessPoint" element that the safety functions are written under.
struct Export
{
    Export()
    {
        parent = doc.allocate_node(rapidxml::node_element, "AccessPoint");
        doc.append_node(parent);
    }
    std::string printed() const
    {
        std::string text;
        rapidxml::print(std::back_inserter(text), doc, 0);
        return text;
    }
    XMLNode* first(const char* name) const { return parent->first_node(name); }

    XMLDocument doc;
    XMLNode* parent = nullptr;
};

// Compared as text, so that a failure shows the lines that differ.
std::string golden(const char* name)
{
    QFile file(testDataPath(QStringLiteral("plxml/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QString attribute(const XMLNode* node, const char* name)
{
    const auto* found = node ? node->first_attribute(name) : nullptr;
    return found ? QString::fromUtf8(found->value()) : QStringLiteral("<none>");
}

// The names of the element's attributes in their order.
QStringList attributeNames(const XMLNode* node)
{
    QStringList names;
    for (auto* a = node->first_attribute(); a; a = a->next_attribute())
        names << QString::fromUtf8(a->name());
    return names;
}

Bloque directBlock(const QString& name, double mttfd, std::initializer_list<BElement> elements)
{
    Bloque b = block(name, elements);
    b.SetMTTFdFrom(BlockMTTFdDirect);
    b.SetMTTFdDirect(mttfd);
    return b;
}

// Stored values are set, not computed: the export writes what it finds.
Subsistema* subsystem(const QString& name, sbCategories category, double pfh, double mttfd)
{
    auto* s = new Subsistema();
    s->SetName(name);
    s->SetCategory(category);
    s->SetChannelsPFh(pfh);
    s->SetChannelsMTTFd(mttfd);
    return s;
}

// A function with a subsystem of each kind: category 2 with elements from B10d and a test
// channel, category 3 with a direct block and a fault-excluded block, one with a direct PL.
FuncData safetyFunction()
{
    FuncData sf(1);
    sf.SetName(QStringLiteral("Schutzt\u00FCr \u00FCberwachen"));
    sf.SetCode(7);
    sf.SetPLrOption(PLrDirect);
    sf.SetDirectPLr('d');
    sf.SetType(QStringLiteral("Stop <1>"));

    Subsistema* curtain = subsystem(QStringLiteral("Lichtvorhang"), Category2, 2.47e-8, 100.0);
    curtain->SetReference(QStringLiteral("LV-2"));
    curtain->SetManufacturer(QStringLiteral("\u00C4rger & S\u00F6hne"));
    Bloque sensor = block(QStringLiteral("Sensor"), {element(QStringLiteral("S1"), 150.0),
                                                     fromB10d(QStringLiteral("S2"), 1999999.9, 3600.7)});
    sensor.SetMTTFdFromElements(145.5);
    curtain->GetFirstCanal().AddBlock(sensor);
    curtain->GetFirstCanal().SetMTTFd(130.0);
    curtain->GetTestCanal().AddBlock(directBlock(QStringLiteral("Test"), 50.0, {element(QStringLiteral("T"), 50.0)}));
    curtain->GetTestCanal().SetMTTFd(50.0);
    sf.AddSubsistema(curtain);

    Subsistema* contactors = subsystem(QStringLiteral("Sch\u00FCtze"), Category3, 2.3e-6, 62.5);
    contactors->GetFirstCanal().AddBlock(directBlock(QStringLiteral("K1"), 62.5, {}));
    contactors->GetFirstCanal().SetMTTFd(62.5);
    Bloque excluded = block(QStringLiteral("Mechanik"), {element(QStringLiteral("Welle"), 0.0, 0.0, 1)});
    excluded.ComputeElementsMTTFd(excluded.GetBlockElements(0));
    contactors->GetSecondCanal().AddBlock(excluded);
    sf.AddSubsistema(contactors);

    Subsistema* logic = subsystem(QStringLiteral("Steuerung"), Category4, 0.0, 0.0);
    logic->SetPLFrom(PLDirect);
    logic->SetDirectPFh(4.29e-9);
    logic->GetFirstCanal().AddBlock(block(QStringLiteral("not written"), {}));
    sf.AddSubsistema(logic);
    return sf;
}

// Archive bytes: every stored value of the function and its subsystems.
QByteArray archived(FuncData& sf)
{
    return storedBytes([&](CArchive& ar) {
        sf.Serialize(ar, 0x00010065, 0);
        sf.SerializeSubsistemas(ar);
    });
}

TEST(PLXMLExport, SafetyFunctionGolden)
{
    FuncData sf = safetyFunction();
    Export out;
    EXPECT_EQ(sf.SaveAsXML(out.doc, *out.parent), 1);
    EXPECT_EQ(out.printed(), golden("safety-function.xml"));
}

// A block in each channel shows which channels each category writes.
TEST(PLXMLExport, CategoriesGolden)
{
    FuncData sf(1);
    for (sbCategories category : {CategoryB, Category1, Category2, Category3, Category4, sbCategories(9)}) {
        // Filled as category B: in category 2 the second channel is the test channel.
        Subsistema* s = subsystem(QStringLiteral("Cat %1").arg(category), CategoryB, 1e-7, 30.0);
        s->GetFirstCanal().AddBlock(directBlock(QStringLiteral("first"), 30.0, {}));
        s->GetSecondCanal().AddBlock(directBlock(QStringLiteral("second"), 30.0, {}));
        s->GetTestCanal().AddBlock(directBlock(QStringLiteral("test"), 30.0, {}));
        s->SetCategory(category);
        sf.AddSubsistema(s);
    }
    Export out;
    sf.SaveAsXML(out.doc, *out.parent);
    EXPECT_EQ(out.printed(), golden("categories.xml"));
}

// No subsystem list, an empty list, an empty channel and a block without elements.
TEST(PLXMLExport, EmptyPartsGolden)
{
    FuncData noList;
    noList.SetName(QStringLiteral("no list"));
    FuncData emptyList(1);
    emptyList.SetName(QStringLiteral("empty list"));
    FuncData emptyParts(1);
    emptyParts.SetName(QStringLiteral("empty parts"));
    Subsistema* s = subsystem(QString(), Category1, 0.0, 0.0);
    emptyParts.AddSubsistema(s);
    Subsistema* t = subsystem(QStringLiteral("no elements"), CategoryB, 0.0, 0.0);
    t->GetFirstCanal().AddBlock(block(QStringLiteral("empty"), {}));
    emptyParts.AddSubsistema(t);

    Export out;
    for (FuncData* sf : {&noList, &emptyList, &emptyParts})
        EXPECT_EQ(sf->SaveAsXML(out.doc, *out.parent), 1);
    EXPECT_EQ(out.printed(), golden("empty-parts.xml"));
}

TEST(PLXMLExport, ExportChangesNothing)
{
    FuncData sf = safetyFunction();
    // Stale values: a direct MTTFd above the category's cap and a channel MTTFd that no
    // recalculation would give.
    Subsistema* capped = subsystem(QStringLiteral("capped"), CategoryB, 0.0, 0.0);
    capped->SetMTTFdFrom(MTTFdDirect);
    capped->SetDirectMTTFd(75.0);
    capped->GetFirstCanal().AddBlock(block(QStringLiteral("b"), {element(QStringLiteral("e"), 10.0)}));
    capped->GetFirstCanal().SetMTTFd(999.0);
    sf.AddSubsistema(capped);
    const QByteArray before = archived(sf);

    Export out;
    sf.SaveAsXML(out.doc, *out.parent);
    const XMLNode* written = out.first("SF")->last_node("SB");
    EXPECT_EQ(attribute(written, "MTTFd"), "30.00") << "the capped value is written";
    EXPECT_EQ(attribute(written->first_node("Channel"), "MTTFd"), "999.00");
    EXPECT_EQ(capped->GetDirectMTTFd(), 75.0);
    EXPECT_EQ(archived(sf), before);
}

TEST(PLXMLExport, NumberForms)
{
    struct Case
    {
        const char* name;
        QByteArray text;
        QByteArray expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"PFH", PLXMLExport::PFh(2.47e-8), "2.47e-08"},
        {"PFH rounded", PLXMLExport::PFh(0.0000023), "2.30e-06"},
        {"no PFH", PLXMLExport::PFh(0.0), "0.00e+00"},
        {"years", PLXMLExport::Years(100.0), "100.00"},
        {"infinite years", PLXMLExport::Years(inf), "inf"},
        {"count truncated", PLXMLExport::Truncated(1999999.9), "1999999"},
        {"negative count toward zero", PLXMLExport::Truncated(-0.5), "0"},
        {"largest 32-bit count", PLXMLExport::Truncated(2147483647.9), "2147483647"},
        {"count beyond 32 bits", PLXMLExport::Truncated(5e9 + 0.7), "5000000000"},
        {"letter", PLXMLExport::Letter('-'), "-"},
        {"flag", PLXMLExport::Flag(2), "Yes"},
        {"no flag", PLXMLExport::Flag(0), "No"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(PLXMLExport, NumbersKeepTheirFormInAUsersLocale)
{
    const ScopedUserLocale german("de_DE.UTF-8");
    if (!german.IsActive())
        GTEST_SKIP() << "this machine has no de_DE.UTF-8 locale";
    EXPECT_EQ(PLXMLExport::PFh(2.47e-8), "2.47e-08");
    EXPECT_EQ(PLXMLExport::Years(5554.48), "5554.48");
    EXPECT_EQ(PLXMLExport::Truncated(5e9 + 0.7), "5000000000");
}

TEST(PLXMLExport, ElementAttributes)
{
    struct Case
    {
        const char* name;
        BElement element;
        QStringList attributes;
        QString mttfd;
        QString fe;
    };
    BElement excluded = element(QStringLiteral("x"), 80.0, 0.0, 1);
    BElement unknown = element(QStringLiteral("u"), 80.0);
    unknown.SetMTTFdFrom(5);
    const QStringList plain{"Name", "MTTFd", "MissionTime", "FE"};
    const Case cases[] = {
        {"direct", element(QStringLiteral("d"), 80.0), plain, "80.00", "No"},
        {"fault-excluded", excluded, plain, "inf", "Yes"},
        {"unknown option", unknown, plain, "0.00", "No"},
        {"from B10d", fromB10d(QStringLiteral("b"), 2000000.0, 3650.0),
         {"Name", "MTTFd", "B10d", "nop", "MissionTime", "FE"}, "5479.45", "No"},
    };
    for (const Case& c : cases) {
        Export out;
        EXPECT_EQ(c.element.SaveAsXML(out.doc, *out.parent), 1);
        const XMLNode* written = out.first("Element");
        ASSERT_NE(written, nullptr) << c.name;
        EXPECT_EQ(attributeNames(written), c.attributes) << c.name;
        EXPECT_EQ(attribute(written, "MTTFd"), c.mttfd) << c.name;
        EXPECT_EQ(attribute(written, "FE"), c.fe) << c.name;
        EXPECT_EQ(attribute(written, "MissionTime"), "20.00") << c.name;
    }
}

TEST(PLXMLExport, BlockComponents)
{
    Export out;
    const Bloque direct = directBlock(QStringLiteral("d"), 40.0, {element(QStringLiteral("e"), 10.0)});
    EXPECT_EQ(direct.SaveComponentsAsXML(out.doc, *out.parent, direct.GetBlockElements(0)), 0);
    const Bloque empty = block(QStringLiteral("empty"), {});
    EXPECT_EQ(empty.SaveComponentsAsXML(out.doc, *out.parent, empty.GetBlockElements(0)), 0);
    EXPECT_EQ(out.parent->first_node(), nullptr);

    const Bloque fromElements = block(QStringLiteral("f"), {element(QStringLiteral("a"), 10.0), element(QStringLiteral("b"), 20.0)});
    EXPECT_EQ(fromElements.SaveComponentsAsXML(out.doc, *out.parent, fromElements.GetBlockElements(0)), 1);
    EXPECT_EQ(attribute(out.parent->first_node("Element"), "Name"), "a");
    EXPECT_EQ(attribute(out.parent->last_node("Element"), "Name"), "b");
}

// Only a function with subsystems that are all excluded counts as excluded.
TEST(PLXMLExport, SafetyFunctionFaultExclusion)
{
    struct Case
    {
        const char* name;
        std::vector<int> subsystems; // fault-exclusion flag of each
        QString fe;
    };
    const Case cases[] = {
        {"no subsystems", {}, "No"},
        {"only the first excluded", {1, 0}, "No"},
        {"all excluded", {1, 1}, "Yes"},
    };
    for (const Case& c : cases) {
        FuncData sf(1);
        for (int flag : c.subsystems) {
            Subsistema* s = subsystem(QStringLiteral("s"), Category1, 0.0, 0.0);
            s->SetMTTFdFrom(MTTFdDirect);
            s->SetFaultExclusion(flag);
            sf.AddSubsistema(s);
        }
        Export out;
        sf.SaveAsXML(out.doc, *out.parent);
        EXPECT_EQ(attribute(out.first("SF"), "FE"), c.fe) << c.name;
    }
}

} // namespace
