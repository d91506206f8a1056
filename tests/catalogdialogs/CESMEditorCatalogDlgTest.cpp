#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "controls/CListCtrlEx.h"
#include "controls/CListBoxST.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "plcalc/pages/CElementDocDlg.h"
#include "plcalc/pages/CSBCategoryDlg.h"
#include "plcalc/pages/CSBDCAvgDlg.h"
#include "plcalc/pages/CSBMTTfdDlg.h"
#include "plcalc/pages/CategoryControls.h"
#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"
#include "productdb/catalog/dialogs/CElementTypePickerDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using DialogControl::control;
using ESDCatalogData::CElementTypePickerDlg;
using ESDCatalogData::CESMEditorCatalogDlg;
using ESDCatalogData::EMechSafetySolution;
using ESDCatalogData::ESafetyChannel;
using ESDCatalogData::ESafetyChannelElement;
using PerformanceLevelCalculation::CategoryControls;
using PerformanceLevelCalculation::CElementDocDlg;
using PerformanceLevelCalculation::CSBCategoryDlg;
using PerformanceLevelCalculation::CSBDCAvgDlg;
using PerformanceLevelCalculation::CSBMTTfdDlg;
using Dlg = CESMEditorCatalogDlg;

namespace {

// The fixture's one output type that is not deprecated.
constexpr int ContactorType = 2;
const QString Category2Message =
    QStringLiteral("The architecture for category 2 must have one channel with another test channel with elements, "
                   "review the architecture.");
const QString Category34Message = QStringLiteral(
    "The architecture for category 3 or 4 must have two channels with elements, review the architecture.");
const QString UnspecifiedMessage = QStringLiteral("The category is not specified, review the architecture.");
const QString NoLinkableMessage = QStringLiteral(
    "There are no linkable elements on the channels, you must define at least one linkable element in order to be "
    "able to use the device on Qentar.\nLinkage is defined by ticking the element checkbox located at the left side "
    "of each element.");
const QString RedundancyQuestion = QStringLiteral("Add same redundant element to the second channel?");

// The ids of a channel's elements, in block and element order.
std::vector<unsigned long> idsOf(ESafetyChannel& channel)
{
    std::vector<unsigned long> ids;
    for (auto& block : channel.GetBlockLst())
        for (const ESafetyChannelElement& element : block.GetElementList())
            ids.push_back(element.GetId());
    return ids;
}

// A part of the id in the channel's block "BL01".
void putPart(ESafetyChannel& channel, unsigned long id, bool linkable)
{
    ESafetyChannelElement element(id);
    element.SetName(QStringLiteral("%1 - Contactor").arg(id, 2, 10, QLatin1Char('0')));
    element.SetQentarType(ContactorType);
    element.EnableLinking(linkable);
    ESafetyChannel::AddNamedBlockToChannel(channel, QStringLiteral("BL01"))->AddElement(element);
}

void chooseCategory(CSBCategoryDlg& page, int category)
{
    control<QAbstractButton>(page, CategoryControls::RadioIds[category])->click();
    control<QPushButton>(page, 1)->click();
}

// The editor opened on screen on a solution, the category dialog of an empty solution answered.
class ESMEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        host->LoadReferenceCaches();
    }

    // Opens the editor; a solution without architecture gets the category (or the category
    // dialog is cancelled when none is given).
    void open(const EMechSafetySolution& solution, std::optional<int> category = std::nullopt)
    {
        dialog = std::make_unique<Dlg>(solution);
        if (solution.IsEmptyArchitecture()) {
            NextModalDialog<CSBCategoryDlg> answer([category](CSBCategoryDlg& page) {
                if (category)
                    chooseCategory(page, *category);
                else
                    page.reject();
            });
            dialog->OnInitDialog();
        } else {
            dialog->OnInitDialog();
        }
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void openEmpty(int category)
    {
        EMechSafetySolution solution;
        open(solution, category);
    }

    template <class Control = QPushButton>
    Control* item(int id)
    {
        return control<Control>(*dialog, id);
    }
    CustomUICtrls::CMultiLineCheckListBoxImg* list(int channel)
    {
        return item<CustomUICtrls::CMultiLineCheckListBoxImg>(channel == 1 ? Dlg::IDC_LIST_CH1 : Dlg::IDC_LIST_CH2);
    }
    void click(int id) { QTest::mouseClick(item(id), Qt::LeftButton); }

    // Adds a part to the channel as the author does: the output type picked, its
    // documentation accepted.
    void addPart(int channel)
    {
        ModalDialogScript script;
        script
            .then<CElementTypePickerDlg>([](CElementTypePickerDlg& picker) {
                picker.GetList()->setCurrentRow(0);
                QTest::mouseClick(control<QPushButton>(picker, CElementTypePickerDlg::IDC_OK), Qt::LeftButton);
            })
            .then<CElementDocDlg>([](CElementDocDlg& page) { control<QPushButton>(page, 1)->click(); });
        click(channel == 1 ? Dlg::IDC_ADD_CH1 : Dlg::IDC_ADD_CH2);
    }

    // The category chosen in the category dialog that its button opens.
    void switchCategory(int category)
    {
        NextModalDialog<CSBCategoryDlg> answer([category](CSBCategoryDlg& page) { chooseCategory(page, category); });
        click(Dlg::IDC_CATEGORY);
    }

    void deleteRow(int channel, int row)
    {
        list(channel)->setCurrentRow(row);
        click(channel == 1 ? Dlg::IDC_DELETE_CH1 : Dlg::IDC_DELETE_CH2);
    }

    QStringList texts(int channel)
    {
        QStringList shown;
        for (int row = 0; row < list(channel)->count(); ++row)
            shown << list(channel)->item(row)->text();
        return shown;
    }

    ESafetyChannel& first() { return dialog->GetSolution().FirstChannel(); }
    ESafetyChannel& second() { return dialog->GetSolution().SecondChannel(); }

    std::unique_ptr<Dlg> dialog;
};

TEST_F(ESMEditor, AnEmptySolutionOpensTheCategoryDialogAtOnce)
{
    openEmpty(PerformanceLevelCalculation::Category3);
    EXPECT_EQ(dialog->GetSolution().GetCategory(), PerformanceLevelCalculation::Category3);
    EXPECT_EQ(item<QLabel>(Dlg::IDC_LABEL_CH2)->text(), "Channel 2");
    EXPECT_TRUE(item(Dlg::IDC_ADD_CH2)->isEnabled());
}

TEST_F(ESMEditor, APartGetsTheNextIdAfterTheLargestUsedAndIsNamedAfterItsType)
{
    openEmpty(PerformanceLevelCalculation::Category1);
    addPart(1);
    EXPECT_EQ(texts(1), QStringList{"01 - Contactor"});
    EXPECT_EQ(list(1)->currentRow(), 0);
    addPart(1);
    addPart(1);
    deleteRow(1, 1);
    EXPECT_EQ(idsOf(first()), (std::vector<unsigned long>{1, 3}));
    addPart(1);
    EXPECT_EQ(idsOf(first()), (std::vector<unsigned long>{1, 3, 4}));
    EXPECT_EQ(texts(1), (QStringList{"01 - Contactor", "03 - Contactor", "04 - Contactor"}));
    const ESafetyChannelElement& added = first().GetBlockLst().front().GetElementList().back();
    EXPECT_EQ(added.GetQentarType(), ContactorType);
    EXPECT_TRUE(idsOf(second()).empty());
}

TEST_F(ESMEditor, APartOfAnUnspecifiedCategoryTakesNoIdInUse)
{
    EMechSafetySolution solution;
    solution.SetCategory(-1, 0);
    putPart(solution.SecondChannel(), 5, true);
    open(solution);
    ASSERT_EQ(dialog->GetSolution().GetCategory(), -1);
    addPart(1);
    EXPECT_EQ(idsOf(first()), std::vector<unsigned long>{6});
}

TEST_F(ESMEditor, ARedundantPartGoesToBothChannelsOnlyOnYesAndIsDeletedFromBoth)
{
    for (int category : {PerformanceLevelCalculation::Category3, PerformanceLevelCalculation::Category4}) {
        for (int channel : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "category " << category << ", channel " << channel);
            openEmpty(category);
            host->boxes.clear();
            host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO};
            addPart(channel);
            addPart(channel);
            ASSERT_EQ(host->prompts(), (std::vector<QString>{RedundancyQuestion, RedundancyQuestion}));
            EXPECT_EQ(host->boxes.front().style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
            ESafetyChannel& target = channel == 1 ? first() : second();
            ESafetyChannel& other = channel == 1 ? second() : first();
            EXPECT_EQ(idsOf(target), (std::vector<unsigned long>{1, 2}));
            EXPECT_EQ(idsOf(other), std::vector<unsigned long>{1});
            EXPECT_EQ(texts(3 - channel), QStringList{"01 - Contactor"});

            deleteRow(3 - channel, 0);
            EXPECT_EQ(idsOf(target), std::vector<unsigned long>{2});
            EXPECT_TRUE(idsOf(other).empty());
            EXPECT_EQ(list(channel)->count(), 1);
            EXPECT_EQ(list(3 - channel)->count(), 0);
        }
    }
}

TEST_F(ESMEditor, InCategory2APartMakesAnEmptyBlockInTheTestChannel)
{
    openEmpty(PerformanceLevelCalculation::Category2);
    EXPECT_EQ(item<QLabel>(Dlg::IDC_LABEL_CH2)->text(), "Test Channel");
    host->boxes.clear();
    addPart(1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{});
    ASSERT_EQ(second().GetBlockCount(), 1);
    EXPECT_EQ(second().GetBlockLst().front().GetName(), "BL01");
    EXPECT_EQ(second().GetElementCount(), 0);
    EXPECT_EQ(idsOf(first()), std::vector<unsigned long>{1});
    EXPECT_TRUE(second().IsTestCh());
}

TEST_F(ESMEditor, ACancelledPartChangesNothing)
{
    openEmpty(PerformanceLevelCalculation::Category2);
    {
        ModalDialogScript script;
        script
            .then<CElementTypePickerDlg>([](CElementTypePickerDlg& picker) {
                picker.GetList()->setCurrentRow(0);
                picker.OnAccept();
            })
            .then<CElementDocDlg>([](CElementDocDlg& page) { page.reject(); });
        click(Dlg::IDC_ADD_CH1);
    }
    EXPECT_TRUE(first().IsEmpty());
    EXPECT_TRUE(second().IsEmpty());
    EXPECT_EQ(list(1)->count(), 0);
}

TEST_F(ESMEditor, SwitchingTheCategoryEmptiesOrRebuildsChannel2)
{
    openEmpty(PerformanceLevelCalculation::Category3);
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO};
    addPart(1);
    addPart(1);
    ASSERT_EQ(idsOf(second()), std::vector<unsigned long>{1});

    for (int category : {PerformanceLevelCalculation::CategoryB, PerformanceLevelCalculation::Category1}) {
        SCOPED_TRACE(category);
        switchCategory(category);
        EXPECT_TRUE(second().IsEmpty());
        EXPECT_EQ(list(2)->count(), 0);
        EXPECT_EQ(item<QLabel>(Dlg::IDC_LABEL_CH2)->text(), "Not used");
        EXPECT_FALSE(list(2)->isEnabled());
        for (int off : {Dlg::IDC_ADD_CH2, Dlg::IDC_EDIT_CH2, Dlg::IDC_EL_DC_CH2, Dlg::IDC_EL_MTTFD_CH2, Dlg::IDC_DCAVG})
            EXPECT_FALSE(item(off)->isEnabled()) << off;
        EXPECT_EQ(idsOf(first()), (std::vector<unsigned long>{1, 2}));
    }

    switchCategory(PerformanceLevelCalculation::Category4);
    EXPECT_EQ(idsOf(second()), (std::vector<unsigned long>{1, 2}));
    EXPECT_EQ(texts(2), texts(1));
    EXPECT_EQ(item<QLabel>(Dlg::IDC_LABEL_CH2)->text(), "Channel 2");
    EXPECT_TRUE(list(2)->isEnabled());
    EXPECT_TRUE(item(Dlg::IDC_ADD_CH2)->isEnabled());
}

TEST_F(ESMEditor, ATickLinksThePartInBothChannels)
{
    openEmpty(PerformanceLevelCalculation::Category3);
    host->boxAnswers = {MsgBox::IDYES};
    addPart(1);
    list(1)->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(first().GetBlockLst().front().GetElementList().front().IsLinkingAllowed());
    EXPECT_TRUE(second().GetBlockLst().front().GetElementList().front().IsLinkingAllowed());
    EXPECT_EQ(list(2)->GetCheck(0), 1);

    list(2)->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog->GetSolution().GetCountOfLinkableElements(), 0);
    EXPECT_EQ(list(1)->GetCheck(0), 0);
}

TEST_F(ESMEditor, WithoutALinkablePartOkRefusesWithTheLinkageMessageBeforeTheArchitecture)
{
    // Category 2 with an empty test channel: the architecture is wrong too.
    openEmpty(PerformanceLevelCalculation::Category2);
    addPart(1);
    list(1)->item(0)->setCheckState(Qt::Checked);
    list(1)->item(0)->setCheckState(Qt::Unchecked);
    host->boxes.clear();
    click(Dlg::IDC_OK);
    EXPECT_EQ(host->prompts(), std::vector<QString>{NoLinkableMessage});
    EXPECT_EQ(host->boxes.front().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(dialog->isVisible());

    list(1)->item(0)->setCheckState(Qt::Checked);
    click(Dlg::IDC_OK);
    EXPECT_EQ(host->prompts().back(), Category2Message);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ESMEditor, TheElementDCAvgButtonsFollowTheSolutionsDCSource)
{
    for (int source : {PerformanceLevelCalculation::DCFromChannels, PerformanceLevelCalculation::DCDirect}) {
        SCOPED_TRACE(source);
        EMechSafetySolution solution;
        solution.SetCategory(PerformanceLevelCalculation::Category3, 0);
        solution.SetDCFrom(source);
        putPart(solution.FirstChannel(), 1, true);
        putPart(solution.SecondChannel(), 1, true);
        open(solution);
        EXPECT_FALSE(item(Dlg::IDC_EL_DC_CH1)->isEnabled());
        for (int channel : {1, 2}) {
            list(channel)->setCurrentRow(0);
            const int dc = channel == 1 ? Dlg::IDC_EL_DC_CH1 : Dlg::IDC_EL_DC_CH2;
            const int mttfd = channel == 1 ? Dlg::IDC_EL_MTTFD_CH1 : Dlg::IDC_EL_MTTFD_CH2;
            EXPECT_EQ(item(dc)->isEnabled(), source == PerformanceLevelCalculation::DCFromChannels);
            EXPECT_TRUE(item(mttfd)->isEnabled());
            EXPECT_TRUE(item(channel == 1 ? Dlg::IDC_DELETE_CH1 : Dlg::IDC_DELETE_CH2)->isEnabled());
        }
    }
}

// The part's figures never read in a band above their own: rounded, a DC of 98.6 % or an MTTFd of
// 29.96 years would read as a high one; and a B10d of 1234567 is no 1.23457e+06.
TEST_F(ESMEditor, ThePartsFiguresShowEveryDigit)
{
    EMechSafetySolution solution;
    solution.SetCategory(PerformanceLevelCalculation::Category3, 0);
    putPart(solution.FirstChannel(), 1, true);
    putPart(solution.SecondChannel(), 2, true);
    const auto part = [](ESafetyChannel& channel) -> ESafetyChannelElement& {
        return channel.GetBlockLst().front().GetElementList().front();
    };
    ESafetyChannelElement& direct = part(solution.FirstChannel());
    direct.SetDCFrom(PerformanceLevelCalculation::ElementDCDirect);
    direct.SetDirectDC(98.6);
    direct.SetMTTFdFrom(PerformanceLevelCalculation::ElementMTTFdDirect);
    direct.SetMTTFdDirect(29.96);
    ESafetyChannelElement& worn = part(solution.SecondChannel());
    worn.SetMTTFdFrom(PerformanceLevelCalculation::ElementMTTFdFromB10d);
    worn.SetB10d(1234567);
    open(solution);
    list(1)->setCurrentRow(0);
    list(2)->setCurrentRow(0);
    EXPECT_EQ(item(Dlg::IDC_EL_DC_CH1)->text(), QStringLiteral("DCAvg: 98"));
    EXPECT_EQ(item(Dlg::IDC_EL_MTTFD_CH1)->text(), QStringLiteral("MTTFd: 29.96"));
    EXPECT_EQ(item(Dlg::IDC_EL_MTTFD_CH2)->text(), QStringLiteral("B10d: 1234567"));
}

TEST_F(ESMEditor, TheSolutionsMTTFdAndDCAvgDialogsKeepThePartsListed)
{
    EMechSafetySolution solution;
    solution.SetCategory(PerformanceLevelCalculation::Category3, 0);
    putPart(solution.FirstChannel(), 1, true);
    putPart(solution.FirstChannel(), 2, true);
    putPart(solution.SecondChannel(), 1, true);
    open(solution);
    list(1)->setCurrentRow(1);
    {
        NextModalDialog<CSBMTTfdDlg> answer([](CSBMTTfdDlg& page) { control<QPushButton>(page, 1)->click(); });
        click(Dlg::IDC_MTTFD);
    }
    EXPECT_EQ(texts(1), (QStringList{"01 - Contactor", "02 - Contactor"}));
    EXPECT_FALSE(item(Dlg::IDC_DELETE_CH1)->isEnabled());
    list(1)->setCurrentRow(1);
    {
        NextModalDialog<CSBDCAvgDlg> answer([](CSBDCAvgDlg& page) { control<QPushButton>(page, 1)->click(); });
        click(Dlg::IDC_DCAVG);
    }
    EXPECT_EQ(texts(2), QStringList{"01 - Contactor"});
    list(1)->setCurrentRow(1);
    click(Dlg::IDC_DELETE_CH1);
    EXPECT_EQ(idsOf(first()), std::vector<unsigned long>{1});
}

TEST_F(ESMEditor, DeletingAPartWithoutIdIsRefused)
{
    EMechSafetySolution solution;
    solution.SetCategory(PerformanceLevelCalculation::Category1, 0);
    putPart(solution.FirstChannel(), 0, true);
    open(solution);
    host->boxes.clear();
    deleteRow(1, 0);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"ERROR: Element has no valid identifier assigned!"});
    EXPECT_EQ(first().GetElementCount(), 1);
}

TEST_F(ESMEditor, TheLogShowsTheVerificationFindings)
{
    EMechSafetySolution solution;
    solution.SetCategory(PerformanceLevelCalculation::Category3, 0);
    putPart(solution.FirstChannel(), 1, true);
    putPart(solution.SecondChannel(), 1, true);
    open(solution);
    auto* log = item<CustomUICtrls::CListCtrlEx>(Dlg::IDC_LOG);
    std::vector<SBError> expected;
    EMechSafetySolution verified(dialog->GetSolution());
    verified.Verify(verified, 13, expected, 0);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(log->GetItemCount(), int(expected.size()));
    for (int row = 0; row < log->GetItemCount(); ++row)
        EXPECT_EQ(log->GetItemText(row, 1), expected[std::size_t(row)].text);
}

struct OkCase
{
    const char* name;
    int category;
    std::vector<unsigned long> first;
    std::vector<unsigned long> second;
    // A block without parts in channel 2.
    bool emptySecondBlock;
    QString refusal; // empty: accepted
};

class ESMEditorOk : public ESMEditor, public testing::WithParamInterface<OkCase>
{
};

TEST_P(ESMEditorOk, AcceptsOnlyAnArchitectureThatFitsTheCategory)
{
    const OkCase& c = GetParam();
    EMechSafetySolution solution;
    solution.SetCategory(c.category, 0);
    for (unsigned long id : c.first)
        putPart(solution.FirstChannel(), id, true);
    for (unsigned long id : c.second)
        putPart(solution.SecondChannel(), id, true);
    if (c.emptySecondBlock)
        ESafetyChannel::AddNamedBlockToChannel(solution.SecondChannel(), QStringLiteral("BL01"));
    open(solution);
    DialogControl::retype(*dialog, Dlg::IDC_REFERENCE, QStringLiteral("REF-7"));
    DialogControl::retype(*dialog, Dlg::IDC_MANUFACTURER, QStringLiteral("Maker"));
    host->boxes.clear();
    click(Dlg::IDC_OK);
    if (c.refusal.isEmpty()) {
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->GetSolution().GetReference(), "REF-7");
        EXPECT_EQ(dialog->GetSolution().GetManufacturer(), "Maker");
    } else {
        EXPECT_EQ(host->prompts(), std::vector<QString>{c.refusal});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->GetSolution().GetReference(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Architectures, ESMEditorOk,
    testing::Values(OkCase{"CategoryBOneChannel", 0, {1}, {}, false, {}},
                    OkCase{"Category1DropsChannel2", 1, {1}, {2}, false, {}},
                    OkCase{"Category2WithTestChannel", 2, {1}, {2}, false, {}},
                    OkCase{"Category2EmptyTestBlock", 2, {1}, {}, true, Category2Message},
                    OkCase{"Category2NoTestChannel", 2, {1}, {}, false, Category2Message},
                    OkCase{"Category3BothChannels", 3, {1}, {1}, false, {}},
                    OkCase{"Category3Channel2Rebuilt", 3, {1}, {}, false, {}},
                    OkCase{"Category4EmptyChannel2Block", 4, {1}, {}, true, Category34Message},
                    OkCase{"Category4NoChannel1", 4, {}, {1}, false, Category34Message},
                    OkCase{"Unspecified", -1, {1}, {}, false, UnspecifiedMessage}),
    [](const testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

} // namespace
