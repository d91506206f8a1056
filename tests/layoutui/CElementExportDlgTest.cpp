#include "ElementBlockScene.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CElementExportDlg.h"
#include "layoutui/ElementBlockList.h"
#include "serialization/CPicture.h"
#include "tests/support/NextModalDialog.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace ElementBlockTesting;
using LayoutMatrixUI::CElementExportDlg;

namespace {

// Input 101 "Door" on access point 1 and output 201 "Drive" linked to it; the candidates
// handed to the dialog are the input, the link and the output.
struct ExportDialog : ElementBlockScene
{
    ExportDialog()
        : door(element<CLayoutInputElement>(101, PaletteInput, QStringLiteral("Door"), QRect(100, 100, 50, 50)))
        , drive(element<CLayoutOutputElement>(201, PaletteOutput, QStringLiteral("Drive"), QRect(300, 100, 50, 50)))
        , link(layout.link(door, drive))
        , candidates{&door, &link, &drive}
    {
        door.SetAccessPointId(1, 0);
        view.SetScrollSizes(LayoutMatrixUI::CLayoutViewBasic::MapLoMetric, QSize(1900, 2970));
        dialog.SetElementList(&candidates);
        dialog.SetLayoutView(&view);
        dialog.SetDocument(&document);
    }
    QString tagOf(const CLayoutElement& element) const
    {
        QString tag;
        element.GetTagId(tag);
        return tag;
    }

    CLayoutInputElement& door;
    CLayoutOutputElement& drive;
    CLayoutLink& link;
    CLayoutObjectList candidates;
    CElementExportDlg dialog;
};

} // namespace

TEST_F(ExportDialog, ListsTheLabelledElementsTickedWithTheirKindTypeAndAccessPoint)
{
    dialog.OnInitDialog();
    const CustomUICtrls::CListCtrlEx& list = *dialog.GetList();
    ASSERT_EQ(list.GetItemCount(), 2) << "the link is no element";
    EXPECT_EQ(rowTexts(list, 0), (QStringList{tagOf(door), "Input", "Light curtain", "Door", "01 - Press"}));
    EXPECT_EQ(rowTexts(list, 1), (QStringList{tagOf(drive), "Output", "Contactor", "Drive", "<Not assigned>"}));
    // Each row names its place in the candidate list.
    EXPECT_EQ(list.GetItemData(0), 0u);
    EXPECT_EQ(list.GetItemData(1), 2u);
    EXPECT_TRUE(list.GetCheck(0) && list.GetCheck(1));
    EXPECT_EQ(dialog.GetCountEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.GetFilteredElementList(), (CLayoutObjectList{&door, &drive}));
    EXPECT_TRUE(dialog.IncludePLCs());
    EXPECT_TRUE(dialog.GetSaveButton()->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export elements:"));
}

TEST_F(ExportDialog, UntickingEveryRowDisablesSaveAndTheTicksMakeTheChosenList)
{
    dialog.OnInitDialog();
    CustomUICtrls::CListCtrlEx& list = *dialog.GetList();
    list.SetCheck(0, false);
    list.SetCheck(1, false);
    EXPECT_EQ(dialog.GetCountEdit()->text(), QStringLiteral("0"));
    EXPECT_FALSE(dialog.GetSaveButton()->isEnabled());
    EXPECT_TRUE(dialog.GetFilteredElementList().empty());
    list.SetCheck(1, true);
    EXPECT_EQ(dialog.GetFilteredElementList(), CLayoutObjectList{&drive});
    EXPECT_TRUE(dialog.GetSaveButton()->isEnabled());
    QRect rect;
    dialog.GetSelRect(rect);
    EXPECT_EQ(rect, drive.GetRect()->normalized().adjusted(-10, -10, 10, 10));
}

TEST_F(ExportDialog, TheBackgroundShowsOnlyInThePreviewAndNeverInThePictureSaved)
{
    // Large enough for the page it makes to hold the block.
    QImage black(400, 300, QImage::Format_RGB32);
    black.fill(Qt::black);
    const CPicture background(black);
    ASSERT_EQ(document.SetBkImage(&background), 1);
    document.SetBkgImageType(1);
    dialog.OnInitDialog();
    QRect rect;
    dialog.GetSelRect(rect);
    ASSERT_EQ(rect, QRect(QPoint(90, 90), QPoint(359, 159)));
    // Between the two elements, 130 units right of the block's left edge and 35 below its top.
    const QPoint between(130, 35);
    const QImage& plain = dialog.GetPreviewPicture().GetBitmap();
    ASSERT_EQ(plain.size(), rect.size());
    EXPECT_EQ(plain.pixel(between), qRgb(255, 255, 255));

    dialog.GetPreviewBackgroundBox()->click();
    EXPECT_EQ(dialog.GetPreviewPicture().GetBitmap().pixel(between), qRgb(0, 0, 0))
        << "the preview shows the background when asked";

    dialog.GetSaveButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.GetPreviewBackgroundBox()->isChecked());
    const QImage& saved = dialog.GetPreviewPicture().GetBitmap();
    EXPECT_EQ(saved.pixel(between), qRgb(255, 255, 255));
    const CLayoutObjectList chosen{&door, &drive};
    EXPECT_EQ(saved, LayoutMatrixUI::ElementBlockList::PreviewImage(view, QSize(0, 0), rect, chosen, 0));
}

TEST_F(ExportDialog, TheViewsExportCommandWritesTheChosenElementsWithTheirPLCsToABlockTemplate)
{
    auto& plc = element<CLayoutPLC>(801, PalettePLC, QStringLiteral("Safety PLC"), QRect(500, 100, 50, 50));
    door.SetPLC(801, 0);
    view.SelectElement(&door, 1, 0);
    view.SelectElement(&drive, 0, 0);
    dialogs.saveFile = path("block.bel");
    NextModalDialog<CElementExportDlg> answer([](CElementExportDlg& shown) {
        // Only the door goes; its PLC goes with it.
        shown.GetList()->SetCheck(1, false);
        shown.GetSaveButton()->click();
    });
    view.OnExportElements();

    QSize pageSize;
    QRect rect;
    ReadBlock read;
    ASSERT_EQ(document.ReadElementBlockTemplate(path("block.bel"), pageSize, rect, read.elements, read.links), 1);
    EXPECT_EQ(idsOf(read.elements), (std::vector<long>{101, plc.GetId()}));
    EXPECT_EQ(rect, door.GetRect()->normalized().adjusted(-10, -10, 10, 10));
}
