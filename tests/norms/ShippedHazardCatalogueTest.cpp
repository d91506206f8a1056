// The shipped hazard catalogue against the hazard codes the program opens its norm calculators
// for: a code the calculators know must be a hazard of their kind, or the engineer gets the
// wrong calculator for it, or none.
#include "BuiltLanguageDb.h"
#include "NextModalDialog.h"

#include "app/CDocumentDialogs.h"
#include "controls/CMFCButtonEx.h"
#include "norms/dialogs/CEN1032Dlg.h"
#include "norms/dialogs/CEN11200Dlg.h"
#include "norms/dialogs/CEN563Dlg.h"
#include "norms/dialogs/CPreCollaborativeCalcDlg.h"
#include "norms/dialogs/CRadiacionesDlg.h"
#include "norms/dialogs/CSustanciasQDlg.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/hazards/CRiskSelectDlg.h"

#include <QComboBox>
#include <QListWidget>


using RiskAssessmentUI::CRiskSelectDlg;
using RisksAssessmentSpace::RiskGenData;
using PreCalculation = CRiskSelectDlg::PreCalculation;

namespace {

// A kind of hazard by the code tests of the hazard entry, with the hazard type it belongs to and
// the calculator the selection dialog opens for it.
struct CodeKind
{
    const char* name;
    int (*is)(int);
    int type;
    PreCalculation calculator;
};
const CodeKind Kinds[] = {
    {"thermal", &RiskGenData::IsHazardCodeThermal, 3, PreCalculation::Thermal},
    {"acoustic", &RiskGenData::IsHazardCodeAcoustic, 4, PreCalculation::Acoustic},
    {"vibration", &RiskGenData::IsHazardCodeVibrations, 5, PreCalculation::Vibration},
    {"radiation", &RiskGenData::IsHazardCodeRadiations, 6, PreCalculation::Radiation},
    {"chemical contact", &RiskGenData::IsHazardCodeChemicalContact, 7, PreCalculation::Chemical},
    {"collaborative", &RiskGenData::IsHazardCodeCollaborative, 25, PreCalculation::Collaborative},
};

// The codes that projects of peers carry for those kinds, with their hazard type.
const std::map<int, int> SpecialCodes = {{15, 3}, {17, 4}, {18, 4}, {19, 5}, {20, 5},
                                         {21, 6}, {22, 6}, {26, 7}, {118, 25}, {119, 25}};

class ShippedHazardCatalogue : public BuiltLanguageDb
{
protected:
    void SetUp() override
    {
        BuiltLanguageDb::SetUp();
        CRiskSelectDlg::ResetBrowseState();
    }
    void TearDown() override { CRiskSelectDlg::ResetBrowseState(); }

    // Chooses the hazard by its type in the selection dialog and confirms it, as the user does.
    void chooseHazard(CRiskSelectDlg& dialog, int type, int code) const
    {
        auto* types = dialog.findChild<QComboBox*>(QString::number(CRiskSelectDlg::IDC_TYPES));
        auto* hazards = dialog.findChild<QListWidget*>(QString::number(CRiskSelectDlg::IDC_HAZARDS));
        ASSERT_TRUE(types && hazards);
        const int typeRow = types->findData(type);
        ASSERT_GE(typeRow, 0) << "type " << type << " is not offered";
        types->setCurrentIndex(typeRow);
        for (int row = 0; row < hazards->count(); ++row)
            if (hazards->item(row)->data(CMovrekAppServices::ItemDataRole).toInt() == code)
                hazards->setCurrentRow(row);
        ASSERT_NE(hazards->currentItem(), nullptr) << "hazard " << code << " is not listed under type " << type;
        ASSERT_EQ(hazards->currentItem()->data(CMovrekAppServices::ItemDataRole).toInt(), code);
        dialog.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->click();
    }
    // The hazard chosen in the selection dialog opens the calculator; cancelled, it keeps the
    // hazard out and the selection dialog open.
    template <class Calculator>
    void expectCalculatorOnChoosing(int code)
    {
        SCOPED_TRACE(code);
        RisksAssessmentSpace::RiskData created;
        CRiskSelectDlg dialog(nullptr, false, &dialogs);
        dialog.SetTargetHazard(&created);
        dialog.show();
        {
            NextModalDialog<Calculator> answer([](Calculator& calculator) { calculator.reject(); });
            chooseHazard(dialog, SpecialCodes.at(code), code);
        }
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    }

    CDocumentDialogs dialogs{[] { return nullptr; }};
};

} // namespace

TEST_F(ShippedHazardCatalogue, EveryCodeOfACalculatorIsAHazardOfItsType)
{
    const std::map<int, hazardItem> catalogue = db.GetRiskCodeMap();
    const std::map<int, hazardTypeItem> types = db.GetHazardTypeMap();
    ASSERT_FALSE(catalogue.empty());
    for (const auto& [code, hazard] : catalogue) {
        for (const CodeKind& kind : Kinds) {
            if (kind.is(code)) {
                EXPECT_EQ(hazard.Tipo, kind.type) << "hazard " << code << " '" << hazard.Descripcion.toStdString()
                                                  << "' is " << kind.name << " to the program";
            }
        }
    }
    for (const auto& [code, type] : SpecialCodes) {
        const auto hazard = catalogue.find(code);
        ASSERT_NE(hazard, catalogue.end()) << "no hazard " << code;
        EXPECT_EQ(hazard->second.Tipo, type) << "hazard " << code;
        EXPECT_EQ(types.count(type), 1u) << "no hazard type " << type;
        // Chosen in the selection dialog, the hazard gets the calculator the hazard table
        // opens for it later.
        int kinds = 0;
        for (const CodeKind& kind : Kinds)
            if (kind.is(code)) {
                ++kinds;
                EXPECT_EQ(CRiskSelectDlg::PreCalculationFor(hazard->second.Tipo, code), kind.calculator)
                    << "hazard " << code;
            }
        EXPECT_EQ(kinds, 1) << "hazard " << code;
    }
}

TEST_F(ShippedHazardCatalogue, ChoosingAHazardOfEachKindOpensItsCalculator)
{
    expectCalculatorOnChoosing<NormativeDialogs::CEN563Dlg>(15);
    expectCalculatorOnChoosing<NormativeDialogs::CEN11200Dlg>(17);
    expectCalculatorOnChoosing<NormativeDialogs::CEN11200Dlg>(18);
    expectCalculatorOnChoosing<NormativeDialogs::CEN1032Dlg>(19);
    expectCalculatorOnChoosing<NormativeDialogs::CEN1032Dlg>(20);
    expectCalculatorOnChoosing<NormativeDialogs::CRadiacionesDlg>(21);
    expectCalculatorOnChoosing<NormativeDialogs::CRadiacionesDlg>(22);
    expectCalculatorOnChoosing<NormativeDialogs::CSustanciasQDlg>(26);
    expectCalculatorOnChoosing<NormativeDialogs::CPreCollaborativeCalcDlg>(118);
    expectCalculatorOnChoosing<NormativeDialogs::CPreCollaborativeCalcDlg>(119);
}
