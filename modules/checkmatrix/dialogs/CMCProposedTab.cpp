#include "modules/checkmatrix/dialogs/CMCProposedTab.h"

#include "controls/CStaticPicture.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "riskdata/MCData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureDetailText.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

using namespace CheckMatrixModule;
using RiskAssessmentUI::WithControlId;

CMCProposedTab::CMCProposedTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDD));
    m_infoLabel = WithControlId(new QLabel(QStringLiteral("Additional Information:"), this), IDC_LABEL_INFO);
    m_info = WithControlId(new QPlainTextEdit(this), IDC_INFO);
    m_picturesLabel =
        WithControlId(new QLabel(QStringLiteral("Image of Corrective Measure:"), this), IDC_LABEL_PICTURES);
    const int pictureIds[3] = {IDC_PICTURE1, IDC_PICTURE2, IDC_PICTURE3};
    for (int index = 0; index < 3; ++index) {
        m_pictures[index] = WithControlId(new CustomUICtrls::CStaticPicture(this), pictureIds[index]);
        m_pictures[index]->setMinimumSize(120, 90);
    }
    m_measureLabel = WithControlId(new QLabel(QStringLiteral("Corrective Measures:"), this), IDC_LABEL_MEASURE);
    m_measure = WithControlId(new QPlainTextEdit(this), IDC_MEASURE);
    m_info->setReadOnly(true);
    m_measure->setReadOnly(true);
    // The measure text is kept for the dialog's own use; the list above already shows it.
    m_measureLabel->hide();
    m_measure->hide();

    m_infoLabel->setText(Text(ReportMsg, QStringLiteral("AINFO_LABEL"), m_infoLabel->text()));
    m_picturesLabel->setText(Text(MovrekUi, QStringLiteral("LABEL_MCIMAGES"), m_picturesLabel->text()));
    m_measureLabel->setText(Text(MovrekUi, QStringLiteral("IDC_DLGCAPTIONMCSELECT"), m_measureLabel->text()));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_measureLabel, 0, 0, 1, 3);
    grid->addWidget(m_measure, 1, 0, 1, 3);
    grid->addWidget(m_infoLabel, 2, 0, 1, 3);
    grid->addWidget(m_info, 3, 0, 1, 3);
    grid->addWidget(m_picturesLabel, 4, 0, 1, 3);
    for (int index = 0; index < 3; ++index)
        grid->addWidget(m_pictures[index], 5, index);
    grid->setRowStretch(3, 1);
    grid->setRowStretch(5, 2);
    setEnabled(false);
}

CMCProposedTab::~CMCProposedTab() = default;

QString CMCProposedTab::MeasureText(const RisksAssessmentSpace::MCData& measure)
{
    if (!measure.HasOptions())
        return {};
    return RiskAssessmentUI::MeasureOptionLines(measure, QStringLiteral("\r\n!! ERROR: ID not found"))
        + RiskAssessmentUI::MeasureResultAsStored(measure);
}

void CMCProposedTab::ShowMeasure(RisksAssessmentSpace::MCData* measure)
{
    m_info->clear();
    m_measure->clear();
    for (CustomUICtrls::CStaticPicture* picture : m_pictures)
        picture->RemovePicture();
    setEnabled(measure != nullptr);
    if (!measure)
        return;
    m_measure->setPlainText(MeasureText(*measure));
    m_info->setPlainText(measure->GetInfoStr());
    const CPicture* pictures[3] = {measure->HasFirstPicture() ? measure->GetPicture1() : nullptr,
                                   measure->HasSecondPicture() ? measure->GetPicture2() : nullptr,
                                   measure->HasThirdPicture() ? measure->GetPicture3() : nullptr};
    for (int index = 0; index < 3; ++index)
        m_pictures[index]->SetPicture(pictures[index]);
}
