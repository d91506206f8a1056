#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"

#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCProposedTab.h"

using namespace CheckMatrixModule;

CMCValidationTabs::CMCValidationTabs(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QString::number(IDC_TABS));
    setTabPosition(QTabWidget::North);
    setTabsClosable(false);
    setDocumentMode(false);
}

CMCValidationTabs::~CMCValidationTabs() = default;

bool CMCValidationTabs::Create(CMovrekDoc* document)
{
    if (!document || m_proposed)
        return false;
    m_proposed = new CMCProposedTab(this);
    addTab(m_proposed, Text(CheckMatrixUi, QStringLiteral("TAB_PROPOSED"), QStringLiteral("Proposed")));
    if (!document->isImplSameVal()) {
        m_implementation = new CMCImplAndValTab(CMCImplAndValTab::Implementation, document, this);
        addTab(m_implementation,
               Text(CheckMatrixUi, QStringLiteral("TAB_IMPLEMENTATION"), QStringLiteral("Implementation")));
    }
    m_validation = new CMCImplAndValTab(CMCImplAndValTab::Validation, document, this);
    addTab(m_validation, Text(CheckMatrixUi, QStringLiteral("TAB_NAME"), QStringLiteral("Validation")));
    // "Not Implemented" resets the validation, which its page then shows.
    if (m_implementation)
        connect(m_implementation, &CMCImplAndValTab::statusChanged, m_validation, &CMCImplAndValTab::Refresh);
    setCurrentIndex(0);
    return true;
}
