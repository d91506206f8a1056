#include "layoutui/CESSolutionDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"

#include <QRadioButton>

namespace LayoutMatrixUI {

namespace {

// Element function kinds: a device input is a layout element of output function, a device
// output one of input function.
constexpr functionType SolutionInputFunction = 0;
constexpr functionType SolutionOutputFunction = 1;

void fillSolutionElementTypes(CustomUICtrls::CComboBoxImg* combo, functionType function)
{
    combo->ResetContent();
    if (auto* services = CMovrekAppServices::Instance())
        services->FillComboBoxImgWithElements(combo, [services, function](uint16_t type) {
            return services->GetLayoutElementFuncByTypeId(type) == function;
        });
    if (combo->GetCount() > 0)
        combo->SetCurSel(0);
}

} // namespace

CESSolutionDlg::CESSolutionDlg(QWidget* parent)
    : CESSolutionForm(Edition::Layout,
                      {IDD, IDC_TYPEGROUP, IDC_INPUTTYPES, IDC_OUTPUTTYPES, IDC_STATICNAME, IDC_STATICDESC,
                       IDC_STATICPL, IDC_STATICCAT, IDC_STATICPFHD, IDC_ADDPARAM, IDC_DELPARAM, IDC_DELETEALL},
                      parent)
{
    OkButton()->setDefault(true);
}

CESSolutionDlg::~CESSolutionDlg() = default;

void CESSolutionDlg::SetUp(int mode, int type)
{
    m_mode = mode;
    m_presetType = type;
}

int CESSolutionDlg::InitialType() const
{
    return m_mode == 0 ? int(m_solution.GetType()) : m_presetType;
}

void CESSolutionDlg::OnInitDialog()
{
    CESSolutionForm::OnInitDialog();
    if (m_mode == 0)
        return;
    const bool safetyFunction = GetType() == TypeSafetyFunction;
    TypeRadio(TypeSafetyFunction)->setEnabled(safetyFunction);
    if (safetyFunction)
        for (int type : {TypeInput, TypeOutput, TypeReset})
            TypeRadio(type)->setEnabled(false);
}

void CESSolutionDlg::FillElementTypes()
{
    fillSolutionElementTypes(InputTypes(), SolutionOutputFunction);
    fillSolutionElementTypes(OutputTypes(), SolutionInputFunction);
    TypeRadio(TypeInput)->setEnabled(InputTypes()->GetCount() > 0);
    TypeRadio(TypeOutput)->setEnabled(OutputTypes()->GetCount() > 0);
}

bool CESSolutionDlg::TakeElementType()
{
    if (GetType() == TypeInput && InputTypes()->GetCount() > 0)
        m_solution.SetQentarType(SelectedElementType(*InputTypes()));
    else if (GetType() == TypeOutput && OutputTypes()->GetCount() > 0)
        m_solution.SetQentarType(SelectedElementType(*OutputTypes()));
    return true;
}

} // namespace LayoutMatrixUI
