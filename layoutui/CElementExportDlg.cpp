#include "layoutui/CElementExportDlg.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CLayoutBase.h"
#include "layoutui/ElementBlockList.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
const char* const ExportRodeSection = "RODEDEZAV_UI";
const char* const ExportMovrekSection = "MOVREK_UI";
constexpr int ExportColumnWidths[5] = {75, 100, 100, 275, 100};
} // namespace

CElementExportDlg::CElementExportDlg(QWidget* parent)
    : CElementBlockDlg(IDD, QStringLiteral("Export elements:"), parent)
    , m_save(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_SAVE))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_includePLCsBox(WithControlId(new QCheckBox(QStringLiteral("Export connected PLCs"), this), IDC_INCLUDE_PLCS))
    , m_backgroundBox(WithControlId(new QCheckBox(QStringLiteral("Preview background"), this), IDC_PREVIEW_BACKGROUND))
    , m_countLabel(WithControlId(new QLabel(QStringLiteral("Total number of elements:"), this), IDC_COUNT_LABEL))
    , m_count(WithControlId(new QLineEdit(this), IDC_COUNT))
{
    m_save->setText(QStringLiteral("Save"));
    m_save->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_count->setReadOnly(true);
    m_includePLCsBox->setChecked(m_includePLCs);
    m_backgroundBox->setChecked(m_previewBackground);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 1, 3);
    grid->addWidget(m_previewCtrl, 0, 3, 4, 1);
    grid->addWidget(m_countLabel, 1, 0);
    grid->addWidget(m_count, 1, 1);
    grid->addWidget(m_includePLCsBox, 2, 0, 1, 3);
    grid->addWidget(m_backgroundBox, 3, 0, 1, 3);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_save, m_cancel), 4, 0, 1, 4);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(3, 1);
    // 437 x 287 dialog units.
    resize(874, 574);

    connect(m_save, &QPushButton::clicked, this, &CElementExportDlg::OnSave);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_includePLCsBox, &QCheckBox::clicked, this, &CElementExportDlg::ReadCheckBoxes);
    connect(m_backgroundBox, &QCheckBox::clicked, this, [this] {
        ReadCheckBoxes();
        UpdateBlockPreview();
    });
}

CElementExportDlg::~CElementExportDlg() = default;

void CElementExportDlg::TranslateTexts()
{
    using LinkDialogSupport::Translate;
    TranslateCaption(ExportRodeSection, "IDD_ELEMENTEXPORTDLG");
    Translate(m_countLabel, ExportRodeSection, "LABEL_TOTALELCOUNT");
    Translate(m_includePLCsBox, ExportRodeSection, "BT_CHECKINCLUDEPLC");
    Translate(m_backgroundBox, ExportRodeSection, "BT_CHECKPREVIEWBG");
    Translate(m_save, ExportRodeSection, "BT_SAVECFG");
    Translate(m_cancel, ExportMovrekSection, "CANCEL_BUTTON");
    m_save->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
}

void CElementExportDlg::PopulateElements()
{
    const ElementBlockList::Texts texts;
    m_populating = true;
    ElementBlockList::PrepareColumns(m_list, texts, ExportColumnWidths);
    if (m_candidates) {
        quintptr position = 0;
        for (const LayoutMatrixSpace::CLayoutObject* object : *m_candidates) {
            if (object && object->IsElementWithLabel())
                ElementBlockList::AddRow(m_list, static_cast<const LayoutMatrixSpace::CLayoutElement&>(*object),
                                         position, m_document, texts);
            ++position;
        }
    }
    m_populating = false;
}

void CElementExportDlg::UpdateSelection()
{
    m_chosen = m_candidates ? ElementBlockList::TickedObjects(m_list, *m_candidates)
                            : LayoutMatrixSpace::CLayoutObjectList();
    m_count->setText(QString::number(m_chosen.size()));
    m_save->setEnabled(!m_chosen.empty());
}

void CElementExportDlg::UpdateBlockPreview()
{
    if (!m_view || !m_candidates || m_candidates->empty()) {
        ClearPreview();
        return;
    }
    QRect bounds;
    CLayoutBase::GetElementsBoundBox(&m_chosen, bounds);
    m_blockRect = ElementBlockList::GrownBlock(bounds);
    // A page of 0 x 0 is the view's own.
    ElementBlockList::DrawPreview(m_view, QSize(0, 0), m_blockRect, m_chosen, m_previewBackground ? 1 : 0, m_preview,
                                  m_previewCtrl);
}

void CElementExportDlg::ReadCheckBoxes()
{
    m_includePLCs = m_includePLCsBox->isChecked();
    m_previewBackground = m_backgroundBox->isChecked();
}

void CElementExportDlg::OnSave()
{
    UpdateSelection();
    // The caller's picture never shows the layout's background.
    m_backgroundBox->setChecked(false);
    ReadCheckBoxes();
    UpdateBlockPreview();
    accept();
}

} // namespace LayoutMatrixUI
