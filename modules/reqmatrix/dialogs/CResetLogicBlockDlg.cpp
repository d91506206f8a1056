#include "modules/reqmatrix/dialogs/CResetLogicBlockDlg.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "modules/reqmatrix/ReqMatrixModule.h"

#include <QLabel>
#include <QListWidget>

namespace LayoutMatrixUI {

CResetLogicBlockDlg::CResetLogicBlockDlg(QWidget* parent)
    : CLogicBlockEditorBase(IDD, CLogicExpressionCalculator::Editor::ResetLogicBlock, parent)
    , m_linkedLabel(new QLabel(this))
    , m_linkedInputs(new QListWidget(this))
{
    m_linkedInputs->setObjectName(QStringLiteral("linkedInputs"));
    m_linkedInputs->setSortingEnabled(true);
    conditionStep()->setText(
        QStringLiteral("Step 2 - Indicate any additional required information for the evaluation of the logic expression"));
    ownArea().addWidget(m_linkedLabel);
    ownArea().addWidget(m_linkedInputs);
}

CResetLogicBlockDlg::~CResetLogicBlockDlg() = default;

void CResetLogicBlockDlg::SetBlock(LayoutMatrixSpace::CLayoutResetLogicBlock* block)
{
    m_block = block;
}

void CResetLogicBlockDlg::TranslateOwnTexts()
{
    using namespace ReqMatrixModule;
    SetTextByKey(conditionStep(), RodeUi, QStringLiteral("LABEL_RESETSTSTEP2"));
    m_linkedLabel->setText(Text(RodeUi, QStringLiteral("LABEL_LINKEDINPUTS"), QStringLiteral("Linked Inputs")));
}

void CResetLogicBlockDlg::FillLinkedLists()
{
    m_linkedInputs->clear();
    if (!m_document || !m_block)
        return;
    LayoutMatrixSpace::LayoutElementAndContainerList records;
    m_document->LayoutGetOutputsForLogicBlock(m_block, records);
    for (const auto& entry : records)
        m_linkedInputs->addItem(elementItem(*entry.element));
}

} // namespace LayoutMatrixUI
