#include "riskui/CManualSortDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "riskui/DialogControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CManualSortDlg::CManualSortDlg(unsigned templateId, const QString& captionSection, const QString& captionKey,
                               const QString& caption, QWidget* parent)
    : CDialogExPos(templateId, parent)
    , m_captionSection(captionSection)
    , m_captionKey(captionKey)
    , m_caption(caption)
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_list(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_LIST))
    , m_top(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVETOP))
    , m_up(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVEUP))
    , m_down(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVEDOWN))
    , m_bottom(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVEBOTTOM))
{
    setWindowTitle(caption);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QWidget* button : {m_top, m_up, m_down, m_bottom})
        moves->addWidget(button);
    moves->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(moves);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    using Move = int (CustomUICtrls::CListBoxST::*)(int, bool);
    const std::pair<CustomUICtrls::CMFCButtonEx*, Move> buttons[] = {
        {m_top, &CustomUICtrls::CListBoxST::MoveTop},
        {m_up, &CustomUICtrls::CListBoxST::MoveUp},
        {m_down, &CustomUICtrls::CListBoxST::MoveDown},
        {m_bottom, &CustomUICtrls::CListBoxST::MoveBottom},
    };
    for (const auto& [button, move] : buttons)
        connect(button, &QPushButton::clicked, this, [this, move = move] {
            if (m_list->currentRow() >= 0)
                (m_list->*move)(m_list->currentRow(), true);
        });
    connect(m_ok, &QPushButton::clicked, this, &CManualSortDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CManualSortDlg::~CManualSortDlg() = default;

void CManualSortDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    const std::pair<CustomUICtrls::CMFCButtonEx*, int> images[] = {
        {m_top, 393}, {m_up, 387}, {m_down, 388}, {m_bottom, 394}, {m_ok, OkButtonBitmap}, {m_cancel, CancelButtonBitmap}};
    for (const auto& [button, bitmap] : images)
        button->SetImage(bitmap);
    m_list->ResetContent();
    m_list->EnableDragSort(true);
    FillList();
}

void CManualSortDlg::TranslateStaticCtrls()
{
    // The buttons keep their texts unless translated.
    setWindowTitle(IAppInterface::TextOf(m_captionSection, m_captionKey, m_caption));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CManualSortDlg::OnOK()
{
    m_newIndexes.clear();
    for (int position = 0; position < m_list->count(); ++position)
        m_newIndexes.emplace(unsigned(m_list->GetItemData(position)), unsigned(position));
    accept();
}

int CManualSortDlg::GetNewIndexes(std::map<unsigned, unsigned>& positions) const
{
    if (&positions == &m_newIndexes)
        return int(positions.size());
    positions.clear();
    if (!m_newIndexes.empty())
        positions = m_newIndexes;
    return int(positions.size());
}

} // namespace RiskAssessmentUI
