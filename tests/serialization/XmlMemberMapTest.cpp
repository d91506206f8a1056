#include "XmlTestClasses.h"

#include "PipeWithoutWriter.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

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

// A declaration that follows the data, as those of the PL classes do: each page held has
// an element of its own, read in order, and the note is written only when there is one.
class XmlNotebook : public ISerializableObject
{
public:
    XmlNotebook() { RegisterISerializableObject(this, "Notebook"); }
    XmlNotebook(const XmlNotebook& other) : XmlNotebook()
    {
        m_note = other.m_note;
        for (const auto& page : other.m_pages)
            addPage(page->m_value);
    }
    int MapMembersOfClassToXML() override
    {
        for (const auto& page : m_pages)
            MapMemberToXMLNodeAsSerializable(page.get(), "Page");
        if (!IsStoring() || !m_note.isEmpty())
            MapMemberToXMLNode(&m_note, "Note");
        return 1;
    }
    using ISerializableObject::GetMappedCount;
    using ISerializableObject::GetMappedMemberCount;
    void addPage(int value) { m_pages.push_back(std::make_unique<XmlItem>(value)); }
    std::vector<int> pageValues() const
    {
        std::vector<int> values;
        for (const auto& page : m_pages)
            values.push_back(page->m_value);
        return values;
    }

    QString m_note;
    std::vector<std::unique_ptr<XmlItem>> m_pages;
};

} // namespace

// Registration only names an object: its map is declared at each write and each read, in
// that direction, so that it declares the data the object holds then.
TEST(XmlMemberMap, MapIsDeclaredForEachWriteAndRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logged.xml"));
    DeclarationLog written;
    written.m_value = 5;
    EXPECT_STREQ(written.GetRegisteredNodeName(), "Logged");
    EXPECT_TRUE(written.declaredWhileStoring.empty());
    ASSERT_EQ(written.WriteXML(path), 1);
    ASSERT_EQ(written.WriteXML(path), 1);
    EXPECT_EQ(written.declaredWhileStoring, (std::vector<int>{1, 1}));

    DeclarationLog read;
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(read.m_value, 5);
    EXPECT_EQ(read.declaredWhileStoring, std::vector<int>{0});

    read.RegisterISerializableObject(&read, "Renamed");
    ASSERT_EQ(read.WriteXML(path), 1);
    const QByteArray text = fileBytes(path);
    EXPECT_TRUE(text.contains("<Renamed>") && text.contains("<Value>5</Value>")) << text.constData();
    EXPECT_EQ(read.declaredWhileStoring, (std::vector<int>{0, 1}));
}

// Whatever an object went through, it writes what a fresh object with its data writes:
// members and pages that came or went after its last write or read are written as they are.
TEST(XmlMemberMap, EachWriteFollowsTheDataOfTheTime)
{
    struct Case {
        const char* name;
        std::function<void(XmlNotebook&)> before;
        std::function<void(XmlNotebook&)> change;
    };
    const Case cases[] = {
        {"note set", [](XmlNotebook&) {}, [](XmlNotebook& n) { n.m_note = QStringLiteral("kept"); }},
        {"note removed", [](XmlNotebook& n) { n.m_note = QStringLiteral("old"); },
         [](XmlNotebook& n) { n.m_note.clear(); }},
        {"page added", [](XmlNotebook& n) { n.addPage(1); }, [](XmlNotebook& n) { n.addPage(2); }},
        {"page removed",
         [](XmlNotebook& n) {
             n.addPage(1);
             n.addPage(2);
         },
         [](XmlNotebook& n) { n.m_pages.pop_back(); }},
        {"pages replaced", [](XmlNotebook& n) { n.addPage(1); },
         [](XmlNotebook& n) {
             n.m_pages.clear();
             n.addPage(3);
             n.addPage(4);
         }},
    };
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    const QString expected = dir.filePath(QStringLiteral("expected.xml"));
    for (const Case& c : cases) {
        for (const bool readFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (readFirst ? ", read before" : ", written before"));
            XmlNotebook notebook;
            c.before(notebook);
            if (readFirst) {
                ASSERT_EQ(XmlNotebook(notebook).WriteXML(first), 1);
                ASSERT_EQ(notebook.ReadXML(first), 1);
            } else {
                ASSERT_EQ(notebook.WriteXML(first), 1);
            }
            c.change(notebook);
            ASSERT_EQ(notebook.WriteXML(second), 1);
            XmlNotebook fresh(notebook);
            ASSERT_EQ(fresh.WriteXML(expected), 1);
            EXPECT_EQ(fileBytes(second).toStdString(), fileBytes(expected).toStdString());

            XmlNotebook back;
            for (size_t i = 0; i < notebook.m_pages.size(); ++i)
                back.addPage(-1);
            ASSERT_EQ(back.ReadXML(second), 1);
            EXPECT_EQ(back.m_note, notebook.m_note);
            EXPECT_EQ(back.pageValues(), notebook.pageValues());
        }
    }
}

// A read declares every member the document may hold, whatever the object's writes left out.
TEST(XmlMemberMap, AReadAfterAWriteTakesWhatTheFileHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noted.xml"));
    XmlNotebook source;
    source.m_note = QStringLiteral("from the file");
    ASSERT_EQ(source.WriteXML(path), 1);

    XmlNotebook notebook;
    ASSERT_EQ(notebook.WriteXML(dir.filePath(QStringLiteral("bare.xml"))), 1);
    ASSERT_EQ(notebook.ReadXML(path), 1);
    EXPECT_EQ(notebook.m_note, QStringLiteral("from the file"));
}

// A pipe would block the read until some writer came: it is refused as a file that cannot be read.
TEST(XmlMemberMap, APipeNamedLikeAnXMLFileIsRefusedWithoutWaitingForAWriter)
{
    XmlNotebook notebook;
    notebook.m_note = QStringLiteral("kept");
    int read = -1;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.xml"), [&](const QString& path) { read = notebook.ReadXML(path); }));
    EXPECT_EQ(read, 0);
    EXPECT_EQ(notebook.m_note, QStringLiteral("kept"));
}

// Nothing of a write or a read outlives it, a failed one included: no object keeps its
// document, and the object's next write is as a fresh object's.
TEST(XmlMemberMap, NoDocumentOutlivesAWriteOrARead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("holder.xml"));
    const auto expectDetached = [](XmlHolder<XmlProject>& holder) {
        EXPECT_EQ(holder.GetXMLDocument(), nullptr);
        EXPECT_EQ(holder.value.GetXMLDocument(), nullptr);
        EXPECT_EQ(holder.value.m_machine.GetXMLDocument(), nullptr);
        EXPECT_EQ(holder.value.IsStoring(), 0);
    };
    XmlHolder<XmlProject> holder;
    // A date without a local-time form fails the write halfway through the nested project.
    EXPECT_EQ(holder.WriteXML(path), 0);
    expectDetached(holder);

    holder.value.fill();
    ASSERT_EQ(holder.WriteXML(path), 1);
    expectDetached(holder);
    XmlHolder<XmlProject> fresh;
    fresh.value.fill();
    const QString freshPath = dir.filePath(QStringLiteral("fresh.xml"));
    ASSERT_EQ(fresh.WriteXML(freshPath), 1);
    EXPECT_EQ(fileBytes(path), fileBytes(freshPath));

    ASSERT_EQ(holder.ReadXML(path), 1);
    expectDetached(holder);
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

// Outside a write or read the figures are those of the map a write would declare now, and
// taking them changes none of the data.
TEST(XmlMemberMap, FiguresFollowThePresentData)
{
    XmlNotebook notebook;
    notebook.addPage(1);
    EXPECT_EQ(notebook.GetMappedMemberCount(), 3u);
    notebook.addPage(2);
    notebook.m_note = QStringLiteral("kept");
    EXPECT_EQ(notebook.GetMappedMemberCount(), 5u);
    EXPECT_EQ(notebook.GetMappedCount(), 3);
    EXPECT_EQ(notebook.m_note, QStringLiteral("kept"));
}

TEST(XmlMemberMap, RegistrationNamesTheMap)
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
