#include "../document/HazardDocument.h"
#include "ClipboardPictureSources.h"
#include "NextModalDialog.h"
#include "PictureSamples.h"
#include "RecordingApp.h"
#include "app/CDocumentDialogs.h"
#include "controls/CComboBoxImg.h"
#include "controls/CInputDlg.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "riskui/hazards/CGapStatusCopyDlg.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CStaticPicture.h"
#include "controls/IPictureSources.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/hazards/CHRNGapStatusDlg.h"
#include "serialization/CPicture.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

using RiskAssessmentUI::CHRNGapStatusDlg;
using RisksAssessmentSpace::HRNGapData;

namespace {

// The input and copy dialogs answered from a script; what they were asked is kept.
struct GapStatusScriptedDialogs : DocumentTestHost::ScriptedDialogs
{
    std::deque<QString> texts; // answers of the input dialog; Cancel when none is left
    std::vector<TextInputRequest> textRequests;
    const HRNGapData* copySource = nullptr;
    std::vector<int> copyPositions;
    bool copyAnswered = false;
    std::vector<std::pair<int, int>> copyRequests;

    bool AskText(QWidget*, const TextInputRequest& request, QString& text) override
    {
        textRequests.push_back(request);
        if (texts.empty())
            return false;
        text = texts.front();
        texts.pop_front();
        return true;
    }
    bool ChooseSafeguardsToCopy(QWidget*, CMovrekDoc&, int byTasks, int accessPointId, const HRNGapData*& source,
                                std::vector<int>& positions) override
    {
        copyRequests.emplace_back(byTasks, accessPointId);
        source = copySource;
        positions = copyPositions;
        return copyAnswered;
    }
};

class HRNGapStatusDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* text : {"Fixed guard", "Light curtain\non two lines", "Emergency stop"})
            gapData.AddStatus(QString::fromUtf8(text));
        const CPicture picture(testBitmap());
        ASSERT_EQ(gapData.GetAt(1)->SetStatusPic(&picture), 1);
    }
    void open()
    {
        dialog = std::make_unique<CHRNGapStatusDlg>(2, 7, &gapData, nullptr);
        dialog->SetProject(&host.document, &dialogs);
        dialog->PictureButton()->SetPictureSources(&clipboard);
        dialog->show();
    }
    QPushButton* gapButton(int id)
    {
        auto* button = dialog->findChild<QPushButton*>(QString::number(id));
        EXPECT_TRUE(button) << "button " << id;
        return button;
    }
    void gapClick(int id) { QTest::mouseClick(gapButton(id), Qt::LeftButton); }
    void gapSelect(int row)
    {
        auto* list = dialog->StatusList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    QStringList listed() const
    {
        QStringList texts;
        for (int i = 0; i < dialog->StatusList()->count(); ++i)
            texts << dialog->StatusList()->item(i)->text();
        return texts;
    }
    QStringList stored() const
    {
        QStringList texts;
        for (int i = 0; i < dialog->m_gapData.GetStatusCount(); ++i)
            texts << dialog->m_gapData.GetAt(i)->GetStatusString();
        return texts;
    }
    int selectedRow() const
    {
        const auto selected = dialog->StatusList()->selectedItems();
        return selected.isEmpty() ? -1 : dialog->StatusList()->row(selected.first());
    }
    // Edit, Delete and the picture button are enabled alike.
    bool statusButtonsEnabled()
    {
        const bool edit = gapButton(CHRNGapStatusDlg::IDC_EDIT)->isEnabled();
        EXPECT_EQ(gapButton(CHRNGapStatusDlg::IDC_DELETE)->isEnabled(), edit);
        EXPECT_EQ(dialog->PictureButton()->isEnabled(), edit);
        return edit;
    }
    void pictureCommand(int command)
    {
        for (QAction* action : dialog->PictureButton()->GetMenu()->actions())
            if (!action->isSeparator() && action->data().toInt() == command) {
                dialog->PictureButton()->UpdateMenuStates();
                ASSERT_TRUE(action->isEnabled()) << command;
                action->trigger();
                return;
            }
        FAIL() << "no command " << command;
    }

    DocumentTestHost::HazardDocument host;
    DocumentTestHost::DocumentApp& app = host.app;
    GapStatusScriptedDialogs dialogs;
    ClipboardPictureSources clipboard;
    HRNGapData gapData;
    std::unique_ptr<CHRNGapStatusDlg> dialog;
};

const QStringList GapStatusTexts = {"Fixed guard", "Light curtain\non two lines", "Emergency stop"};

} // namespace

TEST_F(HRNGapStatusDlgTest, OpensOnACopyListingEveryStatusWithNoneSelected)
{
    app.texts[{QStringLiteral("HRNGAP_UI"), QStringLiteral("DLG_GAPSTATUS")}] = QStringLiteral("Anfangszustand");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_ADD")}] = QStringLiteral("Hinzufügen");
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Anfangszustand"));
    EXPECT_EQ(gapButton(CHRNGapStatusDlg::IDC_ADD)->text(), QStringLiteral("Hinzufügen"));
    EXPECT_EQ(gapButton(CHRNGapStatusDlg::IDC_COPY)->text(), QStringLiteral("Copy..."));
    EXPECT_EQ(dialog->PictureButton()->text(), QStringLiteral("Edit"));
    EXPECT_EQ(listed(), GapStatusTexts);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog->StatusList()->item(i)->data(Qt::UserRole).toInt(), i);
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_FALSE(statusButtonsEnabled());
    EXPECT_TRUE(dialog->Picture()->IsEmpty());

    dialog->m_gapData.GetAt(0)->SetStatusString(QStringLiteral("changed"));
    EXPECT_EQ(gapData.GetAt(0)->GetStatusString(), QStringLiteral("Fixed guard"));
    EXPECT_FALSE(dialog->IsModified());
}

TEST_F(HRNGapStatusDlgTest, TheSelectedStatusShowsItsPictureOrNone)
{
    open();
    gapSelect(1);
    EXPECT_TRUE(statusButtonsEnabled());
    ASSERT_TRUE(dialog->PictureButton()->IsPictureSelected());
    EXPECT_TRUE(samePixels(dialog->PictureButton()->GetSelectedBitmap(), testBitmap()));
    EXPECT_FALSE(dialog->Picture()->IsEmpty());
    gapSelect(2);
    EXPECT_TRUE(statusButtonsEnabled());
    EXPECT_FALSE(dialog->PictureButton()->IsPictureSelected());
    EXPECT_TRUE(dialog->Picture()->IsEmpty());
    EXPECT_FALSE(dialog->IsModified());
}

TEST_F(HRNGapStatusDlgTest, AddAsksForADescriptionAndSelectsTheNewStatus)
{
    open();
    gapSelect(1);
    gapClick(CHRNGapStatusDlg::IDC_ADD); // cancelled
    EXPECT_EQ(stored(), GapStatusTexts);
    EXPECT_FALSE(dialog->IsModified());

    dialogs.texts = {QStringLiteral("Interlocked door")};
    gapClick(CHRNGapStatusDlg::IDC_ADD);
    EXPECT_EQ(stored(), GapStatusTexts + QStringList{"Interlocked door"});
    EXPECT_EQ(listed(), stored());
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_TRUE(statusButtonsEnabled());
    // The picture shown is the new status's: none.
    EXPECT_FALSE(dialog->PictureButton()->IsPictureSelected());
    EXPECT_TRUE(dialog->IsModified());

    ASSERT_EQ(dialogs.textRequests.size(), 2u);
    const TextInputRequest& asked = dialogs.textRequests[1];
    EXPECT_EQ(asked.caption, QStringLiteral("Initial status description:"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Enter a brief description about the initial status:"));
    EXPECT_EQ(asked.text, QString());
    EXPECT_EQ(asked.limit, 4096);
    EXPECT_TRUE(asked.newLines);
    EXPECT_FALSE(asked.emptyAllowed);
}

TEST_F(HRNGapStatusDlgTest, EditStartsFromTheSelectedTextByButtonAndDoubleClick)
{
    open();
    gapClick(CHRNGapStatusDlg::IDC_EDIT); // disabled without a selection
    EXPECT_TRUE(dialogs.textRequests.empty());

    gapSelect(2);
    gapClick(CHRNGapStatusDlg::IDC_EDIT); // cancelled
    ASSERT_EQ(dialogs.textRequests.size(), 1u);
    EXPECT_EQ(dialogs.textRequests[0].text, QStringLiteral("Emergency stop"));
    EXPECT_EQ(stored(), GapStatusTexts);
    EXPECT_FALSE(dialog->IsModified());

    dialogs.texts = {QStringLiteral("Two-hand control")};
    gapClick(CHRNGapStatusDlg::IDC_EDIT);
    EXPECT_EQ(listed(), (QStringList{"Fixed guard", "Light curtain\non two lines", "Two-hand control"}));
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_FALSE(statusButtonsEnabled());
    EXPECT_TRUE(dialog->IsModified());

    dialogs.texts = {QStringLiteral("Guard")};
    auto* list = dialog->StatusList();
    gapSelect(0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialogs.textRequests.back().text, QStringLiteral("Fixed guard"));
    EXPECT_EQ(stored().value(0), QStringLiteral("Guard"));
}

TEST_F(HRNGapStatusDlgTest, DeleteKeepsTheSelectionAtItsIndexWhileEntriesRemain)
{
    const struct
    {
        int row;
        QStringList left;
        int selected;
    } cases[] = {{0, {"Light curtain\non two lines", "Emergency stop"}, 0},
                 {1, {"Fixed guard", "Emergency stop"}, 1},
                 {2, {"Fixed guard", "Light curtain\non two lines"}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        open();
        gapSelect(1); // shows the only picture
        gapSelect(c.row);
        gapClick(CHRNGapStatusDlg::IDC_DELETE);
        EXPECT_EQ(stored(), c.left);
        EXPECT_EQ(listed(), c.left);
        EXPECT_EQ(selectedRow(), c.selected);
        EXPECT_EQ(statusButtonsEnabled(), c.selected >= 0);
        // The picture shown is the selected status's, if any.
        const auto* shown = dialog->m_gapData.GetAt(c.selected);
        EXPECT_EQ(dialog->PictureButton()->IsPictureSelected() != 0, shown && shown->GetStatusPic());
        EXPECT_TRUE(dialog->IsModified());
        EXPECT_TRUE(app.boxes.empty());
    }
}

TEST_F(HRNGapStatusDlgTest, MovesSwapWithTheNeighbourAndStopAtTheEnds)
{
    const QStringList unchanged = GapStatusTexts;
    const struct
    {
        int row;
        int button;
        QStringList order;
        int selected;
    } cases[] = {{0, CHRNGapStatusDlg::IDC_MOVEUP, unchanged, 0},
                 {2, CHRNGapStatusDlg::IDC_MOVEDOWN, unchanged, 2},
                 {1, CHRNGapStatusDlg::IDC_MOVEUP, {"Light curtain\non two lines", "Fixed guard", "Emergency stop"}, 0},
                 {1, CHRNGapStatusDlg::IDC_MOVEDOWN, {"Fixed guard", "Emergency stop", "Light curtain\non two lines"}, 2},
                 {-1, CHRNGapStatusDlg::IDC_MOVEDOWN, unchanged, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.button);
        open();
        if (c.row >= 0)
            gapSelect(c.row);
        gapClick(c.button);
        EXPECT_EQ(stored(), c.order);
        EXPECT_EQ(listed(), c.order);
        EXPECT_EQ(selectedRow(), c.selected);
        EXPECT_EQ(dialog->IsModified(), c.order != unchanged);
        // The moved status keeps its picture and shows it.
        if (c.selected >= 0) {
            EXPECT_EQ(dialog->PictureButton()->IsPictureSelected() != 0,
                      dialog->m_gapData.GetAt(c.selected)->GetStatusPic() != nullptr);
        }
    }
}

TEST_F(HRNGapStatusDlgTest, CopyAppendsTheChosenStatusesOfAnotherHazardOnly)
{
    HRNGapData other;
    for (const char* text : {"Fence", "Lockout", "Warning sign"})
        other.AddStatus(QString::fromUtf8(text));
    const CPicture picture(testBitmap(2, 2));
    other.GetAt(2)->SetStatusPic(&picture);

    const struct
    {
        const char* what;
        bool answered;
        const HRNGapData* source;
        std::vector<int> positions;
        QStringList added;
    } cases[] = {{"cancelled", false, &other, {0}, {}},
                 {"own gap data", true, &gapData, {0, 1}, {}},
                 {"no source", true, nullptr, {0}, {}},
                 {"nothing ticked", true, &other, {}, {}},
                 {"stale positions", true, &other, {5, -1}, {}},
                 {"two of another hazard", true, &other, {2, 0}, {"Warning sign", "Fence"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        dialogs.copyAnswered = c.answered;
        dialogs.copySource = c.source;
        dialogs.copyPositions = c.positions;
        dialogs.copyRequests.clear();
        gapClick(CHRNGapStatusDlg::IDC_COPY);
        EXPECT_EQ(dialogs.copyRequests, (std::vector<std::pair<int, int>>{{2, 7}}));
        EXPECT_EQ(stored(), GapStatusTexts + c.added);
        EXPECT_EQ(listed(), stored());
        EXPECT_EQ(dialog->IsModified(), !c.added.isEmpty());
    }
    // The copies own their pictures.
    ASSERT_NE(dialog->m_gapData.GetAt(3)->GetStatusPic(), nullptr);
    EXPECT_NE(dialog->m_gapData.GetAt(3)->GetStatusPic(), other.GetAt(2)->GetStatusPic());
    EXPECT_EQ(other.GetStatusCount(), 3);
}

TEST_F(HRNGapStatusDlgTest, PictureCommandsChangeTheSelectedStatusOnly)
{
    open();
    EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdLoadFromFile), -1);
    EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdDelete), -1);
    EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdSaveAs), 0);
    EXPECT_FALSE(dialog->IsModified());

    gapSelect(1);
    EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdSaveAs), 0);
    EXPECT_FALSE(dialog->IsModified());

    gapSelect(2);
    pictureCommand(CustomUICtrls::CMenuButtonImage::cmdFromClipboard);
    ASSERT_NE(dialog->m_gapData.GetAt(2)->GetStatusPic(), nullptr);
    EXPECT_TRUE(samePixels(dialog->m_gapData.GetAt(2)->GetStatusPic()->GetBitmap(), clipboard.clipboard));
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_TRUE(samePixels(dialog->m_gapData.GetAt(1)->GetStatusPic()->GetBitmap(), testBitmap()));

    gapSelect(1);
    pictureCommand(CustomUICtrls::CMenuButtonImage::cmdDelete);
    EXPECT_EQ(dialog->m_gapData.GetAt(1)->GetStatusPic(), nullptr);
    EXPECT_NE(dialog->m_gapData.GetAt(2)->GetStatusPic(), nullptr);
    EXPECT_NE(gapData.GetAt(1)->GetStatusPic(), nullptr);
    EXPECT_TRUE(statusButtonsEnabled());
}

TEST_F(HRNGapStatusDlgTest, CancelAsksOnlyAfterAChangeAndOnlyYesCloses)
{
    const auto add = [this] {
        dialogs.texts = {QStringLiteral("new")};
        gapClick(CHRNGapStatusDlg::IDC_ADD);
    };
    const auto edit = [this] {
        gapSelect(0);
        dialogs.texts = {QStringLiteral("edited")};
        gapClick(CHRNGapStatusDlg::IDC_EDIT);
    };
    const auto remove = [this] {
        gapSelect(0);
        gapClick(CHRNGapStatusDlg::IDC_DELETE);
    };
    const auto move = [this] {
        gapSelect(0);
        gapClick(CHRNGapStatusDlg::IDC_MOVEDOWN);
    };
    const auto picture = [this] {
        gapSelect(0);
        pictureCommand(CustomUICtrls::CMenuButtonImage::cmdFromClipboard);
    };
    const struct
    {
        const char* what;
        std::function<void()> change;
        bool byEscape;
        int answer;
        bool closed;
    } cases[] = {{"unchanged", nullptr, false, 0, true},     {"unchanged, Esc", nullptr, true, 0, true},
                 {"added, No", add, false, MsgBox::IDNO, false}, {"added, Cancel", add, true, MsgBox::IDCANCEL, false},
                 {"edited, Yes", edit, false, MsgBox::IDYES, true}, {"deleted, Yes", remove, true, MsgBox::IDYES, true},
                 {"moved, No", move, false, MsgBox::IDNO, false}, {"picture, Yes", picture, false, MsgBox::IDYES, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        if (c.change)
            c.change();
        app.boxes.clear();
        app.boxAnswers = {c.answer};
        if (c.byEscape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            gapClick(CHRNGapStatusDlg::IDC_CANCEL);
        EXPECT_EQ(dialog->isVisible(), !c.closed);
        if (c.closed) {
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
        }
        if (!c.change) {
            EXPECT_TRUE(app.boxes.empty());
            continue;
        }
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Changes will be lost if you close the dialog.Continue? "));
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    }
}

TEST_F(HRNGapStatusDlgTest, OkClosesWithTheEditedCopy)
{
    open();
    gapSelect(0);
    gapClick(CHRNGapStatusDlg::IDC_DELETE);
    gapClick(CHRNGapStatusDlg::IDC_OK);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(stored(), (QStringList{"Light curtain\non two lines", "Emergency stop"}));
    EXPECT_EQ(gapData.GetStatusCount(), 3);
}

namespace {

void gapClickIn(QWidget& dialog, int id)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
}

} // namespace

TEST(HRNGapStatusDialogFactory, AddsThroughTheInputDialogCopiesFromOtherHazardsAndGivesTheCopyOnOk)
{
    DocumentTestHost::HazardDocument host;
    host.services.riskDescriptions = {{7, QStringLiteral("Crushing")}, {1, QStringLiteral("Cutting")}};
    host.addZone(5);
    RisksAssessmentSpace::CRiskZone& zone = host.addZone(9);
    HRNGapData& own = host.hazard(zone, "Normal", 0).GetGapData();
    for (const char* text : {"Fence", "Light curtain"})
        own.AddStatus(QString::fromLatin1(text));
    for (const char* text : {"Guard", "Sign", "Training"})
        host.hazard(zone, "Normal", 2).GetGapData().AddStatus(QString::fromLatin1(text));
    CDocumentDialogs factory(nullptr);
    HRNGapData edited;
    bool emptyRefused = false;
    int copyDialogs = 0;

    using RiskAssessmentUI::CGapStatusCopyDlg;
    const NextModalDialog<CHRNGapStatusDlg> user([&](CHRNGapStatusDlg& gap) {
        {
            const NextModalDialog<CustomUICtrls::CInputDlg> typing([&](CustomUICtrls::CInputDlg& input) {
                auto* edit = input.findChild<QPlainTextEdit*>(QString::number(CustomUICtrls::CInputDlg::IDC_INPUT));
                ASSERT_NE(edit, nullptr);
                input.accept();
                emptyRefused = input.isVisible();
                edit->setPlainText(QStringLiteral("Guard\nsecond line"));
                input.accept();
            });
            gapClickIn(gap, CHRNGapStatusDlg::IDC_ADD);
        }
        {
            // The hazard's own safeguards come first and add nothing.
            const NextModalDialog<CGapStatusCopyDlg> copying([&](CGapStatusCopyDlg& copy) {
                ++copyDialogs;
                copy.SafeguardList()->SetCheck(0, true);
                gapClickIn(copy, 1);
            });
            gapClickIn(gap, CHRNGapStatusDlg::IDC_COPY);
        }
        EXPECT_EQ(gap.m_gapData.GetStatusCount(), 3);
        {
            const NextModalDialog<CGapStatusCopyDlg> copying([&](CGapStatusCopyDlg& copy) {
                ++copyDialogs;
                copy.HazardCombo()->setFocus();
                QTest::keyClick(copy.HazardCombo(), Qt::Key_Down);
                copy.SafeguardList()->SetCheck(0, true);
                copy.SafeguardList()->SetCheck(2, true);
                gapClickIn(copy, 1);
            });
            gapClickIn(gap, CHRNGapStatusDlg::IDC_COPY);
        }
        gapClickIn(gap, CHRNGapStatusDlg::IDC_OK);
    });

    ASSERT_TRUE(factory.EditGapStatuses(nullptr, host.document, 0, 9, own, edited));
    EXPECT_TRUE(emptyRefused);
    EXPECT_EQ(copyDialogs, 2);
    QStringList texts;
    for (int i = 0; i < edited.GetStatusCount(); ++i)
        texts << edited.GetAt(i)->GetStatusString();
    EXPECT_EQ(texts, (QStringList{"Fence", "Light curtain", "Guard\nsecond line", "Guard", "Training"}));
    EXPECT_EQ(own.GetStatusCount(), 2);
}
