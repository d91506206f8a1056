#include "NextModalDialog.h"
#include "RecordingApp.h"

#include "complib/CDevice.h"
#include "controls/CMultiLineCheckListBox.h"
#include "layout/CLayoutInputElement.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>

using RiskAssessmentUI::CChooseUseCaseForDeviceDlg;
using namespace PerformanceLevelCalculation;

namespace {

struct UseCaseSpec
{
    vdml::eDeviceType type = vdml::eDevType2;
    vdml::eDeviceCategory category = vdml::eCat2;
    vdml::eFuncType function = vdml::eFuncInput;
    QString label = QStringLiteral("use case");
};

vdml::CUsecase makeUseCase(const UseCaseSpec& spec)
{
    vdml::CFunction function;
    function.SetFunctionType(spec.function & vdml::eFuncLogic, spec.function & vdml::eFuncInput,
                             spec.function & vdml::eFuncOutput);
    vdml::CConstraints constraints(QStringLiteral("K1"), QStringLiteral("K2"), {}, {}, {});
    constraints.SetValues({spec.label, QStringLiteral("stop")});
    vdml::CUsecase useCase(constraints, function, spec.category, QStringLiteral("info"));
    useCase.SetDeviceType(spec.type);
    if (auto* data = useCase.GetDeviceType1_Obj())
        data->SetFields(QStringLiteral("d"), QStringLiteral("3"), 1.23456789e-8, 20);
    if (auto* data = useCase.GetDeviceType2_Obj())
        data->SetFields(150, 50, 20);
    if (auto* data = useCase.GetDeviceType3_Obj())
        data->SetFields(2000000.5, 0.0, 50, 20);
    if (auto* data = useCase.GetDeviceType4_Obj())
        data->SetFields(QStringLiteral("e"), QStringLiteral("3"), 10);
    return useCase;
}

vdml::CDevice makeDevice(std::initializer_list<UseCaseSpec> specs)
{
    vdml::CDevice device;
    device.SetName(QStringLiteral("Door switch"));
    for (const UseCaseSpec& spec : specs)
        device.AddUsecase(makeUseCase(spec));
    return device;
}

USECASEDATA_INPARAMS request(vdml::CDevice* device, int subsystemData, int categoryChoice)
{
    USECASEDATA_INPARAMS in;
    in.Device = device;
    in.SubsystemData = subsystemData;
    in.CategoryChoice = categoryChoice;
    return in;
}

// The dialog with its controls found by id; shown, so it initialises as it opens.
struct Chooser
{
    Chooser(const USECASEDATA_INPARAMS& in, vdml::eDeviceType types = vdml::eDevTypeAll) : dlg(in, types)
    {
        dlg.SetRedundancyQuestion([this](int allowOmit, int allowPick) {
            asked.push_back({allowOmit, allowPick});
            return redundancyAnswer;
        });
        dlg.show();
    }
    template <class Control>
    Control* control(int id)
    {
        return dlg.findChild<Control*>(QString::number(id));
    }
    CustomUICtrls::CMultiLineCheckListBox* list() { return control<CustomUICtrls::CMultiLineCheckListBox>(1227); }
    QComboBox* categories() { return control<QComboBox>(2025); }
    QPushButton* button(int id) { return control<QPushButton>(id); }
    void tick(int row, Qt::CheckState state = Qt::Checked) { list()->item(row)->setCheckState(state); }
    void pickCategory(int category)
    {
        const int row = categories()->findData(category);
        categories()->setCurrentIndex(row);
        emit categories()->activated(row);
    }
    void pressOk() { button(1)->click(); }
    bool shown(int id) { return !button(id)->isHidden() && button(id)->isEnabled(); }
    QStringList plRows()
    {
        QStringList rows;
        auto* table = control<QTreeWidget>(2012);
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            rows << table->topLevelItem(i)->text(0) + QLatin1Char('=') + table->topLevelItem(i)->text(1);
        return rows;
    }

    CChooseUseCaseForDeviceDlg dlg;
    std::vector<std::pair<int, int>> asked;
    int redundancyAnswer = -1;
};

// While it lives, runs `edit` on the modal dialog of type Dialog once it is open, then closes
// it with `keep`.
template <class Dialog, class Edit>
NextModalDialog<Dialog> answerModal(Edit edit, bool keep)
{
    return NextModalDialog<Dialog>([edit, keep](Dialog& modal) {
        edit(modal);
        keep ? modal.accept() : modal.reject();
    });
}

// The CCF dialog, from the CCF button, answers OK with a direct score.
void giveDirectCCF(Chooser& chooser, double score)
{
    const auto user = answerModal<CSBCCFDlg>([score](CSBCCFDlg& ccf) {
        ccf.GetCCFData()->SetCCFFrom(CCFFromDirect);
        ccf.GetCCFData()->SetDirectCCF(score);
    }, true);
    chooser.button(3027)->click();
}

// The DC dialog of channel 1 answers OK with a direct DC and a not-enough-PL text.
void giveChannel1DC(Chooser& chooser, double value, const QString& notEnoughPL)
{
    PLCommonDCData dc;
    dc.SetDirectDC(value);
    const auto user = answerModal<CElementDCDlg>([dc, notEnoughPL](CElementDCDlg& page) {
        page.SetDCData(QStringLiteral("Door switch"), dc, notEnoughPL);
    }, true);
    chooser.button(2106)->click();
}

} // namespace

TEST(ChooseUseCaseForDevice, WithoutOfferedUseCaseTheListIsEmptyAndOkStaysOpen)
{
    RecordingApp app;
    vdml::CDevice outputsOnly = makeDevice({{vdml::eDevType2, vdml::eCat2, vdml::eFuncOutput}});
    for (vdml::CDevice* device : {static_cast<vdml::CDevice*>(nullptr), &outputsOnly}) {
        USECASEDATA_INPARAMS in = request(device, 0, 0);
        in.FuncTypes = vdml::eFuncInput;
        Chooser chooser(in);
        EXPECT_EQ(chooser.list()->count(), 0);
        chooser.pressOk();
        EXPECT_TRUE(chooser.dlg.isVisible());
        EXPECT_EQ(chooser.dlg.GetSelectedUseCase(), -1);
        EXPECT_EQ(chooser.dlg.GetChosenUseCase(), nullptr);
    }
}

TEST(ChooseUseCaseForDevice, OkGivesTheTickedUseCaseOfTheFilteredList)
{
    RecordingApp app;
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCat2, vdml::eFuncOutput, QStringLiteral("valve")},
                                       {vdml::eDevType2, vdml::eCat3, vdml::eFuncInput, QStringLiteral("guard")},
                                       {vdml::eDevType3, vdml::eCat1, vdml::eFuncInput, QStringLiteral("pedal")}});
    USECASEDATA_INPARAMS in = request(&device, 0, 0);
    in.FuncTypes = vdml::eFuncInput;
    Chooser chooser(in);
    ASSERT_EQ(chooser.list()->count(), 2);
    EXPECT_EQ(chooser.list()->item(0)->text(), QStringLiteral("guard,stop"));
    EXPECT_EQ(chooser.list()->item(0)->checkState(), Qt::Checked);
    chooser.tick(1);
    chooser.pressOk();
    EXPECT_EQ(chooser.dlg.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.dlg.GetSelectedUseCase(), 1);
    // Index 1 of the device's own list is the output "valve": the offered list must be used.
    ASSERT_NE(chooser.dlg.GetChosenUseCase(), nullptr);
    QString label;
    chooser.dlg.GetChosenUseCase()->GetConstraintStrings(QLatin1Char(','), label);
    EXPECT_EQ(label, QStringLiteral("pedal,stop"));
    EXPECT_EQ(chooser.dlg.GetDeviceCategory(), vdml::eCat1);
}

TEST(ChooseUseCaseForDevice, TickingAnotherUnticksTheFirstAndUntickingDisablesOk)
{
    RecordingApp app;
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCat2, vdml::eFuncInput},
                                       {vdml::eDevType3, vdml::eCat2, vdml::eFuncOutput}});
    Chooser chooser(request(&device, 0, 0));
    EXPECT_TRUE(chooser.button(1)->isEnabled());
    EXPECT_TRUE(chooser.control<QCheckBox>(2008)->isChecked());

    chooser.tick(1);
    EXPECT_EQ(chooser.list()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(chooser.button(1)->isEnabled());
    EXPECT_FALSE(chooser.control<QCheckBox>(2008)->isChecked());
    EXPECT_TRUE(chooser.control<QCheckBox>(2010)->isChecked());

    chooser.tick(1, Qt::Unchecked);
    EXPECT_FALSE(chooser.button(1)->isEnabled());
    EXPECT_FALSE(chooser.control<QCheckBox>(2010)->isChecked());
    EXPECT_TRUE(chooser.plRows().isEmpty());
}

TEST(ChooseUseCaseForDevice, PLDataRowsFollowTheDeviceType)
{
    RecordingApp app;
    const struct
    {
        vdml::eDeviceType type;
        QStringList rows;
    } cases[] = {
        {vdml::eDevType1, {"PL=d", "SILCL=3", "PFHd=1.23456789e-08", "MT=20"}},
        {vdml::eDevType2, {"MTTFd=150", "RDF=50", "MT=20"}},
        {vdml::eDevType3, {"B10d=2000000.50", "RDF=50", "MT=20"}},
        {vdml::eDevType4, {"PL=e", "SILCL=3", "MT=10"}},
        {vdml::eDeviceType(4), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The first use case is ticked on opening; the one under test is ticked by the engineer.
        vdml::CDevice device = makeDevice({{vdml::eDevType2}, {c.type}});
        Chooser chooser(request(&device, 0, 0), vdml::eDeviceType(0xFF));
        chooser.tick(1);
        EXPECT_EQ(chooser.plRows(), c.rows);
        EXPECT_EQ(chooser.button(1)->isEnabled(), !c.rows.isEmpty());
    }
}

TEST(ChooseUseCaseForDevice, CategoryThreeComponentShowsSecondChannelOnlyForAnExtraComponent)
{
    const struct
    {
        int answer;
        bool secondChannel;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        RecordingApp app;
        vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCat3}});
        USECASEDATA_INPARAMS in = request(&device, 1, 1);
        in.PickFromLayout = 1;
        Chooser chooser(in);
        EXPECT_EQ(chooser.dlg.GetRedundancyType(), 0);
        EXPECT_TRUE(chooser.shown(3027));
        EXPECT_TRUE(chooser.shown(2106));
        EXPECT_FALSE(chooser.shown(2107));
        EXPECT_FALSE(chooser.categories()->isEnabled());

        chooser.redundancyAnswer = c.answer;
        chooser.pickCategory(3);
        ASSERT_EQ(chooser.asked.size(), 1u);
        EXPECT_EQ(chooser.asked[0], std::make_pair(1, 1));
        EXPECT_EQ(chooser.dlg.GetRedundancyType(), c.answer);
        EXPECT_EQ(chooser.shown(2107), c.secondChannel);
        // Without a layout there is nothing to pick.
        EXPECT_EQ(chooser.dlg.GetPickedElement(), nullptr);
    }
}

TEST(ChooseUseCaseForDevice, CategoryFixedByTheUseCaseSetsRedundancyAndButtons)
{
    const struct
    {
        vdml::eDeviceType type;
        vdml::eDeviceCategory category;
        int subsystemData;
        int redundancy;
        bool listEnabled;
        bool channel1;
    } cases[] = {
        {vdml::eDevType2, vdml::eCat2, 1, 3, false, true},
        {vdml::eDevType3, vdml::eCat4, 1, 0, false, true},
        {vdml::eDevType2, vdml::eCat1, 1, 3, false, false},
        {vdml::eDevType2, vdml::eCat3, 0, 3, false, false},
        {vdml::eDevType2, vdml::eCatNotApplicable, 1, -1, true, false},
        {vdml::eDevType1, vdml::eCat3, 1, -1, false, false},
        {vdml::eDevType4, vdml::eCatNotApplicable, 1, -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 category %2 subsystem %3").arg(c.type).arg(c.category).arg(c.subsystemData).toStdString());
        RecordingApp app;
        vdml::CDevice device = makeDevice({{c.type, c.category}});
        Chooser chooser(request(&device, c.subsystemData, 1));
        EXPECT_EQ(chooser.dlg.GetRedundancyType(), c.redundancy);
        EXPECT_EQ(chooser.categories()->isEnabled(), c.listEnabled);
        EXPECT_EQ(chooser.control<QCheckBox>(1636)->isEnabled(), c.listEnabled);
        EXPECT_EQ(chooser.shown(2106), c.channel1);
        EXPECT_EQ(chooser.shown(3027), c.channel1);
        // An open list waits for the engineer's pick; a fixed one shows the use case's category.
        EXPECT_EQ(chooser.categories()->currentIndex(), c.listEnabled ? -1 : chooser.categories()->findData(c.category));
    }
}

TEST(ChooseUseCaseForDevice, FixedCategoryTicksTheFulfilFlagKeptForTheNextRun)
{
    RecordingApp app;
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCat2}});
    {
        Chooser chooser(request(&device, 0, 0));
        auto* fulfil = chooser.control<QCheckBox>(1636);
        EXPECT_TRUE(fulfil->isChecked());
        EXPECT_FALSE(fulfil->isEnabled());
        EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCheckState(), 1);
    }
    vdml::CDevice electronic = makeDevice({{vdml::eDevType1, vdml::eCatNotApplicable}});
    {
        Chooser chooser(request(&electronic, 0, 0));
        auto* fulfil = chooser.control<QCheckBox>(1636);
        ASSERT_TRUE(fulfil->isEnabled());
        fulfil->setChecked(false);
        chooser.pressOk();
        EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCheckState(), 0);
    }
    Chooser next(request(&electronic, 0, 0));
    EXPECT_FALSE(next.control<QCheckBox>(1636)->isChecked());
}

TEST(ChooseUseCaseForDevice, OkWithoutRequiredCategoryWarnsAndStaysOpen)
{
    RecordingApp app;
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCatNotApplicable}});
    Chooser chooser(request(&device, 1, 1));
    chooser.pressOk();
    EXPECT_TRUE(chooser.dlg.isVisible());
    EXPECT_EQ(chooser.dlg.GetSelectedUseCase(), -1);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("You must pick a Category when the device has no Category or is "
                                                  "not defined for the selected use case."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    chooser.categories()->hidePopup();

    chooser.pickCategory(2);
    chooser.pressOk();
    EXPECT_EQ(chooser.dlg.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.dlg.GetSelectedUseCase(), 0);
    EXPECT_EQ(chooser.dlg.GetDeviceCategory(), vdml::eCat2);
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST(ChooseUseCaseForDevice, SingleChannelCategoryDropsAnEarlierRedundancy)
{
    RecordingApp app;
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCatNotApplicable}});
    Chooser chooser(request(&device, 1, 1));
    chooser.redundancyAnswer = 1;
    chooser.pickCategory(4);
    ASSERT_EQ(chooser.dlg.GetRedundancyType(), 1);
    ASSERT_TRUE(chooser.shown(2107));
    chooser.pickCategory(2);
    EXPECT_EQ(chooser.dlg.GetRedundancyType(), 3);
    EXPECT_FALSE(chooser.shown(2107));
    EXPECT_TRUE(chooser.shown(2106));
}

TEST(ChooseUseCaseForDevice, NoCategoryGivesNotApplicableWhenNoneIsRequired)
{
    RecordingApp app;
    for (vdml::eDeviceType type : {vdml::eDevType1, vdml::eDevType2}) {
        vdml::CDevice device = makeDevice({{type, vdml::eCatNotApplicable}});
        Chooser chooser(request(&device, 0, 0));
        chooser.pressOk();
        EXPECT_EQ(chooser.dlg.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.dlg.GetDeviceCategory(), vdml::eCatNotApplicable);
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST(ChooseUseCaseForDevice, DataButtonsShowTheClassWideResults)
{
    RecordingApp app;
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCat3}});
    Chooser chooser(request(&device, 1, 1));

    giveDirectCCF(chooser, 70);
    EXPECT_EQ(chooser.button(3027)->text(), QStringLiteral("CCF Common Cause Failure (70)"));
    const auto user = answerModal<CSBCCFDlg>([](CSBCCFDlg& ccf) { ccf.GetCCFData()->SetDirectCCF(20); }, false);
    chooser.button(3027)->click();
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCCFData().GetDirectCCF(), 70.0);

    giveChannel1DC(chooser, 90, QStringLiteral("too low"));
    // Redundancy inside the component: one DC for both channels.
    EXPECT_EQ(chooser.button(2106)->text(), QStringLiteral("Ch.1-2 DCAvg (90)"));
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetDCData1().GetDirectDC(), 90.0);
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetDCText1(), QStringLiteral("too low"));

    // A new category starts the DC data afresh; the CCF data stay.
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("LABEL_CHDCAVGVAL")}] = QStringLiteral("Canal %d: %g %%");
    chooser.pickCategory(2);
    EXPECT_EQ(chooser.button(2106)->text(), QStringLiteral("Canal 1: 0 %"));
    EXPECT_TRUE(CChooseUseCaseForDeviceDlg::GetDCText1().isEmpty());
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCCFData().GetDirectCCF(), 70.0);
}

namespace {
// Stands for the layout's element picker: hands out the elements the test lines up.
class ScriptedPickerDlg : public CChooseUseCaseForDeviceDlg
{
public:
    using CChooseUseCaseForDeviceDlg::CChooseUseCaseForDeviceDlg;
    std::deque<LayoutMatrixSpace::CLayoutElement*> picks;
    int pickerRuns = 0;

protected:
    LayoutMatrixSpace::CLayoutElement* SelectElementFromLayout() override
    {
        ++pickerRuns;
        if (picks.empty())
            return nullptr;
        auto* element = picks.front();
        picks.pop_front();
        return element;
    }
};
} // namespace

TEST(ChooseUseCaseForDevice, RedundantElementMustBeFreeToCarryPLData)
{
    LayoutMatrixSpace::CLayoutInputElement holdsData;
    holdsData.IdRefAdd(5);
    LayoutMatrixSpace::CLayoutElement noReferences;
    LayoutMatrixSpace::CLayoutInputElement free;
    const struct
    {
        LayoutMatrixSpace::CLayoutElement* first;
        int answer;
        LayoutMatrixSpace::CLayoutElement* picked;
        int runs;
    } cases[] = {
        {&free, MsgBox::IDYES, &free, 1},
        {&holdsData, MsgBox::IDYES, &free, 2},
        {&noReferences, MsgBox::IDYES, &free, 2},
        {&holdsData, MsgBox::IDNO, nullptr, 1},
        {&holdsData, MsgBox::IDCANCEL, nullptr, 1},
    };
    vdml::CDevice device = makeDevice({{vdml::eDevType2, vdml::eCat3}});
    USECASEDATA_INPARAMS in = request(&device, 1, 1);
    in.PickFromLayout = 1;
    for (const auto& c : cases) {
        RecordingApp app;
        app.boxAnswers = {c.answer};
        ScriptedPickerDlg dlg(in, vdml::eDevTypeAll);
        dlg.SetRedundancyQuestion([](int, int) { return 2; });
        dlg.picks = {c.first, &free};
        dlg.show();
        auto* categories = dlg.findChild<QComboBox*>(QStringLiteral("2025"));
        categories->setCurrentIndex(categories->findData(4));
        emit categories->activated(categories->currentIndex());
        EXPECT_EQ(dlg.GetPickedElement(), c.picked);
        EXPECT_EQ(dlg.pickerRuns, c.runs);
        EXPECT_EQ(app.boxes.size(), c.first == &free ? 0u : 1u);
    }
}

TEST(ChooseUseCaseForDevice, ResultsCarryOverOnlyForTheSameLibraryDevice)
{
    RecordingApp app;
    const auto libraryDevice = [](const QString& identifier) {
        vdml::CDevice device(identifier, QString(), QString(), QStringLiteral("PN-") + identifier, QString(), QString(),
                             QString(), false, QString());
        device.SetName(QStringLiteral("Door switch"));
        device.AddUsecase(makeUseCase({vdml::eDevType2, vdml::eCat3}));
        return device;
    };
    vdml::CDevice deviceA = libraryDevice(QStringLiteral("A"));
    vdml::CDevice deviceB = libraryDevice(QStringLiteral("B"));
    {
        Chooser chooser(request(&deviceA, 1, 1));
        giveDirectCCF(chooser, 70);
        giveChannel1DC(chooser, 90, QStringLiteral("too low"));
        chooser.pressOk();
        ASSERT_EQ(chooser.dlg.result(), QDialog::Accepted);
    }
    {
        // A copy of device A, as the program hands out, is still device A.
        vdml::CDevice copyOfA = deviceA;
        Chooser again(request(&copyOfA, 1, 1));
        EXPECT_EQ(again.button(3027)->text(), QStringLiteral("CCF Common Cause Failure (70)"));
        EXPECT_EQ(again.button(2106)->text(), QStringLiteral("Ch.1-2 DCAvg (90)"));
        EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetDCText1(), QStringLiteral("too low"));
    }
    Chooser other(request(&deviceB, 1, 1));
    const PLCCFData defaults;
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCCFData().GetDirectCCF(), defaults.GetDirectCCF());
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCCFData().GetCCFFrom(), defaults.GetCCFFrom());
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetDCData1().GetDirectDC(), PLCommonDCData().GetDirectDC());
    EXPECT_TRUE(CChooseUseCaseForDeviceDlg::GetDCText1().isEmpty());
    EXPECT_EQ(other.button(2106)->text(), QStringLiteral("Ch.1-2 DCAvg (0)"));
}

TEST(ChooseUseCaseForDevice, TheFulfilFlagStaysForAnotherDevice)
{
    RecordingApp app;
    vdml::CDevice first(QStringLiteral("E1"), {}, {}, {}, {}, {}, {}, false, {});
    vdml::CDevice second(QStringLiteral("E2"), {}, {}, {}, {}, {}, {}, false, {});
    for (vdml::CDevice* device : {&first, &second})
        device->AddUsecase(makeUseCase({vdml::eDevType1, vdml::eCatNotApplicable}));
    {
        Chooser chooser(request(&first, 0, 0));
        chooser.control<QCheckBox>(1636)->setChecked(false);
        chooser.pressOk();
        ASSERT_EQ(CChooseUseCaseForDeviceDlg::GetCheckState(), 0);
    }
    Chooser next(request(&second, 0, 0));
    EXPECT_FALSE(next.control<QCheckBox>(1636)->isChecked());
    EXPECT_EQ(CChooseUseCaseForDeviceDlg::GetCheckState(), 0);
}
