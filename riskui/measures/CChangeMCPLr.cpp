#include "riskui/measures/CChangeMCPLr.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureLevelRows.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace RiskAssessmentUI {

CChangeMCPLr::CChangeMCPLr(QWidget* parent)
    : QDialog(parent)
    , m_label(WithControlId(new QLabel(QStringLiteral("Double click on any measure below to change the PLr:"), this),
                            IDC_LABEL))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_LIST))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(700, 360);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    SetUpMeasureLevelList(*m_list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_list, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OnDblClkRow(index.row()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CChangeMCPLr::~CChangeMCPLr() = default;

int CChangeMCPLr::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CChangeMCPLr::SetHazard(RisksAssessmentSpace::RiskData* hazard)
{
    m_hazard = hazard;
    m_entries.clear();
    if (!hazard || !hazard->GetMCData() || !m_point || !m_document)
        return;
    for (int position = 0; position < hazard->GetMCCount(); ++position)
        if (MeasureSafetyFunction(*m_document, m_point, hazard->GetMCAt(position)->GetSFId())) {
            PLrData entry;
            entry.position = position;
            m_entries.push_back(entry);
        }
}

void CChangeMCPLr::OnInitDialog()
{
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_CAPMODPLRANDSF"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_label, MovrekUi, QStringLiteral("CH_MCPLR_LABEL"));
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    InsertMeasureLevelColumns(*m_list);
    m_list->InsertColumn(ColumnFinal, MeasureLevelTitle("FINAL_PLR_LABEL", "Final PLr"),
                         CustomUICtrls::CListCtrlEx::FormatCenter, 75);
    FillList();
}

void CChangeMCPLr::FillList()
{
    m_list->DeleteAllItems();
    const int module = m_document ? m_document->GetPLCalculationModule() : -1;
    if (m_hazard && m_point && (module == CMovrekDoc::StandardPLModel || module == CMovrekDoc::PLDiagramModel)) {
        for (const PLrData& entry : m_entries) {
            const int row = AddMeasureLevelRow(*m_list, *m_document, m_point, *m_hazard, entry.position, entry.level);
            if (row >= 0)
                ShowMeasureLevelCell(*m_list, *m_document, row, ColumnFinal, entry.finalLevel);
        }
    }
    UpdateOK();
}

void CChangeMCPLr::UpdateOK()
{
    m_ok->setEnabled(std::all_of(m_entries.begin(), m_entries.end(),
                                 [](const PLrData& entry) { return entry.finalLevel != 0; }));
}

void CChangeMCPLr::OnDblClkRow(int row)
{
    if (row < 0 || row >= m_list->GetItemCount() || !m_hazard || !m_document)
        return;
    const int position = int(m_list->GetItemData(row));
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [position](const PLrData& kept) { return kept.position == position; });
    if (entry == m_entries.end())
        return;
    if (!AskMeasureLevel(&m_document->GetHRNFactorsObj(), *m_hazard, position, *entry))
        return;
    // The final level never falls below the one the measure already has.
    const RisksAssessmentSpace::MCData* measure = m_hazard->GetMCAt(position);
    const int current = measure && measure->IsPLrAssigned() ? measure->GetPLr() : 0;
    entry->finalLevel = std::max(current, entry->level);
    FillList();
}

} // namespace RiskAssessmentUI
