#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "TestData.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableXMLConfig.h"

#include <rapidxml/rapidxml.hpp>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace DocumentTestHost;
using namespace LayoutFixtureTypes;
using namespace LayoutMatrixSpace;
using namespace RisksAssessmentSpace;

namespace {

QDateTime localTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// The save dialog answers with the path set, or Cancel without one, and notes what it was asked.
struct ExportDialogs : ScriptedDialogs
{
    std::optional<QString> chosenPath;
    struct Asked
    {
        QString name;
        QString extension;
        QString filter;
    };
    std::vector<Asked> asked;

    QString AskSaveFileName(const QString& name, const QString& extension, const QString& filter) override
    {
        asked.push_back({name, extension, filter});
        return chosenPath.value_or(QString());
    }
};

// A parsed XML file; the document keeps the text it parses in place.
struct ParsedXML
{
    explicit ParsedXML(const QString& path) : text(fileBytes(path))
    {
        text.append('\0');
        document.parse<0>(text.data());
    }
    const XMLNode* root() const { return document.first_node(); }
    QStringList childNames() const
    {
        QStringList names;
        for (const XMLNode* child = root()->first_node(); child; child = child->next_sibling())
            names << QString::fromUtf8(child->name(), qsizetype(child->name_size()));
        return names;
    }
    QString text_of(const char* name) const
    {
        const XMLNode* node = root()->first_node(name);
        return node ? QString::fromUtf8(node->value(), qsizetype(node->value_size())) : QStringLiteral("<missing>");
    }

    QByteArray text;
    XMLDocument document;
};

struct XMLTwinTest : ::testing::Test
{
    XMLTwinTest()
    {
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ASKIMGFOLDEREXISTS")}] = QStringLiteral("Folder exists");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_RPTEXPORTOK")}] = QStringLiteral("Exported");
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_XML")}] = QStringLiteral("XML (*.xml)|*.xml||");
        document.SetDialogs(&dialogs);
    }
    ~XMLTwinTest() override { app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion); }

    QString xmlPath() const { return folder.filePath(QStringLiteral("project.xml")); }
    QString imagePath(const QString& name = QString()) const
    {
        return QDir(folder.filePath(QStringLiteral("images"))).filePath(name);
    }
    QStringList images() const { return QDir(imagePath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // One access point with a picture, an input and an output linked on the layout, and a
    // background metafile; every time fixed in local time.
    void buildSmallProject()
    {
        document.SetPrjName(QStringLiteral("Press 7 \u00e4\u00f6"));
        document.SetPrjCompany(QStringLiteral("ACME & Co"));
        document.SetPrjResponsible(QStringLiteral("J. Doe"));
        document.SetProjectDescription(QStringLiteral("Hydraulic <press>"));
        document.SetProjectNotes(QStringLiteral("Check the guards"));
        document.SetMinimumPLorSIL(4);
        document.SetMinimumCat(2);
        document.SetNormativeGraph(1);
        document.SetLabelsColor(0x00FF8000);
        document.SetPrjTime(localTime(2024, 3, 7, 14, 5, 9));
        document.SetValidationTime(localTime(2024, 4, 1, 8, 0, 0));
        document.GetMachineData().SetManufacturerDate(localTime(2023, 12, 24, 10, 30, 0));
        auto point = std::make_unique<CRiskZone>();
        point->SetID(1);
        point->SetDescription(QStringLiteral("Feed table"));
        point->SetPictureAsBmp(testBitmap(), 1);
        MachineData machine;
        machine.SetManufacturerDate(localTime(2022, 1, 2, 3, 4, 5));
        point->SetMachineInfo(machine);
        document.GetAccessPointsArray().Add(std::move(point));
        auto& input = layout.place<CLayoutInputElement>(3000, InputType);
        input.SetDescription(QStringLiteral("Light curtain"));
        auto& output = layout.place<CLayoutOutputElement>(4000, OutputType);
        output.SetDescription(QStringLiteral("Valve"));
        layout.link(input, output);
        document.GetBkgWMF().SetBits(enhancedMetafile(QRect(0, 0, 99, 49), QRect(0, 0, 2000, 1000)));
    }

    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    ExportDialogs dialogs;
    QTemporaryDir folder;
};

TEST_F(XMLTwinTest, TheVersionEntryHoldsTheVersionInUse)
{
    struct Case
    {
        quint32 version;
        const char* major;
        const char* minor;
    };
    // The program's own version outside a file read, and that of an older file being read.
    const Case cases[] = {
        {IAppInterface::CurrentDocVersion, "1", "103"},
        {0x00010065, "1", "101"},
    };
    for (const Case& c : cases) {
        app.SetFileVersionBeingRead(c.version);
        ASSERT_EQ(document.SerializeToXML(xmlPath()), 1);
        const ParsedXML xml(xmlPath());
        const XMLNode* version = xml.root()->first_node("Version");
        ASSERT_NE(version, nullptr);
        EXPECT_STREQ(version->first_node("Major")->value(), c.major);
        EXPECT_STREQ(version->first_node("Minor")->value(), c.minor);
        app.boxAnswers.push_back(MsgBox::IDNO);
    }
}

TEST_F(XMLTwinTest, EntriesComeInTheirOrderWithTheProjectsValues)
{
    buildSmallProject();
    ASSERT_EQ(document.SerializeToXML(xmlPath()), 1);
    const ParsedXML xml(xmlPath());
    EXPECT_STREQ(xml.root()->name(), "CMovrekDoc");
    // The project has no logo, layout picture or background picture: their entries write nothing.
    EXPECT_EQ(xml.childNames(),
              QStringList({"Version", "ProjectName", "ProjectDescription", "ProjectType", "ProjectNotes",
                           "ProjectCorvaneGUID", "ProjectCorvaneFileName", "CompanyName", "CompanyLogoImage",
                           "Responsible", "MinimumPL", "MinimumCategory", "PLCalculationModule", "Time",
                           "TimeOfValidation", "ValidationSigned", "ZoneFontColor", "ZoneFont", "ElementsFont",
                           "ImageTypeBkgndForMainAnalisys", "ImageTypeBkgndForLayout", "LayoutUsesDifferentImage",
                           "ValidationMethod", "NormativeID", "MachineInformation", "PathToBkgndPic",
                           "HRNUserFactors", "AccessPointsList", "LayoutElements", "LayoutLinks", "PLDiagramData"}));
    const std::pair<const char*, QString> values[] = {
        {"ProjectName", QStringLiteral("Press 7 \u00e4\u00f6")},
        {"ProjectDescription", QStringLiteral("Hydraulic <press>")},
        {"ProjectType", QStringLiteral("0")},
        {"ProjectNotes", QStringLiteral("Check the guards")},
        {"CompanyName", QStringLiteral("ACME & Co")},
        {"CompanyLogoImage", QStringLiteral("0")},
        {"Responsible", QStringLiteral("J. Doe")},
        {"MinimumPL", QStringLiteral("4")},
        {"MinimumCategory", QStringLiteral("2")},
        {"PLCalculationModule", QStringLiteral("1")},
        {"Time", QStringLiteral("03/07/2024 14:05:09")},
        {"TimeOfValidation", QStringLiteral("04/01/2024 08:00:00")},
        {"ZoneFontColor", QString::number(0x00FF8000)},
        {"ValidationMethod", QStringLiteral("1")},
        {"NormativeID", QStringLiteral("1")},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(xml.text_of(name), value) << name;
    // The collections hold one object element per object, with its class.
    const auto classes = [&xml](const char* list) {
        QStringList names;
        for (const XMLNode* item = xml.root()->first_node(list)->first_node(); item; item = item->next_sibling())
            names << QStringLiteral("%1 %2").arg(item->name(), item->first_attribute("Class")->value());
        return names;
    };
    EXPECT_EQ(classes("AccessPointsList"), QStringList{"CObject CRiskZone"});
    EXPECT_EQ(classes("LayoutElements"), QStringList({"CObject CLayoutInputElement", "CObject CLayoutOutputElement"}));
    EXPECT_EQ(classes("LayoutLinks"), QStringList{"CObject CLayoutLink"});
}

// The picture files beside the XML get fresh names on every export: they are numbered in
// order of appearance before the comparison, and each is checked where it is named.
TEST_F(XMLTwinTest, SmallProjectMatchesItsGoldenFileWithThePicturesBesideIt)
{
    app.SetFileVersionBeingRead(0x00010066);
    buildSmallProject();
    ASSERT_EQ(document.SerializeToXML(xmlPath()), 1);
    QString text = QString::fromUtf8(fileBytes(xmlPath()));
    static const QRegularExpression pictureName(QStringLiteral("\\.\\./images/([0-9]+\\.(png|wmf))"));
    QStringList files;
    for (QRegularExpressionMatchIterator it = pictureName.globalMatch(text); it.hasNext();)
        files << it.next().captured(1);
    ASSERT_EQ(files.size(), 2);
    QStringList written = files;
    written.sort();
    EXPECT_EQ(images(), written);
    for (int index = 0; index < files.size(); ++index)
        text.replace(files[index], QStringLiteral("picture-%1.%2").arg(index + 1).arg(files[index].right(3)));
    EXPECT_EQ(text.toUtf8(), fileBytes(testDataPath(QStringLiteral("document/small-project-twin.xml"))));

    CPicture picture;
    ASSERT_TRUE(files[0].endsWith(QLatin1String(".wmf")));
    EXPECT_EQ(fileBytes(imagePath(files[0])), document.GetBkgWMF().GetBits());
    ASSERT_TRUE(picture.Load(imagePath(files[1])));
    EXPECT_TRUE(samePixels(picture.GetBitmap(), testBitmap()));
    // The framework's picture settings are as before the export.
    EXPECT_TRUE(ISerializableXMLConfig::GetDefPathForImages().isNull());
}

TEST_F(XMLTwinTest, AnExistingImageFolderIsAskedAbout)
{
    struct Case
    {
        const char* what;
        int answer;
        int result;
        // Entries of the image folder after the export, besides the new picture.
        QStringList kept;
        bool newPicture;
    };
    const QStringList others{"12a.png", "333.PNG", "444.wmf", "notes.txt", "sub"};
    const Case cases[] = {
        {"Yes deletes only the pictures of earlier exports", MsgBox::IDYES, 1, others, true},
        {"No keeps everything", MsgBox::IDNO, 1, QStringList(others) << "111.png" << "222.png", true},
        {"Cancel exports nothing", MsgBox::IDCANCEL, 0, QStringList(others) << "111.png" << "222.png", false},
    };
    auto point = std::make_unique<CRiskZone>();
    point->SetPictureAsBmp(testBitmap(), 1);
    document.GetAccessPointsArray().Add(std::move(point));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkpath(imagePath(QStringLiteral("sub"))));
        for (const char* name : {"111.png", "222.png", "12a.png", "333.PNG", "444.wmf", "notes.txt", "sub/555.png"})
            writeFile(imagePath(QLatin1String(name)), "old");
        writeFile(xmlPath(), "previous");
        app.boxes.clear();
        app.boxAnswers = {c.answer};

        EXPECT_EQ(document.SerializeToXML(xmlPath()), c.result);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Folder exists"));
        EXPECT_EQ(app.boxes[0].style & MsgBox::MB_TYPEMASK, unsigned(MsgBox::MB_YESNOCANCEL));
        QStringList left = images();
        const QStringList added = QStringList(left).filter(QRegularExpression(QStringLiteral("^[0-9]{6,}\\.png$")));
        EXPECT_EQ(added.size(), c.newPicture ? 1 : 0);
        for (const QString& name : added)
            left.removeAll(name);
        QStringList kept = c.kept;
        kept.sort();
        EXPECT_EQ(left, kept);
        EXPECT_TRUE(QFile::exists(imagePath(QStringLiteral("sub/555.png"))));
        if (!c.result) {
            EXPECT_EQ(fileBytes(xmlPath()), QByteArray("previous"));
        }
        ASSERT_TRUE(QDir(imagePath()).removeRecursively());
    }
}

TEST_F(XMLTwinTest, AFailedExportLeavesThePreviousFileAndNoPictures)
{
    // The second access point's machine has a build time that cannot be written: the export
    // fails after the first one's picture was written.
    auto pictured = std::make_unique<CRiskZone>();
    pictured->SetPictureAsBmp(testBitmap(), 1);
    document.GetAccessPointsArray().Add(std::move(pictured));
    auto unwritable = std::make_unique<CRiskZone>();
    MachineData machine;
    machine.SetManufacturerDate(QDateTime());
    unwritable->SetMachineInfo(machine);
    document.GetAccessPointsArray().Add(std::move(unwritable));

    writeFile(xmlPath(), "previous");
    ASSERT_TRUE(QDir().mkpath(imagePath()));
    writeFile(imagePath(QStringLiteral("111.png")), "old");
    app.boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(document.SerializeToXML(xmlPath()), 0);
    EXPECT_EQ(fileBytes(xmlPath()), QByteArray("previous"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"project.xml"}) << "no temporary file stays";
    EXPECT_EQ(images(), QStringList{"111.png"});
}

TEST_F(XMLTwinTest, AnImageFolderThatCannotBeMadeFailsWithoutAQuestion)
{
    writeFile(folder.filePath(QStringLiteral("images")), "a file in the folder's place");
    EXPECT_EQ(document.SerializeToXML(xmlPath()), 0);
    EXPECT_EQ(document.SerializeToXML(folder.filePath(QStringLiteral("missing/project.xml"))), 0);
    EXPECT_EQ(document.SerializeToXML(QString()), 0);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(QFile::exists(xmlPath()));
}

TEST_F(XMLTwinTest, TheExportCommandProposesANameAndShowsTheOutcome)
{
    struct Case
    {
        const char* what;
        QString projectName;
        QString title;
        QString proposed;
        bool chosen;
        // The prompt shown; none for Cancel.
        QString shown;
    };
    const Case cases[] = {
        {"the project name, made usable", QStringLiteral("Press: 7/8"), QStringLiteral("x.zub"), QStringLiteral("Press  7-8"), true,
         QStringLiteral("Exported")},
        {"the title without its extension", QString(), QStringLiteral("Line 3.v2.zub"), QStringLiteral("Line 3.v2"), true,
         QStringLiteral("Exported")},
        {"a title without extension whole", QString(), QStringLiteral("Line"), QStringLiteral("Line"), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.SetPrjName(c.projectName);
        document.SetTitle(c.title);
        dialogs.asked.clear();
        dialogs.chosenPath = c.chosen ? std::optional<QString>(xmlPath()) : std::nullopt;
        app.boxes.clear();
        app.boxAnswers = {MsgBox::IDYES};
        QFile::remove(xmlPath());

        EXPECT_TRUE(document.OnCommand(CMovrekDoc::ExportToXMLCommand));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].name, c.proposed);
        EXPECT_EQ(dialogs.asked[0].extension, QStringLiteral("*.xml"));
        EXPECT_EQ(dialogs.asked[0].filter, QStringLiteral("XML (*.xml)|*.xml||"));
        EXPECT_EQ(QFile::exists(xmlPath()), c.chosen);
        QStringList prompts;
        for (const auto& box : app.boxes)
            prompts << box.prompt;
        // The second export into the folder asks about the pictures first.
        if (!prompts.isEmpty() && prompts.front() == QStringLiteral("Folder exists"))
            prompts.removeFirst();
        EXPECT_EQ(prompts, c.shown.isEmpty() ? QStringList() : QStringList{c.shown});
    }
    EXPECT_TRUE(app.documentCommands.empty()) << "the export is the document's own";
}

TEST_F(XMLTwinTest, AFailedExportIsReportedAsAnError)
{
    writeFile(folder.filePath(QStringLiteral("images")), "a file in the folder's place");
    dialogs.chosenPath = xmlPath();
    document.OnFileExportoXML();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("ERROR:"))) << app.boxes[0].prompt.toStdString();
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
}

// Content the XML form cannot hold is no matter of permissions: the message says what failed,
// and the previous file stays.
TEST_F(XMLTwinTest, AnExportOfContentTheXMLCannotHoldNamesTheCause)
{
    auto unwritable = std::make_unique<CRiskZone>();
    MachineData machine;
    machine.SetManufacturerDate(QDateTime());
    unwritable->SetMachineInfo(machine);
    document.GetAccessPointsArray().Add(std::move(unwritable));
    writeFile(xmlPath(), "previous");
    dialogs.chosenPath = xmlPath();

    EXPECT_TRUE(document.OnCommand(CMovrekDoc::ExportToXMLCommand));
    ASSERT_EQ(app.boxes.size(), 1u);
    const QString& prompt = app.boxes[0].prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("ERROR: The project holds a value the XML file cannot hold")))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("\n\ntime has no local-time form"))) << prompt.toStdString();
    EXPECT_FALSE(prompt.contains(QStringLiteral("permissions"))) << prompt.toStdString();
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(fileBytes(xmlPath()), QByteArray("previous"));
}

TEST_F(XMLTwinTest, ReadingTheVersionNodeHandsTheVersionToTheApplication)
{
    struct Case
    {
        const char* xml;
        bool read;
    };
    const Case cases[] = {
        {"<Version><Major>1</Major><Minor>102</Minor></Version>", true},
        {"<vERSION><Minor> 102 </Minor><Major>1</Major></vERSION>", true},
        {"<Version><Major>1</Major></Version>", false},
        {"<Version><Major>1</Major><Minor>x</Minor></Version>", false},
        {"<Version><Major>70000</Major><Minor>1</Minor></Version>", false},
        {"<Versions><Major>1</Major><Minor>102</Minor></Versions>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
        QByteArray text(c.xml);
        XMLDocument xml;
        xml.parse<0>(text.data());
        NodeWriter writer;
        XMLNode* node = xml.first_node();
        EXPECT_EQ(document.SerializeVersionNumber("Version", node, 0, &writer), c.read ? node : nullptr);
        EXPECT_EQ(app.GetDocVersion(), c.read ? 0x00010066u : IAppInterface::CurrentDocVersion);
        EXPECT_EQ(document.SerializeVersionNumber("Version", node, 0, nullptr), nullptr) << "no writer, no read";
    }
}

} // namespace

namespace {

// A metafile background drops the picture: its entry writes nothing before the metafile's.
TEST_F(XMLTwinTest, AMetafileBackgroundIsWrittenUnderThePictureName)
{
    const QString logo = folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(testBitmap().save(logo));
    ASSERT_EQ(document.SetLogoPicture(logo), 1);
    const CPicture background(testBitmap(5, 5));
    ASSERT_EQ(document.SetBkImage(&background), 1);
    document.SetBkgImageType(2);
    document.GetBkgWMF().SetBits(enhancedMetafile(QRect(0, 0, 99, 49), QRect(0, 0, 2000, 1000)));
    ASSERT_EQ(document.SerializeToXML(xmlPath()), 1);
    const ParsedXML xml(xmlPath());
    QStringList pictures;
    for (const XMLNode* child = xml.root()->first_node(); child; child = child->next_sibling()) {
        const QString name = QString::fromUtf8(child->name(), qsizetype(child->name_size()));
        if (name.startsWith(QLatin1String("PathTo")))
            pictures << name + QLatin1Char(' ') + QString::fromUtf8(child->value(), qsizetype(child->value_size())).right(4);
    }
    EXPECT_EQ(pictures, QStringList({"PathToLogo .png", "PathToBkgndPic .wmf"}));
    EXPECT_EQ(xml.text_of("ImageTypeBkgndForMainAnalisys"), QStringLiteral("2"));
}

} // namespace
