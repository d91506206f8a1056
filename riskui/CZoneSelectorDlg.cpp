#include "riskui/CZoneSelectorDlg.h"

#include "app/CMainFrame.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CZoneSelectorDlg::CZoneSelectorDlg(QWidget* parent)
    : CDialogExPos(IDD, parent),
      m_prompt(new QLabel(QStringLiteral("Pick the zone you want to edit:"), this)),
      m_list(new QComboBox(this)),
      m_ok(new CustomUICtrls::CMFCButtonEx(this)),
      m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Zone selection:"));
    m_prompt->setObjectName(QString::number(IDC_PROMPT));
    m_list->setObjectName(QString::number(IDC_ACCESSPOINTS));
    m_ok->setObjectName(QString::number(IDC_OK));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QString::number(IDC_CANCEL));
    m_cancel->setText(QStringLiteral("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_list);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
    connect(m_list, &QComboBox::currentIndexChanged, this, &CZoneSelectorDlg::OnCbnSelchangeCombo1);
    connect(m_ok, &QPushButton::clicked, this, &CZoneSelectorDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CZoneSelectorDlg::~CZoneSelectorDlg() = default;

LayoutMatrixUI::CLayoutViewBasic* CZoneSelectorDlg::GetActiveLayoutView()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(frame->GetActiveView());
    return nullptr;
}

void CZoneSelectorDlg::OnInitDialog()
{
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    TranslateStaticCtrls();
    PopulateAccessPoints();
}

void CZoneSelectorDlg::TranslateStaticCtrls()
{
    TranslateControl(this, CheckMatrixUi, QStringLiteral("DLG_CAPZONEPICKER"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_prompt, CheckMatrixUi, QStringLiteral("LABEL_PICKZONE"));
}

void CZoneSelectorDlg::PopulateAccessPoints()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    // Each entry holds its access point's position in the list offered.
    const std::vector<RisksAssessmentSpace::CRiskZone*> offered = offeredAccessPoints();
    for (int i = 0; i < int(offered.size()); ++i)
        if (const RisksAssessmentSpace::CRiskZone* point = offered[std::size_t(i)]) {
            const QString tag = point->GetAccessPointTag(); // a shared text: copied first
            m_list->addItem(QStringLiteral("%1 - %2").arg(tag, point->GetDescription()), i);
        }
    if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
    AdjustComboDropWidth(m_list);
}

std::vector<RisksAssessmentSpace::CRiskZone*> CZoneSelectorDlg::offeredAccessPoints() const
{
    if (!m_offered.empty() || !m_accessPoints)
        return m_offered;
    std::vector<RisksAssessmentSpace::CRiskZone*> all;
    for (int i = 0; i < m_accessPoints->GetSize(); ++i)
        all.push_back(m_accessPoints->GetAt(i));
    return all;
}

RisksAssessmentSpace::CRiskZone* CZoneSelectorDlg::selectedAccessPoint() const
{
    const int position = m_list->currentIndex() < 0 ? -1 : m_list->currentData().toInt();
    const std::vector<RisksAssessmentSpace::CRiskZone*> offered = offeredAccessPoints();
    return position >= 0 && position < int(offered.size()) ? offered[std::size_t(position)] : nullptr;
}

void CZoneSelectorDlg::OnCbnSelchangeCombo1()
{
    RisksAssessmentSpace::CRiskZone* point = selectedAccessPoint();
    if (LayoutMatrixUI::CLayoutViewBasic* view = point ? GetActiveLayoutView() : nullptr)
        view->ChangeSelAccessPoint(point);
}

void CZoneSelectorDlg::OnBnClickedOk()
{
    RisksAssessmentSpace::CRiskZone* point = selectedAccessPoint();
    if (!point)
        return;
    m_selected = point;
    accept();
}

} // namespace RiskAssessmentUI
