#include "AppServicesFixture.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneFilterDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CZoneFilterDlg;

namespace {

// The options of the matrix output over a project of three access points, numbered 4, 7, 9.
class ZoneFilterDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        CZoneFilterDlg::m_bPrintPLMatrix = CZoneFilterDlg::m_bShowModuleIO = CZoneFilterDlg::m_bPrintLayoutSheet = 0;
        CZoneFilterDlg::m_nRadioGroupIOBy = CZoneFilterDlg::GroupByAccessPoint;
        CZoneFilterDlg::m_bSortByAP = CZoneFilterDlg::m_bSplitZones = CZoneFilterDlg::m_bPrintNonLinkedInputs = 0;
        for (int id : {4, 7, 9}) {
            auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>(RisksAssessmentSpace::CRiskZone::Rectangle,
                                                                           0, 0, 100, 100);
            point->SetID(id);
            point->SetDescription(QStringLiteral("Zone %1").arg(id));
            document.AddAccessPoint(std::move(point));
        }
    }
    void open(CMovrekDoc* project)
    {
        dialog = std::make_unique<CZoneFilterDlg>();
        dialog->SetDocument(project, QStringLiteral("Safety requirements of the press"));
        dialog->show();
    }
    template <class Control>
    Control* control(int id) const
    {
        Control* found = dialog->findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    QCheckBox* check(int id) const { return control<QCheckBox>(id); }
    // On the box or the round mark, where the button takes clicks.
    void click(int id) const
    {
        QAbstractButton* button = control<QAbstractButton>(id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    CustomUICtrls::CMultiLineCheckListBoxImg* accessPoints() const
    {
        return control<CustomUICtrls::CMultiLineCheckListBoxImg>(CZoneFilterDlg::IDC_ACCESSPOINTS);
    }

    CMovrekDoc document;
    std::unique_ptr<CZoneFilterDlg> dialog;
};

} // namespace

TEST_F(ZoneFilterDialog, ListsEveryAccessPointCheckedAndHandsBackTheNumbersChecked)
{
    open(&document);
    EXPECT_EQ(control<QLabel>(CZoneFilterDlg::IDC_HEADER)->text(), QStringLiteral("Safety requirements of the press"));
    ASSERT_EQ(accessPoints()->count(), 3);
    EXPECT_EQ(accessPoints()->item(1)->text(),
              document.GetAccesPointById(7)->GetAccessPointTag() + QStringLiteral(" - Zone 7"));
    EXPECT_EQ(accessPoints()->GetCheckedCount(), 3);
    EXPECT_TRUE(control<QPushButton>(CZoneFilterDlg::IDC_OK)->isEnabled());
    accessPoints()->SetCheck(1, false);
    click(CZoneFilterDlg::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    std::set<long> numbers{1, 2, 3};
    EXPECT_EQ(dialog->GetSetOfSelected(numbers), 2u);
    EXPECT_EQ(numbers, (std::set<long>{4, 9}));
}

TEST_F(ZoneFilterDialog, NothingCheckedCannotBeConfirmed)
{
    open(&document);
    for (int entry = 0; entry < 3; ++entry)
        accessPoints()->SetCheck(entry, false);
    click(CZoneFilterDlg::IDC_OK);
    EXPECT_TRUE(dialog->isVisible());
    std::set<long> numbers;
    EXPECT_EQ(dialog->GetSetOfSelected(numbers), 0u);

    CMovrekDoc empty;
    open(&empty);
    EXPECT_EQ(accessPoints()->count(), 0);
    EXPECT_FALSE(control<QPushButton>(CZoneFilterDlg::IDC_OK)->isEnabled());
}

TEST_F(ZoneFilterDialog, GroupingByModuleClearsTheAccessPointOptionsForGood)
{
    open(&document);
    click(CZoneFilterDlg::IDC_SORTBYAP);
    click(CZoneFilterDlg::IDC_SPLITZONES);
    EXPECT_TRUE(check(CZoneFilterDlg::IDC_NONLINKEDINPUTS)->isEnabled());
    click(CZoneFilterDlg::IDC_NONLINKEDINPUTS);

    click(CZoneFilterDlg::IDC_GROUPBYMODULE);
    EXPECT_EQ(CZoneFilterDlg::GetGroupIOBy(), CZoneFilterDlg::GroupByIOModule);
    for (int id : {CZoneFilterDlg::IDC_SORTBYAP, CZoneFilterDlg::IDC_SPLITZONES, CZoneFilterDlg::IDC_NONLINKEDINPUTS}) {
        EXPECT_FALSE(check(id)->isEnabled()) << id;
        EXPECT_FALSE(check(id)->isChecked()) << id;
    }
    EXPECT_EQ(CZoneFilterDlg::getSortByAP() + CZoneFilterDlg::GetZoneSplitting()
                  + CZoneFilterDlg::GetPrintNonLinkedInputs(),
              0);

    click(CZoneFilterDlg::IDC_GROUPBYAP);
    EXPECT_TRUE(check(CZoneFilterDlg::IDC_SORTBYAP)->isEnabled());
    EXPECT_TRUE(check(CZoneFilterDlg::IDC_SPLITZONES)->isEnabled());
    EXPECT_FALSE(check(CZoneFilterDlg::IDC_NONLINKEDINPUTS)->isEnabled()) << "not split";
    for (int id : {CZoneFilterDlg::IDC_SORTBYAP, CZoneFilterDlg::IDC_SPLITZONES, CZoneFilterDlg::IDC_NONLINKEDINPUTS})
        EXPECT_FALSE(check(id)->isChecked()) << id;
}

TEST_F(ZoneFilterDialog, NonLinkedInputsFollowSplittingAndOptionsOutliveACancel)
{
    open(&document);
    EXPECT_FALSE(check(CZoneFilterDlg::IDC_NONLINKEDINPUTS)->isEnabled());
    click(CZoneFilterDlg::IDC_SPLITZONES);
    click(CZoneFilterDlg::IDC_NONLINKEDINPUTS);
    click(CZoneFilterDlg::IDC_PRINTPLMATRIX);
    click(CZoneFilterDlg::IDC_SPLITZONES);
    EXPECT_FALSE(check(CZoneFilterDlg::IDC_NONLINKEDINPUTS)->isChecked());
    EXPECT_FALSE(check(CZoneFilterDlg::IDC_NONLINKEDINPUTS)->isEnabled());
    click(CZoneFilterDlg::IDC_SPLITZONES);
    click(CZoneFilterDlg::IDC_CANCEL);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Stored at the last click on the split box, though the dialog was cancelled.
    EXPECT_EQ(CZoneFilterDlg::GetZoneSplitting(), 1);
    EXPECT_EQ(CZoneFilterDlg::getPrintPLMatrix(), 1);
    EXPECT_EQ(CZoneFilterDlg::GetPrintNonLinkedInputs(), 0);

    // The next use starts from them.
    open(&document);
    EXPECT_TRUE(check(CZoneFilterDlg::IDC_SPLITZONES)->isChecked());
    EXPECT_TRUE(check(CZoneFilterDlg::IDC_PRINTPLMATRIX)->isChecked());
    EXPECT_TRUE(check(CZoneFilterDlg::IDC_NONLINKEDINPUTS)->isEnabled());
}
