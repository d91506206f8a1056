#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CollectionOfOSSDs.h"

#include "ArchiveLimitCases.h"
#include "LayoutFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

using Names = std::map<unsigned int, QString>;

Names namesOf(const IOSSDs& ossds)
{
    Names names;
    for (const auto& [id, ossd] : ossds)
        names.emplace(id, ossd->GetName());
    return names;
}

CollectionOfOSSDs readCollection(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) {
        CollectionOfOSSDs ossds;
        ossds.Serialize(ar);
        return ossds;
    });
}

CollectionOfOSSDs threeOSSDs()
{
    CollectionOfOSSDs ossds;
    for (const char* name : {"Protective", "Warning", "Muting"})
        ossds.Add(name);
    return ossds;
}

TEST(CollectionOfOSSDs, NumbersFollowTheLargestId)
{
    CollectionOfOSSDs ossds = threeOSSDs();
    EXPECT_EQ(namesOf(ossds), (Names{{1, "Protective"}, {2, "Warning"}, {3, "Muting"}}));
    EXPECT_EQ(ossds.Delete(3), 1);
    EXPECT_EQ(ossds.Add("Field"), 3u) << "the largest id is given again";
    EXPECT_EQ(ossds.Delete(1), 1);
    EXPECT_EQ(ossds.Add("Field 2"), 4u) << "a smaller id is not";
    EXPECT_EQ(namesOf(ossds), (Names{{2, "Warning"}, {3, "Field"}, {4, "Field 2"}}));
    EXPECT_EQ(ossds.GetCount(), 3);

    ossds.RemoveAll();
    EXPECT_EQ(ossds.GetCount(), 0);
    EXPECT_EQ(ossds.Add("First"), 1u);
    EXPECT_EQ(ossds.Add("Zone \xc3\xa4"), 2u);
    EXPECT_EQ(ossds.Get(2)->GetName(), QStringLiteral("Zone ä")) << "8-bit names are UTF-8";
}

TEST(CollectionOfOSSDs, AbsentIdsChangeNothing)
{
    CollectionOfOSSDs ossds = threeOSSDs();
    EXPECT_EQ(ossds.Rename(7, QStringLiteral("x")), 0);
    EXPECT_EQ(ossds.Delete(7), 0);
    EXPECT_EQ(ossds.Exists(7), 0);
    EXPECT_EQ(ossds.Get(7), nullptr);
    EXPECT_EQ(namesOf(ossds), namesOf(threeOSSDs()));
    EXPECT_EQ(CollectionOfOSSDs().Delete(1), 0);

    EXPECT_EQ(ossds.Rename(2, QStringLiteral("Feld ü")), 1);
    EXPECT_EQ(ossds.Exists(2), 1);
    EXPECT_EQ(ossds.Get(2)->GetName(), QStringLiteral("Feld ü"));
}

TEST(CollectionOfOSSDs, CopiesOwnTheirOSSDs)
{
    CollectionOfOSSDs source = threeOSSDs();
    const CollectionOfOSSDs copied(source);
    CollectionOfOSSDs assigned;
    assigned.Add("replaced");
    assigned = source;
    const std::unique_ptr<IOSSDs> cloned = source.Clone();
    const CollectionOfOSSDs& itself = source;
    source = itself;
    EXPECT_EQ(namesOf(source), namesOf(threeOSSDs())) << "assigning itself keeps its OSSDs";

    IOSSDs::OSSDMap map;
    source.GetMap(map);
    for (const IOSSDs* copy : std::initializer_list<const IOSSDs*>{&copied, &assigned, cloned.get()}) {
        EXPECT_EQ(namesOf(*copy), namesOf(source));
        IOSSDs::OSSDMap copyMap;
        copy->GetMap(copyMap);
        for (const auto& [id, ossd] : copyMap)
            EXPECT_NE(ossd, map.at(id)) << "OSSD " << id << " is a copy of its own";
    }
    EXPECT_EQ(map.at(2), source.Get(2)) << "the map hands out the collection's own OSSDs";
}

TEST(CollectionOfOSSDs, ArchiveForm)
{
    const QByteArray bytes = layoutFixture("ossd-collection.bin");
    CollectionOfOSSDs read = readCollection(bytes);
    EXPECT_EQ(namesOf(read), (Names{{1, "Schutzfeld"}, {2, "Warnfeld"}, {12, QStringLiteral("Feld ä")}}));
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), bytes);

    // Reading replaces what the collection held.
    CollectionOfOSSDs replaced = threeOSSDs();
    replaced.Add("fourth");
    loadBytes(bytes, [&](CArchive& ar) {
        replaced.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(namesOf(replaced), namesOf(read));

    EXPECT_EQ(namesOf(readCollection(layoutFixture("ossd-collection-older.bin"))),
              (Names{{4, QStringLiteral("Zone ä")}, {9, "DF09"}}))
        << "8-bit names read, and an id stored twice keeps its first OSSD";
}

TEST(CollectionOfOSSDs, DamagedArchivesFail)
{
    const QByteArray bytes = layoutFixture("ossd-collection.bin");
    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(loadFailure(bytes.left(cut), [](CArchive& ar) { CollectionOfOSSDs().Serialize(ar); }),
                  CArchiveException::endOfFile)
            << "cut to " << cut;
    expectEndOfFileBeforeAllocating({
        {"OSSD count", hexBytes("ffffff7f") + bytes.mid(4), [](CArchive& ar) { CollectionOfOSSDs().Serialize(ar); },
         4},
    });
    QByteArray otherSchema = bytes;
    otherSchema[10] = 2; // the schema word of the OSSD class record
    EXPECT_EQ(loadFailure(otherSchema, [](CArchive& ar) { CollectionOfOSSDs().Serialize(ar); }),
              CArchiveException::badSchema);
}

TEST(LayoutInputElement, OSSDsAreSetAsDeepCopiesAndNotCopiedWithTheElement)
{
    CLayoutInputElement input;
    const CollectionOfOSSDs ossds = threeOSSDs();
    input.SetOSSDs(ossds);
    EXPECT_EQ(namesOf(input.GetOSSDs()), namesOf(ossds));
    EXPECT_NE(input.GetOSSDs().Get(1), ossds.Get(1));

    EXPECT_EQ(CLayoutInputElement(input).GetOSSDs().GetCount(), 0);
    const std::unique_ptr<CLayoutElement> duplicate(input.Duplicate(CLayoutElement::CopyAll));
    EXPECT_EQ(static_cast<CLayoutInputElement&>(*duplicate).GetOSSDs().GetCount(), 0);
    CLayoutInputElement informed;
    informed.CopyInfo(&input, CLayoutElement::CopyAll);
    EXPECT_EQ(informed.GetOSSDs().GetCount(), 0);
}

TEST(LayoutInputElement, OSSDDevicesByElementType)
{
    const std::map<elementDbTypes, int> cases{{2, 1}, {5, 1}, {36, 1}, {3, 0}, {35, 0}, {0, 0}};
    for (const auto& [type, expected] : cases) {
        CLayoutInputElement input;
        input.SetType(type, nullptr);
        EXPECT_EQ(input.IsOSSDDevice(), expected) << "type " << type;
    }
}

CLinkOSSDMap::Map ossdMap(const CLayoutLink& link)
{
    CLinkOSSDMap::Map map{{99, {1}}};
    link.CopyOSSDsMap(map);
    return map;
}

TEST(LinkOSSDs, ConnectAndDisconnect)
{
    CLayoutLink link;
    EXPECT_EQ(link.ConnectOSDD(7, 2), 1);
    EXPECT_EQ(link.ConnectOSDD(7, 2), 0);
    EXPECT_EQ(link.ConnectOSDD(7, 1), 1);
    EXPECT_EQ(link.ConnectOSDD(8, 1), 1);
    EXPECT_EQ(ossdMap(link), (CLinkOSSDMap::Map{{7, {1, 2}}, {8, {1}}}));
    EXPECT_EQ(link.GetCountOfOSSDsEntries(), 2);
    EXPECT_EQ(link.IsOSSDConnected(7, 1), 1);
    EXPECT_EQ(link.IsOSSDConnected(8, 2), 0);
    EXPECT_EQ(link.IsOSSDConnected(9, 1), 0);

    EXPECT_EQ(link.DisconnectOSDD(7, 3), 0);
    EXPECT_EQ(link.DisconnectOSDD(9, 1), 0);
    EXPECT_EQ(link.DisconnectOSDD(8, 1), 1);
    EXPECT_EQ(link.HasOSSDsEntriesForInput(8), 0) << "the input goes with its last OSSD";
    EXPECT_EQ(link.GetCountOfOSSDsEntries(), 1);
    EXPECT_EQ(link.DisconnectInputOSDD(8), 0);
    EXPECT_EQ(link.HasOSSDsEntriesForInput(7), 1);
    EXPECT_EQ(link.DisconnectInputOSDD(7), 1);
    EXPECT_EQ(link.GetCountOfOSSDsEntries(), 0);

    link.ReplaceOSSDsMap({{3, {4, 5}}});
    EXPECT_EQ(ossdMap(link), (CLinkOSSDMap::Map{{3, {4, 5}}}));
    link.DisconnectAllOSSDs();
    EXPECT_TRUE(ossdMap(link).empty());
}

TEST(LinkOSSDs, ListsNamesWithTheFormat)
{
    CLayoutLink link;
    link.ConnectOSDD(7, 12);
    link.ConnectOSDD(7, 1);
    link.ConnectOSDD(8, 3);
    const QString format = CLayoutLink::GetOSSDsFormat();
    EXPECT_EQ(format, QStringLiteral("DF%02d"));
    QStringList names{QStringLiteral("left over")};
    EXPECT_EQ(link.GetOSSDList(7, &format, names), 2ul);
    EXPECT_EQ(names, QStringList({"DF01", "DF12"}));
    EXPECT_EQ(link.GetOSSDList(9, &format, names), 0ul);
    EXPECT_TRUE(names.isEmpty());
    link.GetOSSDList(7, &format, names);
    EXPECT_EQ(link.GetOSSDList(7, nullptr, names), 0ul);
    EXPECT_TRUE(names.isEmpty());
    const QString wrongArgument = QStringLiteral("%s/%s");
    link.GetOSSDList(8, &wrongArgument, names);
    EXPECT_EQ(names, QStringList({"3/%s"})) << "a format can never read an argument it was not given";
}

CLinkOSSDMap readLinkMap(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) {
        CLinkOSSDMap map;
        map.Connect(99, 1);
        map.Serialize(ar);
        return map;
    });
}

TEST(LinkOSSDs, ArchiveForm)
{
    const QByteArray bytes = layoutFixture("link-ossd-map.bin");
    CLinkOSSDMap read = readLinkMap(bytes);
    EXPECT_EQ(read.GetMap(), (CLinkOSSDMap::Map{{7, {1, 12}}, {40, {3}}})) << "reading replaces the map";
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), bytes);

    EXPECT_EQ(readLinkMap(hexBytes("02000000 07000000 00000000 08000000 01000000 03000000")).GetMap(),
              (CLinkOSSDMap::Map{{8, {3}}}))
        << "an input stored without OSSDs is not made";

    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(loadFailure(bytes.left(cut), [](CArchive& ar) { CLinkOSSDMap().Serialize(ar); }),
                  CArchiveException::endOfFile)
            << "cut to " << cut;
    const auto readMap = [](CArchive& ar) { CLinkOSSDMap().Serialize(ar); };
    expectEndOfFileBeforeAllocating({
        {"input count", hexBytes("ffffff7f") + bytes.mid(4), readMap, 4},
        {"OSSD count", hexBytes("01000000 07000000 ffffff7f") + bytes, readMap, 12},
    });
}

// An owner whose one member is a link's OSSDs, as the link declares them.
class LinkOSSDsFile : public ISerializableObject
{
public:
    LinkOSSDsFile() { RegisterISerializableObject(this, "Link"); }
    int MapMembersOfClassToXML() override
    {
        ossds.MapToXML(*this);
        return 1;
    }

    CLinkOSSDMap ossds;
};

TEST(LinkOSSDs, XmlMember)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("link.xml"));
    LinkOSSDsFile written;
    written.ossds.Replace({{7, {1, 12}}, {40, {3}}});
    ASSERT_EQ(written.WriteXML(path), 1);
    expectInOrder(fileText(path), {"<OSSDMap>", "<mapValue>", "<KeyItem>7<", "<itemValue>1<", "<itemValue>12<",
                                   "</mapValue>", "<mapValue>", "<KeyItem>40<", "<itemValue>3<", "</OSSDMap>"});
    LinkOSSDsFile read;
    read.ossds.Connect(99, 1);
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(read.ossds.GetMap(), written.ossds.GetMap());
}

} // namespace
