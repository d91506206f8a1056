#include "AssessmentViewFixture.h"
#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "controls/CModelessWithMenu.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using RiskAssessmentUI::CAssessmentByHazardsFrm;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using ByHazardsView = CAssessmentByHazardsFrm;

namespace {

// The dialogs the view opens through the document, each answering from the test's script
// (Cancel when unset) and recording how it was asked.
struct ByHazardsDialogs : DocumentTestHost::ScriptedDialogs
{
    std::function<void(CRiskZone&)> addModes;
    std::function<bool(QString&)> inputText;
    std::function<bool(ModeData&)> editMode;
    QStringList asked;

    bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN&, int taskStep, int taskId, CRiskZone& point) override
    {
        asked << QStringLiteral("modes %1 %2").arg(taskStep).arg(taskId);
        if (addModes)
            addModes(point);
        return bool(addModes);
    }
    bool AskText(QWidget*, const TextInputRequest& request, QString& text) override
    {
        asked << QStringLiteral("input %1 %2 %3 %4").arg(request.caption, request.prompt).arg(request.limit).arg(request.text);
        return inputText && inputText(text);
    }
    bool EditAccessPointMode(CRiskZone&, ModeData& mode) override
    {
        asked << QStringLiteral("mode %1").arg(mode.GetDescription());
        return editMode && editMode(mode);
    }
};

// A project assessed by hazards whose access point "Infeed" has the modes "Normal" (named
// "Normal operation" by the program), "Setting", the step "Step 1" of the task "Cleaning" and
// the free mode "Loading", each with the three hazards of the access point. Without the
// program's services the table lists no hazard in its rows; the road's tests show them.
class AssessmentByHazards : public AssessmentViewFixture<CAssessmentByHazardsFrm, ByHazardsDialogs>
{
protected:
    AssessmentByHazards()
    {
        host.services.modeNames = {{1, QStringLiteral("Normal operation")}, {4, QStringLiteral("Other")}};
        point = &host.addZone(7);
        point->AddMode(ModeData::ModeOther, -1, QStringLiteral("Loading"), nullptr, 0, 0, 0, 0, nullptr);
        document.SetAssessmentType(0);
        document.SetDialogs(&dialogs);
        view.SetDocument(&document);
        view.resize(1200, 600);
        view.OnInitialUpdate();
        view.OnUpdate(nullptr, 0, nullptr);
    }

    QStringList modes() const
    {
        QStringList all;
        for (int row = 0; row < view.GetModeList().count(); ++row)
            all << view.GetModeList().item(row)->text();
        return all;
    }
    QStringList modeOrder() const
    {
        QStringList order;
        for (const auto& mode : point->GetModesLst())
            order << mode->GetDescription();
        return order;
    }
    void chooseRow(int row)
    {
        QListWidget& list = view.GetModeList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
    }
    void doubleClick(const QPoint& at)
    {
        QListWidget& list = view.GetModeList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void doubleClickRow(int row)
    {
        doubleClick(view.GetModeList().visualItemRect(view.GetModeList().item(row)).center());
    }
};

TEST_F(AssessmentByHazards, ListsTheModesThatBelongToNoTaskAndShowsTheChosenOnesHazards)
{
    view.show();
    ASSERT_EQ(view.GetAccessPointSelector().count(), 1);
    EXPECT_EQ(view.GetCurrentAccessPoint(), point);
    EXPECT_EQ(document.GetWorkAccessPoint(), point);
    // A predefined mode shows the program's name of its type, a free one its own description.
    EXPECT_EQ(modes(), (QStringList{"Normal operation", "Setting", "Loading"}));
    EXPECT_EQ(view.GetModeList().currentRow(), 0);
    EXPECT_EQ(view.GetCurrentMode(), ZoneTest::modeNamed(*point, QStringLiteral("Normal")));
    EXPECT_EQ(document.GetWorkMode(), 0);
    EXPECT_EQ(tableRows(), 3);
    EXPECT_EQ(view.GetGrid().GetGridMode(), RiskAssessmentUI::CHazardsGrid::HRNi_Hazards);
    for (int id : {ByHazardsView::IDC_ADDMODE, ByHazardsView::IDC_DELETEMODE, ByHazardsView::IDC_EDITMODE, ByHazardsView::IDC_MODEUP, ByHazardsView::IDC_MODEDOWN,
                   ByHazardsView::IDC_DELETECONTENTS})
        EXPECT_TRUE(button(id)->isEnabled()) << id;

    chooseRow(2);
    EXPECT_EQ(document.GetWorkMode(), 2);
    EXPECT_EQ(view.GetCurrentMode(), ZoneTest::modeNamed(*point, QStringLiteral("Loading")));
    EXPECT_TRUE(view.IsAddHazardEnabled());
}

TEST_F(AssessmentByHazards, AProjectWithoutAccessPointsOffersNothing)
{
    CMovrekDoc empty(&host.clock);
    CAssessmentByHazardsFrm bare;
    bare.SetDocument(&empty);
    bare.OnInitialUpdate();
    bare.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(bare.GetAccessPointSelector().count(), 0);
    EXPECT_FALSE(bare.GetAccessPointSelector().isEnabled());
    EXPECT_EQ(bare.GetModeList().count(), 0);
    EXPECT_FALSE(bare.GetModeList().isEnabled());
    EXPECT_EQ(bare.GetGrid().GetNonFixedRowCount(), 0);
    EXPECT_FALSE(bare.GetGrid().IsEditable());
    for (int id : {ByHazardsView::IDC_ADDMODE, ByHazardsView::IDC_DELETEMODE, ByHazardsView::IDC_EDITMODE, ByHazardsView::IDC_DELETECONTENTS,
                   ByHazardsView::IDC_MODEUP, ByHazardsView::IDC_MODEDOWN})
        EXPECT_FALSE(bare.findChild<QPushButton*>(QString::number(id))->isEnabled()) << id;
    EXPECT_FALSE(bare.IsAddHazardEnabled());
}

TEST_F(AssessmentByHazards, AddsAModeThroughTheDocumentAndSelectsIt)
{
    view.show();
    click(ByHazardsView::IDC_ADDMODE); // the dialog cancels
    EXPECT_EQ(modes().size(), 3);
    EXPECT_FALSE(document.IsModified());
    dialogs.addModes = [](CRiskZone& zone) {
        zone.AddMode(ModeData::ModeOther, -1, QStringLiteral("Unloading"), nullptr, 0, 0, 0, 0, nullptr);
    };
    click(ByHazardsView::IDC_ADDMODE);
    EXPECT_EQ(dialogs.asked, (QStringList{"modes 0 -1", "modes 0 -1"}));
    EXPECT_EQ(modes().last(), QStringLiteral("Unloading"));
    EXPECT_EQ(view.GetModeList().currentRow(), 3);
    EXPECT_EQ(document.GetWorkMode(), 3);
    EXPECT_EQ(view.GetCurrentMode()->GetDescription(), QStringLiteral("Unloading"));
    EXPECT_EQ(tableRows(), 3);
    EXPECT_TRUE(document.IsModified());
}

struct ByHazardsLockCase
{
    const char* name;
    bool canEdit;
    bool certified;
};

class AssessmentByHazardsLocked : public AssessmentByHazards, public ::testing::WithParamInterface<ByHazardsLockCase>
{
};

// Buttons may be disabled, yet a handler reached another way must not change the project.
TEST_P(AssessmentByHazardsLocked, NoHandlerChangesTheProject)
{
    view.show();
    chooseRow(2);
    app.canEdit = GetParam().canEdit;
    document.GetCertificate().fingerprint[0] = GetParam().certified ? 1 : 0;
    dialogs.addModes = [](CRiskZone& zone) {
        zone.AddMode(ModeData::ModeOther, -1, QStringLiteral("Unloading"), nullptr, 0, 0, 0, 0, nullptr);
    };
    dialogs.editMode = [](ModeData& mode) {
        mode.SetDescription(QStringLiteral("Edited"));
        return true;
    };
    dialogs.inputText = [](QString& text) {
        text = QStringLiteral("Renamed");
        return true;
    };
    app.boxes.clear();
    app.boxAnswers.assign(10, MsgBox::IDYES);
    const QStringList before = modeOrder();
    view.OnAddMode();
    view.OnDeleteMode();
    view.OnEditMode();
    view.OnMoveModeUp();
    view.OnMoveModeDown();
    view.OnDblclkMode(view.GetModeList().item(2));
    view.OnDeleteAccessPointContents();
    EXPECT_EQ(modeOrder(), before);
    EXPECT_EQ(point->GetRiskCount(), 3u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(dialogs.asked.isEmpty());
    // Adding and deleting tell a certified project's user why nothing happens.
    EXPECT_EQ(app.boxes.size(), GetParam().certified ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Locks, AssessmentByHazardsLocked,
                         ::testing::Values(ByHazardsLockCase{"ReadOnly", false, false}, ByHazardsLockCase{"Certified", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssessmentByHazards, DeletingTheLastEntrySelectsTheFirstAndTheOnlyModeLeavesNoWorkingMode)
{
    view.show();
    chooseRow(2);
    app.boxAnswers = {MsgBox::IDNO};
    click(ByHazardsView::IDC_DELETEMODE);
    EXPECT_EQ(modes().size(), 3);
    app.boxAnswers = {MsgBox::IDYES};
    click(ByHazardsView::IDC_DELETEMODE);
    EXPECT_EQ(modes(), (QStringList{"Normal operation", "Setting"}));
    EXPECT_EQ(view.GetModeList().currentRow(), 0);
    EXPECT_EQ(document.GetWorkMode(), 0);
    EXPECT_TRUE(document.IsModified());

    // A step of a task is never listed, but keeps Delete and Edit enabled.
    for (int i = 0; i < 2; ++i) {
        app.boxAnswers = {MsgBox::IDYES};
        click(ByHazardsView::IDC_DELETEMODE);
    }
    EXPECT_TRUE(modes().isEmpty());
    EXPECT_EQ(document.GetWorkMode(), 0);
    EXPECT_TRUE(button(ByHazardsView::IDC_DELETEMODE)->isEnabled());
    EXPECT_EQ(tableRows(), 0);

    CRiskZone& single = host.addZone(9);
    while (single.GetModesLst().size() > 1)
        single.DeleteMode(single.GetModesLst().back().get());
    view.OnUpdate(nullptr, 0, nullptr);
    view.GetAccessPointSelector().setCurrentIndex(1);
    ASSERT_EQ(modes().size(), 1);
    app.boxAnswers = {MsgBox::IDYES};
    click(ByHazardsView::IDC_DELETEMODE);
    EXPECT_TRUE(single.GetModesLst().empty());
    EXPECT_EQ(document.GetWorkMode(), -1);
}

TEST_F(AssessmentByHazards, EditsTheSelectedModeThroughTheDocument)
{
    view.show();
    chooseRow(1);
    click(ByHazardsView::IDC_EDITMODE); // the dialog cancels
    EXPECT_FALSE(document.IsModified());
    dialogs.editMode = [](ModeData& mode) {
        mode.SetMode(ModeData::ModeOther);
        mode.SetDescription(QStringLiteral("Setup"));
        return true;
    };
    click(ByHazardsView::IDC_EDITMODE);
    EXPECT_EQ(dialogs.asked, (QStringList{"mode Setting", "mode Setting"}));
    EXPECT_EQ(modes(), (QStringList{"Normal operation", "Setup", "Loading"}));
    EXPECT_EQ(view.GetModeList().currentRow(), 1);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AssessmentByHazards, AMovedModeStaysTheWorkingModeAndStepsOfTasksArePassedOver)
{
    view.show();
    click(ByHazardsView::IDC_MODEUP); // the first mode cannot go higher
    EXPECT_EQ(modeOrder(), (QStringList{"Normal", "Setting", "Step 1", "Loading"}));
    EXPECT_FALSE(document.IsModified());
    chooseRow(1);
    click(ByHazardsView::IDC_MODEDOWN);
    EXPECT_EQ(modeOrder(), (QStringList{"Normal", "Step 1", "Loading", "Setting"}));
    EXPECT_EQ(modes(), (QStringList{"Normal operation", "Loading", "Setting"}));
    EXPECT_EQ(view.GetModeList().currentRow(), 2);
    EXPECT_EQ(document.GetWorkMode(), 2);
    EXPECT_EQ(view.GetCurrentMode()->GetDescription(), QStringLiteral("Setting"));
    EXPECT_TRUE(document.IsModified());
    click(ByHazardsView::IDC_MODEDOWN); // the last mode cannot go lower
    EXPECT_EQ(modes(), (QStringList{"Normal operation", "Loading", "Setting"}));
    click(ByHazardsView::IDC_MODEUP);
    EXPECT_EQ(modes(), (QStringList{"Normal operation", "Setting", "Loading"}));
    EXPECT_EQ(document.GetWorkMode(), 1);
}

TEST_F(AssessmentByHazards, ADoubleClickRenamesAFreeModeUnlessAnotherHasTheName)
{
    view.show();
    dialogs.inputText = [](QString& text) {
        text = QStringLiteral("Setting");
        return true;
    };
    chooseRow(2);
    app.boxes.clear(); // the table's own messages while filling
    doubleClickRow(2);
    EXPECT_EQ(dialogs.asked, (QStringList{"input Enter description: Enter description: 128 Loading"}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("The mode 'Setting' already exists."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_FALSE(document.IsModified());

    // The same text, or none, renames nothing; another letter case is another name.
    for (const char* typed : {"Loading", ""}) {
        dialogs.inputText = [typed](QString& text) {
            text = QString::fromLatin1(typed);
            return true;
        };
        doubleClickRow(2);
    }
    EXPECT_FALSE(document.IsModified());
    dialogs.inputText = [](QString& text) {
        text = QStringLiteral("loading");
        return true;
    };
    doubleClickRow(2);
    EXPECT_EQ(modes().last(), QStringLiteral("loading"));
    EXPECT_EQ(view.GetModeList().currentRow(), 2);
    EXPECT_TRUE(document.IsModified());

    // A predefined mode takes its name from its type, and the space below the entries is no entry.
    const qsizetype asked = dialogs.asked.size();
    doubleClickRow(1);
    const QRect last = view.GetModeList().visualItemRect(view.GetModeList().item(2));
    doubleClick(QPoint(last.center().x(), last.bottom() + 10));
    EXPECT_EQ(dialogs.asked.size(), asked);
}

TEST_F(AssessmentByHazards, EmptyingTheAccessPointAsksFirst)
{
    view.show();
    app.boxes.clear();
    app.boxAnswers = {MsgBox::IDNO};
    click(ByHazardsView::IDC_DELETECONTENTS);
    EXPECT_EQ(modes().size(), 3);
    app.boxAnswers = {MsgBox::IDYES};
    click(ByHazardsView::IDC_DELETECONTENTS);
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Are you sure you want to delete all access point contents?"));
    EXPECT_TRUE(modes().isEmpty());
    EXPECT_TRUE(point->GetModesLst().empty());
    EXPECT_EQ(document.GetWorkMode(), -1);
    EXPECT_EQ(tableRows(), 0);
    EXPECT_FALSE(button(ByHazardsView::IDC_DELETECONTENTS)->isEnabled());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(AssessmentByHazards, ActivationShowsTheModeAnotherViewChose)
{
    view.show();
    view.hide();
    document.SetWorkingMode(2);
    view.show();
    EXPECT_EQ(view.GetModeList().currentRow(), 2);
    EXPECT_EQ(view.GetCurrentMode()->GetDescription(), QStringLiteral("Loading"));

    view.hide();
    CRiskZone& other = host.addZone(9);
    document.SetWorkingAccessPoint(&other);
    document.SetWorkingMode(1);
    view.show();
    EXPECT_EQ(view.GetAccessPointSelector().count(), 2);
    EXPECT_EQ(view.GetCurrentAccessPoint(), &other);
    EXPECT_EQ(view.GetCurrentMode(), ZoneTest::modeNamed(other, QStringLiteral("Setting")));
    EXPECT_EQ(document.GetWorkMode(), 1);

    view.hide();
    document.SetWorkingAccessPoint(nullptr);
    view.show();
    EXPECT_EQ(view.GetAccessPointSelector().currentIndex(), -1);
    EXPECT_TRUE(modes().isEmpty());
    EXPECT_EQ(tableRows(), 0);
}

TEST_F(AssessmentByHazards, APastedHazardShowsItsAccessPointInTheSameMode)
{
    CRiskZone& other = host.addZone(9);
    view.OnUpdate(nullptr, 0, nullptr);
    view.show();
    chooseRow(1);
    EXPECT_EQ(view.OnHazardPasted(0, &other), 0);
    EXPECT_EQ(view.GetCurrentAccessPoint(), &other);
    EXPECT_EQ(document.GetWorkAccessPoint(), &other);
    EXPECT_EQ(view.GetModeList().currentRow(), 1);
    EXPECT_EQ(tableRows(), 3);
    EXPECT_FALSE(view.ShowAccessPoint(nullptr));
}

TEST_F(AssessmentByHazards, TheClosingDocumentEmptiesTheView)
{
    view.show();
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(view.GetAccessPointSelector().count(), 0);
    EXPECT_TRUE(modes().isEmpty());
    EXPECT_EQ(view.GetGrid().GetRowCount(), 0);
    EXPECT_EQ(view.GetGrid().GetDocument(), nullptr);
}

TEST_F(AssessmentByHazards, AnUpdateOfTheAccessPointsRefillsTheSelector)
{
    view.show();
    host.addZone(9);
    view.OnUpdate(&view, 0, nullptr);
    EXPECT_EQ(view.GetAccessPointSelector().count(), 1) << "an update from itself changes nothing";
    view.OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(view.GetAccessPointSelector().count(), 2);
    EXPECT_EQ(modes().size(), 3);
}

TEST_F(AssessmentByHazards, TakesItsTextsFromTheLanguageWhereTheyAreFound)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_ADD")}] = QStringLiteral("New");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_STATICDEFWORKMODES")}] = QStringLiteral("Modes:");
    view.TranslateControls();
    EXPECT_EQ(button(ByHazardsView::IDC_ADDMODE)->text(), QStringLiteral("New"));
    EXPECT_EQ(view.findChild<QLabel*>(QString::number(ByHazardsView::IDC_MODESLABEL))->text(), QStringLiteral("Modes:"));
    EXPECT_EQ(button(ByHazardsView::IDC_EDITMODE)->text(), QStringLiteral("Edit"));
    EXPECT_EQ(view.findChild<QLabel*>(QString::number(ByHazardsView::IDC_ACCESSPOINTLABEL))->text(),
              QStringLiteral("Access point:"));
    EXPECT_EQ(view.GetStageLabel().text(), QStringLiteral("Assessment Stage:"));
}

TEST_F(AssessmentByHazards, TheTopBandTakesTheHeightOfTheAccessPointSelector)
{
    view.show();
    const QRect selector = view.GetAccessPointSelector().geometry();
    ASSERT_GT(selector.height(), 0);
    for (QWidget* control : {static_cast<QWidget*>(button(ByHazardsView::IDC_DELETECONTENTS)),
                             static_cast<QWidget*>(&view.GetModeList())}) {
        EXPECT_EQ(control->geometry().top(), selector.top()) << control->objectName().toStdString();
        EXPECT_EQ(control->geometry().height(), selector.height()) << control->objectName().toStdString();
    }
    EXPECT_EQ(button(ByHazardsView::IDC_MODEUP)->geometry().height(), selector.height() / 2);
    EXPECT_EQ(button(ByHazardsView::IDC_MODEDOWN)->geometry().bottom(), selector.bottom());
    const int third = selector.height() / 3;
    const int column[] = {ByHazardsView::IDC_ADDMODE, ByHazardsView::IDC_DELETEMODE, ByHazardsView::IDC_EDITMODE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(button(column[i])->geometry().top(), selector.top() + i * third) << column[i];
        EXPECT_EQ(button(column[i])->geometry().height(), third) << column[i];
        EXPECT_EQ(button(column[i])->geometry().left(), button(ByHazardsView::IDC_ADDMODE)->geometry().left());
    }
    const QRect toolBar = view.GetToolBar().geometry();
    const int labelHeight = view.findChild<QWidget*>(QString::number(ByHazardsView::IDC_ACCESSPOINTLABEL))->height();
    EXPECT_EQ(toolBar.top(), labelHeight + selector.height() + 8);
    EXPECT_EQ(toolBar.width(), view.width());
    const QRect table = view.GetGrid().geometry();
    EXPECT_EQ(table.top(), toolBar.bottom() + 1);
    EXPECT_EQ(table.bottom(), view.height() - 1);
}

struct ByHazardsAddHazardCase
{
    const char* name;
    bool canEdit;
    bool certified;
    int stage; // the stage selector's entry
    bool withModes;
    bool enabled;
};

class AssessmentByHazardsAddHazard : public AssessmentByHazards,
                                     public ::testing::WithParamInterface<ByHazardsAddHazardCase>
{
};

TEST_P(AssessmentByHazardsAddHazard, IsEnabledForAnEditableInitialStage)
{
    const ByHazardsAddHazardCase& c = GetParam();
    app.canEdit = c.canEdit;
    document.GetCertificate().fingerprint[0] = c.certified ? 1 : 0;
    if (!c.withModes)
        for (ModeData* mode : {ZoneTest::modeNamed(*point, "Normal"), ZoneTest::modeNamed(*point, "Setting"),
                               ZoneTest::modeNamed(*point, "Loading")})
            point->DeleteMode(mode);
    view.OnUpdate(nullptr, 0, nullptr);
    view.show();
    view.GetStageSelector().setCurrentIndex(c.stage);
    view.OnStageChanged();
    EXPECT_EQ(view.IsAddHazardEnabled(), c.enabled);
    QAction button;
    CCmdUI state;
    state.m_nID = CAssessmentByHazardsFrm::cmdAddHazard;
    state.m_pAction = &button;
    EXPECT_TRUE(view.OnUpdateCommandUI(state));
    EXPECT_EQ(button.isEnabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssessmentByHazardsAddHazard,
    ::testing::Values(ByHazardsAddHazardCase{"Editable", true, false, 0, true, true},
                      ByHazardsAddHazardCase{"NoRight", false, false, 0, true, false},
                      ByHazardsAddHazardCase{"Certified", true, true, 0, true, false},
                      ByHazardsAddHazardCase{"FinalStage", true, false, 1, true, false},
                      ByHazardsAddHazardCase{"GapStage", true, false, 2, true, false},
                      // The table says then that a work mode comes first.
                      ByHazardsAddHazardCase{"NoWorkMode", true, false, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
