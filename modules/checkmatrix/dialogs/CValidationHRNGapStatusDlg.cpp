#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"

#include "controls/CMultiLineListBox.h"
#include "controls/CStaticPicture.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QPushButton>

using RiskAssessmentUI::WithControlId;
using RisksAssessmentSpace::GapInitialStatus;
using RisksAssessmentSpace::HRNGapData;

namespace {
// The position of an item's status in the hazard's gap data.
constexpr int PositionRole = Qt::UserRole;
} // namespace

CValidationHRNGapStatusDlg::CValidationHRNGapStatusDlg(RisksAssessmentSpace::RiskData* hazard, QWidget* parent)
    : QDialog(parent)
    , m_hazard(hazard)
    , m_statuses(WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_STATUSES))
    , m_picture(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE))
    , m_ok(WithControlId(new QPushButton(QStringLiteral("Aceptar"), this), IDC_OK))
{
    setWindowTitle(QStringLiteral("HRN Gap"));
    setSizeGripEnabled(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_statuses, 0, 0);
    grid->addWidget(m_picture, 0, 1);
    grid->addWidget(m_ok, 1, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    m_ok->setDefault(true);
    resize(465, 430);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_statuses, &QListWidget::currentRowChanged, this, [this] { ShowSelectedPicture(); });
    FillStatuses();
}

CValidationHRNGapStatusDlg::~CValidationHRNGapStatusDlg() = default;

void CValidationHRNGapStatusDlg::FillStatuses()
{
    {
        const QSignalBlocker quiet(m_statuses);
        m_statuses->setUpdatesEnabled(false);
        m_statuses->clear();
        if (m_hazard) {
            const HRNGapData& gap = m_hazard->GetGapData();
            for (HRNGapData::POSITION pos = gap.GetHeadPosition(); pos != HRNGapData::NullPosition;) {
                const HRNGapData::POSITION at = pos;
                if (const GapInitialStatus* status = gap.GetNext(pos)) {
                    auto* item = new QListWidgetItem(status->GetStatusString(), m_statuses);
                    item->setData(PositionRole, qlonglong(at));
                }
            }
        }
        m_statuses->setUpdatesEnabled(true);
        m_statuses->setCurrentRow(m_statuses->count() ? 0 : -1);
    }
    ShowSelectedPicture();
}

void CValidationHRNGapStatusDlg::ShowSelectedPicture()
{
    const QListWidgetItem* item = m_statuses->currentItem();
    const auto position = item ? HRNGapData::POSITION(item->data(PositionRole).toLongLong()) : HRNGapData::NullPosition;
    const GapInitialStatus* status = m_hazard ? m_hazard->GetGapData().GetAt(position) : nullptr;
    if (status && status->GetStatusPic())
        m_picture->SetPicture(status->GetStatusPic());
    else
        m_picture->RemovePicture();
}
