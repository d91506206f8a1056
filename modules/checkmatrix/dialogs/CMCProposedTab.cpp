// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMCProposedTab.h"

CMCProposedTab::CMCProposedTab(QWidget* parent) : QWidget(parent) {}

CMCProposedTab::~CMCProposedTab() = default;

void CMCProposedTab::ShowMeasure(RisksAssessmentSpace::MCData*) {}
