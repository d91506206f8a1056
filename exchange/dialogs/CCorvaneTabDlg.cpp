#include "exchange/dialogs/CCorvaneTabDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "exchange/dialogs/CXMLBuildComponentsLstDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using PerformanceLevelCalculation::CommonSFData;
using RiskAssessmentUI::WithControlId;

namespace {

const QString CorvaneTabRodeUi = QStringLiteral("RODEDEZAV_UI");

} // namespace

CCorvaneTabDlg::CCorvaneTabDlg(QWidget* parent)
    : QDialog(parent)
    , m_help(WithControlId(new QLabel(this), IDC_HELPTEXT))
    , m_tabs(new QTabWidget(this))
    , m_inputPage(new CXMLBuildComponentsLstDlg(m_tabs))
    , m_outputPage(new CXMLBuildComponentsLstDlg(m_tabs))
    , m_logicPage(new CXMLBuildComponentsLstDlg(m_tabs))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Corvane Component List"));
    m_help->setWordWrap(true);
    m_ok->setDefault(true);
    // The pages sit flat in their tabs.
    for (CXMLBuildComponentsLstDlg* page : {m_inputPage, m_logicPage, m_outputPage}) {
        page->setWindowFlags(Qt::Widget);
        m_tabs->addTab(page, QString());
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_help);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    resize(540, 640);

    connect(m_ok, &QPushButton::clicked, this, &CCorvaneTabDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CCorvaneTabDlg::~CCorvaneTabDlg() = default;

int CCorvaneTabDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CCorvaneTabDlg::OnInitDialog()
{
    m_help->setText(IAppInterface::TextOf(
        MovrekUi, QStringLiteral("XML_COMPONENTB_HELP"),
        QStringLiteral("This tool allows you to build a list of parametrized materials to export them to XML to an "
                       "external program and process the list externally for recovering component references.\n"
                       "Drag and drop the elements to the corresponding lists below.")));
    m_ok->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_cancel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);

    const struct
    {
        CXMLBuildComponentsLstDlg* page;
        bool inputs, outputs, logic;
        const CommonSFData::ComponentList* start;
        const char* key;
        const char* english;
    } pages[] = {{m_inputPage, true, false, false, &m_inputs, "ELEMENT_INPUT", "Input"},
                 {m_logicPage, false, false, true, &m_logic, "PANE_LOGIC", "Logic"},
                 {m_outputPage, false, true, false, &m_outputs, "ELEMENT_OUTPUT", "Output"}};
    for (const auto& each : pages) {
        each.page->SetListKind(each.inputs, each.outputs, each.logic);
        each.page->SetStartList(each.start);
        each.page->OnInitDialog();
        m_tabs->setTabText(m_tabs->indexOf(each.page), IAppInterface::TextOf(CorvaneTabRodeUi, QLatin1String(each.key),
                                                                             QLatin1String(each.english)));
    }
    m_tabs->setCurrentIndex(InputPage);
}

void CCorvaneTabDlg::OnOK()
{
    if (m_inputPage->ChosenCount() == 0 || m_outputPage->ChosenCount() == 0) {
        RiskAssessmentUI::AppMessageBox(
            IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_CorvaneLISTNOTFILLED"),
                                  QStringLiteral("You must fill the input and output list.")),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_inputs = m_inputPage->ChosenComponents();
    m_outputs = m_outputPage->ChosenComponents();
    m_logic = m_logicPage->ChosenComponents();
    accept();
}

CXMLBuildComponentsLstDlg* CCorvaneTabDlg::GetPage(Page page) const
{
    switch (page) {
    case InputPage: return m_inputPage;
    case LogicPage: return m_logicPage;
    case OutputPage: return m_outputPage;
    }
    return nullptr;
}
