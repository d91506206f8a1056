#include "riskui/measures/CSFRelationsDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ModeData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CTreeCtrlSF.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using RisksAssessmentSpace::MCData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CSFRelationsDlg, CObject)

CSFRelationsDlg::CSFRelationsDlg(QWidget* parent)
    : QDialog(parent)
    , m_message(WithControlId(new QLabel(this), IDC_MESSAGE))
    , m_tree(WithControlId(new CTreeCtrlSF(this), IDC_TREE))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Safety Function Relations"));
    resize(520, 420);
    m_message->setWordWrap(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ok->setText(QStringLiteral("Ok"));
    m_cancel->setText(QStringLiteral("Cancel"));
    m_ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_tree, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
    connect(m_ok, &QPushButton::clicked, this, &CSFRelationsDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSFRelationsDlg::~CSFRelationsDlg() = default;

int CSFRelationsDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSFRelationsDlg::OnBnClickedOk()
{
    accept();
}

bool CSFRelationsDlg::AreAllListedMCsAffected() const
{
    return m_measures && !m_measures->empty() && m_identical == int(m_measures->size());
}

void CSFRelationsDlg::OnInitDialog()
{
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("DLG_SFRELATION"),
                                         QStringLiteral("Safety Funcion Relations")));
    m_cancel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_ok->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_message->setText(IAppInterface::TextOf(
        MovrekUi, QStringLiteral("LABEL_SFDELMSG"),
        QStringLiteral("The selected corrective measure is associated to a safety function wich is in use by another "
                       "corrective measures.If all the measures are linked (marked in red) the safety will be erased.")));
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    if (!m_points || !m_accessPoint || !m_modes)
        return;
    if (m_points->empty())
        m_points->assign(m_modes->size(), m_accessPoint);
    PopulateTree();
}

size_t CSFRelationsDlg::commonLength() const
{
    if (!m_points || !m_modes || !m_measures || !m_hazards)
        return 0;
    return std::min({m_points->size(), m_modes->size(), m_measures->size(), m_hazards->size()});
}

void CSFRelationsDlg::PopulateTree()
{
    m_tree->DeleteAllItems();
    m_identical = 0;
    if (m_sfId <= 0)
        return;
    QTreeWidgetItem* root = m_tree->AddSF(m_accessPoint, m_sfId, false);
    if (!root)
        return;
    const size_t count = commonLength();
    for (size_t i = 0; i < count; ++i)
        m_tree->AddSharedZone(m_tree->AddMode(root, (*m_modes)[i], false), (*m_points)[i]);
    for (size_t i = 0; i < count; ++i)
        m_tree->AddHazard((*m_points)[i], (*m_modes)[i], (*m_hazards)[i], false);
    for (size_t i = 0; i < count; ++i) {
        MCData* measure = (*m_measures)[i];
        QTreeWidgetItem* item = m_tree->AddMC((*m_points)[i], (*m_modes)[i], (*m_hazards)[i], measure, false);
        if (item && measure == m_affected) {
            m_tree->SetItemColor(item, QColor::fromRgb(AffectedColor));
            m_tree->SetItemBold(item, true);
            ++m_identical;
        }
    }
    m_tree->scrollToItem(root);
}

} // namespace RiskAssessmentUI
