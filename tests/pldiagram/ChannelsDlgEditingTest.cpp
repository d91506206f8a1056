#include "ChannelsDlgFixture.h"

#include "app/dbUserData.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/pldiagram/layout/CDragDropElementDlg.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "plcalc/pages/CSBCCFDlg.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>
#include <limits>

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

using ChannelsDlgEditing = ChannelsDlgFixture;

const QString MoreElementsError = QStringLiteral("ERROR: Could not add more elements to channel");

TEST_F(ChannelsDlgEditing, OneChannelMakesChannel2ACopyOfChannel1)
{
    g_nChannelsOption = 0;
    open(Category3, 0);
    EXPECT_TRUE(subsystem.GetRealSecondCanal() == subsystem.GetFirstCanal());
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("3-Door switch")});
    EXPECT_FALSE(list(2)->isEnabled());
    EXPECT_FALSE(ctrl<QPushButton>(CChannelsDlg::IDC_ADD_CH2)->isEnabled());
    EXPECT_FALSE(ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->isEnabled());

    ctrl<QRadioButton>(CChannelsDlg::IDC_TWO_CHANNELS)->click();
    EXPECT_EQ(g_nChannelsOption, 1);
    EXPECT_TRUE(subsystem.GetRealSecondCanal() == subsystem.GetFirstCanal()) << "two channels keep the copy";
    EXPECT_TRUE(list(2)->isEnabled());
    EXPECT_TRUE(ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->isEnabled());
}

TEST_F(ChannelsDlgEditing, CopyButtonCopiesChannel1)
{
    open(Category3, 0);
    ASSERT_FALSE(subsystem.GetRealSecondCanal() == subsystem.GetFirstCanal());
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    EXPECT_TRUE(subsystem.GetRealSecondCanal() == subsystem.GetFirstCanal());
    EXPECT_EQ(rows(2), rows(1));
}

TEST_F(ChannelsDlgEditing, DeletingTheOnlyElementOfChannel1MovesChannel2IntoIt)
{
    // An unlinked relay, so that its row may be deleted.
    subsystem.GetFirstCanal().AddBlock(blockOf(QStringLiteral("BL01"), {QStringLiteral("Relay")}));
    open(Category3, 0);
    ASSERT_EQ(rows(2), QStringList{QStringLiteral("<...>")});

    list(1)->setCurrentRow(0);
    QPushButton* remove = ctrl<QPushButton>(CChannelsDlg::IDC_DELETE_CH1);
    ASSERT_TRUE(remove->isEnabled());
    remove->click();

    EXPECT_EQ(blockNames(subsystem.GetFirstCanal()), QStringList{QStringLiteral("BL02")});
    EXPECT_EQ(rows(1), QStringList{QStringLiteral("<...>")});
    EXPECT_TRUE(subsystem.GetRealSecondCanal().IsEmpty());
    EXPECT_TRUE(rows(2).isEmpty());
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));

    // The second channel has no block left to add to.
    ctrl<QPushButton>(CChannelsDlg::IDC_ADD_CH2)->click();
    EXPECT_EQ(host->prompts().back(), MoreElementsError);
    EXPECT_TRUE(subsystem.GetRealSecondCanal().IsEmpty());
    EXPECT_EQ(choosersShown, 0);

    // Nor does drawing give it any.
    int drawings = 0;
    host->modal = [&drawings](QDialog& shown) {
        drawings += dynamic_cast<CDragDropElementDlg*>(&shown) ? 1 : 0;
        return int(MsgBox::IDOK);
    };
    QPushButton* draw = ctrl<QPushButton>(CChannelsDlg::IDC_DRAW_CH2);
    ASSERT_TRUE(draw->isEnabled());
    draw->click();
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(subsystem.GetRealSecondCanal().IsEmpty());
    EXPECT_TRUE(rows(2).isEmpty());
}

TEST_F(ChannelsDlgEditing, WithOneChannelDeletingTheOnlyElementMovesNothing)
{
    subsystem.GetFirstCanal().AddBlock(blockOf(QStringLiteral("BL01"), {QStringLiteral("Relay")}));
    g_nChannelsOption = 0;
    open(Category3, 0);
    ASSERT_EQ(rows(2), QStringList{QStringLiteral("Relay")}) << "channel 2 mirrors channel 1";

    list(1)->setCurrentRow(0);
    ctrl<QPushButton>(CChannelsDlg::IDC_DELETE_CH1)->click();
    EXPECT_TRUE(elementNames(subsystem.GetFirstCanal()).isEmpty());
    EXPECT_TRUE(rows(1).isEmpty());
    EXPECT_TRUE(subsystem.GetRealSecondCanal() == subsystem.GetFirstCanal());
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ChannelsDlgEditing, MainElementCannotBeDeleted)
{
    open(Category3, 0);
    list(1)->setCurrentRow(0);
    EXPECT_FALSE(ctrl<QPushButton>(CChannelsDlg::IDC_DELETE_CH1)->isEnabled());
    list(2)->setCurrentRow(0);
    EXPECT_TRUE(ctrl<QPushButton>(CChannelsDlg::IDC_DELETE_CH2)->isEnabled());
    ctrl<QPushButton>(CChannelsDlg::IDC_DELETE_CH2)->click();
    EXPECT_EQ(blockNames(subsystem.GetRealSecondCanal()), QStringList{QStringLiteral("BL02")})
        << "an emptied block stays";
    EXPECT_TRUE(rows(2).isEmpty());
}

TEST_F(ChannelsDlgEditing, CancelledChooserLeavesTheChannelAsItWas)
{
    open(Category3, 0);
    const SCanal before = subsystem.GetRealSecondCanal();
    answerChooser(QString());
    ctrl<QPushButton>(CChannelsDlg::IDC_ADD_CH2)->click();
    EXPECT_EQ(choosersShown, 1);
    EXPECT_TRUE(subsystem.GetRealSecondCanal() == before);
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("<...>")});
}

TEST_F(ChannelsDlgEditing, AddedElementTakesTheChosenLayoutElement)
{
    auto& second = layout.place<LayoutMatrixSpace::CLayoutInputElement>(4, FixtureTypes::Input);
    second.SetDescription(QStringLiteral("Second switch"));
    open(Category3, 0);
    answerChooser(QStringLiteral("Second switch"));
    ctrl<QPushButton>(CChannelsDlg::IDC_ADD_CH2)->click();
    EXPECT_EQ(rows(2), (QStringList{QStringLiteral("<...>"), QStringLiteral("4-Second switch")}));
    EXPECT_EQ(list(2)->currentRow(), 1);

    // The same layout element again in the same list changes nothing.
    list(2)->setCurrentRow(0);
    dialog->OnRowDoubleClicked(2);
    EXPECT_EQ(rows(2), (QStringList{QStringLiteral("<...>"), QStringLiteral("4-Second switch")}));
}

TEST_F(ChannelsDlgEditing, ReadOnlyProjectAddsNothing)
{
    open(Category3, 0);
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    answerChooser(QStringLiteral("Door switch"));
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    dialog->OnAddElement(2);
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("<...>")});
    EXPECT_FALSE(subsystem.GetRealSecondCanal() == subsystem.GetFirstCanal());
    EXPECT_EQ(choosersShown, 0);
}

struct TestDeviceModel
{
    long id;
    double pfh;
    bool direct;
};

struct ChannelsDlgTestDevice : ChannelsDlgFixture
{
    // The relay "Test relay" with the graphic subsystems of models, linked as the test
    // channel's element of a category 2 subsystem; the element it gives.
    const BElement& linkTestDevice(std::initializer_list<TestDeviceModel> models)
    {
        auto& relay = layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(6, FixtureTypes::SafetyRelay);
        relay.SetDescription(QStringLiteral("Test relay"));
        for (const TestDeviceModel& model : models) {
            SubsistemaPLGfx subsystemModel;
            subsystemModel.SetPLFrom(model.direct ? PLDirect : PLFromCategory);
            subsystemModel.SetDirectPFh(model.pfh);
            subsystemModel.SetChannelsPFh(model.pfh);
            document.GetPLGfxData().InsertSBPair(model.id, subsystemModel);
            relay.GetSBRefs()->IdRefAdd(model.id);
        }
        open(Category2, 0);
        answerChooser(QStringLiteral("Test relay"));
        list(2)->setCurrentRow(0);
        EXPECT_EQ(dialog->LinkElementToLayout(2), int(MsgBox::IDOK));
        return subsystem.GetTestCanal().GetBlockLst().front().GetElementList().front();
    }
};

TEST_F(ChannelsDlgTestDevice, TestDeviceWithDirectPLGivesTheElementItsMTTFd)
{
    const BElement& tester =
        linkTestDevice({{20L, 0.0, true}, {21L, 1e-7, true}, {22L, 1e-5, true}, {19L, 1e-6, false}});
    EXPECT_EQ(tester.GetLayoutElementId(), 6);
    EXPECT_EQ(tester.GetName(), QStringLiteral("Test relay"));
    EXPECT_EQ(tester.GetMTTFdFrom(), ElementMTTFdDirect);
    EXPECT_NEAR(tester.GetMTTFd(), 1141.55, 0.01) << "1 / (1e-7 x 8760), from the first direct PFh";
    EXPECT_NEAR(tester.GetDFT(), 100.0, 1e-5);
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("6-Test relay")});
}

// A PFH may be typed as small as any positive number; the MTTFd it gives is no larger than
// the element's page holds, so the project's file keeps it.
TEST_F(ChannelsDlgTestDevice, ATinyTestDevicePFhGivesTheLargestMTTFdAnElementHolds)
{
    const BElement& tester = linkTestDevice({{20L, 1e-300, true}});
    EXPECT_EQ(tester.GetMTTFd(), double(std::numeric_limits<float>::max()));
    EXPECT_GT(tester.GetDFT(), 0.0);
}

TEST_F(ChannelsDlgEditing, ChooserIsAskedWithoutASelectedRowNever)
{
    open(Category3, 0);
    answerChooser(QStringLiteral("Door switch"));
    list(2)->setCurrentRow(-1);
    EXPECT_EQ(dialog->LinkElementToLayout(2), int(MsgBox::IDCANCEL));
    EXPECT_EQ(choosersShown, 0);
}

TEST_F(ChannelsDlgEditing, TwinInTheOtherChannelFollowsAnEditedElement)
{
    open(Category3, 0);
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    BElement& first = subsystem.GetFirstCanal().GetBlockLst().front().GetElementList().front();
    first.SetMTTFdDirect(77.0);
    dialog->SyncTwinElement(first, 1);
    EXPECT_EQ(subsystem.GetRealSecondCanal().GetBlockLst().front().GetElementList().front().GetMTTFdDirect(), 77.0);

    // An element without a layout link has no twin.
    BElement loose;
    loose.SetMTTFdDirect(5.0);
    subsystem.GetFirstCanal().GetBlockLst().front().AddElement(loose);
    BElement otherLoose;
    otherLoose.SetMTTFdDirect(9.0);
    subsystem.GetRealSecondCanal().GetBlockLst().front().AddElement(otherLoose);
    dialog->FillChannelLists();
    dialog->SyncTwinElement(subsystem.GetFirstCanal().GetBlockLst().front().GetElementList().back(), 1);
    EXPECT_EQ(subsystem.GetRealSecondCanal().GetBlockLst().front().GetElementList().back().GetMTTFdDirect(), 9.0);
}

TEST_F(ChannelsDlgEditing, EditedMTTFdReachesTheTwinAndTheFigures)
{
    open(Category3, 0);
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    int pages = 0;
    host->modal = [&pages](QDialog& shown) {
        auto* page = dynamic_cast<CElementMTTFdDlg*>(&shown);
        if (!page || !page->GetElement())
            return int(MsgBox::IDCANCEL);
        ++pages;
        page->GetElement()->SetMTTFdDirect(60.0);
        return int(MsgBox::IDOK);
    };
    list(1)->setCurrentRow(0);
    ctrl<QPushButton>(CChannelsDlg::IDC_MTTFD_CH1)->click();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(subsystem.GetFirstCanal().GetElements(0).front()->GetMTTFd(), 60.0);
    EXPECT_EQ(subsystem.GetRealSecondCanal().GetElements(0).front()->GetMTTFd(), 60.0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_EL_MTTFD_CH1)->text(), QStringLiteral("MTTFd: 60"));
}

// An element whose MTTFd follows from its B10d: the page shows the operations and the MTTFd
// they give, each beside its label.
TEST_F(ChannelsDlgEditing, MTTFdPageShowsTheNopAndTheMTTFdFromB10d)
{
    open(Category3, 0);
    BElement& element = *subsystem.GetFirstCanal().GetElements(0).front();
    element.SetMTTFdFrom(ElementMTTFdFromB10d);
    QStringList unreadable;
    host->modal = [&unreadable](QDialog& shown) {
        shown.show();
        shown.findChild<QLineEdit*>(QStringLiteral("3117"))->setText(QStringLiteral("5280"));
        shown.findChild<QLineEdit*>(QStringLiteral("1318"))->setText(QStringLiteral("200000"));
        const QLabel* nop = nullptr;
        for (const QLabel* label : shown.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Nop:"))
                nop = label;
        if (!nop || !nop->isVisible())
            unreadable << QStringLiteral("Nop label");
        for (int id : {1059, 1143, 3119})
            if (!shown.findChild<QWidget*>(QString::number(id))->isVisible())
                unreadable << QString::number(id);
        EXPECT_EQ(shown.findChild<QLineEdit*>(QStringLiteral("1143"))->text(), QStringLiteral("378.79"))
            << "200000 / (0.1 x 5280)";
        return int(MsgBox::IDOK);
    };
    list(1)->setCurrentRow(0);
    ctrl<QPushButton>(CChannelsDlg::IDC_MTTFD_CH1)->click();
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ChannelsDlgEditing, DocumentationPageRenamesTheElementAndItsTwin)
{
    open(Category3, 0);
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    host->modal = [](QDialog& shown) {
        auto* page = dynamic_cast<CElementDocDlg*>(&shown);
        if (!page || !page->GetElement())
            return int(MsgBox::IDCANCEL);
        page->GetElement()->SetName(QStringLiteral("Renamed switch"));
        return int(MsgBox::IDOK);
    };
    list(1)->setCurrentRow(0);
    ctrl<QPushButton>(CChannelsDlg::IDC_DOC_CH1)->click();
    EXPECT_EQ(rows(1), QStringList{QStringLiteral("3-Renamed switch")});
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("3-Renamed switch")});
    EXPECT_EQ(list(1)->currentRow(), 0) << "the row stays selected";
}

TEST_F(ChannelsDlgEditing, DCPageIsTakenOnlyOnOK)
{
    open(Category3, 0);
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    const double before = subsystem.GetFirstCanal().GetElements(0).front()->GetDirectDC();
    for (const int answer : {int(MsgBox::IDCANCEL), int(MsgBox::IDOK)}) {
        host->modal = [answer](QDialog& shown) {
            auto* page = dynamic_cast<CElementDCDlg*>(&shown);
            if (!page)
                return int(MsgBox::IDCANCEL);
            page->show();
            if (auto* direct = page->findChild<QLineEdit*>(QStringLiteral("1300")))
                direct->setText(QStringLiteral("90"));
            page->hide();
            return answer;
        };
        list(1)->setCurrentRow(0);
        ctrl<QPushButton>(CChannelsDlg::IDC_DC_CH1)->click();
        const double expected = answer == MsgBox::IDOK ? 90.0 : before;
        EXPECT_EQ(subsystem.GetFirstCanal().GetElements(0).front()->GetDirectDC(), expected) << answer;
        EXPECT_EQ(subsystem.GetRealSecondCanal().GetElements(0).front()->GetDirectDC(), expected) << answer;
    }
}

TEST_F(ChannelsDlgEditing, CCFPageEditsTheSubsystemsScore)
{
    open(Category3, 0);
    host->modal = [](QDialog& shown) {
        auto* page = dynamic_cast<CSBCCFDlg*>(&shown);
        if (!page || !page->GetCCFData())
            return int(MsgBox::IDCANCEL);
        page->GetCCFData()->SetCCFFrom(CCFFromDirect);
        page->GetCCFData()->SetDirectCCF(70.9);
        return int(MsgBox::IDOK);
    };
    ctrl<QPushButton>(CChannelsDlg::IDC_CCF)->click();
    EXPECT_EQ(subsystem.GetSubsystemData()->GetDirectCCF(), 70.9);
    EXPECT_EQ(ctrl<QPushButton>(CChannelsDlg::IDC_CCF)->text(), QStringLiteral("CCF (70)"));
}

// The program's services with a SISTEMA library that always gives the same relay.
class LibraryHost : public ServicesHost
{
public:
    using ServicesHost::ServicesHost;
    int loads = 0;
    int LoadElementFromSistema(QWidget*, BElement& element) override
    {
        ++loads;
        element.SetName(QStringLiteral("Library relay"));
        element.SetMTTFdFrom(ElementMTTFdDirect);
        element.SetMTTFdDirect(150.0);
        return 1;
    }
};

class ElementFromLibrary : public ChannelsDlgFixture
{
protected:
    void SetUp() override
    {
        ChannelsDlgFixture::SetUp();
        host.reset();
        auto library = std::make_unique<LibraryHost>(&db);
        libraryHost = library.get();
        host = std::move(library);
        host->SetProgramFolder(dir.path());
        host->SetUserDataFolder(app.userDataFolder);
        host->LoadReferenceCaches();
        logOnEditor();
    }
    LibraryHost* libraryHost = nullptr;
};

TEST_F(ElementFromLibrary, SistemaElementReplacesTheSelectedOneAndItsTwin)
{
    open(Category3, 0);
    ctrl<QPushButton>(CChannelsDlg::IDC_COPY_CH1_TO_CH2)->click();
    list(1)->setCurrentRow(0);
    host->taskAnswers.push_back({1, 1024});
    ctrl<QPushButton>(CChannelsDlg::IDC_LIBRARY_CH1)->click();

    EXPECT_EQ(libraryHost->loads, 1);
    EXPECT_EQ(rows(1), QStringList{QStringLiteral("3-Library relay")});
    EXPECT_EQ(rows(2), QStringList{QStringLiteral("3-Library relay")}) << "the twin follows";
    EXPECT_EQ(list(1)->currentRow(), 0);
    EXPECT_EQ(ctrl<QLabel>(CChannelsDlg::IDC_EL_MTTFD_CH1)->text(), QStringLiteral("MTTFd: 150"));

    // Cancelling the library question loads nothing.
    host->taskAnswers.push_back({2, 1024});
    ctrl<QPushButton>(CChannelsDlg::IDC_LIBRARY_CH1)->click();
    EXPECT_EQ(libraryHost->loads, 1);
}

// A second switch with a subsystem of its own, used by no safety function.
class Integration : public ChannelsDlgFixture
{
protected:
    void SetUp() override
    {
        ChannelsDlgFixture::SetUp();
        other = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(4, FixtureTypes::Input);
        other->SetDescription(QStringLiteral("Second switch"));
        layout.subsystem(30, true, {other});
        document.GetPLGfxData().GetElById(1)->SetName(QStringLiteral("Own element"));
    }
    LayoutMatrixSpace::CLayoutElement* other = nullptr;
};

TEST_F(Integration, YesIntegratesTheElementsOwnSubsystem)
{
    open(Category3, 0);
    answerChooser(QStringLiteral("Second switch"));
    host->boxAnswers.push_back(MsgBox::IDYES);
    list(2)->setCurrentRow(0);
    ASSERT_EQ(dialog->LinkElementToLayout(2), int(MsgBox::IDOK));
    ASSERT_EQ(host->boxes.size(), 1u) << host->prompts().back().toStdString();
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(elementNames(subsystem.GetRealSecondCanal()), QStringList{QStringLiteral("Own element")});
    ASSERT_EQ(dialog->GetIntegrationList().size(), 1u);
    EXPECT_EQ(dialog->GetIntegrationList().front(), CChannelsDlg::Integration(other, 30));

    // Removing the element drops the integration again.
    ctrl<QPushButton>(CChannelsDlg::IDC_DELETE_CH2)->click();
    EXPECT_TRUE(dialog->GetIntegrationList().empty());
}

TEST_F(Integration, NoTakesOnlyTheIdentity)
{
    open(Category3, 0);
    answerChooser(QStringLiteral("Second switch"));
    host->boxAnswers.push_back(MsgBox::IDNO);
    list(2)->setCurrentRow(0);
    ASSERT_EQ(dialog->LinkElementToLayout(2), int(MsgBox::IDOK));
    EXPECT_EQ(elementNames(subsystem.GetRealSecondCanal()), QStringList{QStringLiteral("Second switch")});
    EXPECT_TRUE(dialog->GetIntegrationList().empty());
}

} // namespace
