#include "norms/dialogs/CISO15066ContactDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "controls/C2DGraphCtrl.h"
#include "controls/CBodyPartSelector.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "riskdata/RiskData.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

double ContactInput(CustomUICtrls::CNumEditCtrl* field)
{
    double typed = 0.0;
    if (field->IsValid() == 0 && CustomUICtrls::NumericEditRules::ReadNumber(field->text(), typed))
        return typed;
    return field->GetValue();
}

QString ContactEnergyLine(double energy)
{
    return SafeFormat(CalculatorDialogSupport::Text(QStringLiteral("MSG_COLLAB11"),
                                                    QStringLiteral("Calculated Energy (Er): %s Joules")),
                      {NumberText::ShortestSingle(float(energy))});
}

CustomUICtrls::CColorStaticST* ContactLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = WithId(new CustomUICtrls::CColorStaticST(parent), id);
    label->setText(text);
    return label;
}

void AddContactFields(QGridLayout* grid, QWidget* parent, std::initializer_list<ContactFieldRow> rows, int firstRow)
{
    int row = firstRow;
    for (const ContactFieldRow& r : rows) {
        grid->addWidget(r.label, row, 0);
        grid->addWidget(r.field, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(r.unit), parent), row, 2);
        ++row;
    }
}

CISO15066ContactDlg::CISO15066ContactDlg(int templateId, QWidget* parent)
    : CTableOpDlg(templateId, parent, nullptr, nullptr)
{
}

QWidget* CISO15066ContactDlg::MakeRegionColumn()
{
    auto* column = new QWidget(this);
    m_lblBodyPart = WithId(new CustomUICtrls::CColorStaticST(column), IDC_BODYPARTLABEL);
    m_picBodyPart = WithId(new CustomUICtrls::CStaticPicture(column), IDC_BODYPARTPICTURE);
    m_picBodyPart->setMinimumSize(256, 128);
    m_graph = WithId(new CustomUICtrls::C2DGraphCtrl(column), IDC_GRAPH);
    m_graph->setMinimumSize(320, 220);
    m_txtGraphCoords = WithId(new QLabel(column), IDC_GRAPHCOORDS);
    m_btnPicture = WithId(new CustomUICtrls::CMenuButtonImage(column), IDC_ADDIMAGE);
    m_btnPicture->setText(QStringLiteral("Additional image"));
    m_picMeasure = WithId(new CustomUICtrls::CStaticPicture(column), IDC_ADDIMAGEDISPLAY);
    m_picMeasure->setMinimumSize(96, 64);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblBodyPart);
    layout->addWidget(m_picBodyPart);
    layout->addWidget(m_graph, 1);
    layout->addWidget(m_txtGraphCoords);
    layout->addWidget(m_btnPicture);
    layout->addWidget(m_picMeasure);
    return column;
}

QWidget* CISO15066ContactDlg::MakeButtonRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    CustomUICtrls::CMFCButtonEx* assign = MakeAssignSFButton();
    assign->setParent(row);
    layout->addWidget(assign);
    layout->addStretch();
    layout->addWidget(MakeOkCancelRow());
    return row;
}

void CISO15066ContactDlg::OpenRegions()
{
    bool read = false;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        read = services->GetLanguageDb().GetISO15066Table(m_iso15066Table) != 0;
    if (!read)
        Message(QStringLiteral("ERROR: Could not recover ISO Table 15066 from database."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    if (!m_pHazard)
        return;
    if (CustomUICtrls::GetBodyPartImage(m_pHazard->GetCollabParams().GetBodyPart() - 1, m_bodyPartImage)) {
        m_picBodyPart->SetPictureBkColor(5);
        m_picBodyPart->SetImage(&m_bodyPartImage);
    } else {
        m_picBodyPart->RemovePicture();
    }
}

const iso15066Entry* CISO15066ContactDlg::HazardRegion() const
{
    if (!m_pHazard)
        return nullptr;
    const auto found = m_iso15066Table.find(m_pHazard->GetCollabParams().GetBodyPart());
    return found == m_iso15066Table.end() ? nullptr : &found->second;
}

const RisksAssessmentSpace::collabHazardParams* CISO15066ContactDlg::HazardContact() const
{
    return m_pHazard ? &m_pHazard->GetCollabParams() : nullptr;
}

void CISO15066ContactDlg::SetUpGraph(const QString& saveAsDefault)
{
    m_graph->SetCurveColor(QColor(0, 255, 0));
    m_graph->m_bFill = 1;
    m_graph->SetMenuTexts(Text(QStringLiteral("MNU_EDITCOPY"), QStringLiteral("Copy to clipboard")),
                          Text(QStringLiteral("MNU_SAVEASIMG"), saveAsDefault));
}

bool CISO15066ContactDlg::Plot(const RisksAssessmentSpace::collabHazardParams::CurvePoints& points, double step,
                               double limit)
{
    if (points.size() < 2)
        return !points.empty();
    if (step > 0.0)
        m_graph->SetReferenceValue(step);
    m_graph->SetPoints(points, true, limit, true);
    return true;
}

void CISO15066ContactDlg::OnOK()
{
    if (!m_bResultCurrent)
        return;
    if (m_btnPicture->IsPictureSelected())
        m_result.strPicture1 = m_btnPicture->GetImageFileName();
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
