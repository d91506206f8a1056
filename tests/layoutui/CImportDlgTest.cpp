#include "ElementBlockScene.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CImportDlg.h"
#include "platform/MessageBoxStyles.h"
#include "tests/support/NextModalDialog.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace LayoutMatrixSpace;
using namespace ElementBlockTesting;
using LayoutMatrixUI::CImportDlg;

namespace {

using LinkEnds = std::set<std::pair<long, long>>;

LinkEnds endsOf(const CLayoutObjectList& links)
{
    LinkEnds ends;
    for (const CLayoutObject* object : links) {
        const auto* link = static_cast<const CLayoutLink*>(object);
        ends.emplace(link->GetInputId(), link->GetOutputId());
    }
    return ends;
}

// A block template written by the document of: inputs 101 "Door" and 102 "Mat", output 201
// "Drive", and container 300 holding input 103 and output 202; links 101→201, 102→201 and
// 101→202 (the block keeps the links of its top-level elements).
struct ImportDialog : ElementBlockScene
{
    ImportDialog()
    {
        auto& door = element<CLayoutInputElement>(101, PaletteInput, QStringLiteral("Door"), QRect(0, 0, 50, 50));
        auto& mat = element<CLayoutInputElement>(102, PaletteInput, QStringLiteral("Mat"), QRect(0, 100, 50, 50));
        auto& drive = element<CLayoutOutputElement>(201, PaletteOutput, QStringLiteral("Drive"), QRect(200, 0, 50, 50));
        CLayoutContainer& cabinet = s.containerAt(300, QRect(400, 0, 300, 300));
        auto& inner = element<CLayoutInputElement>(103, PaletteInput, QStringLiteral("Key"), QRect(420, 20, 50, 50),
                                                   &cabinet);
        auto& innerOut = element<CLayoutOutputElement>(202, PaletteOutput, QStringLiteral("Valve"),
                                                       QRect(520, 20, 50, 50), &cabinet);
        layout.link(door, drive);
        layout.link(mat, drive);
        layout.link(inner, innerOut);
        layout.link(door, innerOut);
        view.SetScrollSizes(LayoutMatrixUI::CLayoutViewBasic::MapLoMetric, QSize(1900, 2970));
        EXPECT_EQ(document.SaveElementBlockTemplate(path("block.bel"), QSize(1900, 2970), QRect(0, 0, 700, 300), nullptr,
                                                    {&door, &mat, &drive, &cabinet}),
                  1);
        dialogs.openFile = path("block.bel");
        dialog.SetLayoutView(&view);
        dialog.SetDocument(&document);
        dialog.OnInitDialog();
    }
    // The row of the element of the id; -1 when none.
    int rowOf(long id)
    {
        for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row) {
            const quintptr position = dialog.GetList()->GetItemData(row);
            const CLayoutObject* object = *std::next(dialog.GetElements().begin(), std::ptrdiff_t(position));
            if (static_cast<const CLayoutElement*>(object)->GetId() == id)
                return row;
        }
        return -1;
    }
    void untick(long id) { dialog.GetList()->SetCheck(rowOf(id), false); }

    CImportDlg dialog;
};

} // namespace

TEST_F(ImportDialog, AnOpenedBlockIsListedTickedWithoutAccessPointsAndPreviewed)
{
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "nothing read yet";
    dialog.GetOpenButton()->click();
    const CustomUICtrls::CListCtrlEx& list = *dialog.GetList();
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(idsOf(dialog.GetElements()), (std::vector<long>{101, 102, 201, 300}));
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(list.GetCheck(row));
        EXPECT_EQ(list.GetItemText(row, 4), QStringLiteral("<Not assigned>"));
    }
    EXPECT_EQ(list.GetItemText(rowOf(201), 1), QStringLiteral("Output"));
    EXPECT_EQ(list.GetItemText(rowOf(201), 2), QStringLiteral("Contactor"));
    EXPECT_EQ(list.GetItemText(rowOf(300), 1), QStringLiteral("Cabinet"));
    EXPECT_EQ(dialog.GetElementCount(), 4);
    EXPECT_EQ(dialog.GetPLCCount(), 0);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_NE(dialog.GetPreviewPicture().GetHandle(), nullptr);
    EXPECT_EQ(dialog.GetTickedObjects().size(), 4u);
}

TEST_F(ImportDialog, OKKeepsTheTickedElementsAndOnlyTheLinksWhoseEndsStayed)
{
    dialog.GetOpenButton()->click();
    ASSERT_EQ(endsOf(dialog.GetLinks()), (LinkEnds{{101, 201}, {102, 201}, {101, 202}}));
    // A link between two elements of the container, as a block of another origin may hold.
    auto* cabinet = static_cast<CLayoutContainer*>(dialog.GetElements().back());
    const std::vector<CLayoutElement*> held = cabinet->GetContainedElements();
    ASSERT_EQ(held.size(), 2u);
    auto* inside = new CLayoutLink;
    inside->SetInputElement(held[0]);
    inside->SetOutputElement(held[1]);
    dialog.GetLinks().push_back(inside);
    untick(201);
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(idsOf(dialog.GetElements()), (std::vector<long>{101, 102, 300}));
    // The link inside the kept container and the one into it stay.
    EXPECT_EQ(endsOf(dialog.GetLinks()), (LinkEnds{{103, 202}, {101, 202}}));
}

TEST_F(ImportDialog, UntickingEveryElementKeepsOKAndReturnsEmptyLists)
{
    dialog.GetOpenButton()->click();
    for (long id : {101, 102, 201, 300})
        untick(id);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled()) << "the counts cover every loaded object";
    EXPECT_TRUE(dialog.GetTickedObjects().empty());
    dialog.GetOkButton()->click();
    EXPECT_TRUE(dialog.GetElements().empty());
    EXPECT_TRUE(dialog.GetLinks().empty());
}

TEST_F(ImportDialog, ADamagedFileGivesTheReadersMessageAndDiscardsTheBlockShownBefore)
{
    dialog.GetOpenButton()->click();
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 4);
    QFile whole(path("block.bel"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(path("cut.bel"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() - 40));
    cut.close();
    dialogs.openFile = path("cut.bel");
    app.boxes.clear();
    dialog.GetOpenButton()->click();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    EXPECT_TRUE(dialog.GetElements().empty());
    EXPECT_TRUE(dialog.GetLinks().empty());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetPreviewPicture().GetHandle(), nullptr);
}

TEST_F(ImportDialog, CancelDeletesWhatWasRead)
{
    dialog.GetOpenButton()->click();
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.GetElements().empty());
    EXPECT_TRUE(dialog.GetLinks().empty());
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
}

TEST_F(ImportDialog, TheViewsImportCommandInsertsCopiesOfTheTickedElementsAndTheirLinks)
{
    const size_t elementsBefore = document.GetLayoutElementLst().size();
    const size_t linksBefore = document.GetLayoutLinkLst().size();
    NextModalDialog<CImportDlg> answer([](CImportDlg& shown) {
        shown.GetOpenButton()->click();
        for (int row = 0; row < shown.GetList()->GetItemCount(); ++row)
            if (shown.GetList()->GetItemText(row, 3) == QStringLiteral("Mat"))
                shown.GetList()->SetCheck(row, false);
        shown.GetOkButton()->click();
    });
    view.OnImportElements();
    const CLayoutObjectList& elements = document.GetLayoutElementLst();
    ASSERT_EQ(elements.size(), elementsBefore + 3);
    std::set<long> newIds;
    QStringList descriptions;
    for (auto it = std::next(elements.begin(), std::ptrdiff_t(elementsBefore)); it != elements.end(); ++it) {
        const auto* copy = static_cast<const CLayoutElement*>(*it);
        newIds.insert(copy->GetId());
        descriptions << copy->GetDescription();
    }
    EXPECT_EQ(descriptions.size(), 3);
    EXPECT_FALSE(descriptions.contains(QStringLiteral("Mat")));
    EXPECT_FALSE(newIds.count(101) || newIds.count(201)) << "the copies take ids of their own";
    EXPECT_EQ(document.GetLayoutLinkLst().size(), linksBefore + 2) << "101→201 and 101→202";
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ImportDialog, AUserWhoMayNotEditOnlyLooksAtTheBlock)
{
    app.canEdit = false;
    const size_t elementsBefore = document.GetLayoutElementLst().size();
    NextModalDialog<CImportDlg> answer([](CImportDlg& shown) {
        shown.GetOpenButton()->click();
        EXPECT_EQ(shown.GetList()->GetItemCount(), 4);
        EXPECT_FALSE(shown.GetOkButton()->isEnabled());
        shown.OnOK();
        EXPECT_TRUE(shown.isVisible()) << "OK does nothing";
        shown.reject();
    });
    view.OnImportElements();
    EXPECT_EQ(document.GetLayoutElementLst().size(), elementsBefore);
    EXPECT_FALSE(document.IsModified());
}
