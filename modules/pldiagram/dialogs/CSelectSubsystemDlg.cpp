#include "modules/pldiagram/dialogs/CSelectSubsystemDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/drawing/CElementImage.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElement.h"
#include "modules/pldiagram/ElementImageList.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QVBoxLayout>

CSelectSubsystemDlg::CSelectSubsystemDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    m_headingText = new QLabel(this);
    m_headingText->setObjectName(QString::number(IDC_HEADING));
    m_headingText->setWordWrap(true);
    layout->addWidget(m_headingText);
    auto* row = new QHBoxLayout;
    m_list = new CustomUICtrls::CMultiLineCheckListBoxImg(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    row->addWidget(m_list, 1);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QString::number(IDC_PICTURE));
    m_picture->setMinimumSize(96, 96);
    row->addWidget(m_picture);
    layout->addLayout(row);
    PLDiagram::ModuleDialogButtons buttons(this, layout);
    m_ok = buttons.ok();
    connect(m_list, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, &CSelectSubsystemDlg::OnCheckChange);
    connect(m_list, &QListWidget::currentRowChanged, this, &CSelectSubsystemDlg::OnSelectionChange);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSelectSubsystemDlg::~CSelectSubsystemDlg() = default;

void CSelectSubsystemDlg::OnInitDialog()
{
    m_mixedImage = PLDiagram::FillElementImageList(m_images);
    m_list->SetImageList(&m_images);
    m_headingText->setText(m_heading);
    QString caption = QStringLiteral("Select component from element:");
    if (PLDiagram::LookupText(QStringLiteral("PL_UI"), QStringLiteral("DLG_SELCOMPOEL"), caption) && m_element)
        caption = QStringLiteral("%1 %2").arg(caption, m_element->GetDescription());
    setWindowTitle(caption);
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->TranslateCheckListCxtMnu(m_list);
    fillList();
    m_ok->setEnabled(false);
}

void CSelectSubsystemDlg::fillList()
{
    m_list->ResetContent();
    const LayoutMatrixSpace::CIdRefList* references = m_element ? m_element->GetSBRefs() : nullptr;
    if (!references || !m_document)
        return;
    const PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
    for (long id : references->IdRefGetSet()) {
        const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = model.GetSBById(id);
        if (!subsystem)
            continue;
        const int index = m_list->AddItem(subsystem->GetName(), PLDiagram::SubsystemImage(model, subsystem, m_mixedImage));
        m_list->SetItemInfo(index, int(id));
    }
}

void CSelectSubsystemDlg::OnCheckChange()
{
    const int caret = m_list->currentRow();
    if (m_singleChoice && caret >= 0 && m_list->GetCheck(caret))
        for (int i = 0; i < m_list->count(); ++i)
            if (i != caret)
                m_list->SetCheck(i, false);
    m_ok->setEnabled(caret >= 0 && m_list->GetCheck(caret));
}

void CSelectSubsystemDlg::OnSelectionChange()
{
    CustomUICtrls::CheckListItemRecord record;
    if (!m_document || !m_list->GetItemRecord(m_list->currentRow(), record) || record.id <= 0)
        return;
    const PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
    const std::set<LayoutMatrixSpace::CLayoutElement*> carriers = model.GetLayoutElementsBySB(record.id);
    const auto* picture = carriers.empty() ? nullptr
                                           : dynamic_cast<const LayoutMatrixSpace::CElementImage*>(*carriers.begin());
    const QImage* image = picture ? picture->GetImage() : nullptr;
    if (image)
        m_picture->setPixmap(QPixmap::fromImage(*image).scaled(m_picture->size(), Qt::KeepAspectRatio));
    else
        m_picture->clear();
    if (CPLDiagramLayout* view = PLDiagram::LayoutView()) {
        LayoutMatrixSpace::CLayoutObjectList elements;
        model.GetLayoutElementWithSubsystemRef(record.id, elements);
        view->SelectElements(&elements, 1);
    }
}

void CSelectSubsystemDlg::accept()
{
    std::vector<int> ticked;
    m_list->GetCheckedItemIds(ticked);
    if (ticked.size() != 1)
        return;
    m_subsystemId = ticked.front();
    QDialog::accept();
}
