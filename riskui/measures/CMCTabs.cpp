#include "riskui/measures/CMCTabs.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CMCReviewRefs.h"
#include "riskui/measures/CMCSummaryTabDlg.h"

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCTabs, CObject)

namespace {
constexpr int SummaryPageTemplate = 624;
}

CMCTabs::SummaryPage CMCTabs::DefaultSummaryPage(QWidget* tabs, CMovrekDoc* document)
{
    return SummaryPageOf(new CMCSummaryTabDlg(tabs), document);
}

CMCTabs::CMCTabs(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QString::number(IDC_TABS));
    setDocumentMode(false);
}

CMCTabs::~CMCTabs() = default;

void CMCTabs::Create(CMovrekDoc* document, const SummaryFactory& summary)
{
    if (m_references)
        return;
    m_summary = summary(this, document);
    if (!m_summary.page)
        m_summary.page = new QWidget(this);
    m_summary.page->setObjectName(QString::number(SummaryPageTemplate));
    addTab(m_summary.page, IAppInterface::TextOf(MovrekUi, QStringLiteral("TAB_SUMMARY"), QStringLiteral("Summary")));
    m_references = new CMCReviewRefs(this);
    m_references->SetDocument(document);
    addTab(m_references,
           IAppInterface::TextOf(MovrekUi, QStringLiteral("TAB_REFERENCES"), QStringLiteral("References")));
    setCurrentIndex(0);
}

void CMCTabs::ShowInSummary(RisksAssessmentSpace::MCData* measure, int accessPointId, int hazardIndex,
                            RisksAssessmentSpace::ModeData* mode, RisksAssessmentSpace::RiskData* hazard) const
{
    if (m_summary.show)
        m_summary.show(measure, accessPointId, hazardIndex, mode, hazard);
}

} // namespace RiskAssessmentUI
