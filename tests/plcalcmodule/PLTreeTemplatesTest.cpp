#include "../productdb/FirebirdFixture.h"
#include "ArchiveBytes.h"
#include "DialogRecorder.h"
#include "HexFixture.h"
#include "PLTreeFormFixture.h"
#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/dbUserData.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "productdb/IBPPDb.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace PLTreeTemplatesTest {

using namespace PerformanceLevelCalculation;
using PerformanceLevelCalculation::CPLDiagramData;

const QString TemplateFilter = QStringLiteral("Templates (*.tpl)|*.tpl||");
const QString XMLFilter = QStringLiteral("XML files (*.xml)|*.xml||");

// The program's services as the module reaches them: message boxes recorded, the filters of
// the file dialogs, the templates folder, the editing user and scripted library browsers.
struct Host : CMovrekAppServices, DialogRecorder
{
    explicit Host(CQentarLanguageDb* db) : CMovrekAppServices(db) {}

    int DoMessageBox(const QString& prompt, unsigned style) override { return showBox(prompt, style); }
    int ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request) override
    {
        return askQuestion(selectedOption, request);
    }
    int GetUICtrlTxt(const QString& section, const QString& key, QString& text) override
    {
        if (section != QStringLiteral("MOVREK_UI") || !key.startsWith(QStringLiteral("FILE_FILTER_")))
            return 0;
        text = key.endsWith(QStringLiteral("TPL")) ? TemplateFilter : XMLFilter;
        return 1;
    }
    void allowEditing(bool allowed)
    {
        dbUserData user = GetLoggedUser();
        user.Perfil = allowed ? 1 : 2;
        SetLoggedUser(user, true);
    }

    // The library browsers: what each fills on OK (Cancel when unset) and how often each ran.
    std::optional<Subsistema> sistemaSubsystem;
    std::optional<Bloque> sistemaBlock;
    std::optional<BElement> sistemaElement;
    std::optional<BElement> vdmaElement;
    int browsersShown = 0;
    int vdmaFunctionType = -1;

    int LoadSubsystemFromSistema(QWidget*, Subsistema& subsystem, QByteArray* text) override
    {
        ++browsersShown;
        EXPECT_EQ(text, nullptr);
        return fill(sistemaSubsystem, subsystem);
    }
    int LoadBlockFromSistema(QWidget*, Bloque& block) override
    {
        ++browsersShown;
        return fill(sistemaBlock, block);
    }
    int LoadElementFromSistema(QWidget*, BElement& element) override
    {
        ++browsersShown;
        return fill(sistemaElement, element);
    }
    int LoadElementFromVDMA_Type2_3(Subsistema&, BElement& element, int functionType, int, QWidget*) override
    {
        ++browsersShown;
        vdmaFunctionType = functionType;
        return fill(vdmaElement, element);
    }

private:
    template <class T>
    static int fill(const std::optional<T>& answer, T& target)
    {
        if (!answer)
            return 0;
        target = *answer;
        return 1;
    }
};

// The document's dialogs with the VDMA subsystem browser scripted.
struct Dialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<Subsistema> vdmaSubsystem;
    int vdmaFunctionType = -1;
    bool LoadSubsystemFromVDMA(QWidget*, Subsistema& subsystem, int functionType) override
    {
        vdmaFunctionType = functionType;
        if (!vdmaSubsystem)
            return false;
        subsystem = *vdmaSubsystem;
        return true;
    }
};

// Records naming the fixture's nodes: the robot cell is access point 0, its door interlock
// function 0 with the subsystems "Door switches" (category 3), "Safety PLC" (direct PL) and
// "Contactors" (category 2), its light curtain function 1; the conveyor is access point 1.
PLTreeNodeData node(int kind, int accessPoint, int sf = -1, int subsystem = -1, int channel = -1, int block = -1)
{
    PLTreeNodeData record;
    record.kind = kind;
    record.accessPoint = accessPoint;
    record.sfPosition = sf;
    record.subsystemPosition = subsystem;
    record.channelIndex = channel;
    record.blockPosition = block;
    return record;
}
const PLTreeNodeData RobotCell = node(PLTreeNodeData::NODE_ZONE, 0);
const PLTreeNodeData Conveyor = node(PLTreeNodeData::NODE_ZONE, 1);
const PLTreeNodeData DoorInterlock = node(PLTreeNodeData::NODE_ZONEFUNC, 0, 0);
const PLTreeNodeData LightCurtain = node(PLTreeNodeData::NODE_ZONEFUNC, 0, 1);
const PLTreeNodeData DoorSwitches = node(PLTreeNodeData::NODE_SUBSYSTEM, 0, 0, 0);
const PLTreeNodeData DoorChannel1 = node(PLTreeNodeData::NODE_CHANNEL, 0, 0, 0, PLTreeNodeData::FirstChannel);
const PLTreeNodeData ContactorsTest = node(PLTreeNodeData::NODE_TESTCHANNEL, 0, 0, 2, PLTreeNodeData::TestChannel);
const PLTreeNodeData BlockS1 = node(PLTreeNodeData::NODE_BLOCK, 0, 0, 0, PLTreeNodeData::FirstChannel, 0);

QByteArray functionBytes(const FuncData& sf)
{
    FuncData copy(sf);
    return storedBytes([&](CArchive& ar) {
        copy.Serialize(ar, IAppInterface::CurrentDocVersion, 0);
        copy.SerializeSubsistemas(ar);
    });
}

QByteArray subsystemBytes(const Subsistema& subsystem)
{
    Subsistema copy(subsystem);
    return storedBytes([&](CArchive& ar) { copy.Serialize(ar); });
}

QStringList itemTexts(const QTreeWidgetItem* item, const QString& indent = QString())
{
    QStringList texts;
    for (int child = 0; child < item->childCount(); ++child)
        texts << indent + item->child(child)->text(0) << itemTexts(item->child(child), indent + QLatin1Char(' '));
    return texts;
}

struct PLTreeTemplates : PLTreeFormTest
{
    PLTreeTemplates()
    {
        host.allowEditing(true);
        host.SetTPLPath(folder.path());
        document.SetDialogs(&dialogs);
        document.SetModifiedFlag(false);
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTreeWidgetItem* select(const PLTreeNodeData& record) const
    {
        QTreeWidgetItem* found = form->FindItem(record);
        EXPECT_NE(found, nullptr);
        form->GetTree()->setCurrentItem(found);
        return found;
    }
    RisksAssessmentSpace::CRiskZone& accessPoint(int position)
    {
        return *document.GetAccessPointsArray().GetAt(position);
    }
    FuncData& function(int accessPointPosition, int position)
    {
        return *accessPoint(accessPointPosition).GetSFList()[size_t(position)];
    }
    // Every safety function of the project with its subsystems, as stored.
    QByteArray modelBytes()
    {
        QByteArray bytes;
        for (int position = 0; position < document.GetAccessPointsArray().GetCount(); ++position)
            for (const auto& sf : accessPoint(position).GetSFList())
                bytes += functionBytes(*sf);
        return bytes;
    }
    QStringList treeTexts() const { return itemTexts(form->GetTree()->invisibleRootItem()); }
    std::vector<QString> prompts() const { return host.prompts(); }

    QTemporaryDir folder;
    CQentarLanguageDb languageDb;
    Host host{&languageDb};
    Dialogs dialogs;
};

// The first bytes of a template: the tag and the kind.
QByteArray header(const char* tag, char kind)
{
    return QByteArray(tag, 4) + QByteArray(1, kind);
}

const QString InvalidTemplate = QStringLiteral("ERROR: Template file is not a valid template file.");
const QString NotLoaded = QStringLiteral("ERROR: Could not load template file.");
const QString NotSaved = QStringLiteral("ERROR: Could not save template file.");
const QString NotASubsystem = QStringLiteral(
    "The file you have selected does not belong to a subsystem .\nOnly subsystems could be loaded on safety functions.");
const QString LibraryInfo = QStringLiteral(
    "To load data you must select a node of the following type:\nSafety function, Channel, or Block");

TEST_F(PLTreeTemplates, SavedFunctionAndSubsystemReadBackIntoEqualObjects)
{
    // Saving changes nothing, so a user who may not edit saves too.
    host.allowEditing(false);
    select(DoorInterlock);
    dialogs.saveFile = path(QStringLiteral("interlock.tpl"));
    form->OnSaveTemplate();
    select(DoorSwitches);
    dialogs.saveFile = path(QStringLiteral("switches.tpl"));
    form->OnSaveTemplate();

    EXPECT_EQ(dialogs.saveFileRequests,
              QStringList({path(QStringLiteral("Door interlock")) + QStringLiteral("|*.tpl|") + TemplateFilter,
                           folder.path() + QStringLiteral("|*.tpl|") + TemplateFilter}));
    EXPECT_TRUE(prompts().empty());
    EXPECT_FALSE(document.IsModified());

    const QByteArray sfFile = read(QStringLiteral("interlock.tpl"));
    EXPECT_EQ(sfFile.left(5), header("TPX\0", 3));
    FuncData sfRead;
    ASSERT_EQ(host.ImportSafetyFunctionTemplate(path(QStringLiteral("interlock.tpl")), sfRead), 1);
    FuncData expected(function(0, 0));
    expected.SetCode(0);
    EXPECT_EQ(functionBytes(sfRead), functionBytes(expected));
    ASSERT_NE(sfRead.GetSubsistemas(), nullptr);
    EXPECT_EQ(sfRead.GetSubsistemas()->size(), 3u);

    const QByteArray sbFile = read(QStringLiteral("switches.tpl"));
    EXPECT_EQ(sbFile.left(5), header("TPL\0", 8));
    Subsistema sbRead;
    ASSERT_EQ(CPLDiagramData::ReadOldSBTemplateFile(sbRead, path(QStringLiteral("switches.tpl"))),
              CPLDiagramData::OldSBTemplateRead::Read);
    EXPECT_EQ(subsystemBytes(sbRead), subsystemBytes(*function(0, 0).GetSubsistemas()->front()));
}

TEST_F(PLTreeTemplates, ASaveThatFailsIsToldAndOneCancelledIsNot)
{
    const QByteArray kept("kept");
    write(QStringLiteral("old.tpl"), kept);
    struct Case
    {
        const char* name;
        QString chosen;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"cancelled", QString(), {}},
        {"folder missing", path(QStringLiteral("missing/sf.tpl")), {NotSaved}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        dialogs.saveFile = c.chosen;
        select(DoorInterlock);
        EXPECT_FALSE(form->SaveSFTemplate(&function(0, 0)));
        EXPECT_FALSE(form->SaveSubsystemTemplate(function(0, 0).GetSubsistemas()->front().get()));
        std::vector<QString> expected;
        for (const QString& message : c.messages)
            expected.insert(expected.end(), 2, message);
        EXPECT_EQ(prompts(), expected);
        for (const DialogRecorder::ShownBox& box : host.boxes)
            EXPECT_EQ(box.style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    }
    EXPECT_EQ(read(QStringLiteral("old.tpl")), kept);
}

TEST_F(PLTreeTemplates, OldSubsystemTemplateJoinsTheSelectedFunction)
{
    dialogs.openFile = write(QStringLiteral("sb-old.tpl"), hexFixture(QStringLiteral("plcalc/template-sb-old.hex")));
    Subsistema fromFile;
    ASSERT_EQ(CPLDiagramData::ReadOldSBTemplateFile(fromFile, dialogs.openFile),
              CPLDiagramData::OldSBTemplateRead::Read);
    QTreeWidgetItem* sfItem = select(LightCurtain);
    const int children = sfItem->childCount();

    form->OnLoadTemplate();

    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(dialogs.openFileRequests, QStringList(TemplateFilter + QLatin1Char('@') + folder.path()));
    const FuncData::SubsystemList& subsystems = *function(0, 1).GetSubsistemas();
    ASSERT_EQ(subsystems.size(), 3u);
    EXPECT_EQ(subsystemBytes(*subsystems.back()), subsystemBytes(fromFile));
    ASSERT_EQ(sfItem->childCount(), children + 1);
    EXPECT_EQ(sfItem->child(children)->text(0), QStringLiteral("Light curtain"));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PLTreeTemplates, FunctionTemplatesOnAnAccessPointAddOneFunctionWithTheirSubsystems)
{
    select(DoorInterlock);
    dialogs.saveFile = path(QStringLiteral("interlock.tpl"));
    ASSERT_TRUE(form->SaveSFTemplate(&function(0, 0)));
    const QString oldFixture =
        write(QStringLiteral("sf-old.tpl"), hexFixture(QStringLiteral("plcalc/template-sf-old.hex")));
    FuncData oldRead;
    ASSERT_EQ(host.ImportSafetyFunctionTemplate(oldFixture, oldRead), 1);

    struct Case
    {
        const char* name;
        QString file;
        QString functionName;
        size_t subsystems;
    };
    const Case cases[] = {
        {"saved here", path(QStringLiteral("interlock.tpl")), QStringLiteral("Door interlock"), 3},
        {"old fixture", oldFixture, oldRead.GetName(),
         oldRead.GetSubsistemas() ? oldRead.GetSubsistemas()->size() : 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.SetModifiedFlag(false);
        const int before = accessPoint(1).GetSFCount();
        dialogs.openFile = c.file;
        select(Conveyor);
        form->OnLoadTemplate();

        EXPECT_TRUE(prompts().empty());
        ASSERT_EQ(accessPoint(1).GetSFCount(), before + 1);
        const FuncData& added = *accessPoint(1).GetSFList().back();
        EXPECT_EQ(added.GetName(), c.functionName);
        EXPECT_EQ(added.GetSubsistemas() ? added.GetSubsistemas()->size() : 0u, c.subsystems);
        QTreeWidgetItem* addedItem = form->FindItem(node(PLTreeNodeData::NODE_ZONEFUNC, 1, before));
        ASSERT_NE(addedItem, nullptr);
        EXPECT_EQ(addedItem->text(0), c.functionName);
        EXPECT_EQ(addedItem->childCount(), int(c.subsystems));
        EXPECT_TRUE(document.IsModified());
    }
    FuncData saved(function(0, 0));
    saved.SetCode(0);
    EXPECT_EQ(functionBytes(*accessPoint(1).GetSFList()[1]), functionBytes(saved));
}

TEST_F(PLTreeTemplates, RefusedOrDamagedTemplatesChangeNothing)
{
    select(DoorSwitches);
    dialogs.saveFile = path(QStringLiteral("switches.tpl"));
    form->OnSaveTemplate();
    const QByteArray subsystemTemplate = read(QStringLiteral("switches.tpl"));
    select(DoorInterlock);
    dialogs.saveFile = path(QStringLiteral("interlock.tpl"));
    form->OnSaveTemplate();
    const QByteArray functionTemplate = read(QStringLiteral("interlock.tpl"));
    ASSERT_GT(subsystemTemplate.size(), 40);
    ASSERT_GT(functionTemplate.size(), 40);

    struct Case
    {
        const char* name;
        PLTreeNodeData target;
        QByteArray bytes; // empty: no file
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"missing file", LightCurtain, {}, {NotLoaded}},
        {"function template on a function", LightCurtain, functionTemplate, {InvalidTemplate}},
        {"graphic subsystem template", LightCurtain, header("TPL\0", 88) + subsystemTemplate.mid(5), {NotASubsystem}},
        {"three bytes", LightCurtain, subsystemTemplate.left(3), {NotLoaded}},
        {"header only", LightCurtain, subsystemTemplate.left(5), {NotLoaded}},
        {"half a subsystem", LightCurtain, subsystemTemplate.left(subsystemTemplate.size() / 2), {NotLoaded}},
        {"last byte missing", LightCurtain, subsystemTemplate.chopped(1), {NotLoaded}},
        {"half a function on an access point", Conveyor, functionTemplate.left(functionTemplate.size() / 2), {}},
        {"function cut by a byte on an access point", Conveyor, functionTemplate.chopped(1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        const QByteArray model = modelBytes();
        const QStringList tree = treeTexts();
        QFile::remove(path(QStringLiteral("chosen.tpl")));
        dialogs.openFile = c.bytes.isEmpty() ? path(QStringLiteral("chosen.tpl"))
                                             : write(QStringLiteral("chosen.tpl"), c.bytes);
        select(c.target);
        form->OnLoadTemplate();
        EXPECT_EQ(prompts(), c.messages);
        EXPECT_EQ(modelBytes(), model);
        EXPECT_EQ(treeTexts(), tree);
        EXPECT_FALSE(document.IsModified());
    }
}

TEST_F(PLTreeTemplates, ExportProposesTheTitleAsXMLAndTellsAFailure)
{
    struct Case
    {
        const char* name;
        QString title;
        QString chosen;
        QString proposed;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"project file", QStringLiteral("Plant.zub"), path(QStringLiteral("plant.xml")), QStringLiteral("Plant.xml"), {}},
        {"title without extension", QStringLiteral("Plant line 2"), path(QStringLiteral("line.xml")),
         QStringLiteral("Plant line 2"), {}},
        {"letters a file name cannot hold", QStringLiteral("A/B: C.zub"), path(QStringLiteral("ab.xml")),
         QStringLiteral("A-B  C.xml"), {}},
        {"cancelled", QStringLiteral("Plant.zub"), QString(), QStringLiteral("Plant.xml"), {}},
        {"folder missing", QStringLiteral("Plant.zub"), path(QStringLiteral("missing/plant.xml")),
         QStringLiteral("Plant.xml"), {QStringLiteral("ERROR: Could not save XML file.")}},
    };
    // Exporting changes nothing, so a user who may not edit exports too.
    host.allowEditing(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        dialogs.saveFileRequests.clear();
        document.SetTitle(c.title);
        dialogs.saveFile = c.chosen;
        form->OnExportXML();
        EXPECT_EQ(dialogs.saveFileRequests, QStringList(c.proposed + QStringLiteral("|*.xml|") + XMLFilter));
        EXPECT_EQ(prompts(), c.messages);
        if (c.chosen.isEmpty() || !c.messages.empty())
            continue;
        QFile file(c.chosen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        EXPECT_TRUE(xml.contains("<PerformanceLevel")) << xml.left(200).constData();
        EXPECT_TRUE(xml.contains("Door interlock"));
    }
}

TEST_F(PLTreeTemplates, LibraryLoadsNeedAFittingNodeAndAnOpenLibrary)
{
    host.sistemaSubsystem.emplace();
    host.sistemaElement.emplace();
    host.vdmaElement.emplace();
    dialogs.vdmaSubsystem.emplace();
    struct Case
    {
        const char* name;
        std::optional<PLTreeNodeData> selected;
        void (CPSMRSTreeForm::*command)();
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"SISTEMA without selection", std::nullopt, &CPSMRSTreeForm::OnLoadFromSistema, {LibraryInfo}},
        {"SISTEMA on a test channel", ContactorsTest, &CPSMRSTreeForm::OnLoadFromSistema, {LibraryInfo}},
        {"SISTEMA on an access point", RobotCell, &CPSMRSTreeForm::OnLoadFromSistema, {LibraryInfo}},
        // The program's SISTEMA library is not open here.
        {"SISTEMA on a function, library closed", DoorInterlock, &CPSMRSTreeForm::OnLoadFromSistema, {LibraryInfo}},
        {"VDMA without selection", std::nullopt, &CPSMRSTreeForm::OnLoadFromVDMA, {LibraryInfo}},
        {"VDMA on a channel", DoorChannel1, &CPSMRSTreeForm::OnLoadFromVDMA, {}},
        {"VDMA on a subsystem", DoorSwitches, &CPSMRSTreeForm::OnLoadFromVDMA, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        const QByteArray model = modelBytes();
        const QStringList tree = treeTexts();
        if (c.selected)
            select(*c.selected);
        else
            form->GetTree()->setCurrentItem(nullptr);
        (form.get()->*c.command)();
        EXPECT_EQ(prompts(), c.messages);
        for (const DialogRecorder::ShownBox& box : host.boxes)
            EXPECT_EQ(box.style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
        EXPECT_EQ(host.browsersShown, 0);
        EXPECT_EQ(dialogs.vdmaFunctionType, -1);
        EXPECT_EQ(modelBytes(), model);
        EXPECT_EQ(treeTexts(), tree);
        EXPECT_FALSE(document.IsModified());
    }
}

// An empty SISTEMA library file made through the Firebird client, without a server.
struct LibraryFiles : FirebirdFixture
{
    void TestBody() override {}
    using FirebirdFixture::createFile;
};

TEST_F(PLTreeTemplates, SistemaLoadsFillTheFunctionTheChannelAndTheBlock)
{
    // Made before the services, which stay the program's services of the test.
    auto files = std::make_unique<LibraryFiles>();
    Host sistemaHost{&languageDb};
    sistemaHost.allowEditing(true);
    *sistemaHost.GetSistemaLib() = IBPPDb(SistemaLogin{{}, "SYSDBA", "plumtrove"});
    ASSERT_EQ(sistemaHost.GetSistemaLib()->Open(files->createFile(QStringLiteral("lib.SLB"), {})), 1);
    Subsistema valve;
    valve.SetName(QStringLiteral("Valve"));
    sistemaHost.sistemaSubsystem = valve;
    Bloque relay;
    relay.SetName(QStringLiteral("Relay"));
    sistemaHost.sistemaBlock = relay;
    BElement contact;
    contact.SetName(QStringLiteral("Contact"));
    sistemaHost.sistemaElement = contact;

    QTreeWidgetItem* sfItem = select(LightCurtain);
    const int sfChildren = sfItem->childCount();
    form->OnLoadFromSistema();
    ASSERT_EQ(function(0, 1).GetSubsistemas()->size(), 3u);
    EXPECT_EQ(function(0, 1).GetSubsistemas()->back()->GetName(), QStringLiteral("Valve"));
    ASSERT_EQ(sfItem->childCount(), sfChildren + 1);
    EXPECT_EQ(sfItem->child(sfChildren)->text(0), QStringLiteral("Valve"));

    QTreeWidgetItem* channelItem = select(DoorChannel1);
    form->OnLoadFromSistema();
    const SCanal& channel = function(0, 0).GetSubsistemas()->front()->GetFirstCanal();
    ASSERT_EQ(channel.GetBlockLst().size(), 2u);
    EXPECT_EQ(channel.GetBlockLst().back().GetName(), QStringLiteral("Relay"));
    ASSERT_EQ(channelItem->childCount(), 2);
    EXPECT_EQ(channelItem->child(1)->text(0), QStringLiteral("Relay"));
    EXPECT_EQ(form->FindNodeData(channelItem->child(1))->blockPosition, 1);
    EXPECT_TRUE(channelItem->isExpanded());

    QTreeWidgetItem* blockItem = select(BlockS1);
    const int blockChildren = blockItem->childCount();
    form->OnLoadFromSistema();
    const Bloque& s1 = channel.GetBlockLst().front();
    ASSERT_EQ(s1.GetElementList().size(), 2u);
    EXPECT_EQ(s1.GetElementList().back().GetName(), QStringLiteral("Contact"));
    ASSERT_EQ(blockItem->childCount(), blockChildren + 1);

    // A subsystem takes nothing; a cancelled browser changes nothing.
    const QByteArray model = modelBytes();
    select(DoorSwitches);
    form->OnLoadFromSistema();
    sistemaHost.sistemaSubsystem.reset();
    select(LightCurtain);
    form->OnLoadFromSistema();
    EXPECT_EQ(modelBytes(), model);
    EXPECT_EQ(sistemaHost.browsersShown, 4);
    EXPECT_TRUE(sistemaHost.prompts().empty());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PLTreeTemplates, VDMALoadsAppendToTheFunctionAndTheBlock)
{
    Subsistema valve;
    valve.SetName(QStringLiteral("Valve"));
    dialogs.vdmaSubsystem = valve;
    BElement sensor;
    sensor.SetName(QStringLiteral("Pressure sensor"));
    host.vdmaElement = sensor;

    QTreeWidgetItem* sfItem = select(LightCurtain);
    const int sfChildren = sfItem->childCount();
    form->OnLoadFromVDMA();
    EXPECT_EQ(dialogs.vdmaFunctionType, 7);
    ASSERT_EQ(function(0, 1).GetSubsistemas()->size(), 3u);
    EXPECT_EQ(function(0, 1).GetSubsistemas()->back()->GetName(), QStringLiteral("Valve"));
    ASSERT_EQ(sfItem->childCount(), sfChildren + 1);
    EXPECT_EQ(sfItem->child(sfChildren)->text(0), QStringLiteral("Valve"));

    QTreeWidgetItem* blockItem = select(BlockS1);
    const int blockChildren = blockItem->childCount();
    form->OnLoadFromVDMA();
    EXPECT_EQ(host.vdmaFunctionType, 7);
    const Bloque& s1 = function(0, 0).GetSubsistemas()->front()->GetFirstCanal().GetBlockLst().front();
    ASSERT_EQ(s1.GetElementList().size(), 2u);
    EXPECT_EQ(s1.GetElementList().back().GetName(), QStringLiteral("Pressure sensor"));
    ASSERT_EQ(blockItem->childCount(), blockChildren + 1);
    EXPECT_EQ(blockItem->child(blockChildren)->text(0), QStringLiteral("Pressure sensor"));
    EXPECT_TRUE(prompts().empty());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PLTreeTemplates, AReadOnlyUserOrACertifiedProjectLoadsNothing)
{
    dialogs.openFile = write(QStringLiteral("sb-old.tpl"), hexFixture(QStringLiteral("plcalc/template-sb-old.hex")));
    Subsistema valve;
    valve.SetName(QStringLiteral("Valve"));
    dialogs.vdmaSubsystem = valve;
    host.sistemaSubsystem = valve;
    for (const char* lock : {"read-only user", "certified project"}) {
        SCOPED_TRACE(lock);
        const bool certified = std::string_view(lock) == "certified project";
        host.allowEditing(certified);
        document.GetCertificate().fingerprint[0] = certified ? 1 : 0;
        const QByteArray model = modelBytes();
        const QStringList tree = treeTexts();
        for (const PLTreeNodeData& target : {LightCurtain, Conveyor}) {
            select(target);
            form->OnLoadTemplate();
            form->OnLoadFromVDMA();
            form->OnLoadFromSistema();
        }
        EXPECT_FALSE(form->LoadSubsystemTemplate(&function(0, 1)));
        EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
        EXPECT_EQ(dialogs.vdmaFunctionType, -1);
        EXPECT_EQ(host.browsersShown, 0);
        EXPECT_EQ(modelBytes(), model);
        EXPECT_EQ(treeTexts(), tree);
        EXPECT_FALSE(document.IsModified());
    }
}

} // namespace PLTreeTemplatesTest
