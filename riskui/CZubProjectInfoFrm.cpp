#include "riskui/CZubProjectInfoFrm.h"

#include "app/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "riskui/hrn/CHRNCalculationFactor.h"

#include <QGridLayout>

namespace RiskAssessmentUI {

CZubProjectInfoFrm::CZubProjectInfoFrm(QWidget* parent) : CFormView(parent)
{
    auto* scoring = new CustomUICtrls::CMFCButtonEx(this);
    scoring->setObjectName(QString::number(IdViewHRNScoring));
    scoring->setText(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_VIEWHRNS"), QStringLiteral("View HRN Scoring")));
    connect(scoring, &QPushButton::clicked, this, &CZubProjectInfoFrm::OnViewHRNScoring);
    auto* layout = new QGridLayout(this);
    layout->addWidget(scoring, 0, 0, Qt::AlignLeft | Qt::AlignTop);
}

void CZubProjectInfoFrm::OnViewHRNScoring()
{
    if (m_document)
        CHRNCalculationFactor::EditDocumentScoring(this, *m_document);
}

} // namespace RiskAssessmentUI
