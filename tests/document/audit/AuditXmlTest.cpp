#include "AuditSamples.h"
#include "RecordingApp.h"
#include "TestData.h"
#include "TraceRecorder.h"
#include "serialization/ISerializableXMLConfig.h"

#include <rapidxml/rapidxml.hpp>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Audit;

const QString GoldenFolder = QStringLiteral("audit");

QDateTime localTime(int day, int hour)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, 30, 15), Qt::LocalTime);
}

// The sample audit with dates in local time, so that its file reads the same in every time
// zone, and a second picture on the second machine.
void fillAudit(CAuditDoc& audit)
{
    AuditSamples::Fill(audit);
    int day = 1;
    for (CAuditMachine* machine : audit.getMachines()) {
        for (const auto& answer : machine->GetListOfCriterios()) {
            answer->setFechaI(localTime(day, 8));
            answer->setFechaF(localTime(day + 1, 17));
            ++day;
        }
    }
    audit.getMachine(1)->SetMachinePic2(testBitmap(2, 5));
}

// The pictures' element texts of a written file; each name is a number of the framework's.
QStringList pictureReferences(const QByteArray& text)
{
    static const QRegularExpression reference(QStringLiteral(">([^<>]*[\\\\/][0-9]+\\.png)<"));
    QStringList found;
    for (auto match = reference.globalMatch(QString::fromUtf8(text)); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

// The file with its pictures renamed 1.png, 2.png, ... in the order they appear.
QByteArray withNumberedPictures(QByteArray text)
{
    int number = 0;
    for (const QString& found : pictureReferences(text)) {
        const QString folder = found.left(found.lastIndexOf(QRegularExpression(QStringLiteral("[\\\\/]"))) + 1);
        text.replace(found.toUtf8(), (folder + QString::number(++number) + QStringLiteral(".png")).toUtf8());
    }
    return text;
}

struct AnswerFields
{
    QString criterion, question, answer, responsible, comment;
    quint32 color;
    QDateTime start, final;
    double cost;
    int completed, personnel;
    bool operator==(const AnswerFields&) const = default;
};

AnswerFields fieldsOf(const Criterio& c)
{
    return {c.getCriterio(), c.getDesc(), c.getPrioridad(), c.getResponsable(), c.getComment(), c.getColor(),
            c.getFechaI(), c.getFechaF(), c.getCoste(), c.getEstado(), c.getPersonnelAccess()};
}

void expectSameMachines(const CAuditDoc& read, const CAuditDoc& written)
{
    ASSERT_EQ(read.getMachines().size(), written.getMachines().size());
    auto other = written.getMachines().begin();
    for (const auto& machine : read.getMachines()) {
        const CAuditMachine& expected = **other++;
        SCOPED_TRACE(expected.GetName().toStdString());
        EXPECT_EQ(machine->GetName(), expected.GetName());
        EXPECT_EQ(machine->GetModel(), expected.GetModel());
        EXPECT_EQ(machine->GetSerial(), expected.GetSerial());
        EXPECT_EQ(machine->GetComment(), expected.GetComment());
        EXPECT_TRUE(samePixels(machine->getMachinePic1()->GetBitmap(), expected.getMachinePic1()->GetBitmap()));
        EXPECT_TRUE(samePixels(machine->getMachinePic2()->GetBitmap(), expected.getMachinePic2()->GetBitmap()));
        EXPECT_EQ(machine->getMachinePic2()->IsBitmap(), expected.getMachinePic2()->IsBitmap());
        ASSERT_EQ(machine->GetListOfCriterios().size(), expected.GetListOfCriterios().size());
        auto answer = expected.GetListOfCriterios().begin();
        for (const auto& readAnswer : machine->GetListOfCriterios())
            EXPECT_TRUE(fieldsOf(*readAnswer) == fieldsOf(**answer++));
    }
}

struct AuditXmlTest : ::testing::Test
{
    AuditXmlTest()
    {
        app.texts[{QStringLiteral("AUDIT_UI"), QStringLiteral("MSG_ASKIMGFOLDEREXISTS")}] = QStringLiteral("Folder exists");
        ISerializableXMLConfig::SetDefaultPathForImages(QString());
    }
    ~AuditXmlTest() override { ISerializableXMLConfig::SetDefaultPathForImages(QString()); }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList entries(const QString& name) const
    {
        return QDir(path(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The golden file and its pictures, copied into the test's folder.
    QString copyGolden()
    {
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("audit_images"))));
        for (const QString& name : {QStringLiteral("audit.xml"), QStringLiteral("audit_images/1.png"),
                                    QStringLiteral("audit_images/2.png"), QStringLiteral("audit_images/3.png")})
            EXPECT_TRUE(QFile::copy(testDataPath(GoldenFolder + QLatin1Char('/') + name), path(name))) << name.toStdString();
        return path(QStringLiteral("audit.xml"));
    }

    QTemporaryDir folder;
    RecordingApp app;
};

TEST_F(AuditXmlTest, GoldenFileRoundTripsWithItsPictures)
{
    CAuditDoc written(1.0);
    fillAudit(written);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("written"))));
    ASSERT_EQ(written.WriteXML(path(QStringLiteral("written/audit.xml"))), 1);
    const QByteArray text = fileBytes(path(QStringLiteral("written/audit.xml")));
    EXPECT_EQ(pictureReferences(text).size(), 3);
    EXPECT_EQ(entries(QStringLiteral("written/audit_images")).size(), 3);
    const QByteArray golden = fileBytes(testDataPath(GoldenFolder + QStringLiteral("/audit.xml")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(withNumberedPictures(text), golden);

    const QString goldenCopy = copyGolden();
    CAuditDoc read(1.0);
    read.CreateNewMachine()->SetName(QStringLiteral("Replaced"));
    read.SetActiveMachine(read.getMachine(0));
    ASSERT_EQ(read.ReadXML(goldenCopy), 1);
    EXPECT_EQ(read.getMachine(), nullptr);
    EXPECT_EQ(*read.getAuditTemplate(), *written.getAuditTemplate());
    EXPECT_EQ(read.getAuditTemplate()->getVersion(), AuditTemplate::DefaultVersion);
    expectSameMachines(read, written);
    EXPECT_TRUE(read.getMachine(1)->getMachinePic2()->IsBitmap());
    // The framework's picture folder is as it was.
    EXPECT_TRUE(ISerializableXMLConfig::GetDefPathForImages().isNull());

    // Written again, the file is the golden one.
    ASSERT_EQ(read.WriteXML(path(QStringLiteral("again/audit.xml"))), 0) << "no such folder";
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("again"))));
    ASSERT_EQ(read.WriteXML(path(QStringLiteral("again/audit.xml"))), 1);
    EXPECT_EQ(withNumberedPictures(fileBytes(path(QStringLiteral("again/audit.xml")))), golden);
}

// The element names and their order, class by class, as the file lays them out.
TEST_F(AuditXmlTest, ElementsAreNamedAndOrderedPerClass)
{
    const QString golden = testDataPath(GoldenFolder + QStringLiteral("/audit.xml"));
    QByteArray text = fileBytes(golden);
    ASSERT_FALSE(text.isEmpty());
    text.append('\0');
    XMLDocument document;
    document.parse<0>(text.data());
    auto children = [](const XMLNode* node) {
        QStringList names;
        for (const XMLNode* child = node ? node->first_node() : nullptr; child; child = child->next_sibling())
            names << QString::fromUtf8(child->name(), qsizetype(child->name_size()));
        return names;
    };
    const XMLNode* root = document.first_node("CAuditDoc");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(children(root), QStringList({"Template", "Machines"}));
    const XMLNode* tpl = root->first_node("Template");
    EXPECT_EQ(children(tpl), QStringList({"Version", "Score", "Priorities", "Criteria"}));
    EXPECT_EQ(children(tpl->first_node("Version")), QStringList({"Major", "Minor"}));
    EXPECT_EQ(children(tpl->first_node("Score")->first_node()),
              QStringList({"Name", "Value", "AccessPersonnelValue", "Color", "Description"}));
    EXPECT_EQ(children(tpl->first_node("Priorities")->first_node()), QStringList({"Name", "Min", "Max", "Color"}));
    const XMLNode* criterion = tpl->first_node("Criteria")->first_node();
    EXPECT_EQ(children(criterion), QStringList({"Criterion", "Color", "Questions"}));
    const XMLNode* question = criterion->first_node("Questions")->first_node();
    EXPECT_EQ(children(question), QStringList({"Question", "AccessOfPersonnel", "AnswerList"}));
    const XMLNode* answer = question->first_node("AnswerList")->first_node();
    EXPECT_EQ(children(answer), QStringList({"Answer", "Comment", "Score"}));
    EXPECT_EQ(children(answer->first_node("Score")), QStringList({"Name", "Value", "AccessPersonnelValue", "Color", "Description"}));
    const XMLNode* machine = root->first_node("Machines")->first_node();
    // The first machine has no second picture: the framework writes no element for it.
    EXPECT_EQ(children(machine), QStringList({"Name", "Model", "Serial", "Comment", "Criteria", "MachineImage1"}));
    EXPECT_EQ(children(machine->next_sibling()),
              QStringList({"Name", "Model", "Serial", "Comment", "Criteria", "MachineImage1", "MachineImage2"}));
    EXPECT_EQ(children(machine->first_node("Criteria")->first_node()),
              QStringList({"Criteria", "Color", "Description", "Priority", "StartDate", "FinalDate", "Responsable", "Cost",
                           "Completed", "Comment", "PersonnelAccess"}));
}

TEST_F(AuditXmlTest, PicturesGoIntoAFolderNamedAfterTheFile)
{
    struct Case
    {
        const char* file;
        const char* pictureFolder;
    };
    for (const Case& c : {Case{"Line 1.xml", "Line 1_images"}, Case{"Audit: A?.xml", "Audit  A-_images"},
                          Case{"plant.v2.xml", "plant.v2_images"}, Case{"noext", "noext_images"}}) {
        SCOPED_TRACE(c.file);
        CAuditDoc audit(1.0);
        fillAudit(audit);
        ASSERT_EQ(audit.WriteXML(path(QString::fromUtf8(c.file))), 1);
        const QString pictureFolder = QString::fromUtf8(c.pictureFolder);
        EXPECT_EQ(entries(pictureFolder).size(), 3);
        const QStringList references = pictureReferences(fileBytes(path(QString::fromUtf8(c.file))));
        ASSERT_EQ(references.size(), 3);
        for (const QString& reference : references) {
            EXPECT_TRUE(reference.startsWith(QStringLiteral("../") + pictureFolder + QLatin1Char('/'))) << reference.toStdString();
            EXPECT_TRUE(entries(pictureFolder).contains(reference.section(QLatin1Char('/'), -1)));
        }
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(AuditXmlTest, AnExistingPictureFolderIsUsedOnlyWhenTheUserAgrees)
{
    const QString file = path(QStringLiteral("Line 1.xml"));
    const QString pictures = QStringLiteral("Line 1_images");
    CAuditDoc audit(1.0);
    fillAudit(audit);
    ASSERT_EQ(audit.WriteXML(file), 1);
    ASSERT_TRUE(app.boxes.empty());
    const QStringList firstRun = entries(pictures);
    ASSERT_EQ(firstRun.size(), 3);
    ASSERT_FALSE(writeFileBytes(path(pictures), QStringLiteral("notes.txt"), "kept").isEmpty());

    // No: the first run's pictures stay beside the new ones.
    app.boxAnswers = {MsgBox::IDNO};
    ASSERT_EQ(audit.WriteXML(file), 1);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, "Folder exists");
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(entries(pictures).size(), 7);
    for (const QString& name : firstRun)
        EXPECT_TRUE(entries(pictures).contains(name));

    // Cancel: nothing written or deleted, and the framework's folder is the one set before.
    const QByteArray before = fileBytes(file);
    const QStringList beforeEntries = entries(pictures);
    QTemporaryDir elsewhere;
    ISerializableXMLConfig::SetDefaultPathForImages(elsewhere.path());
    ISerializableXMLConfig::SetReplaceImagePathsWith(QStringLiteral("pics"));
    audit.getMachine(0)->SetName(QStringLiteral("Changed"));
    app.boxAnswers = {MsgBox::IDCANCEL};
    EXPECT_EQ(audit.WriteXML(file), 0);
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(entries(pictures), beforeEntries);
    EXPECT_EQ(ISerializableXMLConfig::GetDefPathForImages(), elsewhere.path());
    EXPECT_EQ(ISerializableXMLConfig::GetReplacePathForImages(), "pics");

    // Yes: the pictures of earlier runs go, what else is there stays.
    app.boxAnswers = {MsgBox::IDYES};
    ASSERT_EQ(audit.WriteXML(file), 1);
    const QStringList afterYes = entries(pictures);
    EXPECT_EQ(afterYes.size(), 4);
    EXPECT_TRUE(afterYes.contains(QStringLiteral("notes.txt")));
    for (const QString& reference : pictureReferences(fileBytes(file)))
        EXPECT_TRUE(afterYes.contains(reference.section(QLatin1Char('/'), -1)));
    EXPECT_EQ(app.boxes.size(), 3u);
    EXPECT_EQ(ISerializableXMLConfig::GetDefPathForImages(), elsewhere.path());
}

TEST_F(AuditXmlTest, NothingIsWrittenWithoutAPictureFolder)
{
    CAuditDoc audit(1.0);
    fillAudit(audit);
    // A file stands where the folder would go.
    ASSERT_FALSE(writeFileBytes(folder.path(), QStringLiteral("plant_images"), "file").isEmpty());
    EXPECT_EQ(audit.WriteXML(path(QStringLiteral("plant.xml"))), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("plant.xml"))));
    EXPECT_EQ(audit.WriteXML(path(QStringLiteral("missing/plant.xml"))), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
    EXPECT_EQ(audit.WriteXML(QString()), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(AuditXmlTest, AFileThatIsNotReadWholeChangesNothing)
{
    const QString golden = copyGolden();
    const QByteArray text = fileBytes(golden);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    QByteArray unknownClass = text;
    unknownClass.replace("Class=\"Criterio\"", "Class=\"NoSuchClass\"");
    QByteArray badDate = text;
    badDate.replace("05/01/2024 08:30:15", "05/01/2024 28:30:15");
    ASSERT_NE(badDate, text);
    const Case cases[] = {
        {"cut short", text.left(text.size() / 2)},
        {"another root", QByteArray(text).replace("CAuditDoc", "CAuditDocs")},
        {"unknown class", unknownClass},
        {"a date out of range", badDate},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(writeFileBytes(folder.path(), QStringLiteral("bad.xml"), c.bytes).isNull());
        CAuditDoc audit(1.0);
        fillAudit(audit);
        CAuditMachine* active = audit.getMachine();
        const std::list<CAuditMachine*> machines = audit.getMachines();
        EXPECT_EQ(audit.ReadXML(path(QStringLiteral("bad.xml"))), 0);
        EXPECT_EQ(audit.getMachines(), machines);
        EXPECT_EQ(audit.getMachine(), active);
        EXPECT_EQ(audit.CompareTemplate(AuditSamples::Template()), 1);
    }
    CAuditDoc audit(1.0);
    EXPECT_EQ(audit.ReadXML(path(QStringLiteral("absent.xml"))), 0);
}

// References climb out of the file's folder only through leading "..", which are dropped:
// what is left must lie in the file's folder.
TEST_F(AuditXmlTest, PictureReferencesAreReadFromTheFilesFolder)
{
    const QString golden = copyGolden();
    QByteArray text = fileBytes(golden);
    ASSERT_TRUE(text.contains("../audit_images/1.png"));
    QTemporaryDir outside;
    ASSERT_TRUE(testBitmap(7, 7).save(QDir(outside.path()).filePath(QStringLiteral("x.png"))));
    ASSERT_TRUE(testBitmap(6, 6).save(path(QStringLiteral("x.png"))));
    struct Case
    {
        const char* what;
        QByteArray reference;
        QSize size; // of the first machine's picture; empty: no picture
    };
    const QByteArray outsideName = QDir(outside.path()).dirName().toUtf8();
    const Case cases[] = {
        {"backslashes", "..\\audit_images\\1.png", QSize(4, 3)},
        {"without the parent", "audit_images/1.png", QSize(4, 3)},
        {"leading parents dropped", "../../../x.png", QSize(6, 6)},
        {"a sibling folder stays inside", "../" + outsideName + "/x.png", QSize()},
        {"parents further in", "audit_images/../../" + outsideName + "/x.png", QSize()},
        {"absolute", QDir(outside.path()).filePath(QStringLiteral("x.png")).toUtf8(), QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(writeFileBytes(folder.path(), QStringLiteral("audit.xml"),
                                    QByteArray(text).replace("../audit_images/1.png", c.reference)).isNull());
        CAuditDoc audit(1.0);
        const TraceRecorder traces;
        ASSERT_EQ(audit.ReadXML(golden), 1);
        const CPicture* picture = audit.getMachine(0)->getMachinePic1();
        EXPECT_EQ(picture->IsBitmap(), c.size.isValid());
        if (c.size.isValid()) {
            EXPECT_EQ(picture->GetBitmap().size(), c.size);
        }
        EXPECT_FALSE(ISerializableXMLConfig::GetReadParentPathsInside());
    }
}

TEST_F(AuditXmlTest, TemplateFilesCarryTheVersionAsMajorAndMinor)
{
    AuditTemplate written = AuditSamples::Template();
    written.setVersion(0x00020003u);
    const QString file = path(QStringLiteral("template.xml"));
    ASSERT_EQ(written.WriteXML(file), 1);
    const QByteArray text = fileBytes(file);
    EXPECT_TRUE(text.contains("<AuditTemplate")) << text.left(200).toStdString();
    EXPECT_TRUE(QString::fromUtf8(text).contains(QRegularExpression(QStringLiteral("<Version>\\s*<Major>2</Major>\\s*<Minor>3</Minor>\\s*</Version>"))))
        << text.toStdString();

    AuditTemplate read;
    ASSERT_EQ(read.ReadXML(file), 1);
    EXPECT_EQ(read.getVersion(), 0x00020003u);
    EXPECT_EQ(read, written);

    struct Case
    {
        const char* what;
        const char* version;
        int result;
        quint32 word;
    };
    const Case cases[] = {
        {"major 2, minor 3", "<Version><Major>2</Major><Minor>3</Minor></Version>", 1, 0x00020003u},
        {"minor not a number", "<Version><Major>2</Major><Minor>x</Minor></Version>", 0, 0x00090009u},
        {"minor missing", "<Version><Major>2</Major></Version>", 0, 0x00090009u},
    };
    QString original = QString::fromUtf8(text);
    original.replace(QRegularExpression(QStringLiteral("<Version>.*</Version>"), QRegularExpression::DotMatchesEverythingOption),
                     QStringLiteral("@VERSION@"));
    ASSERT_TRUE(original.contains(QStringLiteral("@VERSION@")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(writeFileBytes(folder.path(), QStringLiteral("version.xml"),
                                    QString(original).replace(QStringLiteral("@VERSION@"), QString::fromUtf8(c.version)).toUtf8())
                         .isNull());
        AuditTemplate versioned;
        versioned.setVersion(0x00090009u);
        EXPECT_EQ(versioned.ReadXML(path(QStringLiteral("version.xml"))), c.result);
        EXPECT_EQ(versioned.getVersion(), c.word);
    }
    EXPECT_EQ(AuditTemplate().getVersion(), 0x00010000u);
}

} // namespace
