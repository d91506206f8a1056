// The bytes of an exchange file to the text the parser reads: each encoding by its mark or its
// declaration, and every file that cannot be read refused with its reason.
#include "QtPrinters.h"

#include "exchange/corvane/CorvaneImportParser.h"

#include <gtest/gtest.h>

namespace {

const QString Accented = QStringLiteral("Tür côté");

QByteArray zoneFile(const QByteArray& declaration, const QByteArray& name)
{
    return declaration + "<QentarData><ProjectName>" + name + "</ProjectName></QentarData>";
}

QByteArray utf16LE(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

struct LoadCase
{
    const char* what;
    QByteArray bytes;
    QStringList log;
};

struct ReadCase
{
    const char* what;
    QByteArray bytes;
    QString line;
    QString name;
};

} // namespace

TEST(CorvaneFileEncoding, EachEncodingGivesTheNameUnchanged)
{
    const QByteArray declared = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    const ReadCase cases[] = {
        {"declared UTF-8", zoneFile(declared, Accented.toUtf8()), QStringLiteral("Parsing as UTF-8 file."), Accented},
        {"declared in capitals", zoneFile("<?xml version='1.0' encoding = 'UTF-8' ?>", Accented.toUtf8()),
         QStringLiteral("Parsing as UTF-8 file."), Accented},
        {"UTF-8 mark", "\xEF\xBB\xBF" + zoneFile({}, Accented.toUtf8()), QStringLiteral("Parsing as UTF-8 file."),
         Accented},
        {"undeclared UTF-8", zoneFile("<?xml version=\"1.0\"?>", Accented.toUtf8()), QStringLiteral("Parsing as UTF-8 file."),
         Accented},
        {"undeclared Windows-1252", zoneFile({}, "T\xFCr c\xF4t\xE9"), QStringLiteral("Parsing as ANSI file."), Accented},
        {"other encoding declared", zoneFile("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "\x80 5"),
         QStringLiteral("Parsing as ANSI file."), QStringLiteral("€ 5")},
        // Even where its bytes would read as UTF-8.
        {"Windows-1252 declared", zoneFile("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>", "\xC3\xA9"),
         QStringLiteral("Parsing as ANSI file."), QStringLiteral("Ã©")},
        {"only a mark", QByteArray("\xEF\xBB\xBF"), QStringLiteral("Parsing as UTF-8 file."), QString()},
        {"UTF-16 LE", utf16LE(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<QentarData><ProjectName>")
                              + Accented + QStringLiteral(" \U0001F527</ProjectName></QentarData>")),
         QStringLiteral("Parsing converted UTF-16 file."), Accented + QStringLiteral(" \U0001F527")},
    };
    for (const ReadCase& c : cases) {
        CorvaneImportParser parser;
        QStringList log;
        ASSERT_TRUE(parser.LoadDocument(c.bytes, log)) << c.what << ": " << log.join(u'|').toStdString();
        EXPECT_TRUE(log.contains(c.line)) << c.what;
        EXPECT_EQ(log.last(), QStringLiteral("File parsed.")) << c.what;
        CorvaneHeaderData header;
        header.Version = 9;
        EXPECT_EQ(parser.ReadHeader(header), !c.name.isEmpty()) << c.what;
        EXPECT_EQ(header.ProjectName, c.name) << c.what;
        // No Version element: the header keeps its own.
        EXPECT_EQ(header.Version, 9) << c.what;
    }
}

TEST(CorvaneFileEncoding, UnreadableFilesAreRefusedWithTheirReason)
{
    const LoadCase cases[] = {
        {"empty", QByteArray(), {QStringLiteral("ERROR: Invalid xml file")}},
        {"one byte", QByteArray("<"), {QStringLiteral("ERROR: Invalid xml file")}},
        {"UTF-16 BE",
         QByteArray("\xFE\xFF\0<", 4),
         {QStringLiteral("Encoded Unicode UTF-16 (BE) XML detected."), QStringLiteral("ERROR: Format not supported.")}},
        {"UTF-16 LE of an odd length",
         utf16LE(QStringLiteral("<QentarData/>")) + "x",
         {QStringLiteral("Encoded Unicode UTF-16 (LE) XML detected."), QStringLiteral("ERROR: Invalid UNICODE xml file")}},
        {"UTF-16 LE with a lone surrogate",
         utf16LE(QStringLiteral("<QentarData>")) + QByteArray("\x00\xD8", 2) + utf16LE(QStringLiteral("</QentarData>")).mid(2),
         {QStringLiteral("Encoded Unicode UTF-16 (LE) XML detected."), QStringLiteral("ERROR: Invalid UNICODE xml file")}},
        {"declared UTF-8 that is not",
         zoneFile("<?xml version=\"1.0\" encoding=\"utf-8\"?>", "T\xFCr"),
         {QStringLiteral("ERROR: Invalid UTF-8 xml file")}},
    };
    for (const LoadCase& c : cases) {
        CorvaneImportParser parser;
        QStringList log;
        EXPECT_FALSE(parser.LoadDocument(c.bytes, log)) << c.what;
        EXPECT_EQ(log, c.log) << c.what;
        CorvaneHeaderData header;
        EXPECT_FALSE(parser.ReadHeader(header)) << c.what;
    }
}

TEST(CorvaneFileEncoding, ACharacterXMLDoesNotAllowRefusesTheFile)
{
    const QString refused = QStringLiteral("ERROR: Parse error in file: character reference to a character XML "
                                           "does not allow, file could not be imported!");
    const struct
    {
        QByteArray file;
        bool loads;
    } cases[] = {
        {zoneFile({}, "Zone&#0;A"), false},
        {zoneFile({}, "Zone&#x1;"), false},
        {zoneFile({}, "Zone\x1F"), false},
        {zoneFile({}, "&#xD800;"), false},
        {zoneFile({}, "&#xFFFE;"), false},
        {"<QentarData><Zones><Zone a=\"&#x7;\"/></Zones></QentarData>", false},
        {"<QentarData><Zones><Zone><Name>&#8;</Name></Zone></Zones><ID/></QentarData>", false},
        {zoneFile({}, "Tab&#9;Line&#10;&#13;&#x20AC;&#x10348;"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        CorvaneImportParser parser;
        QStringList log;
        EXPECT_EQ(parser.LoadDocument(c.file, log), c.loads);
        EXPECT_EQ(log.contains(refused), !c.loads);
        CorvaneHeaderData header;
        EXPECT_EQ(parser.ReadHeader(header), c.loads);
        if (c.loads)
            EXPECT_EQ(header.ProjectName, QStringLiteral("Tab\tLine\n\r€") + QString::fromUcs4(U"\U00010348"));
    }
}

TEST(CorvaneFileEncoding, MalformedXmlEndsTheReadingAndDropsTheEarlierDocument)
{
    CorvaneImportParser parser;
    QStringList log;
    ASSERT_TRUE(parser.LoadDocument("<QentarData><QentarZones><QentarZone><QentarID>z</QentarID></QentarZone>"
                                    "</QentarZones></QentarData>",
                                    log));
    CorvaneZoneMap zones;
    EXPECT_EQ(parser.ReadZones(zones, log), 1);

    log.clear();
    EXPECT_FALSE(parser.LoadDocument("<QentarData><ProjectName>x</ProjectName>", log));
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("Parsing as UTF-8 file."));
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("ERROR: Parse error in file: character "))) << log[1].toStdString();
    EXPECT_TRUE(log[1].endsWith(QStringLiteral(", file could not be imported!")));
    CorvaneHeaderData header;
    EXPECT_FALSE(parser.ReadHeader(header));
    EXPECT_EQ(parser.ReadZones(zones, log), 0);
    EXPECT_TRUE(zones.empty());
    EXPECT_EQ(parser.GetProgressTotal(), 0);
}

TEST(CorvaneFileEncoding, AFileWithoutTheRootHasNoHeaderAndNoZones)
{
    CorvaneImportParser parser;
    QStringList log;
    ASSERT_TRUE(parser.LoadDocument("<?xml version=\"1.0\"?><OtherData><QentarZones/></OtherData>", log));
    CorvaneHeaderData header;
    header.ProjectName = QStringLiteral("kept");
    EXPECT_FALSE(parser.ReadHeader(header));
    EXPECT_EQ(header.ProjectName, QStringLiteral("kept"));
    CorvaneZoneMap zones;
    log.clear();
    EXPECT_EQ(parser.ReadZones(zones, log), 0);
    EXPECT_TRUE(log.isEmpty());
}
