#pragma once

#include "platform/CRuntimeClass.h"

#include <QTabWidget>

#include <functional>

class CMovrekDoc;
namespace RisksAssessmentSpace {
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

class CMCReviewRefs;

// The two pages of the measure review: "Summary", which shows and edits the selected measure,
// and "References", which shows where it is used. The tab control owns both.
class CMCTabs : public QTabWidget, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCTabs)
public:
    enum ControlId { IDC_TABS = 1819 };
    // What the review shows a measure with: (measure, access point id, hazard index, mode,
    // hazard), the measure null while none is selected.
    using ShowMeasure = std::function<void(RisksAssessmentSpace::MCData*, int, int, RisksAssessmentSpace::ModeData*,
                                           RisksAssessmentSpace::RiskData*)>;
    struct SummaryPage
    {
        QWidget* page = nullptr;
        ShowMeasure show;
    };
    // Makes the summary page as a child of the tab control, for the project.
    using SummaryFactory = std::function<SummaryPage(QWidget* tabs, CMovrekDoc* document)>;

    // The page of a class with SetMeasure in the review's order (and SetDocument, when it has one).
    template <class Page>
    static SummaryPage SummaryPageOf(Page* page, CMovrekDoc* document);
    // The summary page the review shows.
    static SummaryPage DefaultSummaryPage(QWidget* tabs, CMovrekDoc* document);

    explicit CMCTabs(QWidget* parent = nullptr);
    ~CMCTabs() override;

    // Makes the pages, once: the summary from the factory, then the references.
    void Create(CMovrekDoc* document, const SummaryFactory& summary = &CMCTabs::DefaultSummaryPage);
    QWidget* GetSummaryPage() const { return m_summary.page; }
    // Null before Create.
    CMCReviewRefs* GetReferencesPage() const { return m_references; }
    void ShowInSummary(RisksAssessmentSpace::MCData* measure, int accessPointId, int hazardIndex,
                       RisksAssessmentSpace::ModeData* mode, RisksAssessmentSpace::RiskData* hazard) const;

private:
    SummaryPage m_summary;
    CMCReviewRefs* m_references = nullptr;
};

template <class Page>
CMCTabs::SummaryPage CMCTabs::SummaryPageOf(Page* page, CMovrekDoc* document)
{
    if constexpr (requires { page->SetDocument(document); })
        page->SetDocument(document);
    return {page, [page](RisksAssessmentSpace::MCData* measure, int accessPointId, int hazardIndex,
                         RisksAssessmentSpace::ModeData* mode, RisksAssessmentSpace::RiskData* hazard) {
                page->SetMeasure(measure, accessPointId, hazardIndex, mode, hazard);
            }};
}

} // namespace RiskAssessmentUI
