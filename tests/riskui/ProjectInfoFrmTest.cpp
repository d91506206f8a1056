// The project information form over a project document: its fields write into the project,
// its configuration lists lock once the project holds what their choice shaped, and a user
// who may not edit changes nothing.
#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"

#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "platform/CppSQLite3DB.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "plcalc/FuncData.h"
#include "riskui/CMachineLimitsTab.h"
#include "riskui/CZubProjectInfoFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using RiskAssessmentUI::CZubProjectInfoFrm;

namespace {

// The services with every optional module loaded, so the PL Diagram module is offered.
class ProjectFormHost : public ServicesHost
{
public:
    using ServicesHost::ServicesHost;
    bool modulesLoaded = true;
    bool IsModuleLoaded(const QString&, bool) const override { return modulesLoaded; }
};

class ProjectInfoForm : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        host = std::make_unique<ProjectFormHost>(&db);
        host->SetProgramFolder(dir.path());
        host->SetUserDataFolder(app.userDataFolder);
        host->LoadReferenceCaches();
        // The machine limits pages read their texts from this table too.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("MOVREK_UI", {{"BT_TASKS", "By tasks"}, {"LABEL_PLRBY", "Required level by:"}});
        document.SetDialogs(&dialogs);
    }

    // The form shown over the project, the user an editor unless asked otherwise.
    void open(bool editor = true)
    {
        if (editor)
            logOnEditor();
        form = std::make_unique<CZubProjectInfoFrm>();
        form->SetDocument(&document);
        form->resize(1000, 700);
        form->show();
        document.SetModifiedFlag(false);
    }
    // What the document's views hear after the project changed elsewhere.
    void refresh() { form->OnUpdate(nullptr, 0, nullptr); }

    template <class T = QWidget>
    T* control(int id) const
    {
        T* found = form->findChild<T*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    QComboBox* list(int id) const { return control<QComboBox>(id); }
    // The user picks the entry from the drop list.
    void choose(int id, int entry) const
    {
        QComboBox* combo = list(id);
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
    }
    static QStringList entries(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    std::vector<QString> prompts() const { return host->prompts(); }

    DocumentTestHost::ScriptedDialogs dialogs;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    std::unique_ptr<CZubProjectInfoFrm> form;
};

constexpr int Yes = MsgBox::IDYES;
constexpr int No = MsgBox::IDNO;
const QString StandardPLQuestion = QStringLiteral(
    "Standard PL calculation module does not allow the use of IEC62061 standards.Do you want to use PL Diagram "
    "instead?");

} // namespace

TEST_F(ProjectInfoForm, TypedFieldsGoStraightIntoTheProject)
{
    open();
    QTest::keyClicks(control(CZubProjectInfoFrm::IdProjectName), QStringLiteral("Press line 4"));
    QTest::keyClicks(control(CZubProjectInfoFrm::IdCompany), QStringLiteral("Acme"));
    QTest::keyClicks(control(CZubProjectInfoFrm::IdResponsible), QStringLiteral("R. Diaz"));
    QTest::keyClicks(control(CZubProjectInfoFrm::IdDescription), QStringLiteral("Infeed guarding"));
    control<QDateEdit>(CZubProjectInfoFrm::IdProjectDate)->setDate(QDate(2024, 3, 9));

    EXPECT_EQ(document.GetPrjName(), QStringLiteral("Press line 4"));
    EXPECT_EQ(document.GetPrjCompany(), QStringLiteral("Acme"));
    EXPECT_EQ(document.GetPrjResponsible(), QStringLiteral("R. Diaz"));
    EXPECT_EQ(document.GetProjectDescription(), QStringLiteral("Infeed guarding"));
    EXPECT_EQ(document.GetPrjTime().date(), QDate(2024, 3, 9));
    EXPECT_TRUE(document.IsModified());

    // Showing another project is no edit.
    document.SetPrjName(QStringLiteral("Robot cell"));
    document.SetModifiedFlag(false);
    refresh();
    EXPECT_EQ(control<QLineEdit>(CZubProjectInfoFrm::IdProjectName)->text(), QStringLiteral("Robot cell"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProjectInfoForm, ListsOfferTheTextsOfTheLanguageAndTheProjectsChoices)
{
    document.SetNormativeGraph(CZubProjectInfoFrm::NormIEC62061);
    document.SetMinimumPLorSIL(2);
    document.SetMinimumCat(3);
    open();
    EXPECT_EQ(entries(list(CZubProjectInfoFrm::IdAssessmentType)), (QStringList{"Hazards", "By tasks"}));
    EXPECT_EQ(entries(list(CZubProjectInfoFrm::IdMinimumCategory)), (QStringList{"B", "1", "2", "3", "4"}));
    EXPECT_EQ(list(CZubProjectInfoFrm::IdMinimumCategory)->currentIndex(), 3);
    EXPECT_EQ(list(CZubProjectInfoFrm::IdNormSet)->currentData().toInt(), CZubProjectInfoFrm::NormIEC62061);
    EXPECT_EQ(entries(list(CZubProjectInfoFrm::IdMinimumLevel)), (QStringList{"SIL-1", "SIL-2", "SIL-3", "SIL-4"}));
    EXPECT_EQ(list(CZubProjectInfoFrm::IdMinimumLevel)->currentIndex(), 2);
    EXPECT_EQ(entries(list(CZubProjectInfoFrm::IdPLModule)), (QStringList{"Standard PL", "PL Diagram"}));
    EXPECT_EQ(control<QLabel>(1627)->text(), QStringLiteral("Required level by:"));
    EXPECT_EQ(control<QLabel>(1329)->text(), QStringLiteral("Project Name:")) << "the template's text stays";

    // The minimum list follows the norm set the user picks; the project's minimum stays.
    choose(CZubProjectInfoFrm::IdNormSet, 1);
    EXPECT_EQ(entries(list(CZubProjectInfoFrm::IdMinimumLevel)), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list(CZubProjectInfoFrm::IdMinimumLevel)->currentIndex(), 0);
    EXPECT_EQ(document.GetNormativeGraph(), CZubProjectInfoFrm::NormANSI);
    EXPECT_EQ(document.GetMinimumPLorSIL(), 2);
    choose(CZubProjectInfoFrm::IdMinimumLevel, 4);
    choose(CZubProjectInfoFrm::IdMinimumCategory, 1);
    choose(CZubProjectInfoFrm::IdValidationMethod, 1);
    EXPECT_EQ(document.GetMinimumPLorSIL(), 4);
    EXPECT_EQ(document.GetMinimumCat(), 1);
    EXPECT_EQ(document.GetValidationMethod(), 1);
    EXPECT_TRUE(document.IsModified());
}

// A group the language database names takes its title from it and the program's font, bold, which
// every field of the group shows in; a group it does not name keeps both.
TEST_F(ProjectInfoForm, AGroupTheLanguageNamesShowsItsFieldsInTheProgramsFont)
{
    insert("MOVREK_UI", {{"IDC_SPROJECTDATA", "Project data"}});
    open();
    const struct
    {
        int id;
        QString title;
        bool bold;
    } cases[] = {{1330, QStringLiteral("Project data"), true}, {1331, QStringLiteral("Project Configuration:"), false}};
    for (const auto& [id, title, bold] : cases) {
        auto* group = control<QGroupBox>(id);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), title);
        EXPECT_EQ(group->font().bold(), bold) << id;
        const QList<QWidget*> fields = group->findChildren<QWidget*>();
        ASSERT_GT(fields.size(), 3) << id;
        for (const QWidget* field : fields)
            EXPECT_EQ(field->font().bold(), bold) << id << " " << field->objectName().toStdString();
    }
}

// Each configuration list is open in a new project and locks once the project holds one thing
// its choice shaped; the other lists stay as they were.
TEST_F(ProjectInfoForm, ConfigurationListsLockOnceTheProjectDependsOnThem)
{
    using RisksAssessmentSpace::CRiskZone;
    struct Case
    {
        const char* what;
        int locked;
        std::function<void(CMovrekDoc&)> give;
    };
    const Case cases[] = {
        {"a safety function locks the PL module", CZubProjectInfoFrm::IdPLModule,
         [](CMovrekDoc& project) {
             auto zone = ZoneTest::makeZone({});
             zone->AddSF(1, PerformanceLevelCalculation::FuncData());
             project.GetAccessPointsArray().Add(std::move(zone));
         }},
        {"a corrective measure locks the norm set", CZubProjectInfoFrm::IdNormSet,
         [](CMovrekDoc& project) { project.GetAccessPointsArray().Add(ZoneTest::makeZone()); }},
        {"an access point locks the assessment type", CZubProjectInfoFrm::IdAssessmentType,
         [](CMovrekDoc& project) { project.GetAccessPointsArray().Add(ZoneTest::makeZone({})); }},
        {"a layout element locks the validation method", CZubProjectInfoFrm::IdValidationMethod,
         [](CMovrekDoc& project) {
             DocumentLayoutBuilder(project).place<LayoutMatrixSpace::CLayoutInputElement>(
                 301, LayoutFixtureTypes::InputType);
         }},
    };
    const int lists[] = {CZubProjectInfoFrm::IdPLModule, CZubProjectInfoFrm::IdNormSet,
                         CZubProjectInfoFrm::IdAssessmentType, CZubProjectInfoFrm::IdValidationMethod};
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.OnNewDocument();
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        refresh();
        for (int id : lists)
            EXPECT_TRUE(list(id)->isEnabled()) << id << " in a new project";
        EXPECT_TRUE(control(CZubProjectInfoFrm::IdMethodExplanation)->isHidden());
        c.give(document);
        refresh();
        EXPECT_FALSE(list(c.locked)->isEnabled());
        EXPECT_EQ(control(CZubProjectInfoFrm::IdMethodExplanation)->isHidden(),
                  c.locked != CZubProjectInfoFrm::IdValidationMethod)
            << "the explanation shows while the method is locked";
        if (c.locked != CZubProjectInfoFrm::IdNormSet) {
            EXPECT_TRUE(list(CZubProjectInfoFrm::IdNormSet)->isEnabled()) << "no measure yet";
        }
    }
}

TEST_F(ProjectInfoForm, IEC62061WithTheStandardPLModuleAsksToSwitchTheModule)
{
    struct Case
    {
        const char* what;
        int startModule, startNorm;
        int list, entry; // the user's choice
        bool diagramLoaded;
        int answer;
        int module, norm; // the project's afterwards
    };
    const Case cases[] = {
        {"IEC chosen, Yes: PL Diagram", 0, 0, CZubProjectInfoFrm::IdNormSet, 2, true, Yes, 1, 2},
        {"IEC chosen, No: back to ISO", 0, 1, CZubProjectInfoFrm::IdNormSet, 2, true, No, 0, 0},
        {"standard PL chosen under IEC, No", 1, 2, CZubProjectInfoFrm::IdPLModule, 0, true, No, 0, 0},
        {"standard PL chosen under IEC, Yes: PL Diagram again", 1, 2, CZubProjectInfoFrm::IdPLModule, 0, true, Yes, 1,
         2},
        {"no PL Diagram to switch to: back to ISO", 0, 0, CZubProjectInfoFrm::IdNormSet, 2, false, Yes, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        static_cast<ProjectFormHost&>(*host).modulesLoaded = c.diagramLoaded;
        document.SetPLCalculationModule(c.startModule);
        document.SetNormativeGraph(c.startNorm);
        open();
        host->boxes.clear();
        host->boxAnswers = {c.answer};
        choose(c.list, c.entry);
        EXPECT_EQ(prompts(), std::vector<QString>{StandardPLQuestion});
        EXPECT_EQ(host->boxes.at(0).style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION));
        EXPECT_EQ(document.GetPLCalculationModule(), c.module);
        EXPECT_EQ(document.GetNormativeGraph(), c.norm);
        EXPECT_EQ(list(CZubProjectInfoFrm::IdNormSet)->currentData().toInt(), c.norm);
        EXPECT_EQ(list(CZubProjectInfoFrm::IdPLModule)->currentData().toInt(), c.module);
        EXPECT_EQ(list(CZubProjectInfoFrm::IdMinimumLevel)->itemText(0), c.norm == 2 ? "SIL-1" : "a");
        EXPECT_TRUE(document.IsModified());
    }
    // A choice that does not mix the two asks nothing.
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    document.SetNormativeGraph(0);
    open();
    host->boxes.clear();
    choose(CZubProjectInfoFrm::IdNormSet, 2);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(document.GetNormativeGraph(), 2);
}

TEST_F(ProjectInfoForm, EnterMovesToTheNextFieldButStartsANewLineInTheDescription)
{
    open();
    form->activateWindow();
    auto* name = control(CZubProjectInfoFrm::IdProjectName);
    auto* description = control<QPlainTextEdit>(CZubProjectInfoFrm::IdDescription);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), description);
    QTest::keyClicks(description, QStringLiteral("Infeed"));
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, QStringLiteral("Outfeed"));
    EXPECT_EQ(form->focusWidget(), description);
    EXPECT_EQ(document.GetProjectDescription(), QStringLiteral("Infeed\nOutfeed"));
    auto* company = control(CZubProjectInfoFrm::IdCompany);
    company->setFocus();
    QTest::keyClick(company, Qt::Key_Enter);
    EXPECT_EQ(form->focusWidget(), control(CZubProjectInfoFrm::IdResponsible));
    auto* normSet = list(CZubProjectInfoFrm::IdNormSet);
    normSet->setFocus();
    QTest::keyClick(normSet, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), list(CZubProjectInfoFrm::IdMinimumCategory));
}

TEST_F(ProjectInfoForm, AUserWhoMayNotEditChangesNothing)
{
    document.SetPrjName(QStringLiteral("Press line 4"));
    const int category = document.GetMinimumCat();
    open(false);
    for (int id : {CZubProjectInfoFrm::IdProjectName, CZubProjectInfoFrm::IdCompany, CZubProjectInfoFrm::IdResponsible,
                   CZubProjectInfoFrm::IdProjectDate, CZubProjectInfoFrm::IdNormSet, CZubProjectInfoFrm::IdPLModule,
                   CZubProjectInfoFrm::IdMinimumCategory, CZubProjectInfoFrm::IdMinimumLevel,
                   CZubProjectInfoFrm::IdValidationMethod, CZubProjectInfoFrm::IdAssessmentType,
                   CZubProjectInfoFrm::IdLanguage, CZubProjectInfoFrm::IdLogoRemove})
        EXPECT_FALSE(control(id)->isEnabled()) << id;
    auto* description = control<QPlainTextEdit>(CZubProjectInfoFrm::IdDescription);
    EXPECT_TRUE(description->isReadOnly());
    // Whatever reaches the controls is not stored.
    control<QLineEdit>(CZubProjectInfoFrm::IdProjectName)->setText(QStringLiteral("Robot cell"));
    choose(CZubProjectInfoFrm::IdMinimumCategory, category == 4 ? 0 : 4);
    choose(CZubProjectInfoFrm::IdNormSet, 1);
    EXPECT_EQ(document.GetPrjName(), QStringLiteral("Press line 4"));
    EXPECT_EQ(document.GetMinimumCat(), category);
    EXPECT_EQ(document.GetNormativeGraph(), 0);

    form->OnLoadLogo();
    form->OnRemoveLogo();
    const QString refusal = QStringLiteral("You don't have permission to edit this information.");
    EXPECT_EQ(prompts(), std::vector<QString>(2, refusal));
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProjectInfoForm, TheLogoLoadsAndGoesAndEitherMarksTheProjectModified)
{
    QTemporaryDir pictures;
    QImage blue(8, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString logo = pictures.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(blue.save(logo));
    open();
    auto* picture = control<CustomUICtrls::CStaticPicture>(CZubProjectInfoFrm::IdLogo);

    dialogs.openFile = logo;
    QTest::mouseClick(control(CZubProjectInfoFrm::IdLogoLoad), Qt::LeftButton);
    ASSERT_NE(document.GetLogoPicture(), nullptr);
    EXPECT_FALSE(picture->IsEmpty());
    EXPECT_TRUE(document.IsModified());

    // An unreadable file keeps the logo there was.
    document.SetModifiedFlag(false);
    dialogs.openFile = pictures.filePath(QStringLiteral("missing.png"));
    QTest::mouseDClick(picture, Qt::LeftButton);
    EXPECT_EQ(prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not load image file.")});
    EXPECT_NE(document.GetLogoPicture(), nullptr);
    EXPECT_FALSE(document.IsModified());

    QTest::mouseClick(control(CZubProjectInfoFrm::IdLogoRemove), Qt::LeftButton);
    EXPECT_EQ(document.GetLogoPicture(), nullptr);
    EXPECT_TRUE(picture->IsEmpty());
    EXPECT_TRUE(document.IsModified()) << "removing the logo is a change too";
}

TEST_F(ProjectInfoForm, TheLanguageListOpensAgainForAProjectWithALanguage)
{
    QTemporaryDir users;
    const QString path = users.filePath(QStringLiteral("qentar.sqlite"));
    {
        CppSQLite3DB usersDb;
        usersDb.open(path);
        usersDb.execDML(QStringLiteral("CREATE TABLE Usuarios (Usuario TEXT);"
                                       "CREATE TABLE Idiomas (Id INTEGER, Descripcion TEXT, Code TEXT, RTFId INTEGER,"
                                       " CodePage INTEGER);"
                                       "INSERT INTO Idiomas VALUES (9, 'English', 'EN', 1033, 1252);"
                                       "INSERT INTO Idiomas VALUES (10, 'Deutsch', 'DE', 1031, 1252);"));
    }
    ASSERT_EQ(host->GetUsersDb().Open(path), 1);
    document.SetDocumentLCID(quint32(-1));
    open();
    QComboBox* languages = list(CZubProjectInfoFrm::IdLanguage);
    EXPECT_FALSE(languages->isEnabled());
    EXPECT_EQ(languages->count(), 0);

    // A new project takes the user's language, as a locale id: the list shows it chosen.
    ZubLanguage german = host->GetLanguage();
    german.rtfLanguageId = 1031;
    host->SetLanguage(german);
    document.InitDocumentLanguage();
    ASSERT_EQ(document.GetDocumentLCID(), 1031u);
    refresh();
    EXPECT_TRUE(languages->isEnabled());
    ASSERT_EQ(entries(languages), (QStringList{"Deutsch", "English"}));
    EXPECT_EQ(languages->currentText(), QStringLiteral("Deutsch"));

    // With spell checking on, the user is asked whether it follows; anything but Yes keeps the
    // project's language. No checker checks English here: the user is told, and the change goes on.
    RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
    preferences.SetSpellCheck(true);
    host->SetPreferences(preferences);
    const QString question = QStringLiteral("Do you want to use the same language for the spell checker?");
    const QString unsupported = QStringLiteral(
        "WARNING: The selected language is not supported by the spell checker.\nYou must install a Window's "
        "dictionary for this language.\nDo you want to do it now?");
    for (const int answer : {int(MsgBox::IDCANCEL), No}) {
        host->boxes.clear();
        host->boxAnswers = {answer};
        choose(CZubProjectInfoFrm::IdLanguage, 1);
        EXPECT_EQ(prompts(), std::vector<QString>{question});
        EXPECT_EQ(document.GetDocumentLCID(), 1031u);
        EXPECT_EQ(languages->currentText(), QStringLiteral("Deutsch"));
        EXPECT_FALSE(document.IsModified());
    }
    host->boxes.clear();
    host->boxAnswers = {Yes};
    choose(CZubProjectInfoFrm::IdLanguage, 1);
    EXPECT_EQ(prompts(), (std::vector<QString>{question, unsupported}));
    EXPECT_EQ(host->boxes.back().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(document.GetDocumentLCID(), 1033u);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ProjectInfoForm, TheMachineLimitsTabsShowTheProjectsMachine)
{
    document.GetMachineData().SetModel(QStringLiteral("RX-200"));
    open();
    RiskAssessmentUI::CMachineLimitsTab* tabs = form->GetMachineLimitsTab();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("1819"));
    EXPECT_EQ(tabs->GetPageCount(), RiskAssessmentUI::CMachineLimitsTab::PageCount);
    EXPECT_TRUE(tabs->isVisible());
}

TEST_F(ProjectInfoForm, TheAssessmentTypeSwitchesTheAnalysisViewUntilTheProjectHasAnAccessPoint)
{
    DocumentTestHost::RecordingFrame frame;
    document.SetFrame(&frame);
    open();
    frame.steps.clear();
    choose(CZubProjectInfoFrm::IdAssessmentType, 1);
    EXPECT_EQ(document.GetAssessmentType(), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame.steps.count(QStringLiteral("UpdateAssessmentTypeView")), 1);

    // An access point keeps the type, whatever reaches the locked list.
    document.GetAccessPointsArray().Add(ZoneTest::makeZone({}));
    refresh();
    EXPECT_FALSE(list(CZubProjectInfoFrm::IdAssessmentType)->isEnabled());
    choose(CZubProjectInfoFrm::IdAssessmentType, 0);
    EXPECT_EQ(document.GetAssessmentType(), 1);
    EXPECT_EQ(list(CZubProjectInfoFrm::IdAssessmentType)->currentIndex(), 1);
    document.SetFrame(nullptr);
}
