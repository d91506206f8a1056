#include "XmlTestClasses.h"

#include "TestData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

struct Point {
    int x, y;
};

// Members of every kind of declaration, a type without a row among them.
class Mapped : public ISerializableObject
{
public:
    int MapMembersOfClassToXML() override
    {
        MapMemberToXMLNode(&m_dword, "Dword");
        MapMemberToXMLNode(&m_points, "Points");
        MapMemberToXMLNode(&m_bool, "Bool");
        MapMemberToXMLNodeAsSerializable(&m_item, nullptr);
        MapMemberToXMLNodeByType(nullptr, 8, "Missing");
        MapMemberToXMLNode(&m_wide, "Wide");
        return 1;
    }
    using ISerializableObject::ChangeRegisteredNodeName;
    using ISerializableObject::GetMappedCount;
    using ISerializableObject::GetMappedMemberCount;

    quint32 m_dword = 0;
    std::vector<Point> m_points;
    int m_bool = 0;
    XmlItem m_item;
    quint64 m_wide = 0;
};

// Notes, for each declaration of its map, whether the object was being written.
class DeclarationLog : public ISerializableObject
{
public:
    DeclarationLog() { RegisterISerializableObject(this, "Logged"); }
    int MapMembersOfClassToXML() override
    {
        declaredWhileStoring.push_back(IsStoring());
        MapMemberToXMLNode(&m_value, "Value");
        return 1;
    }

    std::vector<int> declaredWhileStoring;
    int m_value = 0;
};

} // namespace

// Registration only names an object: its map is declared when it is first written or read,
// in that direction, and serves every later write and read.
TEST(XmlMemberMap, MapIsDeclaredWhenFirstWrittenOrRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logged.xml"));
    DeclarationLog written;
    written.m_value = 5;
    EXPECT_STREQ(written.GetRegisteredNodeName(), "Logged");
    EXPECT_TRUE(written.declaredWhileStoring.empty());
    ASSERT_EQ(written.WriteXML(path), 1);
    ASSERT_EQ(written.WriteXML(path), 1);
    EXPECT_EQ(written.declaredWhileStoring, std::vector<int>{1});

    DeclarationLog read;
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(read.m_value, 5);
    EXPECT_EQ(read.declaredWhileStoring, std::vector<int>{0});

    read.RegisterISerializableObject(&read, "Renamed");
    ASSERT_EQ(read.WriteXML(path), 1);
    const QByteArray text = fileBytes(path);
    EXPECT_TRUE(text.contains("<Renamed>") && text.contains("<Value>5</Value>")) << text.constData();
    EXPECT_EQ(read.declaredWhileStoring, std::vector<int>{0});
}

// A nested object read takes the name of its element, which must outlive the document.
TEST(XmlMemberMap, NameTakenFromADocumentIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nested.xml"));
    XmlHolder<XmlItem> written;
    written.value.m_value = 4;
    ASSERT_EQ(written.WriteXML(path), 1);
    XmlHolder<XmlItem> read;
    EXPECT_EQ(read.value.GetRegisteredNodeName(), nullptr);
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(read.value.m_value, 4);
    EXPECT_STREQ(read.value.GetRegisteredNodeName(), "Member");
}

TEST(XmlMemberMap, RegistrationBuildsTheMapOnce)
{
    Mapped object;
    EXPECT_EQ(object.GetRegisteredNodeName(), nullptr);
    EXPECT_EQ(object.ChangeRegisteredNodeName("X"), 0);
    EXPECT_EQ(object.GetMappedMemberCount(), 0u);

    object.RegisterISerializableObject(&object, "First");
    EXPECT_EQ(object.GetMappedMemberCount(), 5u);
    EXPECT_EQ(object.GetMappedCount(), 3);
    object.RegisterISerializableObject(&object, "Second");
    EXPECT_STREQ(object.GetRegisteredNodeName(), "Second");
    EXPECT_EQ(object.GetMappedMemberCount(), 5u);

    XmlPlainObject plain;
    EXPECT_EQ(object.RegisterObjectClass(plain), 0);
    EXPECT_EQ(object.GetMappedMemberCount(), 0u);
}

TEST(XmlMemberMap, CodesFollowTheExactStaticType)
{
    static_assert(std::is_same_v<quint64, unsigned long long>);
    EXPECT_EQ(XMLTypeCodeTable::codeOf<quint32>(), 9);
    EXPECT_EQ(XMLTypeCodeTable::codeOf<int>(), 8);
    EXPECT_EQ(XMLTypeCodeTable::codeOf<unsigned long>(), 11);
    EXPECT_EQ(XMLTypeCodeTable::codeOf<quint64>(), 12);
    EXPECT_EQ(XMLTypeCodeTable::codeOf<std::vector<Point>>(), 0);
    EXPECT_EQ(XMLTypeCodeTable::codeOf<XmlItem>(), 0);
}

// Containers of a derived data class get the code of the base container and read back
// objects of their own class.
TEST(XmlMemberMap, ContainersOfDerivedObjects)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("derived.xml"));
    XmlHolder<std::vector<std::unique_ptr<XmlItem>>> written;
    written.value.emplace_back(new XmlItem(3));
    EXPECT_EQ(XMLDerivedTypeCode<decltype(written.value)>(), 23);
    ASSERT_EQ(written.WriteXML(path), 1);
    XmlHolder<std::vector<std::unique_ptr<XmlItem>>> read;
    ASSERT_EQ(read.ReadXML(path), 1);
    ASSERT_EQ(read.value.size(), 1u);
    EXPECT_EQ(read.value[0]->m_value, 3);

    XmlItem item(4);
    XmlHolder<std::map<int, XmlItem*>> map;
    map.value[1] = &item;
    EXPECT_EQ(XMLDerivedTypeCode<decltype(map.value)>(), 36);
    ASSERT_EQ(map.WriteXML(path), 1);
    XmlHolder<std::map<int, XmlProject*>> wrongClass;
    EXPECT_EQ(wrongClass.ReadXML(path), 0);
    EXPECT_TRUE(wrongClass.value.empty());
}
