#include "productdb/catalog/dialogs/CESSolutionCatalogDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"
#include "controls/CComboBoxImg.h"
#include "controls/CEditClearButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/catalog/dialogs/ElementTypeNameOfKind.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace ESDCatalogData {

namespace {

// An input solution stands for a layout element of function kind 1, an output for one of 0.
constexpr functionType CatalogInputFunction = 1;
constexpr functionType CatalogOutputFunction = 0;
constexpr int BalloonInformationIcon = 1;

void fillElementTypesOfKind(CustomUICtrls::CComboBoxImg& list, functionType kind, elementDbTypes selected)
{
    list.ResetContent();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return;
    list.SetImageList(&services->GetLayoutElementsImageList());
    int chosen = -1;
    for (elementDbTypes type = 1; type <= CESSolutionCatalogDlg::LastElementType; ++type) {
        const QString name = ElementTypeNameOfKind(type, kind);
        if (name.isEmpty())
            continue;
        const int position = list.InsertItem(-1, name, services->LayoutElementIdToImgIndex(type));
        list.SetItemData(position, type);
        if (type == selected)
            chosen = position;
    }
    // A type that is not listed leaves the list without a choice.
    list.SetCurSel(chosen);
}

} // namespace

CESSolutionCatalogDlg::CESSolutionCatalogDlg(QWidget* parent)
    : CESSolutionForm(Edition::Catalog,
                      {IDD, IDC_TYPEGROUP, IDC_INPUTTYPES, IDC_OUTPUTTYPES, 0, 0, IDC_STATICPL, IDC_STATICCAT,
                       IDC_STATICPFHD, IDC_ADDPARAM, IDC_DELPARAM, IDC_DELETEALL},
                      parent)
{
    // No button takes Enter: the keys never close this editor.
    for (CustomUICtrls::CMFCButtonEx* button :
         {AddButton(), DeleteButton(), DeleteAllButton(), OkButton(), CancelButton()})
        button->setAutoDefault(false);
    connect(DriveFunctionCombo(), &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_solution.SetIECType(DriveFunctionCombo()->itemData(index).toInt());
    });
}

CESSolutionCatalogDlg::~CESSolutionCatalogDlg() = default;

void CESSolutionCatalogDlg::OnInitDialog()
{
    CESSolutionForm::OnInitDialog();
    AdjustComboDropWidth(DriveFunctionCombo());
    NameEdit()->setPlaceholderText(QStringLiteral("Enter brief description of the embedded solution."));
    DescriptionEdit()->setPlaceholderText(
        QStringLiteral("Enter detailed description of the embedded safety solution."));
    if (auto* pfhd = qobject_cast<CustomUICtrls::CEditButton*>(PFHdEdit()))
        pfhd->SetBallonInfo(QStringLiteral("PFHd"),
                            QStringLiteral("Probability of dangerous failure per hour , should be greater than 0."),
                            BalloonInformationIcon);
}

void CESSolutionCatalogDlg::FillElementTypes()
{
    const bool input = m_solution.GetType() == ESafetySolution::Input;
    const bool output = m_solution.GetType() == ESafetySolution::Output;
    const elementDbTypes own = m_solution.GetQentarType();
    fillElementTypesOfKind(*InputTypes(), CatalogInputFunction, input ? own : DefaultInputType);
    fillElementTypesOfKind(*OutputTypes(), CatalogOutputFunction, output ? own : DefaultOutputType);
}

bool CESSolutionCatalogDlg::TakeListedType(const CustomUICtrls::CComboBoxImg& list, Part refusal)
{
    const elementDbTypes type = SelectedElementType(list);
    m_solution.SetQentarType(type);
    if (type != 0)
        return true;
    ShowMessage(refusal, MsgBox::MB_ICONEXCLAMATION);
    return false;
}

bool CESSolutionCatalogDlg::TakeElementType()
{
    switch (GetType()) {
    case TypeInput:
        return TakeListedType(*InputTypes(), Part::NoInputType);
    case TypeOutput:
        return TakeListedType(*OutputTypes(), Part::NoOutputType);
    case TypeReset:
        m_solution.SetQentarType(ResetType);
        return true;
    default:
        m_solution.SetQentarType(0);
        return true;
    }
}

void CESSolutionCatalogDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) {
        CESSolutionForm::keyPressEvent(event);
        return;
    }
    Parameters()->HideEditor(key == Qt::Key_Escape ? 0 : 1);
    event->accept();
}

} // namespace ESDCatalogData
