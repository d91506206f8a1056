#include "ElementBlockScene.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CElementSetViewerDlg.h"
#include "platform/MessageBoxStyles.h"
#include "tests/support/NextModalDialog.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace ElementBlockTesting;
using LayoutMatrixUI::CElementSetViewerDlg;

namespace {

struct SetViewer : ElementBlockScene
{
    SetViewer()
    {
        auto& door = element<CLayoutInputElement>(101, PaletteInput, QStringLiteral("Door switch"), QRect(0, 0, 10, 10));
        door.SetUserCode(QStringLiteral("S1"));
        CLayoutContainer& cabinet = s.containerAt(300, QRect(100, 100, 200, 200));
        element<CLayoutOutputElement>(202, PaletteOutput, QStringLiteral("Main contactor"), QRect(110, 110, 10, 10),
                                      &cabinet);
    }
};

} // namespace

TEST_F(SetViewer, ListsTheElementsOfTheIdsFoundWithTheMessageAndGoesOnWithOK)
{
    CElementSetViewerDlg dialog({999, 202, 101}, QStringLiteral("These have no PL data."),
                                CElementSetViewerDlg::IconWarning);
    dialog.SetDocument(&document);
    NextModalDialog<CElementSetViewerDlg> answer([](CElementSetViewerDlg& shown) {
        shown.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDOK);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Elements without PL data"));
    EXPECT_EQ(dialog.GetTextStatic()->text(), QStringLiteral("These have no PL data."));
    EXPECT_FALSE(dialog.GetIconStatic()->pixmap().isNull());
    const CustomUICtrls::CListCtrlEx& list = *dialog.GetList();
    ASSERT_EQ(list.GetColumnCount(), 4);
    EXPECT_EQ(list.GetColumnHeading(2), QStringLiteral("User Code"));
    // Ascending ids; an id without an element has no row.
    ASSERT_EQ(list.GetItemCount(), 2);
    QString tag;
    document.LayoutFindElementById(101)->GetTagId(tag);
    EXPECT_EQ(rowTexts(list, 0), (QStringList{tag, "Light curtain", "S1", "Door switch"}));
    QString subTag;
    static_cast<const CLayoutContainer*>(document.LayoutFindElementById(300))->GetSubTagId(202, subTag);
    EXPECT_EQ(rowTexts(list, 1).value(0), subTag) << "an element in a container shows the container's sub-tag";
    EXPECT_NE(subTag, [&] {
        QString own;
        document.LayoutFindElementById(202)->GetTagId(own);
        return own;
    }());
    EXPECT_EQ(rowTexts(list, 1).mid(1), (QStringList{"Contactor", "", "Main contactor"}));
}

TEST_F(SetViewer, AnEmptySetShowsTheMessageAndAnEmptyListAndCancelStops)
{
    CElementSetViewerDlg dialog({}, QStringLiteral("Nothing to list."), CElementSetViewerDlg::IconWarning);
    dialog.SetDocument(&document);
    NextModalDialog<CElementSetViewerDlg> ok([](CElementSetViewerDlg& shown) { shown.accept(); });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDOK);
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    EXPECT_EQ(dialog.GetTextStatic()->text(), QStringLiteral("Nothing to list."));

    CElementSetViewerDlg other({101}, QStringLiteral("One."), CElementSetViewerDlg::IconWarning);
    other.SetDocument(&document);
    NextModalDialog<CElementSetViewerDlg> cancel([](CElementSetViewerDlg& shown) {
        shown.findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    EXPECT_EQ(other.DoModal(), MsgBox::IDCANCEL);
}
