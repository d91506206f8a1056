#include "PLPagesTestHost.h"

#include "plcalc/PLCCFData.h"
#include "plcalc/pages/CMeasuresCCF.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

using namespace PerformanceLevelCalculation;

namespace {

PLCCFData directCCF(double score)
{
    PLCCFData data;
    data.SetDirectCCF(score);
    return data;
}

PLCCFData measuresData()
{
    PLCCFData data;
    data.SetCCFFrom(CCFFromMeasures);
    data.SetDirectCCF(70);
    data.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QStringLiteral("Physical separation"), 15));
    data.AddMeasure(CCFMeasure(QStringLiteral("Diversity"), QStringLiteral("Competence"), 5));
    data.SetMeasuresCCF(20);
    return data;
}

// Whether the entry's text, not selected, is drawn in red.
bool drawnRed(QLineEdit* entry)
{
    entry->deselect();
    const QImage image = entry->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80)
                return true;
        }
    }
    return false;
}

QStringList rows(QWidget* page, int column)
{
    QStringList texts;
    auto* list = Ctrl<QTreeWidget>(page, 1227);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

void selectType(CMeasuresCCF& chooser, int row)
{
    Ctrl<QListWidget>(&chooser, 1319)->setCurrentRow(row);
}

void tick(CMeasuresCCF& chooser, int row, bool checked = true)
{
    Ctrl<QListWidget>(&chooser, 1121)->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Picks the measures (type row, measure row) in the chooser the Add button opens.
void addMeasures(CSBCCFDlg& page, std::vector<std::pair<int, int>> picks)
{
    const auto user = WhenModal<CMeasuresCCF>([picks](CMeasuresCCF& chooser) {
        for (const auto& [type, measure] : picks) {
            selectType(chooser, type);
            tick(chooser, measure);
        }
        Ctrl<QPushButton>(&chooser, MsgBox::IDOK)->click();
    });
    Ctrl<QPushButton>(&page, 1066)->click();
}

class CCFPage : public ::testing::Test
{
protected:
    PLPagesTestHost app;
    SubsystemHostDialog host;
};

TEST_F(CCFPage, DirectScoreBelow65IsDrawnRed)
{
    PLCCFData data = directCCF(64);
    CSBCCFDlg page(&data, &host);
    page.show();
    auto* entry = Ctrl<QLineEdit>(&page, 1062);
    EXPECT_EQ(entry->text(), QStringLiteral("64"));
    EXPECT_TRUE(drawnRed(entry));
    const int before = host.changes;
    entry->setText(QStringLiteral("65"));
    EXPECT_FALSE(drawnRed(entry));
    EXPECT_DOUBLE_EQ(data.GetDirectCCF(), 65);
    EXPECT_EQ(host.changes, before + 1);
    // Text that is no score in 0 to 100 is not stored.
    for (const char* refused : {"abc", "101"}) {
        entry->setText(QString::fromLatin1(refused));
        EXPECT_DOUBLE_EQ(data.GetDirectCCF(), 65) << refused;
    }
    EXPECT_EQ(host.changes, before + 1);
}

TEST_F(CCFPage, AddedMeasuresAddUpToTheScore)
{
    PLCCFData data;
    data.SetCCFFrom(CCFFromMeasures);
    CSBCCFDlg page(&data, &host);
    page.show();
    EXPECT_EQ(page.focusWidget(), Ctrl<QPushButton>(&page, 1066));
    const int before = host.changes;
    addMeasures(page, {{0, 0}, {0, 1}, {1, 0}});

    EXPECT_EQ(rows(&page, 0),
              (QStringList{QStringLiteral("Physical separation"), QStringLiteral("Overvoltage protection"),
                           QStringLiteral("Diverse technologies")}));
    EXPECT_EQ(rows(&page, 1), (QStringList{QStringLiteral("15.00"), QStringLiteral("25.00"), QStringLiteral("25.00")}));
    EXPECT_DOUBLE_EQ(data.GetMeasuresCCF(), 65);
    EXPECT_FALSE(data.IsCCFBelow65());
    EXPECT_EQ(Ctrl<QLineEdit>(&page, 1070)->text(), QStringLiteral("65.00"));
    ASSERT_EQ(data.GetMeasuresCount(), 3);
    EXPECT_EQ(data.GetMeasureAt(2)->GetType(), QStringLiteral("Diversity"));
    EXPECT_GT(host.changes, before);

    // A measure already applied is not added twice.
    addMeasures(page, {{0, 0}});
    EXPECT_EQ(data.GetMeasuresCount(), 3);
    EXPECT_EQ(rows(&page, 0).size(), 3);
    EXPECT_DOUBLE_EQ(data.GetMeasuresCCF(), 65);
}

TEST_F(CCFPage, DeleteRemovesTheSelectedMeasureAndDeleteAllEmptiesTheList)
{
    PLCCFData data = measuresData();
    CSBCCFDlg page(&data, &host);
    page.show();
    auto* remove = Ctrl<QPushButton>(&page, 1067);
    EXPECT_FALSE(remove->isEnabled());
    auto* list = Ctrl<QTreeWidget>(&page, 1227);
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(remove->isEnabled());
    remove->click();
    EXPECT_EQ(rows(&page, 0), QStringList{QStringLiteral("Competence")});
    EXPECT_DOUBLE_EQ(data.GetMeasuresCCF(), 5);
    EXPECT_EQ(Ctrl<QLineEdit>(&page, 1070)->text(), QStringLiteral("5.00"));
    EXPECT_FALSE(remove->isEnabled());

    const int before = host.changes;
    Ctrl<QPushButton>(&page, 1159)->click();
    EXPECT_EQ(data.GetMeasuresCount(), 0);
    EXPECT_DOUBLE_EQ(data.GetMeasuresCCF(), 0);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(Ctrl<QLineEdit>(&page, 1070)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(host.changes, before + 1);
}

TEST_F(CCFPage, SwitchingSourceStoresTheDirectScoreShownAndTellsTheHost)
{
    PLCCFData data = measuresData();
    CSBCCFDlg page(&data, &host);
    page.show();
    auto* entry = Ctrl<QLineEdit>(&page, 1062);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->text(), QStringLiteral("70"));
    EXPECT_FALSE(drawnRed(entry)); // only an enabled entry is coloured

    const int before = host.changes;
    Ctrl<QRadioButton>(&page, 1060)->click();
    EXPECT_EQ(data.GetCCFFrom(), CCFFromDirect);
    EXPECT_DOUBLE_EQ(data.GetDirectCCF(), 70);
    EXPECT_EQ(host.changes, before + 1);
    EXPECT_TRUE(entry->isEnabled());
    for (int id : {1066, 1067, 1159, 1227})
        EXPECT_FALSE(Ctrl<QWidget>(&page, id)->isEnabled()) << id;

    Ctrl<QRadioButton>(&page, 1061)->click();
    EXPECT_EQ(data.GetCCFFrom(), CCFFromMeasures);
    EXPECT_EQ(host.changes, before + 2);
    EXPECT_DOUBLE_EQ(data.GetCCF(), 20);
}

TEST_F(CCFPage, OkButtonOnlyWhenThePageMayCloseItself)
{
    for (const int shown : {0, 1}) {
        PLCCFData data = directCCF(80);
        QWidget tabs;
        CSBCCFDlg page(&data);
        page.EnableOkButton(shown);
        if (shown) {
            page.show();
        } else {
            EXPECT_EQ(page.Create(&tabs), 1);
            tabs.show();
        }
        EXPECT_EQ(Ctrl<QPushButton>(&page, MsgBox::IDOK)->isVisible(), shown == 1);
        EXPECT_EQ(page.GetCCFData(), &data);
    }
}

TEST_F(CCFPage, CancelOnACopyLeavesTheCallersData)
{
    const PLCCFData original = measuresData();
    PLCCFData copy(original);
    CSBCCFDlg page(&copy);
    const auto user = WhenModal<CSBCCFDlg>([](CSBCCFDlg& shown) {
        Ctrl<QPushButton>(&shown, 1159)->click();
        Ctrl<QPushButton>(&shown, MsgBox::IDCANCEL)->click();
    });
    EXPECT_EQ(page.DoModal(), MsgBox::IDCANCEL);
    EXPECT_EQ(copy.GetMeasuresCount(), 0);
    EXPECT_EQ(original.GetMeasuresCount(), 2);
    EXPECT_DOUBLE_EQ(original.GetMeasuresCCF(), 20);
}

TEST_F(CCFPage, ChooserKeepsTicksAcrossTypes)
{
    CMeasuresCCF chooser;
    selectType(chooser, 0);
    auto* list = Ctrl<QListWidget>(&chooser, 1121);
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    EXPECT_EQ(Ctrl<QLabel>(&chooser, 1125)->text(), QStringLiteral("25"));
    tick(chooser, 0);
    EXPECT_EQ(Ctrl<QLabel>(&chooser, 1127)->text(), QStringLiteral("15"));
    selectType(chooser, 1);
    EXPECT_EQ(Ctrl<QLabel>(&chooser, 1127)->text(), QStringLiteral("15"));
    tick(chooser, 1);
    EXPECT_EQ(Ctrl<QLabel>(&chooser, 1127)->text(), QStringLiteral("20"));
    EXPECT_EQ(chooser.GetTotalPoints(), 20);
    EXPECT_EQ(chooser.GetMeasurePoints(201), 5);
    EXPECT_EQ(chooser.GetMeasurePoints(999), 0);

    selectType(chooser, 0);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    tick(chooser, 0, false);
    EXPECT_EQ(chooser.GetTotalPoints(), 5);
}

// Ticking a measure with the mouse is choosing it: its points are shown, whichever line was
// the list's current one before.
TEST_F(CCFPage, ChooserShowsThePointsOfTheMeasureTicked)
{
    CMeasuresCCF chooser;
    chooser.show();
    selectType(chooser, 0);
    auto* list = Ctrl<QListWidget>(&chooser, 1121);
    ASSERT_EQ(list->count(), 2);
    for (const auto& [row, points] : {std::pair{0, "15"}, std::pair{1, "25"}, std::pair{0, "15"}}) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(list->item(row));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        EXPECT_EQ(Ctrl<QLabel>(&chooser, 1125)->text(), QString::fromLatin1(points)) << row;
    }
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(Ctrl<QLabel>(&chooser, 1127)->text(), QStringLiteral("25"));
}

TEST_F(CCFPage, ChooserRefusesOkWithoutATickedMeasure)
{
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("IDC_NOMEASURES_SELECTED")}] = QStringLiteral("Keine Maßnahme");
    CMeasuresCCF chooser;
    const auto user = WhenModal<CMeasuresCCF>([this](CMeasuresCCF& shown) {
        Ctrl<QPushButton>(&shown, MsgBox::IDOK)->click();
        EXPECT_TRUE(shown.isVisible());
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Keine Maßnahme"));
        EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
        selectType(shown, 1);
        tick(shown, 1);
        selectType(shown, 0);
        tick(shown, 1);
        Ctrl<QPushButton>(&shown, MsgBox::IDOK)->click();
    });
    EXPECT_EQ(chooser.DoModal(), MsgBox::IDOK);
    EXPECT_EQ(chooser.m_selected, (std::vector<int>{101, 201}));
}

} // namespace

namespace {

TEST_F(CCFPage, ReadOnlyPageChangesNothing)
{
    PLCCFData data = measuresData();
    CSBCCFDlg page(&data, &host);
    page.SetEditAllowed(false);
    page.show();
    Ctrl<QRadioButton>(&page, 1060)->click();
    Ctrl<QLineEdit>(&page, 1062)->setText(QStringLiteral("90"));
    Ctrl<QPushButton>(&page, 1159)->click();
    EXPECT_EQ(data.GetCCFFrom(), CCFFromMeasures);
    EXPECT_DOUBLE_EQ(data.GetDirectCCF(), 70);
    EXPECT_EQ(data.GetMeasuresCount(), 2);
    EXPECT_FALSE(Ctrl<QWidget>(&page, 1066)->isEnabled());
}

} // namespace
