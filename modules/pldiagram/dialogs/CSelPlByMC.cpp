#include "modules/pldiagram/dialogs/CSelPlByMC.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/dialogs/PLSharedDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncData.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureLevelRows.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <set>

using CustomUICtrls::CListCtrlEx;
using CustomUICtrls::CMFCButtonEx;

namespace {

constexpr int OkBitmap = 228;
constexpr int CancelBitmap = 229;

CMFCButtonEx* button(QWidget* parent, int id, const QString& text, int bitmap)
{
    auto* made = new CMFCButtonEx(parent);
    RiskAssessmentUI::WithControlId(made, id);
    made->setText(text);
    made->setIcon(PLSharedDialogs::Bitmap(bitmap));
    return made;
}

} // namespace

CSelPlByMC::CSelPlByMC(long safetyFunctionId, CMovrekDoc* document, QWidget* parent)
    : CSelPlByMC(safetyFunctionId, document, nullptr, parent)
{
}

CSelPlByMC::CSelPlByMC(RisksAssessmentSpace::CRiskZone* accessPoint, quint32 safetyFunctionCode, QWidget* parent)
    : CSelPlByMC(long(safetyFunctionCode), nullptr, accessPoint, parent)
{
}

CSelPlByMC::CSelPlByMC(long safetyFunctionId, CMovrekDoc* document, RisksAssessmentSpace::CRiskZone* accessPoint,
                       QWidget* parent)
    : QDialog(parent)
    , m_safetyFunctionId(safetyFunctionId)
    , m_document(document)
    , m_accessPoint(accessPoint)
    , m_list(new CListCtrlEx(this))
    , m_ok(button(this, IDC_OK, QStringLiteral("OK"), OkBitmap))
    , m_cancel(button(this, IDC_CANCEL, QStringLiteral("Cancel"), CancelBitmap))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Select PLr from risk analisys:"));
    m_list->setObjectName(QString::number(IDC_LIST));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CSelPlByMC::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &CListCtrlEx::itemClicked, this, &CSelPlByMC::OnListClicked);
    setTexts();

    struct ColumnFormat
    {
        const char* title;
        const char* key;
        int width;
        int comparer;
    };
    const ColumnFormat columns[] = {
        {"Risk", "RISK_LABEL", 150, CListCtrlEx::ComparerStringNoCase},
        {"Description", "DESC_LABEL", 200, CListCtrlEx::ComparerNumberString},
        {"Plr", nullptr, 50, CListCtrlEx::ComparerStringNoCase},
        {"Cat.", nullptr, 50, CListCtrlEx::ComparerStringNoCase},
        {"SF", nullptr, 50, CListCtrlEx::ComparerStringNoCase},
    };
    int column = 0;
    for (const ColumnFormat& format : columns) {
        QString title = QString::fromLatin1(format.title);
        if (format.key)
            PLSharedDialogs::LookupText(QStringLiteral("REPORT_MSG"), QString::fromLatin1(format.key), title);
        m_list->InsertColumn(column, title, CListCtrlEx::FormatLeft, format.width);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, format.comparer);
        ++column;
    }
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    FillList();
}

CSelPlByMC::~CSelPlByMC() = default;

void CSelPlByMC::setTexts()
{
    const QString section = QStringLiteral("PL_UI");
    QString caption = windowTitle();
    if (PLSharedDialogs::LookupText(section, QStringLiteral("DLG_CAPSELPLBYMC"), caption))
        setWindowTitle(caption);
    PLSharedDialogs::SetTextByKey(m_ok, section, QStringLiteral("IDOK"));
    PLSharedDialogs::SetTextByKey(m_cancel, section, QStringLiteral("IDCANCEL"));
}

int CSelPlByMC::DoModal()
{
    return PLSharedDialogs::RunModal(*this) == MsgBox::IDOK ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSelPlByMC::FillList()
{
    m_list->DeleteAllItems();
    m_measures.clear();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    std::vector<RisksAssessmentSpace::CRiskZone::RiskAndPLrData> hazards;
    const PerformanceLevelCalculation::CommonSFData* safetyFunction = nullptr;
    if (m_accessPoint) {
        const quint32 code = quint32(m_safetyFunctionId);
        safetyFunction = m_accessPoint->GetSFByCode(code);
        if (safetyFunction)
            m_accessPoint->GetRisksForSF(code, hazards, 0);
    } else if (m_document) {
        const PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
        safetyFunction = model.GetSafetyFunctionById(m_safetyFunctionId);
        if (safetyFunction)
            model.GetHazardsForSF(m_safetyFunctionId, hazards);
    }
    // Both models name a hazard once for each of its measures of the function; its measures
    // are listed once.
    std::set<const RisksAssessmentSpace::RiskData*> listed;
    for (const auto& hazard : hazards) {
        if (!hazard.Risk || !hazard.Entry || !hazard.Risk->GetMCData() || !listed.insert(hazard.Risk).second)
            continue;
        for (const auto& measure : *hazard.Risk->GetMCData()) {
            if (!measure || long(measure->GetSFId()) != m_safetyFunctionId || !measure->IsPLrAssigned())
                continue;
            QString risk;
            if (!services || !services->GetRiskDescByCode(hazard.Entry->GetCode(), risk))
                continue;
            const int row = m_list->InsertItem(m_list->GetItemCount(), risk, -1, quintptr(measure->GetPLr()));
            m_list->SetItemText(row, ColumnDescription, hazard.Risk->GetDescription());
            m_list->SetItemText(row, ColumnPLr, RiskAssessmentUI::MeasureLevelText(m_document, measure->GetPLr()));
            m_list->SetItemText(row, ColumnCategory,
                                measure->GetCategory() == 0 ? QStringLiteral("-") : QString::number(measure->GetCategory()));
            m_list->SetItemText(row, ColumnSF, safetyFunction->GetName());
            m_list->SetCellData(row, 0, qintptr(m_measures.size()));
            m_measures.push_back(measure.get());
        }
    }
    if (m_list->GetItemCount() == 1)
        m_list->SelectItem(0, true);
    OnListClicked();
}

void CSelPlByMC::OnListClicked()
{
    m_ok->setEnabled(!m_list->GetSelectedRows().isEmpty());
}

void CSelPlByMC::OnOK()
{
    const QList<int> rows = m_list->GetSelectedRows();
    if (rows.size() != 1)
        return;
    const int row = rows.front();
    m_measure = m_measures[size_t(m_list->GetCellData(row, 0))];
    m_category = m_measure->GetCategory();
    m_pl = int(m_list->GetItemData(row));
    accept();
}
