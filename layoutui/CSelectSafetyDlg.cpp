#include "layoutui/CSelectSafetyDlg.h"
#include "layoutui/GraphicSafetyFunctionCreation.h"

#include "services/IAppInterface.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/SafetyFunctionEditing.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QListWidgetItem>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::TranslateControl;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

long CSelectSafetyDlg::m_lSFId = 0;
long CSelectSafetyDlg::m_zoneFilterId = CSelectSafetyDlg::ViewAllEntry;

namespace {

const QString SelectSFPlSection = QStringLiteral("PL_UI");
const QString SelectSFLayoutSection = QStringLiteral("RODEDEZAV_UI");
const QString SelectSFMainSection = QStringLiteral("MOVREK_UI");
constexpr int SelectSFPictureSize = 96;
constexpr QRgb SelectSFPictureMask = qRgb(0, 255, 0);
constexpr int SelectSFDroppedWidth = 384;
// The fixed entries "none" and "add new" head the list.
constexpr int SelectSFFixedEntries = 2;

long selectSFItemData(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

} // namespace

CSelectSafetyDlg::CSelectSafetyDlg(CMovrekDoc* document, long defaultAccessPoint, QWidget* parent)
    : QDialog(parent)
    , m_defaultAccessPoint(defaultAccessPoint)
    , m_document(document)
    , m_count(WithControlId(new QLabel(QStringLiteral("(0)"), this), IDC_COUNT))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_browseLabel(WithControlId(new QLabel(QStringLiteral("Browse functions on following access points:"), this),
                                  IDC_BROWSE_LABEL))
    , m_safetyFunctionLabel(WithControlId(new QLabel(QStringLiteral("Safety Function:"), this), IDC_SF_LABEL))
    , m_zones(WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ZONE_COMBO))
    , m_list(WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_SF_LIST))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Pick or create a Safety Function"));
    setSizeGripEnabled(true);
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browseLabel);
    layout->addWidget(m_zones);
    auto* listHeading = new QHBoxLayout;
    listHeading->addWidget(m_safetyFunctionLabel);
    listHeading->addWidget(m_count);
    listHeading->addStretch();
    layout->addLayout(listHeading);
    layout->addWidget(m_list, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));

    connect(m_ok, &QPushButton::clicked, this, &CSelectSafetyDlg::OnChoose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_zones, &QComboBox::currentIndexChanged, this, &CSelectSafetyDlg::OnCbnSelchangeZone);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CSelectSafetyDlg::OnChoose);
}

CSelectSafetyDlg::~CSelectSafetyDlg() = default;

int CSelectSafetyDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CSelectSafetyDlg::OnInitDialog()
{
    TranslateTexts();
    if (IAppInterface* app = IAppInterface::instance())
        m_count->setFont(app->GetFont());
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    PopulateAccessPoints();
    m_zones->setFocus();
}

void CSelectSafetyDlg::TranslateTexts()
{
    TranslateControl(this, SelectSFLayoutSection, QStringLiteral("DLG_SRSSELECTSF"));
    TranslateControl(m_ok, SelectSFPlSection, QStringLiteral("IDOK"));
    TranslateControl(m_cancel, SelectSFPlSection, QStringLiteral("IDCANCEL"));
    TranslateControl(m_browseLabel, SelectSFLayoutSection, QStringLiteral("LABEL_BROWSESFS"));
    if (TranslateControl(m_safetyFunctionLabel, SelectSFMainSection, QStringLiteral("IDC_DLGSFEDIT")))
        m_safetyFunctionLabel->setText(m_safetyFunctionLabel->text() + QLatin1Char(':'));
    m_viewAllText =
        IAppInterface::TextOf(SelectSFMainSection, QStringLiteral("IDC_FILTERVIEWALL"), QStringLiteral("<View All>"));
    m_addNewText = QStringLiteral("<%1>").arg(
        IAppInterface::TextOf(SelectSFLayoutSection, QStringLiteral("BT_ADDNEW"), QStringLiteral("Add New")));
    m_noneText = IAppInterface::TextOf(SelectSFLayoutSection, QStringLiteral("ZONE_NONE"), QStringLiteral("None"));
}

void CSelectSafetyDlg::PopulateAccessPoints()
{
    // Refilling is no choice of the user's.
    const QSignalBlocker blocker(m_zones);
    m_zones->SetRedraw(false);
    m_zones->ResetContent();
    if (m_document)
        m_document->BuildImageListForAccesspoints(SelectSFPictureSize, 1, m_accessPointImages, SelectSFPictureMask);
    m_zones->SetImageList(&m_accessPointImages);
    m_zones->EnableBoldFontMainTxt(true);
    m_zones->view()->setMinimumWidth(SelectSFDroppedWidth);
    m_zones->SetItemData(m_zones->InsertItem(-1, m_viewAllText, -1), ViewAllEntry);
    if (m_document) {
        const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
        const PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
        for (int index = 0; index < points.GetSize(); ++index) {
            const RisksAssessmentSpace::CRiskZone* point = points.GetAt(index);
            if (!point)
                continue;
            RisksAssessmentSpace::MachineData machine;
            const QString machineName = point->GetMachineInfo(machine) ? machine.GetModel() : QString();
            const QString text = QStringLiteral("%1 - %2 (%3)")
                                     .arg(point->GetAccessPointTag(), point->GetDescription(),
                                          QString::number(model.GetSFCountForAP(point->GetID())));
            m_zones->SetItemData(m_zones->InsertItem(-1, text, index, machineName), point->GetID());
        }
    }
    m_zones->SetRedraw(true);
    const int remembered = m_zones->findData(qlonglong(m_zoneFilterId));
    m_zones->setCurrentIndex(remembered);
    if (remembered >= 0)
        PopulateSafetyFunctions(m_zoneFilterId, m_lSFId);
}

bool CSelectSafetyDlg::IsPLDiagramActive() const
{
    return m_document && m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel;
}

int CSelectSafetyDlg::PopulateSafetyFunctions(long accessPointFilter, long preselect)
{
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    int listed = 0;
    if (IsPLDiagramActive()) {
        PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
        std::vector<PerformanceLevelCalculation::SFPair> found;
        if (accessPointFilter > 0)
            model.GetSafetyFunctionsbyAPId(accessPointFilter, found, 1);
        else
            for (auto& [id, safetyFunction] : model.GetSafetyFunctionMap())
                found.emplace_back(id, &safetyFunction);
        for (const auto& [id, safetyFunction] : found) {
            const QString text = QStringLiteral("%1 - %2\n\t%3")
                                     .arg(QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0')),
                                          safetyFunction->GetName(), safetyFunction->GetType());
            auto* item = new QListWidgetItem(text, m_list);
            item->setData(Qt::UserRole, qlonglong(id));
        }
        listed = int(found.size());
        auto* none = new QListWidgetItem(m_noneText);
        none->setData(Qt::UserRole, qlonglong(NoneEntry));
        m_list->insertItem(0, none);
        auto* addNew = new QListWidgetItem(m_addNewText);
        addNew->setData(Qt::UserRole, qlonglong(AddNewEntry));
        m_list->insertItem(1, addNew);
        int selected = 0;
        for (int row = SelectSFFixedEntries; preselect > 0 && row < m_list->count(); ++row)
            if (selectSFItemData(m_list->item(row)) == preselect)
                selected = row;
        m_list->setCurrentRow(selected);
    }
    m_list->setUpdatesEnabled(true);
    m_count->setText(QString::number(listed));
    return m_list->count();
}

void CSelectSafetyDlg::OnCbnSelchangeZone()
{
    if (m_zones->currentIndex() < 0)
        return;
    m_zoneFilterId = long(m_zones->GetItemData(m_zones->currentIndex()));
    PopulateSafetyFunctions(m_zoneFilterId, NoneEntry);
}

void CSelectSafetyDlg::OnChoose()
{
    const QListWidgetItem* chosen = m_list->currentItem();
    if (!chosen)
        return;
    m_lSFId = selectSFItemData(chosen);
    if (m_lSFId != AddNewEntry) {
        m_bNewSF = false;
        accept();
        return;
    }
    m_lSFId = CreateSafetyFunction();
    if (m_lSFId >= 1)
        accept();
}

long CSelectSafetyDlg::CreateSafetyFunction()
{
    if (!m_document)
        return 0;
    const GraphicSafetyFunctionCreation made =
        CreateGraphicSafetyFunction(*m_document, this, m_document->GetAccesPointById(int(m_defaultAccessPoint)),
                                    PerformanceLevelCalculation::PLrFromAnalysis);
    if (made.id < 1)
        return 0;
    m_bNewSF = made.created;
    return made.id;
}

void CSelectSafetyDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_list->viewport()->update();
}

} // namespace LayoutMatrixUI
