#include "modules/plcalcmodule/CDeleteSFDlgPL.h"

#include "controls/CMFCButtonEx.h"
#include "modules/plcalcmodule/CTreeCtrlSFCheck.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using RisksAssessmentSpace::MCData;
using RiskAssessmentUI::WithControlId;

CDeleteSFDlgPL::CDeleteSFDlgPL(QWidget* parent)
    : QDialog(parent)
    , m_message(WithControlId(new QLabel(this), IDC_MESSAGE))
    , m_tree(WithControlId(new CTreeCtrlSFCheck(this), IDC_TREE))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    resize(460, 380);
    m_message->setWordWrap(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ok->setDefault(true);
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_tree, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    connect(m_ok, &QPushButton::clicked, this, &CDeleteSFDlgPL::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTexts();
}

CDeleteSFDlgPL::~CDeleteSFDlgPL() = default;

void CDeleteSFDlgPL::SetRelations(RisksAssessmentSpace::CRiskZone* accessPoint, long sfCode,
                                  const std::vector<RisksAssessmentSpace::CRiskZone*>& accessPoints,
                                  const std::vector<RisksAssessmentSpace::ModeData*>& tasks,
                                  const std::vector<MCData*>& measures, const std::vector<int>& hazards)
{
    m_accessPoint = accessPoint;
    m_sfCode = sfCode;
    m_accessPoints = accessPoints;
    m_tasks = tasks;
    m_measures = measures;
    m_hazards = hazards;
}

int CDeleteSFDlgPL::DoModal()
{
    OnInitDialog();
    const int result = PLTree::RunModal(*this);
    return result == MsgBox::IDOK && !m_chosen.empty() ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CDeleteSFDlgPL::setTexts()
{
    setWindowTitle(PLTree::Text(PLTree::MovrekUi, QStringLiteral("DLG_SFRELATION"),
                                QStringLiteral("Safety Funcion Relations")));
    m_cancel->setText(PLTree::Text(PLTree::MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_ok->setText(PLTree::Text(PLTree::MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_message->setText(PLTree::Text(PLTree::PlUi, QStringLiteral("LABEL_SFDELMSG"),
                                    QStringLiteral("The selected safety function is associated to corrective "
                                                   "measures, select wich ones are going to be deleted.")));
}

void CDeleteSFDlgPL::OnInitDialog()
{
    m_chosen.clear();
    setTexts();
    m_tree->DeleteAllItems();
    // Without a task there is no relation to show.
    if (!m_accessPoint || m_tasks.empty())
        return;
    if (m_accessPoints.empty())
        m_accessPoints.assign(m_tasks.size(), m_accessPoint);
    fillTree();
}

void CDeleteSFDlgPL::fillTree()
{
    if (m_sfCode <= 0)
        return;
    QTreeWidgetItem* root = m_tree->AddSF(m_accessPoint, m_sfCode, false);
    if (!root)
        return;
    for (const RisksAssessmentSpace::ModeData* task : m_tasks)
        m_tree->AddMode(root, task, false);
    // Only the relations all four lists describe are shown.
    const size_t count = std::min({m_accessPoints.size(), m_tasks.size(), m_measures.size(), m_hazards.size()});
    for (size_t i = 0; i < count; ++i)
        m_tree->AddHazard(m_accessPoints[i], m_tasks[i], m_hazards[i], false);
    for (size_t i = 0; i < count; ++i)
        m_tree->AddMC(m_accessPoints[i], m_tasks[i], m_hazards[i], m_measures[i], true);
    m_tree->scrollToItem(root);
}

void CDeleteSFDlgPL::OnOK()
{
    m_chosen.clear();
    std::vector<QTreeWidgetItem*> ticked;
    if (m_tree->GetAllCheckedItems(ticked) == 0) {
        reject();
        return;
    }
    // An item names its measure by address: the chosen set takes the caller's own measure of
    // that address, so it holds nothing the relations did not offer.
    for (const QTreeWidgetItem* item : ticked) {
        const quintptr data = quintptr(item->data(0, Qt::UserRole).toULongLong());
        const auto measure = std::find_if(m_measures.begin(), m_measures.end(),
                                          [data](const MCData* offered) { return quintptr(offered) == data; });
        if (data != 0 && measure != m_measures.end())
            m_chosen.insert(*measure);
    }
    accept();
}
