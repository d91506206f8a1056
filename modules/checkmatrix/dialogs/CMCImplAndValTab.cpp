// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"

CMCImplAndValTab::CMCImplAndValTab(Kind kind, CMovrekDoc* document, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_document(document)
{
}

CMCImplAndValTab::~CMCImplAndValTab() = default;

void CMCImplAndValTab::ShowMeasure(RisksAssessmentSpace::MCData*, bool) {}
