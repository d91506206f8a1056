#include "PLPagesTestHost.h"

#include "controls/CSpellCheckEdit.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PerformanceLevelCalculation;

namespace {

PLCommonDCData directData(double dc)
{
    PLCommonDCData data;
    data.SetDirectDC(dc);
    data.SetDCDocumentation(QStringLiteral("tested weekly"));
    return data;
}

PLCommonDCData measureData()
{
    PLCommonDCData data;
    data.SetDCOption(1);
    data.SetMinDC(90);
    data.SetMaxDC(99);
    data.SetDCFromMeasures(95);
    data.SetMeasureType(QStringLiteral("Input device"));
    data.SetMeasureDesc(QStringLiteral("Plausibility check"));
    data.SetMeasureDependsOn(QStringLiteral("cycle"));
    return data;
}

// Ticks the line of that measure in the chooser.
void tick(CDCCoverageDlg& chooser, int measureId)
{
    auto* list = Ctrl<QListWidget>(&chooser, 1128);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toInt() == measureId)
            list->item(i)->setCheckState(Qt::Checked);
    }
}

void chooseType(CDCCoverageDlg& chooser, int index)
{
    Ctrl<QComboBox>(&chooser, 1321)->setCurrentIndex(index);
}

class ElementDCPage : public ::testing::Test
{
protected:
    PLPagesTestHost app;
};

TEST_F(ElementDCPage, DirectDCLevelsAndBounds)
{
    CElementDCDlg page(QStringLiteral("S1"), directData(10), QString(), 1);
    page.show();
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Element DC average (S1)"));
    EXPECT_EQ(ShownText(&page, 1300), QStringLiteral("10.00"));
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("None"));

    struct Case
    {
        const char* entry;
        double stored;
        const char* level;
    } cases[] = {{"59.9", 59.9, "None"},
                 {"60", 60, "Low"},
                 {"98.9", 98.9, "Medium"},
                 {"99", 99, "High"},
                 // outside 0 to 100 percent nothing is stored
                 {"150", 99, "High"},
                 {"-1", 99, "High"},
                 {"100", 100, "High"}};
    auto* entry = Ctrl<QLineEdit>(&page, 1300);
    for (const Case& c : cases) {
        entry->setText(QString::fromLatin1(c.entry));
        EXPECT_DOUBLE_EQ(page.GetDCData().GetDirectDC(), c.stored) << c.entry;
        EXPECT_EQ(ShownText(&page, 1059), QString::fromLatin1(c.level)) << c.entry;
    }
    // Leaving an entry that was refused shows the kept value again.
    entry->setText(QStringLiteral("150"));
    emit entry->editingFinished();
    EXPECT_EQ(entry->text(), QStringLiteral("100.00"));
}

TEST_F(ElementDCPage, TextsComeFromTheLanguageDatabase)
{
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("DLG_DCAVGEL")}] = QStringLiteral("DC des Elements");
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("DC_LOW")}] = QStringLiteral("Niedrig");
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("IDC_STATICDC")}] = QStringLiteral("Diagnosedeckungsgrad:");
    CElementDCDlg page(QStringLiteral("K1"), directData(75), QString(), 1);
    page.show();
    EXPECT_EQ(page.windowTitle(), QStringLiteral("DC des Elements (K1)"));
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("Niedrig"));
    EXPECT_EQ(ShownText(&page, 1057), QStringLiteral("Diagnosedeckungsgrad:"));
    EXPECT_EQ(ShownText(&page, 1075), QStringLiteral("Diagnosedeckungsgrad:"));
    EXPECT_EQ(ShownText(&page, 1058), QStringLiteral("DC level:"));
}

TEST_F(ElementDCPage, ModeRulesAndFocus)
{
    CElementDCDlg page(QStringLiteral("S1"), measureData(), QStringLiteral("PL e"), 1);
    page.show();
    EXPECT_EQ(page.focusWidget(), Ctrl<QPushButton>(&page, 1079));
    EXPECT_EQ(ShownText(&page, 1035), QStringLiteral("95.00"));
    EXPECT_EQ(ShownText(&page, 1316), QStringLiteral("Medium"));
    EXPECT_EQ(ShownText(&page, 1324), QStringLiteral("PL e"));
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1300)->isEnabled());
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1026)->isEnabled());
    EXPECT_TRUE(Ctrl<QWidget>(&page, 1035)->isEnabled());

    Ctrl<QRadioButton>(&page, 1113)->click();
    EXPECT_EQ(page.GetDCData().GetDCOption(), 0);
    EXPECT_TRUE(Ctrl<QWidget>(&page, 1300)->isEnabled());
    EXPECT_TRUE(Ctrl<QWidget>(&page, 1026)->isEnabled());
    for (int id : {1325, 1027, 1313, 1314, 1315, 1035, 1079})
        EXPECT_FALSE(Ctrl<QWidget>(&page, id)->isEnabled()) << id;
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("None"));

    CElementDCDlg direct(QStringLiteral("S2"), directData(90), QString(), 1);
    direct.show();
    EXPECT_EQ(direct.focusWidget(), Ctrl<QLineEdit>(&direct, 1300));
    EXPECT_TRUE(Ctrl<QLineEdit>(&direct, 1300)->hasSelectedText());
}

TEST_F(ElementDCPage, MeasureDCStaysInsideTheMeasureRange)
{
    CElementDCDlg page(QStringLiteral("S1"), measureData(), QString(), 1);
    page.show();
    auto* entry = Ctrl<QLineEdit>(&page, 1035);
    const struct
    {
        const char* entry;
        double stored;
        const char* level;
    } cases[] = {{"99", 99, "High"}, {"89", 99, "High"}, {"99.5", 99, "High"}, {"90", 90, "Medium"}};
    for (const auto& c : cases) {
        entry->setText(QString::fromLatin1(c.entry));
        EXPECT_DOUBLE_EQ(page.GetDCData().GetMeasurestDC(), c.stored) << c.entry;
        EXPECT_EQ(ShownText(&page, 1316), QString::fromLatin1(c.level)) << c.entry;
    }
}

TEST_F(ElementDCPage, ChoosingAMeasureTakesItsRangeAndTexts)
{
    CElementDCDlg page(QStringLiteral("S1"), measureData(), QString(), 1);
    page.show();
    const auto user = WhenModal<CDCCoverageDlg>([](CDCCoverageDlg& chooser) {
        auto* ok = Ctrl<QPushButton>(&chooser, MsgBox::IDOK);
        EXPECT_EQ(Ctrl<QComboBox>(&chooser, 1321)->currentIndex(), -1);
        EXPECT_FALSE(ok->isEnabled());
        chooseType(chooser, 0);
        auto* list = Ctrl<QListWidget>(&chooser, 1128);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Cross monitoring"));
        tick(chooser, 11);
        EXPECT_TRUE(ok->isEnabled());
        tick(chooser, 10);
        EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked); // one measure at a time
        EXPECT_EQ(ShownText(&chooser, 1313), QStringLiteral("60"));
        EXPECT_EQ(ShownText(&chooser, 1314), QStringLiteral("90"));
        EXPECT_EQ(ShownText(&chooser, 1315), QStringLiteral("frequency"));
        EXPECT_EQ(ShownText(&chooser, 1323), QStringLiteral("PL e"));
        ok->click();
    });
    Ctrl<QPushButton>(&page, 1079)->click();

    const PLCommonDCData& data = page.GetDCData();
    EXPECT_DOUBLE_EQ(data.GetDCMin(), 60);
    EXPECT_DOUBLE_EQ(data.GetDCMax(), 90);
    EXPECT_DOUBLE_EQ(data.GetMeasurestDC(), 60);
    EXPECT_EQ(data.GetMeasureType(), QStringLiteral("Input device"));
    EXPECT_EQ(data.GetMeasureDesc(), QStringLiteral("Cross monitoring"));
    EXPECT_EQ(data.GetMeasureDependsOn(), QStringLiteral("frequency"));
    EXPECT_EQ(page.GetNotEnoughPLString(), QStringLiteral("PL e"));
    EXPECT_EQ(ShownText(&page, 1316), QStringLiteral("Low"));
    EXPECT_EQ(ShownText(&page, 1035), QStringLiteral("60.00"));
    EXPECT_EQ(ShownText(&page, 1313), QStringLiteral("60.00"));
    EXPECT_EQ(ShownText(&page, 1314), QStringLiteral("90.00"));
    EXPECT_EQ(ShownText(&page, 1325), QStringLiteral("Input device"));
    EXPECT_EQ(ShownText(&page, 1027), QStringLiteral("Cross monitoring"));

    // The new range bounds the claimed DC.
    Ctrl<QLineEdit>(&page, 1035)->setText(QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(page.GetDCData().GetMeasurestDC(), 60);
    Ctrl<QLineEdit>(&page, 1035)->setText(QStringLiteral("85"));
    EXPECT_DOUBLE_EQ(page.GetDCData().GetMeasurestDC(), 85);
}

TEST_F(ElementDCPage, AMeasureTheTableDoesNotKnowClearsTheMeasure)
{
    CElementDCDlg page(QStringLiteral("S1"), measureData(), QStringLiteral("PL d"), 1);
    page.show();
    const auto user = WhenModal<CDCCoverageDlg>([](CDCCoverageDlg& chooser) {
        chooseType(chooser, 1);
        tick(chooser, 21);
        Ctrl<QPushButton>(&chooser, MsgBox::IDOK)->click();
    });
    Ctrl<QPushButton>(&page, 1079)->click();

    const PLCommonDCData& data = page.GetDCData();
    EXPECT_TRUE(data.GetMeasureDesc().isEmpty());
    EXPECT_TRUE(data.GetMeasureDependsOn().isEmpty());
    EXPECT_DOUBLE_EQ(data.GetDCMin(), 0);
    EXPECT_DOUBLE_EQ(data.GetDCMax(), 0);
    EXPECT_DOUBLE_EQ(data.GetMeasurestDC(), 0);
    EXPECT_TRUE(page.GetNotEnoughPLString().isEmpty());
    for (int id : {1324, 1315, 1027})
        EXPECT_TRUE(ShownText(&page, id).isEmpty()) << id;
    EXPECT_EQ(ShownText(&page, 1325), QStringLiteral("-"));
    EXPECT_EQ(ShownText(&page, 1314), QStringLiteral("0.00"));
}

TEST_F(ElementDCPage, CancellingTheChooserChangesNothing)
{
    CElementDCDlg page(QStringLiteral("S1"), measureData(), QString(), 1);
    page.show();
    const auto user = WhenModal<CDCCoverageDlg>([](CDCCoverageDlg& chooser) {
        chooseType(chooser, 0);
        tick(chooser, 10);
        Ctrl<QPushButton>(&chooser, MsgBox::IDCANCEL)->click();
    });
    Ctrl<QPushButton>(&page, 1079)->click();
    EXPECT_DOUBLE_EQ(page.GetDCData().GetDCMin(), 90);
    EXPECT_EQ(page.GetDCData().GetMeasureDesc(), QStringLiteral("Plausibility check"));
}

TEST_F(ElementDCPage, ChooserOkNeedsATickedMeasure)
{
    CDCCoverageDlg chooser;
    chooseType(chooser, 0);
    auto* ok = Ctrl<QPushButton>(&chooser, MsgBox::IDOK);
    tick(chooser, 10);
    EXPECT_TRUE(ok->isEnabled());
    Ctrl<QListWidget>(&chooser, 1128)->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(ok->isEnabled());
    // Another type empties the list and the choice.
    tick(chooser, 10);
    chooseType(chooser, 1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(Ctrl<QListWidget>(&chooser, 1128)->count(), 2);
    EXPECT_EQ(chooser.m_selectedMeasure, -1);
}

TEST_F(ElementDCPage, OkHandsBackTheEditedCopyAndCancelLeavesTheCallersData)
{
    const PLCommonDCData original = directData(50);
    for (const int button : {MsgBox::IDOK, MsgBox::IDCANCEL}) {
        CElementDCDlg page(QStringLiteral("S1"), original, QStringLiteral("PL c"), 1);
        const auto user = WhenModal<CElementDCDlg>([button](CElementDCDlg& shown) {
            Ctrl<QLineEdit>(&shown, 1300)->setText(QStringLiteral("92.5"));
            Ctrl<CustomUICtrls::CSpellCheckEdit>(&shown, 1026)->setPlainText(QStringLiteral("two channels"));
            Ctrl<QPushButton>(&shown, button)->click();
        });
        EXPECT_EQ(page.DoModal(), button);
        EXPECT_DOUBLE_EQ(page.GetDCData().GetDirectDC(), 92.5);
        EXPECT_EQ(page.GetDCData().GetDCDocumentation(), QStringLiteral("two channels"));
        EXPECT_EQ(page.GetNotEnoughPLString(), QStringLiteral("PL c"));
        EXPECT_DOUBLE_EQ(original.GetDirectDC(), 50);
        EXPECT_EQ(original.GetDCDocumentation(), QStringLiteral("tested weekly"));
    }
}

TEST_F(ElementDCPage, AsAChildPageItHasNoOkButton)
{
    QWidget host;
    CElementDCDlg page(0);
    page.SetDCData(QStringLiteral("S1"), directData(60), QString());
    EXPECT_EQ(page.Create(&host), 1);
    EXPECT_EQ(page.parentWidget(), &host);
    EXPECT_FALSE(page.isWindow());
    host.show();
    EXPECT_FALSE(Ctrl<QPushButton>(&page, MsgBox::IDOK)->isVisible());
    EXPECT_EQ(ShownText(&page, 1059), QStringLiteral("Low"));
    EXPECT_EQ(CElementDCDlg::GetResourceIDD(), 1025);
    EXPECT_EQ(CElementDCDlg::GetIconResId(), 156);
}

} // namespace

namespace {

TEST_F(ElementDCPage, ReadOnlyPageChangesNothing)
{
    CElementDCDlg page(QStringLiteral("S1"), directData(50), QString(), 1);
    page.SetEditAllowed(false);
    page.show();
    Ctrl<QLineEdit>(&page, 1300)->setText(QStringLiteral("92.5"));
    Ctrl<CustomUICtrls::CSpellCheckEdit>(&page, 1026)->setPlainText(QStringLiteral("changed"));
    Ctrl<QRadioButton>(&page, 1114)->click();
    Ctrl<QPushButton>(&page, 1079)->click(); // disabled: no chooser opens
    EXPECT_DOUBLE_EQ(page.GetDCData().GetDirectDC(), 50);
    EXPECT_EQ(page.GetDCData().GetDCDocumentation(), QStringLiteral("tested weekly"));
    EXPECT_EQ(page.GetDCData().GetDCOption(), 0);
    EXPECT_TRUE(Ctrl<QLineEdit>(&page, 1300)->isReadOnly());
}

} // namespace
