#include "AppServicesFixture.h"
#include "TextDrop.h"
#include "document/CMovrekDoc.h"
#include "riskui/CMachineLimitsPages.h"
#include "riskui/CMachineLimitsTab.h"

#include <QApplication>
#include <QDateEdit>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using RiskAssessmentUI::CMachineLimitsDlg;
using RiskAssessmentUI::CMachineLimitsTab;
using RisksAssessmentSpace::MachineData;
using M = RisksAssessmentSpace::MachineData;

namespace {

// A host window whose layout holds the placeholder 1819, the machine data of a project and
// the project document.
class MachineLimitsTabs : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("RODEDEZAV_UI", {{"COL_LOC", "Site"}});
        insert("MOVREK_UI", {{"COL_LOC", "Place"}, {"IDC_SBUILDER", "Maker:"}, {"IDC_LIMITSES", "Energy"}});
        data.SetModel(QStringLiteral("RX-200"));
        data.SetConfinedSpaces(QStringLiteral("Pit under the press"));
        data.SetManufacturerDate(QDateTime(QDate(2019, 5, 14), QTime(10, 30)));
    }

    void open(bool editor = true)
    {
        if (editor)
            logOnEditor();
        host = std::make_unique<QWidget>();
        host->resize(900, 600);
        auto* layout = new QVBoxLayout(host.get());
        auto* placeholder = new QWidget;
        placeholder->setObjectName(QStringLiteral("1819"));
        layout->addWidget(placeholder);
        host->show();
        tabs = new CMachineLimitsTab;
        tabs->SetDocument(&document);
        ASSERT_EQ(tabs->CreateTabs(host.get(), &data, 1819, 0), 1);
        document.SetModifiedFlag(false);
    }

    // The project without its maker, certified or not, open at its first page, where the maker's
    // empty field is still a stand-in.
    void openWithoutMaker(bool certified)
    {
        data.SetManufacturer(QString());
        document.GetCertificate().fingerprint[3] = certified ? 7 : 0;
        open();
    }
    // The field of the first page as the user finds it: the stand-in while its edit waits.
    QWidget* shownField(int id) const
    {
        return tabs->GetPage(0)->GetStackedCtrl()->viewport()->findChild<QWidget*>(QString::number(id));
    }

    QWidget* field(int tab, int id) const { return tabs->GetPage(tab)->GetStackedCtrl()->GetCtrl(id); }
    QPlainTextEdit* edit(int tab, int id) const { return qobject_cast<QPlainTextEdit*>(field(tab, id)); }

    MachineData data;
    CMovrekDoc document;
    std::unique_ptr<QWidget> host;
    CMachineLimitsTab* tabs = nullptr;
};

struct FieldCase
{
    int tab;
    int id;
    const char* label;
    M::TextField text;
};

// Every text field of the nine pages: its id, label and the machine data field it edits.
const FieldCase fieldCases[] = {
    {0, 110, "Maker:", M::Manufacturer},
    {0, 111, "Machine Description:", M::Description},
    {0, 112, "Model:", M::Model},
    {0, 113, "Serial Number:", M::Serial},
    {0, 115, "Site:", M::Location},
    {0, 116, "Intended Use:", M::IntendedUse},
    {0, 117, "Product produced:", M::ProductProduced},
    {0, 118, "Product input:", M::ProductInput},
    {0, 119, "Product output:", M::ProductOutput},
    {0, 120, "Production rate:", M::ProductionRate},
    {1, 110, "Applicable regulations:", M::ApplicableRegulations},
    {1, 111, "Relevant Standards:", M::RelevantStandards},
    {1, 112, "Relevant Technical Specifications:", M::RelevantTechSpecs},
    {1, 113, "Relevant Safety Datasheets:", M::RelevantSafetyDataSheets},
    {2, 110, "Startup:", M::MMAStartUp},
    {2, 111, "Setup / Adjustment:", M::MMASetupAdjust},
    {2, 112, "Operation (Normal / Abnormal):", M::MMAOperationNA},
    {2, 113, "Maintenance with Limited Energy:", M::MMAMaintenanceWLimitedEnergy},
    {2, 114, "Sanitation:", M::MMASanitation},
    {2, 115, "Others:", M::MMAOthers},
    {3, 110, "Installation:", M::LMAInstallation},
    {3, 111, "Startup:", M::LMAStartUp},
    {3, 112, "Setup / Adjustment:", M::LMASetupAdjust},
    {3, 113, "Operation:", M::LMAOperation},
    {3, 114, "Maintenance with Limited Energy:", M::LMAMaintenancewLimitedEnergy},
    {3, 115, "Sanitation:", M::LMASanitation},
    {3, 116, "Disassembly:", M::LMADisassembly},
    {3, 117, "Removal / Demolition:", M::LMARemovalDisassembly},
    {3, 118, "Lift and transportation:", M::LMALiftTransportation},
    {4, 110, "Electrical Power circuits:", M::ESElecPowerCircuits},
    {4, 111, "Electrical control circuits:", M::ESElecControlCircuits},
    {4, 112, "Pneumatic supply feed/condition:", M::ESPneumaticSupplyFC},
    {4, 113, "Hydraulic supply feed/condition:", M::ESHydraulicSupplyFC},
    {4, 114, "Vacuum:", M::ESVacuum},
    {4, 115, "Steam:", M::ESSteam},
    {4, 116, "Water:", M::ESWater},
    {4, 117, "Other:", M::ESOther},
    {5, 110, "Temperature:", M::EnvTemperature},
    {5, 111, "Humidity:", M::EnvHumidity},
    {5, 112, "Elevation:", M::EnvElevation},
    {5, 113, "Range of Movement:", M::EnvRangeOfMovement},
    {5, 114, "External Space Requirements (perimeter/overhead):", M::EnvExtSpaceRequeriments},
    {5, 115, "Cleaning methods and materials:", M::EnvCleaningMethMat},
    {5, 116, "Exposure to other airborne contaminants:", M::EnvExpAirborneContaminants},
    {5, 117, "Vibration Levels (qualitative estimates):", M::EnvVibrationLevels},
    {5, 118, "Noise Levels:", M::EnvNoiseLevels},
    {6, 110, "Accidents, indicents or malfunction history:", M::AccidentsOrIncidents},
    {6, 111, "Damage history to health:", M::DamageHistory},
    {6, 112, "Experience of Users:", M::ExperienceOfUse},
    {6, 113, "Relevant ergonomic principles:", M::ErgonomicPrinciples},
    {7, 110, "Confined Spaces:", M::ConfinedSpaces},
    {8, 110, "Operators:", M::ATQEOperators},
    {8, 111, "Maintenance:", M::ATQEMaintenance},
    {8, 112, "Sanitation:", M::ATQESanitation},
    {8, 113, "Engineer / Technician:", M::ATQEEngineerTechnician},
    {8, 114, "Supervision:", M::ATQESupervision},
    {8, 115, "Other Personnel:", M::ATQEOtherPersonnel},
    {8, 116, "Special Physical Requirements:", M::ATQEPhysicalRequeriments},
};

TEST_F(MachineLimitsTabs, NinePagesInTabOrderWithTheirTitles)
{
    open();
    const QStringList titles = {QStringLiteral("Machine Information"),
                                QStringLiteral("Regulations And Standards"),
                                QStringLiteral("Modes of Machine Assessment"),
                                QStringLiteral("Life-cycle of Machine Assesment"),
                                QStringLiteral("Energy"),
                                QStringLiteral("Environmental Limits"),
                                QStringLiteral("Experience of Use"),
                                QStringLiteral("Confined Spaces"),
                                QStringLiteral("Anticipated Training, Qualifications and Experience")};
    ASSERT_EQ(tabs->count(), 9);
    for (int tab = 0; tab < 9; ++tab)
        EXPECT_EQ(tabs->tabText(tab), titles[tab]) << tab;
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("1819"));
    EXPECT_EQ(tabs->parentWidget(), host.get());
    // Labels take 15 % of the width.
    EXPECT_FLOAT_EQ(tabs->GetPage(3)->GetStackedCtrl()->GetSplitPercent(), 15.0f);
    // However wide the bar, a long title ends in an ellipsis on a tab no wider than the limit.
    host->resize(CMachineLimitsTab::PageCount * CMachineLimitsTab::MaxTabWidth * 2, 600);
    const QTabBar* bar = tabs->tabBar();
    EXPECT_EQ(bar->elideMode(), Qt::ElideRight);
    EXPECT_EQ(bar->tabRect(8).width(), CMachineLimitsTab::MaxTabWidth);
    EXPECT_LT(bar->tabRect(4).width(), CMachineLimitsTab::MaxTabWidth) << "a short title keeps its own width";
    for (int tab = 0; tab < 9; ++tab)
        EXPECT_LE(bar->tabRect(tab).width(), CMachineLimitsTab::MaxTabWidth) << tab;
}

// The tabs are added to a shown bar unmeasured: the bar shows as it does laid out afresh.
TEST_F(MachineLimitsTabs, TheBarFilledShowsAsItDoesLaidOutAfresh)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QTabBar* bar = tabs->tabBar();
    QCoreApplication::processEvents();
    const QImage filled = bar->grab().toImage();
    const QSize size = host->size();
    host->resize(size.width() + 300, size.height());
    host->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->grab().toImage(), filled);
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_GT(bar->tabRect(tab).width(), 16) << tab;
}

TEST_F(MachineLimitsTabs, ATitleCutShortOnItsTabReadsWholeInItsToolTip)
{
    open();
    host->resize(700, 600);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QTabBar* bar = tabs->tabBar();
    const int last = tabs->count() - 1;
    ASSERT_LT(bar->tabRect(last).width(), bar->fontMetrics().horizontalAdvance(tabs->tabText(last)))
        << "the case needs a title cut short";
    bar->setCurrentIndex(last);
    const QPoint at = bar->tabRect(last).center();
    QHelpEvent hover(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &hover);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Anticipated Training, Qualifications and Experience"));
    QToolTip::hideText();
}

TEST_F(MachineLimitsTabs, EachFieldShowsItsLabelAndDataAndStoresWhatIsTypedMarkingTheProjectModified)
{
    open();
    int fieldsPerTab[9] = {};
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " id " << c.id);
        ++fieldsPerTab[c.tab];
        tabs->SetActiveTab(c.tab);
        QPlainTextEdit* text = edit(c.tab, c.id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->objectName(), QString::number(c.id));
        EXPECT_EQ(tabs->GetPage(c.tab)->GetStackedCtrl()->GetLabelOfCtrl(c.id)->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(text->toPlainText(), data.GetText(c.text));
        EXPECT_FALSE(text->isReadOnly());

        document.SetModifiedFlag(false);
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, QStringLiteral("+x"));
        EXPECT_EQ(data.GetText(c.text), text->toPlainText());
        EXPECT_TRUE(data.GetText(c.text).endsWith(QStringLiteral("+x")));
        EXPECT_TRUE(document.IsModified());
    }
    // The date is the Info page's fifth field; nothing else lies beyond the table.
    const int dateFields[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int tab = 0; tab < 9; ++tab)
        EXPECT_EQ(tabs->GetPage(tab)->GetStackedCtrl()->GetCtrlCount(), fieldsPerTab[tab] + dateFields[tab]) << tab;
    EXPECT_EQ(data.GetModel(), QStringLiteral("RX-200+x"));
    EXPECT_EQ(data.GetConfinedSpaces(), QStringLiteral("Pit under the press+x"));
}

// Only the first page shows with the project; every other builds its fields when the user
// first opens its tab, with the data as it is then.
TEST_F(MachineLimitsTabs, APageBuildsItsFieldsWhenItsTabIsFirstOpened)
{
    open();
    // Wide enough for every tab to lie on the bar.
    host->resize(CMachineLimitsTab::PageCount * CMachineLimitsTab::MaxTabWidth + 100, 600);
    constexpr int ConfinedSpaces = 7;
    auto* page = qobject_cast<CMachineLimitsDlg*>(tabs->widget(ConfinedSpaces));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetStackedCtrl(), nullptr);
    EXPECT_GT(qobject_cast<CMachineLimitsDlg*>(tabs->currentWidget())->GetStackedCtrl()->GetCtrlCount(), 0);
    data.SetConfinedSpaces(QStringLiteral("Tank and pit"));

    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(ConfinedSpaces).center());
    ASSERT_EQ(tabs->currentIndex(), ConfinedSpaces);
    ASSERT_NE(page->GetStackedCtrl(), nullptr);
    EXPECT_TRUE(page->GetStackedCtrl()->isVisible());
    ASSERT_GT(page->GetStackedCtrl()->GetCtrlCount(), 0);
    auto* text = qobject_cast<QPlainTextEdit*>(page->GetStackedCtrl()->GetCtrl(110));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Tank and pit"));
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral("!"));
    EXPECT_EQ(data.GetConfinedSpaces(), QStringLiteral("Tank and pit!"));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(MachineLimitsTabs, TheManufactureDateIsAMonthAndYearPickerAtMost320PixelsWide)
{
    open();
    auto* date = qobject_cast<QDateEdit*>(field(0, 114));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(tabs->GetPage(0)->GetStackedCtrl()->GetLabelOfCtrl(114)->text(), QStringLiteral("Manufacture Date:"));
    EXPECT_EQ(date->displayFormat(), QStringLiteral("MMMM , yyyy"));
    EXPECT_EQ(date->date(), QDate(2019, 5, 14));
    ASSERT_GT(tabs->GetPage(0)->GetStackedCtrl()->viewport()->width() * 0.85, 320);
    EXPECT_EQ(date->width(), 320);

    date->setDate(QDate(2021, 2, 14));
    EXPECT_EQ(data.GetManufactureDate(), QDateTime(QDate(2021, 2, 14), QTime(10, 30)));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(MachineLimitsTabs, WithoutEditRightsThePagesShowTheDataAndChangeNothing)
{
    open(false);
    ASSERT_FALSE(document.IsEditAllowed());
    const MachineData before = data;
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " id " << c.id);
        tabs->SetActiveTab(c.tab);
        QPlainTextEdit* text = edit(c.tab, c.id);
        EXPECT_TRUE(text->isReadOnly());
        QTest::keyClicks(text, QStringLiteral("typed"));
        // A field reached anyhow gets the stored text back.
        text->setPlainText(QStringLiteral("forced"));
        EXPECT_EQ(text->toPlainText(), before.GetText(c.text));
    }
    auto* date = qobject_cast<QDateEdit*>(field(0, 114));
    EXPECT_TRUE(date->isReadOnly());
    date->setDate(QDate(2001, 1, 1));
    EXPECT_EQ(date->date(), QDate(2019, 5, 14));
    for (int text = 0; text < M::TextFieldCount; ++text)
        EXPECT_EQ(data.GetText(M::TextField(text)), before.GetText(M::TextField(text))) << text;
    EXPECT_EQ(data.GetManufactureDate(), before.GetManufactureDate());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MachineLimitsTabs, ACertifiedProjectIsReadOnlyToAnEditorToo)
{
    document.GetCertificate().fingerprint[3] = 7;
    open();
    tabs->SetActiveTab(1);
    EXPECT_TRUE(edit(1, 110)->isReadOnly());
    QTest::keyClicks(edit(1, 110), QStringLiteral("EN ISO 12100"));
    EXPECT_EQ(data.GetApplicableRegulations(), QString());
    EXPECT_FALSE(document.IsModified());
}

// A new project's empty fields are stand-ins until the user clicks one; the edit built then
// takes what is typed, or refuses it on a certified project.
TEST_F(MachineLimitsTabs, AnEmptyFieldBuildsItsEditWhenTheUserClicksIt)
{
    for (const bool certified : {false, true}) {
        SCOPED_TRACE(certified ? "certified" : "editable");
        openWithoutMaker(certified);
        CustomUICtrls::CWndStackedCtrl* fields = tabs->GetPage(0)->GetStackedCtrl();
        EXPECT_EQ(fields->GetBuiltCtrl(110), nullptr);
        // A field with text shows it in its edit at once.
        auto* model = qobject_cast<QPlainTextEdit*>(fields->GetBuiltCtrl(112));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->toPlainText(), QStringLiteral("RX-200"));

        QWidget* standIn = shownField(110);
        ASSERT_NE(standIn, nullptr);
        QTest::mouseClick(standIn, Qt::LeftButton);
        auto* maker = qobject_cast<QPlainTextEdit*>(fields->GetBuiltCtrl(110));
        ASSERT_NE(maker, nullptr);
        EXPECT_EQ(maker->isReadOnly(), certified);
        QTest::keyClicks(maker, QStringLiteral("ACME"));
        EXPECT_EQ(data.GetManufacturer(), certified ? QString() : QStringLiteral("ACME"));
        EXPECT_EQ(document.IsModified(), !certified);
    }
}

// Text dragged from another program onto an empty field is typed into the project as the
// field's text, unless the project is certified.
TEST_F(MachineLimitsTabs, TextDroppedOnAnEmptyFieldIsStoredUnlessTheProjectIsCertified)
{
    for (const bool certified : {false, true}) {
        SCOPED_TRACE(certified ? "certified" : "editable");
        openWithoutMaker(certified);
        ASSERT_EQ(tabs->GetPage(0)->GetStackedCtrl()->GetBuiltCtrl(110), nullptr);
        QWidget* standIn = shownField(110);
        ASSERT_NE(standIn, nullptr);
        TextDrop drag(*host, standIn->mapTo(host.get(), standIn->rect().center()), QStringLiteral("ACME"));
        EXPECT_EQ(drag.Drop(), !certified);
        EXPECT_EQ(data.GetManufacturer(), certified ? QString() : QStringLiteral("ACME"));
        EXPECT_EQ(document.IsModified(), !certified);
    }
}

TEST_F(MachineLimitsTabs, UpdateAllPagesShowsDataChangedOutsideThePages)
{
    open();
    data.Clear();
    data.SetESSteam(QStringLiteral("6 bar"));
    tabs->UpdateAllPages();
    EXPECT_EQ(edit(0, 112)->toPlainText(), QString());
    EXPECT_EQ(edit(4, 115)->toPlainText(), QStringLiteral("6 bar"));
    // Showing the data is no edit.
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MachineLimitsTabs, TabsAreCreatedOnceAndOnlyOverAPlaceholderWithData)
{
    open();
    EXPECT_EQ(tabs->CreateTabs(host.get(), &data, 1819, 0), 0);
    EXPECT_EQ(tabs->count(), 9);

    CMachineLimitsTab other;
    EXPECT_EQ(other.CreateTabs(nullptr, &data, 1819, 0), 0);
    EXPECT_EQ(other.CreateTabs(host.get(), nullptr, 1819, 0), 0);
    EXPECT_EQ(other.CreateTabs(host.get(), &data, 1820, 0), 0);
    EXPECT_EQ(other.count(), 0);
}

TEST_F(MachineLimitsTabs, APlaceholderOutsideALayoutIsCoveredDownToTheHostsBottomWhenAsked)
{
    logOnEditor();
    for (const int extend : {0, 1}) {
        QWidget window;
        window.resize(500, 400);
        auto* placeholder = new QWidget(&window);
        placeholder->setObjectName(QStringLiteral("1819"));
        placeholder->setGeometry(10, 20, 300, 100);
        CMachineLimitsTab limits;
        ASSERT_EQ(limits.CreateTabs(&window, &data, 1819, extend), 1);
        EXPECT_EQ(limits.geometry(), extend ? QRect(10, 20, 300, 380) : QRect(10, 20, 300, 100)) << extend;
        EXPECT_FALSE(placeholder->isVisibleTo(&window));
    }
}

TEST(MachineLimitsLabels, AColonIsAppendedUnlessTheLabelEndsWithOne)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Model"), QStringLiteral("Model:")},
        {QStringLiteral("Maker:"), QStringLiteral("Maker:")},
        {QStringLiteral("Ratio: max"), QStringLiteral("Ratio: max:")},
        {QString(), QString()},
    };
    for (const auto& [label, shown] : cases)
        EXPECT_EQ(CMachineLimitsDlg::LabelWithColon(label), shown) << label.toStdString();
}

// ---------------------------------------------------------------- field heights

struct HeightCase
{
    const char* page;
    std::function<CMachineLimitsDlg*(MachineData*, QWidget*)> make;
    int bound;          // the client height at the page's bound (B = 4)
    int justAbove;      // H one pixel above the bound
    int tall;           // H for a client 600 pixels high
    int multiLineRows;  // rows of height H
};

template <class Page>
CMachineLimitsDlg* page(MachineData* data, QWidget* parent)
{
    return new Page(data, parent);
}

class MachineLimitsHeights : public ::testing::TestWithParam<HeightCase>
{
protected:
    // The heights of the page's fields in a parent whose client is clientHeight high.
    std::vector<int> heightsAt(int clientHeight)
    {
        QWidget parent;
        parent.resize(700, clientHeight);
        std::unique_ptr<CMachineLimitsDlg> made(GetParam().make(&data, &parent));
        std::vector<int> heights;
        for (const auto& descriptor : made->GetDescriptors())
            heights.push_back(descriptor.height);
        return heights;
    }
    std::vector<int> expected(int multiLine) const
    {
        std::vector<int> heights = oneLineHeights();
        for (int& height : heights)
            if (height == 0)
                height = multiLine;
        return heights;
    }
    // 16 for the one-line fields and the date, 0 for the others.
    std::vector<int> oneLineHeights() const
    {
        const std::string name = GetParam().page;
        if (name == "Info")
            return {16, 0, 0, 16, 16, 0, 0, 0, 0, 0, 0};
        if (name == "Env")
            return {16, 16, 16, 0, 0, 0, 0, 0, 16};
        return std::vector<int>(GetParam().multiLineRows, 0);
    }

    MachineData data;
};

TEST_P(MachineLimitsHeights, FieldsAre32HighUpToTheBoundAndFollowTheFormulaAboveIt)
{
    ASSERT_EQ(CustomUICtrls::CWndStackedCtrl::GetBorderWidth(), 4);
    EXPECT_EQ(heightsAt(GetParam().bound), expected(32));
    EXPECT_EQ(heightsAt(GetParam().bound + 1), expected(GetParam().justAbove));
    EXPECT_EQ(heightsAt(600), expected(GetParam().tall));
    EXPECT_EQ(heightsAt(10), expected(32));

    std::unique_ptr<CMachineLimitsDlg> orphan(GetParam().make(&data, nullptr));
    for (const auto& descriptor : orphan->GetDescriptors())
        EXPECT_TRUE(descriptor.height == 32 || descriptor.height == 16);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MachineLimitsHeights,
    ::testing::Values(HeightCase{"Info", page<RiskAssessmentUI::CMachineLimitsInfoDlg>, 340, 34, 66, 7},
                      HeightCase{"Regulations", page<RiskAssessmentUI::CMachineLimitsRegulationsDlg>, 196, 36, 137, 4},
                      HeightCase{"Modes", page<RiskAssessmentUI::CMachineLimitsModesDlg>, 140, 32, 147, 6},
                      HeightCase{"LMA", page<RiskAssessmentUI::CMachineLimitsLMADlg>, 284, 32, 71, 9},
                      HeightCase{"Energy", page<RiskAssessmentUI::CMachineLimitsEnergyDlg>, 248, 32, 82, 8},
                      HeightCase{"Env", page<RiskAssessmentUI::CMachineLimitsEnvDlg>, 232, 35, 108, 5},
                      HeightCase{"Experience", page<RiskAssessmentUI::CMachineExperienceOfUseDlg>, 288, 36, 88, 4},
                      HeightCase{"ConfinedSpaces", page<RiskAssessmentUI::CMachineLimitsConfinedSpacesDlg>, 32, 33,
                                 600, 1},
                      HeightCase{"ATQE", page<RiskAssessmentUI::CMachineLimitsATQEDlg>, 248, 32, 82, 7}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.page); });

} // namespace
