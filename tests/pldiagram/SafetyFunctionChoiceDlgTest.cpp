#include "TreeCtrlPLFixture.h"
#include "SmallScreenFit.h"

#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "modules/pldiagram/dialogs/CAddSFDlg.h"
#include "modules/pldiagram/dialogs/CSelectSafetyFunctionDlg.h"

#include <QRadioButton>

#include <gtest/gtest.h>

using namespace TreeCtrlPLTest;

namespace SafetyFunctionChoiceDlgTest {

// The dialogs over the tree fixture's project: functions 1 to 3 have components, 4 has none.
class SafetyFunctionChoiceDlg : public TreeCtrlPLFixture
{
protected:
    void TearDown() override
    {
        CAddSFDlg::LastSource = CAddSFDlg::NewSource;
        TreeCtrlPLFixture::TearDown();
    }

    template <class T>
    static T* control(QDialog& dialog, int id)
    {
        return dialog.findChild<T*>(QString::number(id));
    }

    static QStringList entries(CustomUICtrls::CComboBoxImg& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << QStringLiteral("%1|%2|%3").arg(list.itemText(i), list.GetAddTxt(i)).arg(list.GetItemData(i));
        return texts;
    }
};

// Both choices of a safety function fit a 1366 x 768 screen with their buttons in view.
TEST_F(SafetyFunctionChoiceDlg, TheChoicesFitASmallScreen)
{
    CSelectSafetyFunctionDlg chooser;
    chooser.SetDocument(document.get());
    CAddSFDlg adder;
    adder.SetDocument(document.get());
    for (QDialog* dialog : std::initializer_list<QDialog*>{&chooser, &adder}) {
        dialog->show();
        EXPECT_EQ(smallScreenMisfit(*dialog), "") << dialog->metaObject()->className();
    }
}

TEST_F(SafetyFunctionChoiceDlg, ChooserLeavesOutTheExcludedAndEmptyFunctions)
{
    model().GetSafetyFunctionById(2)->SetType(QStringLiteral("Stop"));
    struct Case
    {
        bool admitEmpty;
        long excluded;
        QStringList shown;
    };
    const Case cases[] = {
        // Each function by its access point's tag and its number, one of none by its number.
        {false, 1, {QStringLiteral("A07.02 - Feed stop|Stop|2"), QStringLiteral("A03.03 - Guard lock||3")}},
        {true, 3,
         {QStringLiteral("A07.01 - Door monitoring||1"), QStringLiteral("A07.02 - Feed stop|Stop|2"),
          QStringLiteral("04 - Orphan||4")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.excluded);
        CSelectSafetyFunctionDlg dialog;
        dialog.SetDocument(document.get());
        dialog.SetAdmitEmpty(c.admitEmpty);
        dialog.SetExcludedId(c.excluded);
        dialog.show();
        auto* list = control<CustomUICtrls::CComboBoxImg>(dialog, CSelectSafetyFunctionDlg::IDC_LIST);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(entries(*list), c.shown);
        EXPECT_EQ(dialog.GetSelectedId(), c.shown.front().section(QLatin1Char('|'), 2).toLong());
        EXPECT_TRUE(control<QPushButton>(dialog, 1)->isEnabled());
        list->setCurrentIndex(1);
        EXPECT_EQ(dialog.GetSelectedId(), c.shown[1].section(QLatin1Char('|'), 2).toLong());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose a Safety Function:"));
    }
}

TEST_F(SafetyFunctionChoiceDlg, ChooserWithoutCandidatesCannotBeConfirmed)
{
    // Only function 1 besides the empty one has components, and it is left out.
    for (long id : {2, 3})
        model().GetSafetyFunctionById(id)->GetPLGfxSubsystems()->IdRefClear();
    CSelectSafetyFunctionDlg dialog;
    dialog.SetDocument(document.get());
    dialog.SetExcludedId(1);
    dialog.show();
    EXPECT_EQ(control<CustomUICtrls::CComboBoxImg>(dialog, CSelectSafetyFunctionDlg::IDC_LIST)->count(), 0);
    EXPECT_FALSE(control<QPushButton>(dialog, 1)->isEnabled());
    EXPECT_EQ(dialog.GetSelectedId(), 0);
}

TEST_F(SafetyFunctionChoiceDlg, AddDialogRemembersItsSourceAndNeedsAFunctionToCopy)
{
    {
        CAddSFDlg dialog;
        dialog.SetDocument(document.get());
        dialog.show();
        auto* list = control<CustomUICtrls::CComboBoxImg>(dialog, CAddSFDlg::IDC_LIST);
        EXPECT_TRUE(control<QRadioButton>(dialog, CAddSFDlg::IDC_NEW)->isChecked());
        EXPECT_FALSE(list->isEnabled());
        EXPECT_EQ(list->count(), 4);
        control<QRadioButton>(dialog, CAddSFDlg::IDC_COPY)->click();
        EXPECT_TRUE(list->isEnabled());
        list->setCurrentIndex(2);
        control<QPushButton>(dialog, 1)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetCopyFromId(), 3);
    }
    // The next opening starts with the copy; without functions OK keeps the dialog open.
    model().GetSafetyFunctionMap().clear();
    CAddSFDlg dialog;
    dialog.SetDocument(document.get());
    dialog.show();
    EXPECT_TRUE(control<QRadioButton>(dialog, CAddSFDlg::IDC_COPY)->isChecked());
    control<QPushButton>(dialog, 1)->click();
    EXPECT_TRUE(dialog.isVisible());
    control<QRadioButton>(dialog, CAddSFDlg::IDC_NEW)->click();
    EXPECT_EQ(CAddSFDlg::LastSource, CAddSFDlg::NewSource);
    control<QPushButton>(dialog, 1)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetCopyFromId(), 0);
}

} // namespace SafetyFunctionChoiceDlgTest
