#include "modules/pldiagram/dialogs/CSelectSafetyFunctionDlg.h"

#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QVBoxLayout>

using PerformanceLevelCalculation::FuncDataPLGfx;

CSelectSafetyFunctionDlg::CSelectSafetyFunctionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QString::number(IDC_LABEL));
    layout->addWidget(m_label);
    m_list = new CustomUICtrls::CComboBoxImg(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_list);
    PLDiagram::ModuleDialogButtons buttons(this, layout);
    m_ok = buttons.ok();
    connect(m_list, &QComboBox::currentIndexChanged, this, &CSelectSafetyFunctionDlg::OnSelectionChange);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSelectSafetyFunctionDlg::~CSelectSafetyFunctionDlg() = default;

int CSelectSafetyFunctionDlg::FillSafetyFunctionCombo(CustomUICtrls::CComboBoxImg& combo, CMovrekDoc& document,
                                                      const std::set<long>& ids, int pictureSize, CImageList& pictures)
{
    combo.ResetContent();
    const PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    // A picture missing anywhere would put the others beside the wrong functions.
    const bool withPictures =
        !ids.empty()
        && document.BuildImageListForSafetyFunctionSet(pictureSize, 1, pictures, qRgb(0, 255, 0), ids) == int(ids.size());
    if (withPictures) {
        combo.SetImageList(&pictures);
        combo.EnableBoldFontMainTxt(true);
    }
    int picture = 0;
    for (long id : ids) {
        const FuncDataPLGfx* function = model.GetSafetyFunctionById(id);
        if (!function)
            continue;
        const int index = combo.InsertItem(combo.GetCount(),
                                           document.GraphicSafetyFunctionTag(id) + QStringLiteral(" - ") + function->GetName(),
                                           withPictures ? picture : -1, function->GetType());
        combo.SetItemData(index, qintptr(id));
        ++picture;
    }
    if (combo.GetCount() > 0) {
        CustomUICtrls::Util_AdjustComboboxDropWidthToDataImg(combo);
        combo.SetCurSel(0);
    }
    return combo.GetCount();
}

void CSelectSafetyFunctionDlg::OnInitDialog()
{
    setWindowTitle(PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("DLG_CHOOSESF"),
                                   QStringLiteral("Choose a Safety Function:")));
    m_label->setText(
        PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("TXT_SF"), QStringLiteral("Safety function"))
        + QLatin1Char(':'));
    std::set<long> ids;
    if (m_document) {
        const PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
        model.GetSafetyFunctionsIdSet(ids);
        std::erase_if(ids, [&](long id) {
            const FuncDataPLGfx* function = model.GetSafetyFunctionById(id);
            return id == m_excludedId || !function
                || (!m_admitEmpty && function->GetPLGfxSubsystems()->IdRefGetcount() == 0);
        });
    }
    {
        const QSignalBlocker quiet(m_list);
        if (m_document)
            FillSafetyFunctionCombo(*m_list, *m_document, ids, PictureSize, m_pictures);
    }
    OnSelectionChange(m_list->GetCurSel());
    m_ok->setEnabled(m_list->GetCount() > 0);
}

void CSelectSafetyFunctionDlg::OnSelectionChange(int index)
{
    m_selectedId = index >= 0 ? long(m_list->GetItemData(index)) : 0;
}
