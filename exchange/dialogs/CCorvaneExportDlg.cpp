#include "exchange/dialogs/CCorvaneExportDlg.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "exchange/corvane/CorvaneExchangeWriter.h"
#include "exchange/dialogs/CCorvaneGridRpt.h"
#include "platform/CWaitCursor.h"
#include "platform/IClock.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskui/measures/MCTree.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using RiskAssessmentUI::MCTree;

namespace {

const QString ExportDlgUi = QStringLiteral("MOVREK_UI");

// The pictures of the dialog's buttons.
constexpr int OkImage = 228;
constexpr int CancelImage = 229;
constexpr int ExpandImage = 366;
constexpr int RefreshImage = 385;
constexpr int ReportImage = 331;

CustomUICtrls::CMFCButtonEx* exportDlgButton(QWidget* parent, int id)
{
    auto* button = new CustomUICtrls::CMFCButtonEx(parent);
    button->setObjectName(QString::number(id));
    return button;
}

} // namespace

CCorvaneExportDlg::CCorvaneExportDlg(QWidget* parent)
    : QDialog(parent), m_tree(new MCTree(this)), m_ok(exportDlgButton(this, MsgBox::IDOK)),
      m_cancel(exportDlgButton(this, MsgBox::IDCANCEL)), m_refresh(exportDlgButton(this, IDC_REFRESH))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Qentar Export to Corvane"));
    m_tree->setObjectName(QString::number(IDC_TREE));
    m_tree->setHeaderHidden(true);
    CustomUICtrls::CMFCButtonEx* expand = exportDlgButton(this, IDC_EXPAND);
    expand->SetImage(ExpandImage);
    CustomUICtrls::CMFCButtonEx* report = exportDlgButton(this, IDC_GRIDREPORT);
    report->SetImage(ReportImage);
    m_ok->setText(QStringLiteral("Ok"));
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(expand);
    tools->addWidget(m_refresh);
    tools->addWidget(report);
    tools->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_tree);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CCorvaneExportDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(expand, &QPushButton::clicked, this, &CCorvaneExportDlg::OnExpandAll);
    connect(m_refresh, &QPushButton::clicked, this, &CCorvaneExportDlg::FillTree);
    connect(report, &QPushButton::clicked, this, &CCorvaneExportDlg::OnGridReport);
}

void CCorvaneExportDlg::OnGridReport()
{
    CCorvaneGridRpt grid(this);
    grid.SetDocument(m_document);
    grid.DoModal();
}

CCorvaneExportDlg::~CCorvaneExportDlg() = default;

int CCorvaneExportDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CCorvaneExportDlg::OnInitDialog()
{
    m_tree->SetDocument(m_document);
    m_tree->SetDeviceDetail(true);
    IAppInterface* app = IAppInterface::instance();
    QString installation;
    if (!app || !m_document || !app->GetCorvaneProjectInstallPath(installation)) {
        if (app)
            app->DoMessageBox(QStringLiteral("ERROR: Corvane is not installed could not export file."),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    m_exportFile = CorvaneExchangeWriter::ExportFileName(installation, m_document->GetTitle(),
                                                         IClock::Current().Now().toLocalTime());
    setWindowTitle(IAppInterface::TextOf(ExportDlgUi, QStringLiteral("DLG_CorvaneEXPORT"),
                                         QStringLiteral("Qentar Export to Corvane")));
    m_cancel->setText(IAppInterface::TextOf(ExportDlgUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_ok->setText(IAppInterface::TextOf(ExportDlgUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_ok->SetImage(OkImage);
    m_cancel->SetImage(CancelImage);
    m_refresh->SetImage(RefreshImage);
    FillTree();
}

void CCorvaneExportDlg::OnOK()
{
    if (m_exportFile.isEmpty())
        return;
    if (QFileInfo::exists(m_exportFile)) {
        IAppInterface* app = IAppInterface::instance();
        const QString question = IAppInterface::TextOf(
            ExportDlgUi, QStringLiteral("ASK_FILEOVERWRITE"),
            QStringLiteral("The destination file already exists, do you want to continue and overwrite the file?"));
        if (!app || app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
            return;
    }
    accept();
}

void CCorvaneExportDlg::OnExpandAll()
{
    for (QTreeWidgetItemIterator item(m_tree); *item; ++item)
        if ((*item)->childCount() > 0)
            (*item)->setExpanded(true);
}

void CCorvaneExportDlg::FillTree()
{
    if (!m_document)
        return;
    const int module = m_document->GetPLCalculationModule();
    if (module != CMovrekDoc::StandardPLModel && module != CMovrekDoc::PLDiagramModel)
        return;
    const CWaitCursor wait;
    m_tree->clear();
    RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
    for (int index = 0; index < points.GetCount(); ++index) {
        RisksAssessmentSpace::CRiskZone* point = points.GetAt(index);
        QTreeWidgetItem* pointItem = point ? m_tree->AddAccessPoint(point) : nullptr;
        if (!pointItem)
            continue;
        if (module == CMovrekDoc::StandardPLModel) {
            for (const auto& function : point->GetSFList())
                m_tree->AddSF(pointItem, function.get());
        } else {
            // A function with subsystems already has its devices in the model.
            std::vector<PerformanceLevelCalculation::SFPair> functions;
            m_document->GetPLGfxData().GetSafetyFunctionsbyAPId(point->GetID(), functions);
            for (const auto& [id, function] : functions)
                if (function->GetPLGfxSubsystems()->IdRefGetcount() == 0)
                    m_tree->AddSF(pointItem, function, id);
        }
        pointItem->setExpanded(true);
    }
    OnExpandAll();
}
