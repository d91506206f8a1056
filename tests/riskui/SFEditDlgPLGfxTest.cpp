// The safety-function editor of the PL diagram model, alone and through the dialog factory.
#include "../document/DocumentTestHost.h"
#include "ReadOnlyScope.h"
#include "SFEditorTestSupport.h"
#include "TestData.h"

#include "app/CDocumentDialogs.h"
#include "controls/CComboBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CSFEditDlgPLGfx.h"
#include "riskui/measures/CSFLimitsEditDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using PerformanceLevelCalculation::safeLimitParam;
using RiskAssessmentUI::CCategoriasDlg;
using RiskAssessmentUI::CSFEditDlgPLGfx;
using RiskAssessmentUI::CSFLimitsEditDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

safeLimitParam gfxLimit(const char* description, double maximum)
{
    safeLimitParam parameter;
    parameter.SetDescription(QString::fromLatin1(description));
    parameter.SetMax(maximum);
    return parameter;
}

// A PL diagram project with access points 1 "Press" and 2 "Robot cell", and the functions 3
// "Stop" (access point 1, drive type 5 with one limit, S2 F4 W10) and 8 "Muting" (access
// point 2, no drive type).
class SFEditDlgPLGfxTest : public SFEditorFixture
{
protected:
    void SetUp() override
    {
        SFEditorFixture::SetUp();
        insert("IEC-61800-5-2", {{5, "SLS", "Safely limited speed", "", 0}});
        host->LoadReferenceCaches();
        document = std::make_unique<CMovrekDoc>();
        document->SetFrame(&frame);
        document->SetDialogs(&factory);
        document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        for (auto [id, name] : {std::pair{1, "Press"}, std::pair{2, "Robot cell"}}) {
            auto zone = std::make_unique<CRiskZone>();
            zone->SetID(id);
            zone->SetDescription(QString::fromLatin1(name));
            document->GetAccessPointsArray().Add(std::move(zone));
        }
        FuncDataPLGfx& stop = addFunction(3, 1, "Stop");
        stop.SetIEC61800Type(5);
        stop.GetLimits().Add(gfxLimit("Speed", 250));
        stop.SetLesion(2);
        stop.SetFreq(4);
        stop.SetProbSILW(10);
        stop.SetDirectPLr('d');
        stop.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        stop.SetPriority(QStringLiteral("High"));
        addFunction(8, 2, "Muting");
        hazard = std::make_unique<RiskData>(document->GetHRNFactorsObj());
        hazard->AllocateMCArray(2);
        host->boxes.clear();
    }
    void TearDown() override
    {
        document->SetDialogs(nullptr);
        document->SetFrame(nullptr);
    }

    FuncDataPLGfx& addFunction(long id, qint32 accessPoint, const char* name)
    {
        FuncDataPLGfx& function = document->GetPLGfxData().GetSafetyFunctionMap()[id];
        function.SetAccessPointId(accessPoint);
        function.SetName(QString::fromLatin1(name));
        function.SetNop(1200);
        document->GetPLGfxData().GetSafetyFunctionIdGen().MarkID(id);
        return function;
    }
    const FuncDataPLGfx& function(long id) { return *document->GetPLGfxData().GetSafetyFunctionById(id); }

    // The editor shown on the hazard given, at access point 1.
    std::unique_ptr<CSFEditDlgPLGfx> open(RiskData* on, int withoutMeasure,
                                          const std::function<void(CSFEditDlgPLGfx&)>& preset = {})
    {
        auto dialog = std::make_unique<CSFEditDlgPLGfx>();
        dialog->SetDefaultZone(1);
        dialog->SetRiskData(on, withoutMeasure);
        if (preset)
            preset(*dialog);
        dialog->show();
        return dialog;
    }
    static void chooseOption(CSFEditDlgPLGfx& dialog, int radio) { sfControl<QRadioButton>(dialog, radio)->click(); }
    static void pick(CSFEditDlgPLGfx& dialog, int list, int index)
    {
        sfControl<QComboBox>(dialog, list)->setCurrentIndex(index);
        if (list == CSFEditDlgPLGfx::IDC_COMBO_SHARE)
            dialog.OnCbnSelchangeCombo1();
        else
            dialog.OnCbnSelchangeCombo3();
    }
    static void setName(CSFEditDlgPLGfx& dialog, const QString& name)
    {
        sfControl<QLineEdit>(dialog, CSFEditDlgPLGfx::IDC_FUNCNAME)->setText(name);
        dialog.OnEnChangeFuncname();
    }
    static void chooseType(CSFEditDlgPLGfx& dialog, int iecType)
    {
        auto* types = sfControl<QComboBox>(dialog, CSFEditDlgPLGfx::IDC_CBFTYPE);
        types->setCurrentIndex(types->findData(iecType));
        dialog.OnCbnSelchangeCbftype();
    }
    static bool enabled(const CSFEditDlgPLGfx& dialog, int id) { return sfControl<QWidget>(dialog, id)->isEnabled(); }
    static QString nameShown(const CSFEditDlgPLGfx& dialog)
    {
        return sfControl<QLineEdit>(dialog, CSFEditDlgPLGfx::IDC_FUNCNAME)->text();
    }
    static long accessPointShown(const CSFEditDlgPLGfx& dialog) { return dialog.GetCbAccessPoint(); }

    // A standard template of one function.
    QString writeStandardTemplate()
    {
        FuncData template_;
        template_.SetName(QStringLiteral("Two-hand control"));
        template_.SetReaction(QStringLiteral("Press stops"));
        template_.SetLesion(1);
        const QString path = QDir(files.path()).filePath(QStringLiteral("two-hand.tpl"));
        EXPECT_EQ(CMovrekDoc::SaveStandardSafetyTemplate(template_, path), 1);
        return path;
    }

    DocumentTestHost::RecordingFrame frame;
    SFEditorFactory factory;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<RiskData> hazard;
    QTemporaryDir files;
};

TEST_F(SFEditDlgPLGfxTest, CreationOptionsEnableTheirControls)
{
    struct Case
    {
        const char* name;
        bool withHazard;
        int withoutMeasure;
        int radio;
        // share list, copy list, load template, name, Assign PLr, access points
        std::array<bool, 6> expected;
    };
    const Case cases[] = {
        {"new", true, 0, CSFEditDlgPLGfx::IDC_RADIO_NEW, {false, false, false, true, true, true}},
        {"share", true, 0, CSFEditDlgPLGfx::IDC_RADIO_SHARE, {true, false, false, false, true, false}},
        {"share without measure", true, 1, CSFEditDlgPLGfx::IDC_RADIO_SHARE, {true, false, false, false, false, false}},
        {"copy", true, 0, CSFEditDlgPLGfx::IDC_RADIO_COPY, {false, true, false, true, true, true}},
        {"import", true, 1, CSFEditDlgPLGfx::IDC_RADIO_IMPORT, {false, false, true, true, true, true}},
        {"no hazard", false, 0, 0, {false, false, false, true, false, true}},
    };
    const int ids[] = {CSFEditDlgPLGfx::IDC_COMBO_SHARE, CSFEditDlgPLGfx::IDC_COMBO_COPY,
                       CSFEditDlgPLGfx::IDC_BTLOAD,      CSFEditDlgPLGfx::IDC_FUNCNAME,
                       CSFEditDlgPLGfx::IDC_ASSIGNPLBUTTON, CSFEditDlgPLGfx::IDC_COMBOAP};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetSF(0), as the diagram module creates a function: a new one, no warning.
        auto dialog = open(c.withHazard ? hazard.get() : nullptr, c.withoutMeasure,
                           [](CSFEditDlgPLGfx& d) { d.SetSF(0L); });
        EXPECT_EQ(dialog->GetSFCreationOption(), CSFEditDlgPLGfx::CreateNew);
        if (c.radio != 0)
            chooseOption(*dialog, c.radio);
        std::array<bool, 6> shown{};
        for (size_t index = 0; index < shown.size(); ++index)
            shown[index] = enabled(*dialog, ids[index]);
        EXPECT_EQ(shown, c.expected);
        // Two measures and none edited alone show the measure button.
        EXPECT_EQ(sfControl<QWidget>(*dialog, CSFEditDlgPLGfx::IDC_BTMCDETAIL)->isVisibleTo(dialog.get()),
                  c.withHazard && !c.withoutMeasure);
        EXPECT_TRUE(sfControl<QWidget>(*dialog, CSFEditDlgPLGfx::IDC_BTLIMITSF)->isVisibleTo(dialog.get()));
    }
    // One measure only: nothing else to show.
    hazard->DeleteMCByPos(1);
    auto single = open(hazard.get(), 0);
    EXPECT_FALSE(sfControl<QWidget>(*single, CSFEditDlgPLGfx::IDC_BTMCDETAIL)->isVisibleTo(single.get()));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(SFEditDlgPLGfxTest, FitsASmallScreenWithItsButtonsAndTextsInReach)
{
    // As the program's own font, and as a larger one of a screen scaled up, opened on the small
    // screen.
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const auto enlarged = [scale](CDialogExPos& d) {
            d.SetWorkArea(QRect(QPoint(0, 0), SmallScreenArea));
            d.setFont(scaledFont(d.font(), scale));
        };
        auto dialog = open(hazard.get(), 0, enlarged);
        // Framed as the window system frames it once shown, OK and Cancel above a task bar.
        EXPECT_EQ(openedOutsideSmallScreen(*dialog), "");
        expectEditorFitsSmallScreen(*dialog);
    }
}

TEST_F(SFEditDlgPLGfxTest, StartsFromTheFunctionAsked)
{
    // An id the diagram lacks: warned once, a new function on no access point.
    auto missing = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) { d.SetSF(9L); });
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_TRUE(host->prompts()[0].startsWith(QStringLiteral("Warning: The correction measure you're editing")));
    EXPECT_EQ(missing->GetSFCreationOption(), CSFEditDlgPLGfx::CreateNew);
    EXPECT_EQ(missing->GetZoneCode(), 0);
    EXPECT_EQ(missing->GetSelectedAccessPoint(), 0);
    EXPECT_EQ(nameShown(*missing), QString());

    // The shared function of another access point: its texts, drive data and access point, not
    // its level.
    auto shared = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) { d.SetSF(3L); });
    auto* shareList = sfControl<QComboBox>(*shared, CSFEditDlgPLGfx::IDC_COMBO_SHARE);
    EXPECT_EQ(shareList->itemText(0), QStringLiteral("03 - Stop"));
    EXPECT_EQ(shareList->currentText(), QStringLiteral("03 - Stop"));
    EXPECT_EQ(sfControl<QComboBox>(*shared, CSFEditDlgPLGfx::IDC_COMBO_COPY)->itemText(1), QStringLiteral("Muting"));
    EXPECT_EQ(shared->GetSFCreationOption(), CSFEditDlgPLGfx::ShareExisting);
    EXPECT_EQ(shared->GetExistingSFId(), 3);
    EXPECT_EQ(shared->GetIEC61800Type(), 5);
    EXPECT_EQ(shared->GetLimits().GetCount(), 1);
    EXPECT_EQ(sfControl<QLineEdit>(*shared, CSFEditDlgPLGfx::IDC_PRIORITY)->text(), QStringLiteral("High"));
    EXPECT_EQ(shared->GetPLr() + shared->GetLesion() + shared->GetFreq() + shared->GetProbSILW(), 0);
    EXPECT_EQ(accessPointShown(*shared), 1);

    // A copy, started from the measure's function, is named apart; its access point can change.
    auto copied = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) {
        d.SetSF(8L);
        d.SetSFCreationOption(CSFEditDlgPLGfx::CopyExisting);
    });
    EXPECT_EQ(nameShown(*copied), QStringLiteral("Muting_copy"));
    EXPECT_FALSE(enabled(*copied, CSFEditDlgPLGfx::IDC_RADIO_NEW));
    EXPECT_FALSE(enabled(*copied, CSFEditDlgPLGfx::IDC_RADIO_SHARE));
    EXPECT_TRUE(enabled(*copied, CSFEditDlgPLGfx::IDC_COMBOAP));
    EXPECT_EQ(copied->GetCopiedSF(), &function(8));
    EXPECT_EQ(accessPointShown(*copied), 2);
    EXPECT_EQ(host->prompts().size(), 1u);
}

// Sharing writes the definition back into the shared function: it must carry that function's
// own drive type and limits, whatever was picked before.
TEST_F(SFEditDlgPLGfxTest, SharingAnotherFunctionTakesItsDriveDataAndAccessPoint)
{
    auto dialog = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) { d.SetSF(3L); });
    pick(*dialog, CSFEditDlgPLGfx::IDC_COMBO_SHARE, 1);
    EXPECT_EQ(dialog->GetExistingSFId(), 8);
    EXPECT_EQ(dialog->GetIEC61800Type(), -1);
    EXPECT_EQ(accessPointShown(*dialog), 2);
    EXPECT_EQ(dialog->GetSelectedAccessPoint(), 2);
    FuncDataPLGfx target;
    target.GetLimits().Add(gfxLimit("Old", 1));
    dialog->CopyFromDialogDef(target, 1);
    EXPECT_EQ(target.GetName(), QStringLiteral("Muting"));
    EXPECT_EQ(target.GetAccessPointId(), 2);
    EXPECT_EQ(target.GetLimits().GetCount(), 0);

    pick(*dialog, CSFEditDlgPLGfx::IDC_COMBO_SHARE, 0);
    dialog->CopyFromDialogDef(target, 0);
    EXPECT_EQ(target.GetIEC61800Type(), 5);
    EXPECT_EQ(target.GetLimits().GetCount(), 1);
    EXPECT_EQ(target.GetPriority(), QStringLiteral("High"));
    // Without setAccessPoint the target stays where it is.
    EXPECT_EQ(target.GetAccessPointId(), 2);
}

TEST_F(SFEditDlgPLGfxTest, ProposesTheLevelFromTheBuiltInScoring)
{
    struct Case
    {
        int norm;
        int exposure;
        int possibility;
        int harm;
        int people;
        bool userScoring;
        int severity; // -1: no proposal, the risk graph stays closed
        int frequency;
        int W;
    };
    const Case cases[] = {
        {0, 5, 1, 2, 1, false, 1, 4, 0},  {0, 4, 1, 3, 1, false, 2, 3, 0},  {1, 1, 1, 4, 1, false, 2, 4, 0},
        {1, 5, 1, 5, 1, false, 3, 5, 0},  {2, 1, 2, 7, 1, false, 3, 5, 11}, {2, 3, 4, 7, 2, false, 4, 6, 10},
        {2, 2, 6, 4, 1, false, 2, 6, 9},  {2, 2, 1, 1, 1, false, 1, 6, 11},
        // A harm value outside the table leaves the preset severity.
        {2, 2, 3, 0, 1, false, 7, 6, 10}, {0, 5, 1, 2, 1, true, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "norm " << c.norm << " FE " << c.exposure << " PO " << c.possibility
                                        << " DPH " << c.harm << " NP " << c.people);
        document->SetNormativeGraph(c.norm);
        const QUuid scoring = c.userScoring ? QUuid::createUuid() : QUuid();
        document->GetHRNFactorsObj().SetGUID(&scoring);
        for (const auto& [factor, value] : {std::pair{1, c.exposure}, {2, c.possibility}, {3, c.harm}, {4, c.people}})
            hazard->SetFactorValue(RisksAssessmentSpace::userDefHRN::HRNFinal, factor, value, nullptr, 0);
        hazard->GetMCAt(0)->SetCategory(PerformanceLevelCalculation::Category3);
        hazard->GetMCAt(0)->SetSFId(3);
        int opened = 0;
        std::unique_ptr<CSFEditDlgPLGfx> dialog;
        const auto preset = [](CSFEditDlgPLGfx& d) {
            d.SetAutoPopulatePLrFromRiskData(1);
            d.SetDefaultPLrOptions(0, 0, 7, 0);
        };
        if (c.severity >= 0) {
            NextModalDialog<CCategoriasDlg> graph([&](CCategoriasDlg& shown) {
                ++opened;
                shown.reject();
            });
            dialog = open(hazard.get(), 0, preset);
            QCoreApplication::processEvents();
        } else {
            dialog = open(hazard.get(), 0, preset);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        EXPECT_EQ(opened, c.severity >= 0 ? 1 : 0);
        EXPECT_EQ(dialog->GetLesion(), c.severity >= 0 ? c.severity : 7);
        EXPECT_EQ(dialog->GetFreq(), c.frequency);
        EXPECT_EQ(dialog->GetProbSILW(), c.W);
        EXPECT_EQ(dialog->GetProb(), 0);
        EXPECT_EQ(dialog->GetCategory(), c.severity >= 0 ? int(PerformanceLevelCalculation::Category3) : 0);
        dialog->reject();
    }
}

TEST_F(SFEditDlgPLGfxTest, TheDriveTypeDecidesTheLimits)
{
    auto dialog = open(hazard.get(), 0);
    EXPECT_FALSE(enabled(*dialog, CSFEditDlgPLGfx::IDC_BTLIMITSF));
    chooseType(*dialog, 5);
    EXPECT_EQ(dialog->GetIEC61800Type(), 5);
    EXPECT_EQ(dialog->m_type, QStringLiteral("Safely limited speed"));
    ASSERT_TRUE(enabled(*dialog, CSFEditDlgPLGfx::IDC_BTLIMITSF));
    setName(*dialog, QStringLiteral("Speed / door"));

    // The limits editor works on a copy: Cancel keeps the dialog's, OK takes the edited ones.
    for (const bool accept : {false, true}) {
        NextModalDialog<CSFLimitsEditDlg> limits([&](CSFLimitsEditDlg& shown) {
            sfButton(shown, CSFLimitsEditDlg::IDC_ADD)->click();
            sfButton(shown, CSFLimitsEditDlg::IDC_ADD)->click();
            sfButton(shown, accept ? CSFLimitsEditDlg::IDC_OK : CSFLimitsEditDlg::IDC_CANCEL)->click();
        });
        sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTLIMITSF)->click();
    }
    ASSERT_EQ(dialog->GetLimits().GetCount(), 2);
    EXPECT_EQ(dialog->GetLimits().GetAt(0)->GetDescription(), QStringLiteral("Param 0"));
    FuncDataPLGfx target;
    dialog->CopyFromDialogDef(target, 1);
    EXPECT_EQ(target.GetIEC61800Type(), 5);
    EXPECT_EQ(target.GetLimits().GetCount(), 2);
    EXPECT_EQ(target.GetAccessPointId(), 1);

    // A type without drive meaning clears the target's limits.
    auto* types = sfControl<QComboBox>(*dialog, CSFEditDlgPLGfx::IDC_CBFTYPE);
    types->setCurrentIndex(types->findData(-1));
    dialog->OnCbnSelchangeCbftype();
    EXPECT_FALSE(enabled(*dialog, CSFEditDlgPLGfx::IDC_BTLIMITSF));
    dialog->CopyFromDialogDef(target, 1);
    EXPECT_EQ(target.GetIEC61800Type(), -1);
    EXPECT_EQ(target.GetLimits().GetCount(), 0);
}

TEST_F(SFEditDlgPLGfxTest, TheLimitsExportNameComesFromTheSafetyFunctionName)
{
    // The export proposes the sanitized name followed by "_Params".
    auto dialog = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) { d.SetSF(3L); });
    chooseOption(*dialog, CSFEditDlgPLGfx::IDC_RADIO_COPY);
    setName(*dialog, QStringLiteral("Stop: door/gate"));
    {
        NextModalDialog<CSFLimitsEditDlg> limits([&](CSFLimitsEditDlg& shown) {
            sfButton(shown, CSFLimitsEditDlg::IDC_EXPORT)->click();
            shown.reject();
        });
        sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTLIMITSF)->click();
    }
    EXPECT_FALSE(factory.proposedSaveName.contains(QLatin1Char('/')));
    EXPECT_FALSE(factory.proposedSaveName.contains(QLatin1Char(':')));
    EXPECT_TRUE(factory.proposedSaveName.endsWith(QStringLiteral("_Params"))) << factory.proposedSaveName.toStdString();
}

TEST_F(SFEditDlgPLGfxTest, TypeLockedKeepsTheTypeBoxFromTyping)
{
    for (const int locked : {0, 1}) {
        SCOPED_TRACE(locked);
        CSFEditDlgPLGfx dialog(&document->GetPLGfxData(), locked);
        dialog.SetRiskData(hazard.get(), 1);
        dialog.show();
        auto* types = sfControl<QComboBox>(dialog, CSFEditDlgPLGfx::IDC_CBFTYPE);
        types->lineEdit()->setFocus();
        QTest::keyClicks(types->lineEdit(), QStringLiteral("Typed"));
        QApplication::clipboard()->setText(QStringLiteral("Pasted"));
        QTest::keySequence(types->lineEdit(), QKeySequence::Paste);
        EXPECT_EQ(types->currentText(), locked ? QString() : QStringLiteral("TypedPasted"));
        // Choosing from the list still works.
        chooseType(dialog, 5);
        EXPECT_EQ(types->currentText(), QStringLiteral("Safely limited speed"));
        EXPECT_EQ(dialog.GetIEC61800Type(), 5);
    }
}

TEST_F(SFEditDlgPLGfxTest, OKNeedsALevelAndAnAccessPoint)
{
    auto dialog = open(hazard.get(), 0);
    setName(*dialog, QStringLiteral("Light curtain"));
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_OK)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Please enter PLr before continuing")});
    EXPECT_TRUE(dialog->isVisible());
    assignLevelE(*dialog);
    EXPECT_EQ(dialog->GetPLr(), 5);
    EXPECT_EQ(dialog->GetPLrAsChar(), 'e');

    // With a level but no access point chosen the dialog stays open.
    sfControl<QComboBox>(*dialog, CSFEditDlgPLGfx::IDC_COMBOAP)->setCurrentIndex(-1);
    dialog->OnCbnSelchangeComboAP();
    EXPECT_EQ(dialog->GetSelectedAccessPoint(), -1);
    host->boxes.clear();
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_OK)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Please select an Access Point before continuing.")});
    EXPECT_TRUE(dialog->isVisible());

    sfControl<QComboBox>(*dialog, CSFEditDlgPLGfx::IDC_COMBOAP)->setCurrentIndex(1);
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_OK)->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetSelectedAccessPoint(), 2);
    EXPECT_EQ(host->prompts().size(), 1u);
}

TEST_F(SFEditDlgPLGfxTest, ImportsAStandardTemplateAsNoDriveFunction)
{
    factory.openFile = writeStandardTemplate();
    auto dialog = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) { d.SetSF(3L); });
    chooseOption(*dialog, CSFEditDlgPLGfx::IDC_RADIO_IMPORT);
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTLOAD)->click();
    EXPECT_EQ(nameShown(*dialog), QStringLiteral("Two-hand control"));
    EXPECT_EQ(dialog->GetLoadedSF()->GetReaction(), QStringLiteral("Press stops"));
    EXPECT_EQ(dialog->GetIEC61800Type(), -1);
    EXPECT_EQ(dialog->GetLimits().GetCount(), 0);
    EXPECT_EQ(dialog->GetLesion(), 1);
    EXPECT_EQ(dialog->GetZoneCode(), 0);
    EXPECT_TRUE(enabled(*dialog, CSFEditDlgPLGfx::IDC_OK));
    // A file that is no template: told, and OK waits for a valid one.
    factory.openFile = QDir(files.path()).filePath(QStringLiteral("missing.tpl"));
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTLOAD)->click();
    EXPECT_FALSE(enabled(*dialog, CSFEditDlgPLGfx::IDC_OK));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not load template file.")});
}

TEST_F(SFEditDlgPLGfxTest, SavesTheEditedFunctionAsATemplate)
{
    auto dialog = open(hazard.get(), 0, [](CSFEditDlgPLGfx& d) { d.SetSF(3L); });
    chooseOption(*dialog, CSFEditDlgPLGfx::IDC_RADIO_COPY);
    setName(*dialog, QStringLiteral("Stop/press"));
    assignLevelE(*dialog);
    const QString path = QDir(files.path()).filePath(QStringLiteral("stop.tpl"));
    factory.saveFile = path;
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTSAVESF)->click();
    EXPECT_FALSE(QFileInfo(factory.proposedSaveName).fileName().contains(QLatin1Char('/')));
    EXPECT_TRUE(factory.proposedSaveName.endsWith(QStringLiteral("press")));
    EXPECT_EQ(PerformanceLevelCalculation::CPLDiagramData::GetSafetyFunctionTemplateType(path),
              PerformanceLevelCalculation::CPLDiagramData::OldSFTemplateKind);

    // Read back by the editors' own Import: the definition and the level entered.
    PerformanceLevelCalculation::FuncData read;
    ASSERT_EQ(host->ImportSafetyFunctionTemplate(path, read), 1);
    EXPECT_EQ(read.GetName(), QStringLiteral("Stop/press"));
    EXPECT_EQ(read.GetPLr(), 'e');
    EXPECT_EQ(read.GetCatLesion(), 2);

    // A write that fails is told and keeps the file there was.
    const QByteArray written = fileBytes(path);
    setName(*dialog, QStringLiteral("Other"));
    {
        ReadOnlyScope locked(files.path(), path);
        sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTSAVESF)->click();
    }
    EXPECT_EQ(fileBytes(path), written);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not save template file.")});

    // A user who may not edit is told so before any file dialog.
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    host->boxes.clear();
    const int asked = factory.saveAsked;
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTSAVESF)->click();
    EXPECT_EQ(factory.saveAsked, asked);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("You don't have permission to edit this information.")});
}

// What the factory hands the document for each creation option.
TEST_F(SFEditDlgPLGfxTest, TheFactoryFillsTheChoice)
{
    const QString templatePath = writeStandardTemplate();
    struct Case
    {
        const char* name;
        int startOption;
        int radio;
        int list;
        int item;
        int option;
        long chosen;
        QString editedName;
        long editedAccessPoint;
        const char* copiedName;
        bool loaded;
    };
    const Case cases[] = {
        {"new", -1, CSFEditDlgPLGfx::IDC_RADIO_NEW, 0, -1, 0, 0, QStringLiteral("Light curtain"), 1, nullptr, false},
        {"share", -1, CSFEditDlgPLGfx::IDC_RADIO_SHARE, CSFEditDlgPLGfx::IDC_COMBO_SHARE, 1, 1, 8,
         QStringLiteral("Muting"), 2, nullptr, false},
        {"copy", -1, CSFEditDlgPLGfx::IDC_RADIO_COPY, CSFEditDlgPLGfx::IDC_COMBO_COPY, 0, 2, 3, QStringLiteral("Stop"), 1,
         "Stop", false},
        {"import", -1, CSFEditDlgPLGfx::IDC_RADIO_IMPORT, 0, -1, 3, -1, QStringLiteral("Two-hand control"), 1, nullptr,
         true},
        // The request's start option: a copy of the measure's function.
        {"start at a copy", GraphicSafetyFunctionChoice::CopyOfExisting, 0, 0, -1, 2, 8, QStringLiteral("Muting_copy"), 2,
         "Muting", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        factory.openFile = templatePath;
        GraphicSafetyFunctionChoice choice;
        bool answered = false;
        {
            NextModalDialog<CSFEditDlgPLGfx> editor([&](CSFEditDlgPLGfx& shown) {
                if (c.radio != 0)
                    chooseOption(shown, c.radio);
                if (c.list != 0)
                    pick(shown, c.list, c.item);
                if (c.radio == CSFEditDlgPLGfx::IDC_RADIO_NEW)
                    setName(shown, c.editedName);
                if (c.radio == CSFEditDlgPLGfx::IDC_RADIO_IMPORT)
                    sfButton(shown, CSFEditDlgPLGfx::IDC_BTLOAD)->click();
                assignLevelE(shown);
                sfButton(shown, CSFEditDlgPLGfx::IDC_OK)->click();
            });
            SafetyFunctionEditorRequest request{document->GetAccesPointById(1), hazard.get(), 0, false, c.startOption, 0};
            if (c.startOption >= 0)
                request.Current = 8;
            answered = factory.ChooseGraphicSafetyFunction(nullptr, request, choice);
        }
        ASSERT_TRUE(answered);
        EXPECT_EQ(choice.CreationOption, c.option);
        EXPECT_EQ(choice.Chosen, c.chosen);
        EXPECT_EQ(choice.Edited.GetName(), c.editedName);
        EXPECT_EQ(choice.Edited.GetAccessPointId(), c.editedAccessPoint);
        EXPECT_EQ(choice.Level.PLr, 5);
        EXPECT_EQ(choice.Level.Severity, 2);
        EXPECT_EQ(choice.Copied ? choice.Copied->GetName().toStdString() : std::string(), c.copiedName ? c.copiedName : "");
        EXPECT_EQ(choice.Loaded != nullptr, c.loaded);
        if (choice.Loaded) {
            EXPECT_EQ(choice.Loaded->GetReaction(), QStringLiteral("Press stops"));
        }
    }
    EXPECT_TRUE(host->boxes.empty());
}

// A calculator's second opening: the editor starts on the definition and risk graph accepted
// before, with the calculator's drive type, instead of the measure's function.
TEST_F(SFEditDlgPLGfxTest, TheFactoryStartsFromAGivenDefinitionRiskGraphAndDriveType)
{
    FuncDataPLGfx accepted;
    accepted.SetName(QStringLiteral("Safe torque off"));
    accepted.SetAccessPointId(1);
    accepted.SetProbSILW(2);
    const NormativeDialogs::RequiredLevel level{4, 1, 2, 1, 3, 2};
    for (const bool withDefinition : {false, true}) {
        SCOPED_TRACE(withDefinition);
        SafetyFunctionEditorRequest request{document->GetAccesPointById(1), hazard.get(), 0, false};
        request.IEC61800Type = 2;
        request.EditingMeasure = true;
        if (withDefinition) {
            request.GraphicDefinition = &accepted;
            request.StartLevel = &level;
        }
        struct Seen
        {
            QString name;
            int type = -99, freq = -1, prob = -1, lesion = -1, probW = -1;
        } seen;
        GraphicSafetyFunctionChoice choice;
        {
            NextModalDialog<CSFEditDlgPLGfx> editor([&](CSFEditDlgPLGfx& shown) {
                seen = {sfControl<QLineEdit>(shown, CSFEditDlgPLGfx::IDC_FUNCNAME)->text(), shown.GetIEC61800Type(),
                        shown.GetFreq(), shown.GetProb(), shown.GetLesion(), shown.GetProbSILW()};
                shown.reject();
            });
            EXPECT_FALSE(factory.ChooseGraphicSafetyFunction(nullptr, request, choice));
        }
        EXPECT_EQ(seen.name, withDefinition ? QStringLiteral("Safe torque off") : QString());
        // The accepted definition brings its own drive type (none here).
        EXPECT_EQ(seen.type, withDefinition ? FuncDataPLGfx::NoIEC61800Type : 2);
        if (withDefinition) {
            EXPECT_EQ((std::vector<int>{seen.freq, seen.prob, seen.lesion, seen.probW}), (std::vector<int>{1, 1, 2, 2}));
        }
    }
}

// The document's assignment through the real factory makes the function where the user put it.
TEST_F(SFEditDlgPLGfxTest, TheDocumentCreatesTheChosenFunction)
{
    MCData& measure = *hazard->GetMCAt(0);
    const QUuid userScoring = QUuid::createUuid();
    document->GetHRNFactorsObj().SetGUID(&userScoring);
    {
        NextModalDialog<CSFEditDlgPLGfx> editor([](CSFEditDlgPLGfx& shown) {
            setName(shown, QStringLiteral("Light curtain"));
            chooseType(shown, 5);
            auto* points = sfControl<QComboBox>(shown, CSFEditDlgPLGfx::IDC_COMBOAP);
            points->setCurrentIndex(1);
            shown.OnCbnSelchangeComboAP();
            assignLevelE(shown);
            sfButton(shown, CSFEditDlgPLGfx::IDC_OK)->click();
        });
        EXPECT_EQ(document->DoAssignSFFunction(nullptr, document->GetAccesPointById(1), hazard.get(), &measure, 0), 1);
    }
    ASSERT_EQ(document->GetPLGfxData().GetSFCount(), 3);
    ASSERT_FALSE(measure.GetSFId() == 0u || measure.GetSFId() == 3u || measure.GetSFId() == 8u) << measure.GetSFId();
    const FuncDataPLGfx& made = function(long(measure.GetSFId()));
    EXPECT_EQ(made.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(made.GetIEC61800Type(), 5);
    EXPECT_EQ(made.GetAccessPointId(), 2);
    EXPECT_EQ(measure.GetPLr(), 5);
    EXPECT_TRUE(document->IsModified());
}

// Editing a function without a hazard: its level stays, its definition and place change.
TEST_F(SFEditDlgPLGfxTest, TheDocumentEditsAFunction)
{
    {
        NextModalDialog<CSFEditDlgPLGfx> editor([](CSFEditDlgPLGfx& shown) {
            EXPECT_EQ(nameShown(shown), QStringLiteral("Stop"));
            EXPECT_TRUE(enabled(shown, CSFEditDlgPLGfx::IDC_BTLIMITSF));
            EXPECT_FALSE(sfControl<QWidget>(shown, CSFEditDlgPLGfx::IDC_ASSIGNPLBUTTON)->isVisibleTo(&shown));
            setName(shown, QStringLiteral("Emergency stop"));
            sfControl<QLineEdit>(shown, CSFEditDlgPLGfx::IDC_RTIME)->setText(QStringLiteral("200 ms"));
            sfButton(shown, CSFEditDlgPLGfx::IDC_OK)->click();
        });
        EXPECT_EQ(document->DoEditSafetyFunction(nullptr, 3, nullptr), 1);
    }
    const FuncDataPLGfx& edited = function(3);
    EXPECT_EQ(edited.GetName(), QStringLiteral("Emergency stop"));
    EXPECT_EQ(edited.GetRunningOnTime(), QStringLiteral("200 ms"));
    EXPECT_EQ(edited.GetIEC61800Type(), 5);
    EXPECT_EQ(edited.GetLimits().GetCount(), 1);
    EXPECT_EQ(edited.GetPLr(), 'd');
    EXPECT_EQ(edited.GetAccessPointId(), 1);
    EXPECT_TRUE(host->boxes.empty());
}

// The layout's safety-function choice adds a new graphic function through the real editor.
TEST_F(SFEditDlgPLGfxTest, TheLayoutChoiceAddsANewFunction)
{
    // The layout's chooser reads its texts from a section of its own.
    exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    long chosen = 0;
    {
        NextModalDialog<LayoutMatrixUI::CSelectSafetyDlg> select([&](LayoutMatrixUI::CSelectSafetyDlg& shown) {
            NextModalDialog<CSFEditDlgPLGfx> editor([](CSFEditDlgPLGfx& editorShown) {
                // Types from the list only, no level proposed, no measure.
                EXPECT_TRUE(sfControl<QComboBox>(editorShown, CSFEditDlgPLGfx::IDC_CBFTYPE)->lineEdit()->isReadOnly());
                EXPECT_EQ(QApplication::activeModalWidget(), &editorShown);
                EXPECT_FALSE(sfControl<QWidget>(editorShown, CSFEditDlgPLGfx::IDC_BTMCDETAIL)->isVisibleTo(&editorShown));
                setName(editorShown, QStringLiteral("Door lock"));
                assignLevelE(editorShown);
                sfButton(editorShown, CSFEditDlgPLGfx::IDC_OK)->click();
            });
            auto* list = shown.findChild<QListWidget*>(QString::number(LayoutMatrixUI::CSelectSafetyDlg::IDC_SF_LIST));
            ASSERT_NE(list, nullptr);
            list->setCurrentRow(1);
            sfButton(shown, LayoutMatrixUI::CSelectSafetyDlg::IDC_OK)->click();
        });
        ASSERT_TRUE(factory.ChooseLayoutSafetyFunction(*document, 2, chosen));
    }
    ASSERT_FALSE(chosen < 1 || chosen == 3 || chosen == 8) << chosen;
    const FuncDataPLGfx& made = function(chosen);
    EXPECT_EQ(made.GetName(), QStringLiteral("Door lock"));
    EXPECT_EQ(made.GetAccessPointId(), 2);
    EXPECT_EQ(made.GetPLr(), 'e');
    EXPECT_EQ(document->GetPLGfxData().GetSFCount(), 3);
    EXPECT_TRUE(host->boxes.empty());
}

} // namespace

namespace {

// A schematic comes from a picture file; one that cannot be read is told and changes nothing.
TEST_F(SFEditDlgPLGfxTest, PicturesFromFilesGoIntoTheDefinition)
{
    auto dialog = open(hazard.get(), 0);
    FuncDataPLGfx target;
    factory.openFile = QDir(files.path()).filePath(QStringLiteral("missing.png"));
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTLOADPIC)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not load the picture file.")});
    dialog->CopyFromDialogDef(target, 1);
    EXPECT_EQ(target.GetPicture(), nullptr);

    QImage schematic(40, 30, QImage::Format_RGB32);
    schematic.fill(Qt::red);
    factory.openFile = QDir(files.path()).filePath(QStringLiteral("schematic.png"));
    ASSERT_TRUE(schematic.save(factory.openFile));
    sfButton(*dialog, CSFEditDlgPLGfx::IDC_BTLOADPIC)->click();
    dialog->CopyFromDialogDef(target, 1);
    ASSERT_NE(target.GetPicture(), nullptr);
    EXPECT_TRUE(target.GetPicture()->GetHandle());

    sfButton(*dialog, CSFEditDlgPLGfx::IDC_UNLOADPIC)->click();
    dialog->CopyFromDialogDef(target, 1);
    EXPECT_EQ(target.GetPicture(), nullptr);
    EXPECT_EQ(host->prompts().size(), 1u);
}

} // namespace
