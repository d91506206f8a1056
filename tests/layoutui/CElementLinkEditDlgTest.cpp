#include "LinkDialogScene.h"
#include "NextModalDialog.h"

#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CPLCEditLinks.h"

#include <map>

using namespace LinkDialogTesting;
using LayoutMatrixUI::CElementLinkEditDlg;

namespace {

// The links of input 100: to output 200 (plain, "Stop"), to logic block 400 (switched off,
// a safety function the model does not know), to IO module 1200 (one signal) and to output
// 201 inside container 300.
class ElementLinkEditDlg : public LinkDialogScene
{
protected:
    ElementLinkEditDlg()
    {
        EXPECT_EQ(document.AddLink(&input, &output, CLayoutLink::SwitchedOnLink, 0, 0, 3), 1);
        EXPECT_EQ(document.AddLink(&input, &logic, CLayoutLink::SwitchedOffLink, 0, 0, -1), 1);
        linkTo(400)->SetSFRef(77);
        EXPECT_EQ(document.AddLink(&input, &module, CLayoutLink::IOLink, 1, 0, -1), 1);
        EXPECT_EQ(document.AddLink(&input, &contained1, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        document.SetModifiedFlag(false);
    }

    std::unique_ptr<CElementLinkEditDlg> open(LayoutMatrixSpace::CLayoutElement& element)
    {
        auto dialog = std::make_unique<CElementLinkEditDlg>();
        dialog->SetElement(&element);
        dialog->SetDocument(&document);
        dialog->SetLayoutView(&view);
        dialog->OnInitDialog();
        return dialog;
    }
    // Every row's texts by the id of the element it shows.
    std::map<long, QStringList> rows(const CElementLinkEditDlg& dialog)
    {
        std::map<long, QStringList> shown;
        const CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const CLayoutLink* link = dialog.GetLinks().at(size_t(list->GetItemData(row)));
            QStringList texts;
            for (int column = 0; column < list->GetColumnCount(); ++column)
                texts << list->GetItemText(row, column);
            shown[link->GetInputElement() == &input ? link->GetOutputId() : link->GetInputId()] = texts;
        }
        return shown;
    }
    int rowFor(const CElementLinkEditDlg& dialog, long otherId)
    {
        const CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (dialog.GetLinks().at(size_t(list->GetItemData(row)))->GetOutputId() == otherId)
                return row;
        return -1;
    }
    CLayoutLink* linkTo(long otherId)
    {
        for (LayoutMatrixSpace::CLayoutObject* object : document.GetLayoutLinkLst())
            if (static_cast<CLayoutLink*>(object)->GetOutputId() == otherId)
                return static_cast<CLayoutLink*>(object);
        return nullptr;
    }
};

TEST_F(ElementLinkEditDlg, ShowsARowPerLinkedElement)
{
    const auto dialog = open(input);
    const std::map<long, QStringList> shown = rows(*dialog);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.at(200).mid(1), (QStringList{QStringLiteral("Output"), QString(), QStringLiteral("Motor"),
                                                 QStringLiteral("01 - Press"), QStringLiteral("-"),
                                                 QStringLiteral("Stop")}));
    EXPECT_EQ(shown.at(400).value(1), QStringLiteral("Logic"));
    EXPECT_EQ(shown.at(400).value(5), QStringLiteral("Logic OFF"));
    EXPECT_EQ(shown.at(400).value(6), QStringLiteral("<Invalid>")) << "a safety function that no longer exists";
    EXPECT_EQ(shown.at(1200).value(1), QStringLiteral("I/O"));
    EXPECT_EQ(shown.at(1200).value(4), QStringLiteral("<Not assigned>")) << "a module without access point";
    EXPECT_EQ(shown.at(1200).value(5), QStringLiteral("IO 1 Signal"));
    EXPECT_EQ(shown.at(1200).value(6), QString()) << "a link without safety function";
    const QString tag = contained1.ComposeTag(0, &container);
    const qsizetype dot = tag.indexOf(QLatin1Char('.'));
    ASSERT_GT(dot, 0) << tag.toStdString();
    EXPECT_EQ(shown.at(201).value(0), tag.left(dot) + QLatin1Char('\n') + tag.mid(dot))
        << "the container part on the first line";
    EXPECT_FALSE(dialog->GetDeleteButton()->isEnabled());
    EXPECT_TRUE(dialog->GetDeleteAllButton()->isEnabled());
}

TEST_F(ElementLinkEditDlg, LinkTypesAndSignalCounts)
{
    const auto dialog = open(input);
    CLayoutLink link;
    const struct
    {
        int swType;
        quint32 inputs, outputs;
        const char* text;
    } cases[] = {
        {0, 0, 0, "Logic OFF"},
        {1, 0, 0, "Logic ON"},
        {2, 0, 0, "-"},
        {3, 1, 0, "IO 1 Signal"},
        {3, 1, 1, "IO 2 Signals"},
        {3, 2, 1, "IO Invalid núm of signals."},
        {3, 0, 0, "IO Invalid núm of signals."},
        {4, 0, 0, "Feedback"},
        {9, 0, 0, "-"},
    };
    for (const auto& c : cases) {
        link.SetSWType(CLayoutLink::eSWType(c.swType));
        link.SetIOInConsume(c.inputs);
        link.SetIOOutConsume(c.outputs);
        EXPECT_EQ(dialog->LinkTypeText(link), QString::fromUtf8(c.text)) << c.swType << " " << c.inputs + c.outputs;
    }
}

TEST_F(ElementLinkEditDlg, TheStandardModelHasNoSafetyFunctionColumn)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    const auto dialog = open(input);
    EXPECT_EQ(dialog->GetList()->GetColumnCount(), CElementLinkEditDlg::ColumnSFName);
}

TEST_F(ElementLinkEditDlg, ButtonsFitTheElement)
{
    const auto lonely = open(input2);
    EXPECT_EQ(lonely->GetList()->GetItemCount(), 0);
    EXPECT_FALSE(lonely->GetDeleteButton()->isEnabled());
    EXPECT_FALSE(lonely->GetDeleteAllButton()->isEnabled());
    EXPECT_TRUE(lonely->GetAddButton()->isEnabled());
    EXPECT_TRUE(lonely->GetCopyButton()->isEnabled());

    const auto box = open(container);
    EXPECT_FALSE(box->GetAddButton()->isEnabled());
    EXPECT_FALSE(box->GetCopyButton()->isEnabled());

    auto& bridge = layout.place<LayoutMatrixSpace::CLayoutBridge>(1300, FixtureTypes::Bridge);
    const auto connector = open(bridge);
    EXPECT_FALSE(connector->GetAddButton()->isEnabled());
    EXPECT_TRUE(connector->GetAddButton()->isHidden());
}

TEST_F(ElementLinkEditDlg, SelectingARowShowsTheLinkInTheLayout)
{
    const auto dialog = open(input);
    const int row = rowFor(*dialog, 200);
    dialog->GetList()->SelectItem(row, true);
    dialog->OnRowSelection(row);
    LayoutMatrixSpace::CLayoutObjectList selected;
    view.GetSelectedItems(selected);
    EXPECT_EQ(std::vector<LayoutMatrixSpace::CLayoutObject*>(selected.begin(), selected.end()),
              (std::vector<LayoutMatrixSpace::CLayoutObject*>{&input, &output, linkTo(200)}));
    EXPECT_TRUE(dialog->GetDeleteButton()->isEnabled());
}

TEST_F(ElementLinkEditDlg, DeletesTheSelectedLinksThroughTheView)
{
    const auto dialog = open(input);
    dialog->GetList()->SelectItem(rowFor(*dialog, 200), true);
    dialog->GetList()->SelectItem(rowFor(*dialog, 1200), true);
    dialog->GetDeleteButton()->click();
    EXPECT_EQ(links().size(), 2u);
    EXPECT_EQ(linkTo(200), nullptr);
    EXPECT_EQ(linkTo(1200), nullptr);
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 2);
    EXPECT_EQ(dialog->GetLinks().size(), 2u);
    EXPECT_FALSE(dialog->GetDeleteButton()->isEnabled()) << "no row is selected after the refill";
}

TEST_F(ElementLinkEditDlg, DeletesAllLinksOnlyOnYes)
{
    const struct
    {
        int answer;
        size_t left;
    } cases[] = {{MsgBox::IDNO, 4}, {MsgBox::IDCANCEL, 4}, {MsgBox::IDYES, 0}};
    for (const auto& c : cases) {
        app.boxes.clear();
        app.boxAnswers = {c.answer};
        const auto dialog = open(input);
        dialog->GetDeleteAllButton()->click();
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
        EXPECT_FALSE(app.boxes[0].prompt.isEmpty()) << "a question without a language row still asks";
        EXPECT_EQ(links().size(), c.left) << c.answer;
        EXPECT_EQ(size_t(dialog->GetList()->GetItemCount()), c.left) << c.answer;
    }
}

TEST_F(ElementLinkEditDlg, CopiesTheLinksOfAnotherElementInPlaceOfItsOwn)
{
    ASSERT_EQ(document.AddLink(&input2, &logic, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
    dialogs.pickedElements = std::vector<LayoutMatrixSpace::CLayoutElement*>{&input2};
    app.boxAnswers = {MsgBox::IDNO};
    const auto dialog = open(input);
    dialog->GetCopyButton()->click();
    EXPECT_EQ(dialogs.pickerShown, 0) << "No stops before the choice";
    EXPECT_EQ(links().size(), 5u);

    app.boxAnswers = {MsgBox::IDYES};
    dialog->GetCopyButton()->click();
    EXPECT_EQ(dialogs.pickerShown, 1);
    EXPECT_EQ(dialogs.pickerParent, dialog.get());
    EXPECT_EQ(rows(*dialog).size(), 1u);
    EXPECT_EQ(rows(*dialog).count(400), 1u);
    EXPECT_EQ(links(), (std::vector<LinkRow>{{101, 400, 2, 0, 0, 0}, {100, 400, 2, 0, 0, 0}}))
        << "the links the element had are gone; it holds the copy of input 101's link";
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ElementLinkEditDlg, AUserWhoMayNotEditChangesNothing)
{
    dialogs.pickedElements = std::vector<LayoutMatrixSpace::CLayoutElement*>{&input2};
    app.canEdit = false;
    app.boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
    const auto dialog = open(input);
    for (CustomUICtrls::CMFCButtonEx* button :
         {dialog->GetAddButton(), dialog->GetDeleteButton(), dialog->GetDeleteAllButton(), dialog->GetCopyButton()})
        EXPECT_FALSE(button->isEnabled());
    dialog->GetList()->SelectItem(0, true);
    {
        const NoModalDialog none;
        dialog->OnAddLinks();
        dialog->OnDeleteLinks();
        dialog->OnDeleteAllLinks();
        dialog->OnCopyLinks();
    }
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(dialogs.pickerShown, 0);
    EXPECT_EQ(links().size(), 4u);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ElementLinkEditDlg, TheViewOpensItForTheSelectedElementAndThePLCDialogForAPLC)
{
    view.SelectElement(&input, 1);
    {
        NextModalDialog<CElementLinkEditDlg> shown([](CElementLinkEditDlg& dialog) {
            EXPECT_EQ(dialog.GetList()->GetItemCount(), 4);
            dialog.accept();
        });
        view.OnViewElementLinks();
    }
    auto& plc = layout.place<LayoutMatrixSpace::CLayoutPLC>(800, FixtureTypes::PLC);
    view.SelectElement(&plc, 1);
    {
        NextModalDialog<LayoutMatrixUI::CPLCEditLinks> shown(
            [this](LayoutMatrixUI::CPLCEditLinks& dialog) {
                EXPECT_EQ(dialog.parentWidget(), &view);
                dialog.accept();
            });
        view.OnViewElementLinks();
    }
    view.SelectElement(&input, 1);
    view.SelectElement(&output, 0);
    const NoModalDialog none;
    view.OnViewElementLinks();
}

} // namespace
