#include "XmlTestClasses.h"

#include "NestedXML.h"
#include "PaddedFile.h"
#include "TestData.h"

#include "serialization/XMLFileText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString GoldenProject = QStringLiteral("xml/project.xml");

class XmlForm : public ::testing::Test
{
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(XmlForm, WritesTheGoldenForm)
{
    XmlProject project;
    project.fill();
    // Registered under its class before: written under its member's name all the same.
    project.m_machine.RegisterObjectClass(project.m_machine);
    ASSERT_EQ(project.WriteXML(path("out.xml")), 1);
    EXPECT_EQ(fileBytes(path("out.xml")), fileBytes(testDataPath(GoldenProject)));
}

TEST_F(XmlForm, ReadsTheGoldenFormBack)
{
    XmlProject expected;
    expected.fill();
    XmlProject project;
    ASSERT_EQ(project.ReadXML(testDataPath(GoldenProject)), 1);
    EXPECT_TRUE(project == expected);
    ASSERT_EQ(project.WriteXML(path("again.xml")), 1);
    EXPECT_EQ(fileBytes(path("again.xml")), fileBytes(testDataPath(GoldenProject)));
}

// Elements in another order are found by name, unknown ones are passed over, missing
// ones keep their member's value; a byte-order mark and older 8-bit files read too.
TEST_F(XmlForm, ReadsVariantsOfTheForm)
{
    struct Case {
        const char* name;
        QByteArray text;
        QString expectedName;
        int expectedCount;
    };
    const Case cases[] = {
        {"reordered", "<XmlProject><Count>9</Count><Extra>1</Extra><Name>n</Name></XmlProject>", "n", 9},
        {"missing", "<XmlProject><Name>only</Name></XmlProject>", "only", 42},
        {"bom", "\xEF\xBB\xBF<XmlProject><Name>\xC3\xA9</Name></XmlProject>", QStringLiteral("\u00E9"), 42},
        {"windows-1252", "<XmlProject><Name>\xE9\x80</Name></XmlProject>", QStringLiteral("\u00E9\u20AC"), 42},
        {"line ends", "<XmlProject><Name>a\r\nb&#13;</Name></XmlProject>", QStringLiteral("a\nb\r"), 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("in.xml"), c.text);
        XmlProject project;
        project.m_count = 42;
        ASSERT_EQ(project.ReadXML(path("in.xml")), 1);
        EXPECT_EQ(project.m_name, c.expectedName);
        EXPECT_EQ(project.m_count, c.expectedCount);
    }
}

// A file that is not the object's, or cannot be read, changes nothing.
TEST_F(XmlForm, FailedReadsLeaveTheObjectAsItWas)
{
    struct Case {
        const char* name;
        QByteArray text;
        bool badFormat;
    };
    const Case cases[] = {
        {"wrong root", "<Other><Name>x</Name></Other>", true},
        {"no root", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", true},
        {"malformed", "<XmlProject><Name>x</XmlProject>", false},
        {"text at top level", "garbage", false},
        {"unknown class",
         "<XmlProject><Name>x</Name><Parts><CObject Class=\"NoSuchClass\"/></Parts></XmlProject>", false},
    };
    XmlProject reference;
    reference.fill();
    ASSERT_EQ(reference.WriteXML(path("reference.xml")), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("bad.xml"), c.text);
        XmlProject project;
        project.fill();
        ASSERT_EQ(project.ReadXML(path("bad.xml")), 0);
        if (c.badFormat) {
            EXPECT_EQ(ISerializableObject::lastError(), ISerializableObject::BadFormatError);
        }
        ASSERT_EQ(project.WriteXML(path("after.xml")), 1);
        EXPECT_EQ(fileBytes(path("after.xml")), fileBytes(path("reference.xml")));
    }
    XmlProject project;
    EXPECT_EQ(project.ReadXML(path("missing.xml")), 0);
    EXPECT_EQ(project.ReadXML(QString()), 0);
}

// Unknown elements are passed over however deep they go, up to the limit; beyond it the file is
// refused before it is parsed, and the object keeps what it held.
TEST_F(XmlForm, NestingBeyondTheLimitIsRefused)
{
    for (const NestingCase& c : NestingCases) {
        SCOPED_TRACE(c.depth);
        // The root and the unknown element are two of the levels.
        writeFile(path("deep.xml"),
                  "<XmlProject><Name>deep</Name><Extra>" + nestedElements(c.depth - 2) + "</Extra></XmlProject>");
        XmlProject project;
        project.m_name = QStringLiteral("held");
        EXPECT_EQ(project.ReadXML(path("deep.xml")), c.read ? 1 : 0);
        EXPECT_EQ(project.m_name, c.read ? QStringLiteral("deep") : QStringLiteral("held"));
    }
}

// A file larger than any the framework writes is refused unread, whatever it holds, and the
// object keeps what it held; a file of a real size reads.
TEST_F(XmlForm, AFileLargerThanTheBoundIsRefusedUnread)
{
    XmlProject expected;
    expected.fill();
    const QByteArray golden = fileBytes(testDataPath(GoldenProject));
    for (const qint64 size : {qint64(golden.size()) + 1, MaxXMLFileBytes + 1}) {
        SCOPED_TRACE(size);
        writeFile(path("padded.xml"), golden);
        ASSERT_TRUE(padFileTo(path("padded.xml"), size));
        const bool withinBound = size <= MaxXMLFileBytes;
        XmlProject project;
        project.m_name = QStringLiteral("held");
        EXPECT_EQ(project.ReadXML(path("padded.xml")), withinBound ? 1 : 0);
        EXPECT_EQ(project.m_name, withinBound ? expected.m_name : QStringLiteral("held"));
        EXPECT_EQ(project == expected, withinBound);
    }
}

// An item without a class ends the read; a member that cannot be read fails it.
TEST_F(XmlForm, ReadFailuresInsideTheObject)
{
    const QByteArray texts[] = {
        "<XmlProject><Parts><CObject/></Parts></XmlProject>",
        "<XmlProject><Ratio>1.5x</Ratio></XmlProject>",
        "<XmlProject>text<Name>a</Name></XmlProject>",
        "<XmlProject><Created>13/01/2020 00:00:00</Created></XmlProject>",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.constData());
        writeFile(path("bad.xml"), text);
        XmlProject project;
        EXPECT_EQ(project.ReadXML(path("bad.xml")), 0);
    }
}

TEST_F(XmlForm, FailedWritesKeepTheFileThatWasThere)
{
    XmlProject project;
    project.fill();
    EXPECT_EQ(project.WriteXML(path("no-such-folder/out.xml")), 0);
    EXPECT_EQ(project.WriteXML(QString()), 0);

    ASSERT_EQ(project.WriteXML(path("kept.xml")), 1);
    const QByteArray before = fileBytes(path("kept.xml"));
    project.m_created = QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    EXPECT_EQ(project.WriteXML(path("kept.xml")), 0);
    EXPECT_EQ(fileBytes(path("kept.xml")), before);
}

// An object without a map writes the declaration only and reads nothing.
TEST_F(XmlForm, UnregisteredObject)
{
    XmlItem item;
    ASSERT_EQ(item.WriteXML(path("empty.xml")), 1);
    EXPECT_EQ(fileBytes(path("empty.xml")), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n"));
    EXPECT_EQ(item.ReadXML(testDataPath(GoldenProject)), 0);
}
