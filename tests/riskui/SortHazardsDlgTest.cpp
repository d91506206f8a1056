#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "MouseInput.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "controls/CListBoxST.h"
#include "document/CMovrekDoc.h"
#include "platform/CImageList.h"
#include "riskui/hazards/CSortHazardsDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CSortHazardsDlg;
using RisksAssessmentSpace::CRiskZone;
using SortDialog = CSortHazardsDlg;

namespace {

// The standard access point "Infeed" with the hazards 7 (type 2), 3 (type 1) and 1 (type 3),
// whose descriptions the language database holds.
class SortHazardsDialogTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("LISTADO_RIESGOS", {{7, 2, "Crushing"}, {3, 1, "Shock"}, {1, 3, "Noise"}});
        insert("TIPO_RIESGOS", {{3, 0, "Acoustic"}});
        host->LoadReferenceCaches();
        zone = ZoneTest::makeZone();
    }

    void open(CRiskZone* point)
    {
        dialog = std::make_unique<SortDialog>();
        dialog->SetAccessPoint(point);
        dialog->show();
    }
    CustomUICtrls::CListBoxST& list() const { return dialog->GetList(); }
    void click(int id) const
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
    }
    std::map<unsigned, unsigned> answer() const
    {
        std::map<unsigned, unsigned> positions{{9, 9}};
        const int answered = dialog->GetNewIndexes(positions);
        EXPECT_EQ(answered, int(positions.size()));
        return positions;
    }

    std::unique_ptr<CRiskZone> zone;
    std::unique_ptr<SortDialog> dialog;
};

TEST_F(SortHazardsDialogTest, ListsTheHazardsWithTheirPicturesInTheirOrder)
{
    insert("MOVREK_UI", {{"OK_BUTTON", "Accept"}});
    open(zone.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Short hazards manually"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("Accept"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("2"))->text(), QStringLiteral("Cancel"));
    const QString tag = zone->GetAccessPointTag();
    ASSERT_EQ(list().count(), 3);
    EXPECT_EQ(list().item(0)->text(), tag + QStringLiteral(".1 - Crushing\nMechanical"));
    EXPECT_EQ(list().item(1)->text(), tag + QStringLiteral(".2 - Shock\nElectrical"));
    EXPECT_EQ(list().item(2)->text(), tag + QStringLiteral(".3 - Noise\nAcoustic"));
    ASSERT_NE(list().GetImageList(), nullptr);
    EXPECT_EQ(list().GetImageList()->GetImageCount(), 3);
    for (int row = 0; row < 3; ++row) {
        int image = -1;
        list().GetImage(row, image);
        EXPECT_EQ(image, row);
        EXPECT_EQ(list().GetItemData(row), row);
    }
}

TEST_F(SortHazardsDialogTest, TheAnswerMapsEachHazardsPlaceBeforeToItsPlaceAfter)
{
    constexpr int Top = SortDialog::IDC_MOVETOP, Up = SortDialog::IDC_MOVEUP, Down = SortDialog::IDC_MOVEDOWN,
                  Bottom = SortDialog::IDC_MOVEBOTTOM;
    const struct
    {
        int selected; // -1 none
        std::vector<int> buttons;
        std::map<unsigned, unsigned> positions;
    } cases[] = {
        {-1, {}, {{0, 0}, {1, 1}, {2, 2}}},
        {-1, {Top, Up, Down, Bottom}, {{0, 0}, {1, 1}, {2, 2}}},
        {2, {Top}, {{2, 0}, {0, 1}, {1, 2}}},
        {0, {Bottom}, {{1, 0}, {2, 1}, {0, 2}}},
        {1, {Up}, {{1, 0}, {0, 1}, {2, 2}}},
        {1, {Down}, {{0, 0}, {2, 1}, {1, 2}}},
        {0, {Up}, {{0, 0}, {1, 1}, {2, 2}}},
        {2, {Down}, {{0, 0}, {1, 1}, {2, 2}}},
        {0, {Down, Down, Up}, {{1, 0}, {0, 1}, {2, 2}}},
    };
    for (const auto& c : cases) {
        open(zone.get());
        list().setCurrentRow(c.selected);
        for (int button : c.buttons)
            click(button);
        click(SortDialog::IDC_OK);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(answer(), c.positions) << "selected " << c.selected << ", " << c.buttons.size() << " buttons";
        // The moved entry stays selected.
        if (c.selected >= 0) {
            EXPECT_EQ(list().GetItemData(list().currentRow()), c.selected);
        }
    }
}

TEST_F(SortHazardsDialogTest, AnEntryDraggedInsideTheListMovesThere)
{
    open(zone.get());
    list().doItemsLayout();
    SendMouse(list().viewport(), QEvent::MouseButtonPress, Qt::LeftButton, list().visualItemRect(list().item(2)).center());
    const QPoint first = list().visualItemRect(list().item(0)).center();
    SendMouse(list().viewport(), QEvent::MouseMove, Qt::NoButton, first);
    SendMouse(list().viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, first);
    click(SortDialog::IDC_OK);
    EXPECT_EQ(answer(), (std::map<unsigned, unsigned>{{2, 0}, {0, 1}, {1, 2}}));
}

TEST_F(SortHazardsDialogTest, WithoutAnAccessPointTheAnswerIsEmpty)
{
    open(nullptr);
    EXPECT_EQ(list().count(), 0);
    click(SortDialog::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    std::map<unsigned, unsigned> positions{{4, 1}};
    EXPECT_EQ(dialog->GetNewIndexes(positions), 0);
    EXPECT_TRUE(positions.empty());
}

TEST_F(SortHazardsDialogTest, TheDocumentSortsTheHazardsAsTheDialogAnswers)
{
    logOnEditor();
    CMovrekDoc document;
    CDocumentDialogs dialogs(nullptr);
    document.SetDialogs(&dialogs);
    // The third hazard moved to the top, then the button pressed.
    const auto sortWith = [&](int button) {
        const NextModalDialog<SortDialog> answer([button](SortDialog& shown) {
            shown.GetList().setCurrentRow(2);
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(SortDialog::IDC_MOVETOP)), Qt::LeftButton);
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(button)), Qt::LeftButton);
        });
        return document.SortHazardsManually(nullptr, zone.get());
    };
    EXPECT_EQ(sortWith(SortDialog::IDC_CANCEL), 0);
    EXPECT_EQ(ZoneTest::entryCodes(*zone), (std::vector<int>{7, 3, 1}));
    EXPECT_FALSE(document.IsModified());
    EXPECT_NE(sortWith(SortDialog::IDC_OK), 0);
    EXPECT_EQ(ZoneTest::entryCodes(*zone), (std::vector<int>{1, 7, 3}));
    EXPECT_TRUE(ZoneTest::labelsInStep(*zone));
    EXPECT_TRUE(document.IsModified());
}

} // namespace
