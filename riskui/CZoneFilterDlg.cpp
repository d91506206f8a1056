#include "riskui/CZoneFilterDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "platform/CImageList.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

int CZoneFilterDlg::m_bPrintPLMatrix = 0;
int CZoneFilterDlg::m_bShowModuleIO = 0;
int CZoneFilterDlg::m_bPrintLayoutSheet = 0;
int CZoneFilterDlg::m_nRadioGroupIOBy = CZoneFilterDlg::GroupByAccessPoint;
int CZoneFilterDlg::m_bSortByAP = 0;
int CZoneFilterDlg::m_bSplitZones = 0;
int CZoneFilterDlg::m_bPrintNonLinkedInputs = 0;

namespace {
const QString RodedezavUi = QStringLiteral("RODEDEZAV_UI");
const QString ReportMsg = QStringLiteral("REPORT_MSG");
// The pictures' mask: pure blue.
constexpr QRgb PictureMask = qRgb(0, 0, 255);
} // namespace

CZoneFilterDlg::CZoneFilterDlg(QWidget* parent)
    : CDialogExPos(IDD, parent),
      m_pictures(std::make_unique<CImageList>()),
      m_header(WithControlId(new QLabel(this), IDC_HEADER)),
      m_accessPoints(WithControlId(new CustomUICtrls::CMultiLineCheckListBoxImg(this), IDC_ACCESSPOINTS)),
      m_printPLMatrix(WithControlId(new QCheckBox(QStringLiteral("Print PL Matrix"), this), IDC_PRINTPLMATRIX)),
      m_showModuleIO(WithControlId(new QCheckBox(QStringLiteral("Show Additional Information Module IO"), this),
                                   IDC_SHOWMODULEIO)),
      m_printLayoutSheet(
          WithControlId(new QCheckBox(QStringLiteral("Print Layout image sheet"), this), IDC_PRINTLAYOUTSHEET)),
      m_groupBy(WithControlId(new QGroupBox(QStringLiteral("Group IOs by:"), this), IDC_GROUPIOSBY)),
      m_groupByAccessPoint(WithControlId(new QRadioButton(QStringLiteral("Access Point"), m_groupBy), IDC_GROUPBYAP)),
      m_groupByModule(WithControlId(new QRadioButton(QStringLiteral("IO Module"), m_groupBy), IDC_GROUPBYMODULE)),
      m_sortByAP(WithControlId(new QCheckBox(QStringLiteral("Sort Inputs by Access Point"), this), IDC_SORTBYAP)),
      m_splitZones(WithControlId(new QCheckBox(QStringLiteral("Split zones in different sheets"), this), IDC_SPLITZONES)),
      m_nonLinkedInputs(WithControlId(
          new QCheckBox(QStringLiteral("Print all inputs not linked to output access point"), this), IDC_NONLINKEDINPUTS)),
      m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK)),
      m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("DAD Oderud output options:"));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* groupLayout = new QVBoxLayout(m_groupBy);
    groupLayout->addWidget(m_groupByAccessPoint);
    groupLayout->addWidget(m_groupByModule);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_accessPoints, 1);
    for (QWidget* option : std::initializer_list<QWidget*>{m_printPLMatrix, m_showModuleIO, m_printLayoutSheet, m_groupBy,
                                                           m_sortByAP, m_splitZones, m_nonLinkedInputs})
        layout->addWidget(option);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
    resize(420, 520);

    connect(m_splitZones, &QCheckBox::clicked, this, &CZoneFilterDlg::OnSplitZones);
    connect(m_groupByAccessPoint, &QRadioButton::clicked, this, &CZoneFilterDlg::UpdateContent);
    connect(m_groupByModule, &QRadioButton::clicked, this, &CZoneFilterDlg::UpdateContent);
    connect(m_ok, &QPushButton::clicked, this, &CZoneFilterDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CZoneFilterDlg::~CZoneFilterDlg() = default;

void CZoneFilterDlg::SetDocument(CMovrekDoc* document, const QString& header)
{
    m_document = document;
    m_headerText = header;
}

unsigned CZoneFilterDlg::GetSetOfSelected(std::set<long>& numbers) const
{
    numbers.clear();
    numbers.insert(m_checked.begin(), m_checked.end());
    return unsigned(numbers.size());
}

void CZoneFilterDlg::OnInitDialog()
{
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    TranslateControls();
    m_header->setText(m_headerText);
    ShowFields();
    OnSplitZones();
    m_ok->setEnabled(PopulateAPList() > 0);
    UpdateContent();
}

void CZoneFilterDlg::TranslateControls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_SRSPRINTOPT"));
    TranslateControl(m_printPLMatrix, RodedezavUi, QStringLiteral("CHK_PRINTPLMATRIX"));
    TranslateControl(m_showModuleIO, RodedezavUi, QStringLiteral("CHK_SHOWMODULEIO"));
    TranslateControl(m_printLayoutSheet, RodedezavUi, QStringLiteral("CHK_PRINTLAYOUTSHEET"));
    TranslateControl(m_groupByAccessPoint, ReportMsg, QStringLiteral("ZONE_LABEL"));
    TranslateControl(m_groupByModule, RodedezavUi, QStringLiteral("LABEL_IOMODULES"));
    TranslateControl(m_groupBy, RodedezavUi, QStringLiteral("LABEL_GROUPIOSBY"));
    TranslateControl(m_sortByAP, RodedezavUi, QStringLiteral("CHK_SORTINPUTBYAP"));
    TranslateControl(m_splitZones, RodedezavUi, QStringLiteral("CHK_SPLITZSH"));
    TranslateControl(m_nonLinkedInputs, RodedezavUi, QStringLiteral("CHK_PRINTNONLINKEDIN"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_accessPoints);
}

int CZoneFilterDlg::PopulateAPList()
{
    m_accessPoints->setUpdatesEnabled(false);
    m_accessPoints->ResetContent();
    const int count = m_document ? m_document->GetAccessPointCount() : 0;
    if (count > 0) {
        m_pictures = std::make_unique<CImageList>();
        m_document->BuildImageListForAccesspoints(PictureSize, 1, *m_pictures, PictureMask);
        m_accessPoints->SetImageList(m_pictures.get());
    }
    for (int i = 0; i < count; ++i) {
        const RisksAssessmentSpace::CRiskZone* point = m_document->GetAccessPointsArray().GetAt(i);
        if (!point)
            continue;
        const QString tag = point->GetAccessPointTag(); // a shared text: copied first
        const int entry = m_accessPoints->AddItem(QStringLiteral("%1 - %2").arg(tag, point->GetDescription()), i);
        if (entry < 0)
            continue;
        m_accessPoints->SetItemInfo(entry, point->GetID());
        m_accessPoints->SetCheck(entry, true);
    }
    m_accessPoints->setUpdatesEnabled(true);
    return m_accessPoints->count();
}

void CZoneFilterDlg::ReadFields()
{
    m_bPrintPLMatrix = m_printPLMatrix->isChecked();
    m_bShowModuleIO = m_showModuleIO->isChecked();
    m_bPrintLayoutSheet = m_printLayoutSheet->isChecked();
    m_nRadioGroupIOBy = m_groupByModule->isChecked() ? GroupByIOModule : GroupByAccessPoint;
    m_bSortByAP = m_sortByAP->isChecked();
    m_bSplitZones = m_splitZones->isChecked();
    m_bPrintNonLinkedInputs = m_nonLinkedInputs->isChecked();
}

void CZoneFilterDlg::ShowFields()
{
    m_printPLMatrix->setChecked(m_bPrintPLMatrix);
    m_showModuleIO->setChecked(m_bShowModuleIO);
    m_printLayoutSheet->setChecked(m_bPrintLayoutSheet);
    m_groupByAccessPoint->setChecked(m_nRadioGroupIOBy != GroupByIOModule);
    m_groupByModule->setChecked(m_nRadioGroupIOBy == GroupByIOModule);
    m_sortByAP->setChecked(m_bSortByAP);
    m_splitZones->setChecked(m_bSplitZones);
    m_nonLinkedInputs->setChecked(m_bPrintNonLinkedInputs);
}

void CZoneFilterDlg::OnSplitZones()
{
    ReadFields();
    m_nonLinkedInputs->setEnabled(m_bSplitZones);
    if (!m_bSplitZones) {
        m_bPrintNonLinkedInputs = 0;
        m_nonLinkedInputs->setChecked(false);
    }
}

void CZoneFilterDlg::UpdateContent()
{
    ReadFields();
    const bool byAccessPoint = m_nRadioGroupIOBy == GroupByAccessPoint;
    if (!byAccessPoint) {
        m_bSortByAP = 0;
        m_bSplitZones = 0;
        m_bPrintNonLinkedInputs = 0;
    }
    m_sortByAP->setEnabled(byAccessPoint);
    m_splitZones->setEnabled(byAccessPoint);
    m_nonLinkedInputs->setEnabled(byAccessPoint && m_bSplitZones);
    ShowFields();
}

void CZoneFilterDlg::OnOK()
{
    ReadFields();
    std::vector<int> checked;
    if (m_accessPoints->GetCheckedItemIds(checked) == 0)
        return;
    m_checked = std::move(checked);
    accept();
}

} // namespace RiskAssessmentUI
