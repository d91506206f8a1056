#include "riskui/hazards/CSortHazardsDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "platform/CImageList.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {
// "tag.number - hazard\ntype" of the hazard at the index.
QString sortedHazardText(const RisksAssessmentSpace::CRiskZone& point, size_t index)
{
    const RisksAssessmentSpace::RiskGenData& entry = *point.GetGenericRiskData()[index];
    QString hazard;
    QString type;
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance())) {
        services->GetRiskDescByCode(entry.GetCode(), hazard);
        services->GetRiskTypeDescByCode(entry.GetType(), type);
    }
    return QStringLiteral("%1.%2 - %3\n%4").arg(point.GetAccessPointTag()).arg(index + 1).arg(hazard, type);
}
} // namespace

CSortHazardsDlg::CSortHazardsDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_pictures(std::make_unique<CImageList>())
    , m_list(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_HAZARDS))
    , m_top(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVETOP))
    , m_up(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVEUP))
    , m_down(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVEDOWN))
    , m_bottom(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_MOVEBOTTOM))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Sort hazards manually"));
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
    connect(m_ok, &QPushButton::clicked, this, &CSortHazardsDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSortHazardsDlg::~CSortHazardsDlg() = default;

void CSortHazardsDlg::OnInitDialog()
{
    // The caption is always the program's own; the buttons keep theirs unless translated.
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("DLG_SORTHAZARDSM"),
                                         QStringLiteral("Short hazards manually")));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    const std::pair<CustomUICtrls::CMFCButtonEx*, int> images[] = {
        {m_top, 393}, {m_up, 387}, {m_down, 388}, {m_bottom, 394}, {m_ok, OkButtonBitmap}, {m_cancel, CancelButtonBitmap}};
    for (const auto& [button, bitmap] : images)
        button->SetImage(bitmap);
    FillList();
}

void CSortHazardsDlg::FillList()
{
    if (!m_point)
        return;
    m_list->EnableDragSort(true);
    m_point->BuildImageListForHazards(RisksAssessmentSpace::CRiskZone::InitialImage, PictureSize, 1, *m_pictures,
                                      qRgb(0, 255, 0));
    m_list->ResetContent();
    m_list->SetImageList(m_pictures.get());
    const size_t hazards = m_point->GetGenericRiskData().size();
    // A picture missing anywhere would put the others against the wrong hazards.
    const bool withPictures = size_t(m_pictures->GetImageCount()) == hazards;
    for (size_t index = 0; index < hazards; ++index) {
        const int item = m_list->AddString(sortedHazardText(*m_point, index), withPictures ? int(index) : -1);
        m_list->SetItemData(item, qintptr(index));
    }
}

void CSortHazardsDlg::OnOK()
{
    m_newIndexes.clear();
    for (int position = 0; position < m_list->count(); ++position)
        m_newIndexes.emplace(unsigned(m_list->GetItemData(position)), unsigned(position));
    accept();
}

int CSortHazardsDlg::GetNewIndexes(std::map<unsigned, unsigned>& positions) const
{
    positions.clear();
    if (!m_newIndexes.empty())
        positions = m_newIndexes;
    return int(positions.size());
}

} // namespace RiskAssessmentUI
