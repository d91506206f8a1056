#pragma once

#include <QTabWidget>

class CMovrekDoc;
class CMCImplAndValTab;
class CMCProposedTab;

// The pages of the current measure under the measure validation dialog's list: Proposed,
// Implementation (unless the implementer is the validator) and Validation. The tab widget
// owns its pages.
class CMCValidationTabs : public QTabWidget
{
    Q_OBJECT
public:
    enum : int { IDC_TABS = 2050 };

    explicit CMCValidationTabs(QWidget* parent = nullptr);
    ~CMCValidationTabs() override;

    // Creates the pages for the document's implementer rule and shows the first; false, and
    // nothing done, when they exist already or there is no document.
    bool Create(CMovrekDoc* document);
    CMCProposedTab* ProposedPage() const { return m_proposed; }
    // Null when the implementer is the validator.
    CMCImplAndValTab* ImplementationPage() const { return m_implementation; }
    CMCImplAndValTab* ValidationPage() const { return m_validation; }

private:
    CMCProposedTab* m_proposed = nullptr;
    CMCImplAndValTab* m_implementation = nullptr;
    CMCImplAndValTab* m_validation = nullptr;
};
