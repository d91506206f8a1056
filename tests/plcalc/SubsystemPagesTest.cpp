#include "PLPagesTestHost.h"
#include "PLTestObjects.h"

#include "controls/CMultiLineCheckListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "plcalc/pages/CSBCategoryDlg.h"
#include "plcalc/pages/CSBDCAvgDlg.h"
#include "plcalc/pages/CSBMTTfdDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace PerformanceLevelCalculation;
using namespace PLTestObjects;

namespace {

const QString Basic = QStringLiteral("Basic safety principles are applied (ISO 13849-2).");
const QString WellTried = QStringLiteral("Well-tried safety principles are applied (ISO 13849-2).");
const QString SingleFaultText = QStringLiteral("A single fault does not lead to the loss of the safety function and "
                                               "is detected whenever reasonably practicable.");

// Two channels of one element each, with that DC.
void twoChannels(TestSubsystem& subsystem, double dc)
{
    subsystem.SetCategory(Category3);
    subsystem.first = channel({block(A, {element(A, 30, dc)})});
    subsystem.second = channel({block(A, {element(A, 30, dc)})});
}

QStringList lines(QWidget* page)
{
    QStringList texts;
    auto* list = Ctrl<CustomUICtrls::CMultiLineCheckListBox>(page, 1227);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class SubsystemPages : public ::testing::Test
{
protected:
    PLPagesTestHost app;
    SubsystemHostDialog host;
    TestSubsystem subsystem;
};

// ---- category

TEST_F(SubsystemPages, ChoosingCategory3ListsItsRequirementsAndTellsTheHost)
{
    CSBCategoryDlg page(subsystem.GetSubsystemData(), &host);
    page.show();
    EXPECT_EQ(lines(&page), QStringList{Basic});
    // The architecture is described from the start.
    EXPECT_EQ(Ctrl<QPlainTextEdit>(&page, 1091)->toPlainText(), QStringLiteral("One channel\nNo test"));
    EXPECT_TRUE(host.messages.empty());

    Ctrl<QRadioButton>(&page, 1131)->click();
    EXPECT_EQ(subsystem.GetCategory(), Category3);
    EXPECT_EQ(Ctrl<QPlainTextEdit>(&page, 1091)->toPlainText(), QStringLiteral("Two channels\nLow test level"));
    EXPECT_EQ(lines(&page),
              (QStringList{Basic, WellTried, SingleFaultText, QStringLiteral("MTTFd low to high"),
                           QStringLiteral("DCavg low to medium"), QStringLiteral("CCF 65 points"),
                           QStringLiteral("Single fault tolerated"), QStringLiteral("Function kept"),
                           QStringLiteral("Structure")}));
    EXPECT_EQ(host.messages, (std::vector<int>{1026, 1025}));
    EXPECT_EQ(host.tabSwitches, std::vector<qintptr>{1});
    EXPECT_EQ(Ctrl<CustomUICtrls::CStaticPicture>(&page, 3004)->GetImage()->size(), QSize(75, 94));
}

TEST_F(SubsystemPages, TicksSetTheRequirementBytesAndInformationCannotBeUnticked)
{
    subsystem.SetCategory(Category3);
    CSBCategoryDlg page(subsystem.GetSubsystemData(), &host);
    page.show();
    auto* list = Ctrl<CustomUICtrls::CMultiLineCheckListBox>(&page, 1227);
    ASSERT_EQ(list->count(), 9);
    EXPECT_FALSE(list->GetCheck(2));
    list->SetCheck(2, true);
    EXPECT_EQ(subsystem.GetRequeriment(SingleFault), 1);
    EXPECT_EQ(host.changes, 1);
    list->SetCheck(2, false);
    EXPECT_EQ(subsystem.GetRequeriment(SingleFault), 0);
    for (int i = 3; i < 9; ++i) {
        EXPECT_TRUE(list->GetCheck(i)) << i;
        EXPECT_FALSE(list->IsEnabled(i)) << i;
    }
    EXPECT_TRUE(list->IsEnabled(0));
}

TEST_F(SubsystemPages, CategoryStatedByTheManufacturerHidesTheRequirements)
{
    subsystem.SetPLFrom(PLDirect);
    CSBCategoryDlg page(subsystem.GetSubsystemData(), &host);
    page.show();
    auto* stated = Ctrl<QCheckBox>(&page, 1035);
    EXPECT_TRUE(stated->isVisible());
    EXPECT_TRUE(stated->isChecked());
    EXPECT_FALSE(stated->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1227)->isVisible());
    Ctrl<QRadioButton>(&page, 1130)->click();
    EXPECT_EQ(host.tabSwitches, std::vector<qintptr>{0});
}

TEST_F(SubsystemPages, SchemaPictureOfTheCategoryWhenItsFileExists)
{
    QTemporaryDir folder;
    const QString schema = folder.filePath(QStringLiteral("cat1.png"));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(schema));
    app.schemaFiles[Category1] = schema;
    app.schemaFiles[Category2] = folder.filePath(QStringLiteral("missing.png"));
    CSBCategoryDlg page(subsystem.GetSubsystemData(), &host);
    page.show();
    auto* picture = Ctrl<CustomUICtrls::CStaticPicture>(&page, 1133);
    EXPECT_TRUE(picture->IsEmpty());
    Ctrl<QRadioButton>(&page, 1129)->click();
    EXPECT_FALSE(picture->IsEmpty());
    Ctrl<QRadioButton>(&page, 1130)->click();
    EXPECT_TRUE(picture->IsEmpty());
}

TEST_F(SubsystemPages, CategoryPageAloneOrReadOnly)
{
    CSBCategoryDlg alone(subsystem.GetSubsystemData());
    alone.EnableOkButton(1);
    const auto user = WhenModal<CSBCategoryDlg>([](CSBCategoryDlg& shown) {
        Ctrl<CustomUICtrls::CSpellCheckEdit>(&shown, 1026)->setPlainText(QStringLiteral("two channels"));
        Ctrl<QPushButton>(&shown, MsgBox::IDOK)->click();
    });
    EXPECT_EQ(alone.DoModal(), MsgBox::IDOK);
    EXPECT_EQ(subsystem.GetCatReasoning(), QStringLiteral("two channels"));
    EXPECT_EQ(alone.windowTitle(), QStringLiteral("Category requirements"));

    CSBCategoryDlg locked(subsystem.GetSubsystemData(), &host);
    locked.SetEditAllowed(false);
    locked.show();
    Ctrl<QRadioButton>(&locked, 1132)->click();
    Ctrl<CustomUICtrls::CMultiLineCheckListBox>(&locked, 1227)->SetCheck(0, true);
    Ctrl<CustomUICtrls::CSpellCheckEdit>(&locked, 1026)->setPlainText(QStringLiteral("changed"));
    EXPECT_EQ(subsystem.GetCategory(), CategoryB);
    EXPECT_EQ(subsystem.GetRequeriment(BasicPrinciplesUsed), 0);
    EXPECT_EQ(subsystem.GetCatReasoning(), QStringLiteral("two channels"));
    EXPECT_TRUE(host.messages.empty());
}

// ---- MTTFd

TEST_F(SubsystemPages, DirectMTTFdIsBoundedByTheCategoryCaps)
{
    const struct
    {
        int category;
        const char* entry;
        double stored;
    } cases[] = {{Category3, "2", 3}, {Category3, "150", 100}, {Category4, "150", 150}, {Category4, "3000", 2500}};
    for (const auto& c : cases) {
        TestSubsystem direct;
        direct.SetCategory(c.category);
        direct.SetMTTFdFrom(MTTFdDirect);
        CSBMTTfdDlg page(&direct, &host, 0);
        page.show();
        auto* entry = Ctrl<QLineEdit>(&page, 1050);
        entry->setText(QString::fromLatin1(c.entry));
        emit entry->editingFinished();
        EXPECT_DOUBLE_EQ(direct.GetDirectMTTFd(), c.stored) << c.entry;
        EXPECT_TRUE(app.boxes.empty());
    }
}

TEST_F(SubsystemPages, MTTFdLevelsAndSourceSwitch)
{
    twoChannels(subsystem, 90);
    subsystem.SetFaultExclusion(1);
    subsystem.SetMTTFdFrom(MTTFdDirect);
    subsystem.SetDirectMTTFd(2.5);
    CSBMTTfdDlg page(&subsystem, &host, 0);
    page.show();
    EXPECT_EQ(ShownText(&page, 1052), QStringLiteral("Invalid"));
    EXPECT_EQ(ShownText(&page, 1042), QStringLiteral("FE"));
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1050)->isEnabled());
    EXPECT_TRUE(Ctrl<QCheckBox>(&page, 1053)->isChecked());

    Ctrl<QRadioButton>(&page, 1039)->click();
    EXPECT_EQ(subsystem.GetMTTFdFrom(), MTTFdFromChannels);
    EXPECT_EQ(subsystem.GetFaultExclusion(), 0);
    EXPECT_FALSE(Ctrl<QCheckBox>(&page, 1053)->isChecked());
    EXPECT_EQ(ShownText(&page, 1041), QStringLiteral("30.00"));
    EXPECT_EQ(ShownText(&page, 1042), QStringLiteral("High"));
    EXPECT_EQ(host.changes, 1);

    Ctrl<QRadioButton>(&page, 1040)->click();
    Ctrl<QCheckBox>(&page, 1053)->click();
    EXPECT_EQ(subsystem.GetFaultExclusion(), 1);
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1050)->isEnabled());
    EXPECT_EQ(host.changes, 3);
}

TEST_F(SubsystemPages, MTTFdPageHidesTheChannelsWhenAsked)
{
    CSBMTTfdDlg page(&subsystem, nullptr, 1);
    page.EnableOkButton(1);
    page.show();
    for (int id : {1041, 1042, 1043, 1044})
        EXPECT_FALSE(Ctrl<QWidget>(&page, id)->isVisible()) << id;
    EXPECT_TRUE(Ctrl<QPushButton>(&page, MsgBox::IDOK)->isVisible());
}

// ---- DCavg

TEST_F(SubsystemPages, ChannelsDCAvgIsShownRoundedHalvesUp)
{
    for (const auto& [dc, shown, level] : {std::tuple{92.5, "93", "Medium"}, std::tuple{92.4, "92", "Medium"},
                                          std::tuple{98.6, "99", "Medium"}}) {
        TestSubsystem rounded;
        twoChannels(rounded, dc);
        SubsystemHostDialog dcHost;
        CSBDCAvgDlg page(&rounded, &dcHost);
        page.EnableOkButton(0);
        page.show();
        EXPECT_EQ(ShownText(&page, 1301), QString::fromLatin1(shown)) << dc;
        EXPECT_EQ(ShownText(&page, 1060), QString::fromLatin1(level)) << dc;
        EXPECT_EQ(dcHost.changes, 1) << dc;
    }
}

TEST_F(SubsystemPages, DirectDCAvgAndItsLevels)
{
    twoChannels(subsystem, 90);
    subsystem.SetMTTFdFrom(MTTFdDirect);
    CSBDCAvgDlg page(&subsystem, &host);
    page.show();
    EXPECT_TRUE(Ctrl<QRadioButton>(&page, 1056)->isChecked());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1055)->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1060)->isEnabled());
    const int before = host.changes;
    const struct
    {
        const char* entry;
        double stored;
        const char* level;
    } cases[] = {{"59.99", 59.99, "None"}, {"60", 60, "Low"},  {"89.99", 89.99, "Low"},   {"90", 90, "Medium"},
                 {"98.99", 98.99, "Medium"}, {"99", 99, "High"}, {"abc", 99, "High"}, {"101", 99, "High"}};
    for (const auto& c : cases) {
        Ctrl<QLineEdit>(&page, 1300)->setText(QString::fromLatin1(c.entry));
        EXPECT_FLOAT_EQ(float(subsystem.GetDirectDCAvg()), float(c.stored)) << c.entry;
        EXPECT_EQ(ShownText(&page, 1059), QString::fromLatin1(c.level)) << c.entry;
    }
    EXPECT_EQ(host.changes, before + 6);
    Ctrl<CustomUICtrls::CSpellCheckEdit>(&page, 1026)->setPlainText(QStringLiteral("tested"));
    EXPECT_EQ(subsystem.GetDCAvgReason(), QStringLiteral("tested"));
}

TEST_F(SubsystemPages, ReadOnlySubsystemPagesChangeNothing)
{
    twoChannels(subsystem, 90);
    CSBMTTfdDlg mttfd(&subsystem, &host, 0);
    mttfd.SetEditAllowed(false);
    mttfd.show();
    Ctrl<QRadioButton>(&mttfd, 1040)->click();
    Ctrl<QLineEdit>(&mttfd, 1050)->setText(QStringLiteral("50"));
    CSBDCAvgDlg dcAvg(&subsystem, &host);
    dcAvg.SetEditAllowed(false);
    dcAvg.show();
    Ctrl<QRadioButton>(&dcAvg, 1056)->click();
    Ctrl<QLineEdit>(&dcAvg, 1300)->setText(QStringLiteral("50"));
    Ctrl<CustomUICtrls::CSpellCheckEdit>(&dcAvg, 1026)->setPlainText(QStringLiteral("changed"));
    EXPECT_EQ(subsystem.GetMTTFdFrom(), MTTFdFromChannels);
    EXPECT_DOUBLE_EQ(subsystem.GetDirectMTTFd(), 10);
    EXPECT_EQ(subsystem.GetDCFrom(), DCFromChannels);
    EXPECT_DOUBLE_EQ(subsystem.GetDirectDCAvg(), 0);
    EXPECT_EQ(subsystem.GetDCAvgReason(), QString());
}

TEST_F(SubsystemPages, AllThreeAsTabsOfOneHost)
{
    twoChannels(subsystem, 92.5);
    auto* tabs = new QTabWidget(&host);
    auto* category = new CSBCategoryDlg(subsystem.GetSubsystemData());
    auto* mttfd = new CSBMTTfdDlg(&subsystem, nullptr, 0);
    auto* dcAvg = new CSBDCAvgDlg(&subsystem, nullptr);
    dcAvg->EnableOkButton(0);
    for (CPLPageDlg* page : std::initializer_list<CPLPageDlg*>{category, mttfd, dcAvg}) {
        page->Create(tabs);
        tabs->addTab(page, page->windowTitle());
    }
    host.show();
    tabs->setCurrentIndex(2);
    EXPECT_EQ(ShownText(dcAvg, 1301), QStringLiteral("93"));
    tabs->setCurrentIndex(0);
    Ctrl<QRadioButton>(category, 1132)->click();
    EXPECT_EQ(subsystem.GetCategory(), Category4);
    EXPECT_EQ(host.tabSwitches, std::vector<qintptr>{1});
    for (CPLPageDlg* page : std::initializer_list<CPLPageDlg*>{category, mttfd, dcAvg})
        EXPECT_FALSE(Ctrl<QPushButton>(page, MsgBox::IDOK)->isVisible());
    EXPECT_EQ(CSBMTTfdDlg::GetResourceIDD(), 3013);
    EXPECT_EQ(CSBDCAvgDlg::GetResourceIDD(), 3014);
    EXPECT_EQ(CSBCategoryDlg::GetResourceIDD(), 3012);
}

} // namespace
