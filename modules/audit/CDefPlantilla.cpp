#include "modules/audit/CDefPlantilla.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/CCriterioDlg.h"
#include "modules/audit/CScoreDlg.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Audit {

using AuditModule::AuditText;
using RiskAssessmentUI::WithControlId;

namespace {
constexpr int LoadPicture = 123;
constexpr int SavePicture = 122;
constexpr int OkPicture = 124;
constexpr int CancelPicture = 125;

CustomUICtrls::CMFCButtonEx* templateButton(QWidget* parent, int id, int picture, const char* key, const QString& text)
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->setIcon(AuditModule::Icon(picture));
    button->setText(AuditText(key, text));
    return button;
}

CustomUICtrls::IBrowseDialogs::FileRequest templateFileRequest()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.filter = AuditText("DLG_XMLTYPE", QStringLiteral("XML files |*.xml||"));
    request.defaultExtension = QStringLiteral("xml");
    request.initialDirectory = CDefPlantilla::TemplateFolder();
    return request;
}

void showTemplateError(const char* key, const QString& text)
{
    AuditModule::MessageBox(AuditText(key, text), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}
} // namespace

CDefPlantilla::CDefPlantilla(CAuditDoc& audit, QWidget* parent)
    : QDialog(parent)
    , m_audit(audit)
    , m_workingCopy(*audit.getAuditTemplate())
    , m_tabs(WithControlId(new QTabWidget(this), IDC_TABS))
    , m_criterionPage(new CCriterioDlg(m_workingCopy, m_tabs))
    , m_load(templateButton(this, IDC_LOAD, LoadPicture, "BT_LOAD", QStringLiteral("Load")))
    , m_save(templateButton(this, IDC_SAVE, SavePicture, "BT_SAVE", QStringLiteral("Save")))
    , m_ok(templateButton(this, 1, OkPicture, "BT_ACCEPT", QStringLiteral("Accept")))
    , m_cancel(templateButton(this, 2, CancelPicture, "BT_CANCEL", QStringLiteral("Cancel")))
{
    setWindowTitle(AuditText("DLG_DEFINETEMPLATE", QStringLiteral("Define Template")));
    m_tabs->addTab(m_criterionPage, AuditText("COL_CRITERION", QStringLiteral("Criterion")));
    connect(m_criterionPage, &CCriterioDlg::templatePageChanged, this, &CDefPlantilla::OnTemplatePageChanged);
    if (!m_audit.HasMachines()) {
        m_scorePage = new CScoreDlg(m_workingCopy, m_tabs);
        m_tabs->addTab(m_scorePage, AuditText("COL_SCORE", QStringLiteral("Score")));
        connect(m_scorePage, &CScoreDlg::templatePageChanged, this, &CDefPlantilla::OnTemplatePageChanged);
    }
    m_ok->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_load);
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    connect(m_load, &QPushButton::clicked, this, &CDefPlantilla::OnLoad);
    connect(m_save, &QPushButton::clicked, this, &CDefPlantilla::OnSave);
    connect(m_ok, &QPushButton::clicked, this, &CDefPlantilla::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CDefPlantilla::reject);
    applyButtonRule();
}

CDefPlantilla::~CDefPlantilla() = default;

QString CDefPlantilla::TemplateFolder()
{
    const IAppInterface* app = IAppInterface::instance();
    const QString program = app ? app->GetProgramFolder() : QCoreApplication::applicationDirPath();
    return QDir(program).filePath(QStringLiteral("Templates/Audit"));
}

void CDefPlantilla::applyButtonRule()
{
    m_load->setEnabled(!m_audit.HasMachines() || m_audit.getAuditTemplate()->getCountCriterios() == 0);
    m_save->setEnabled(m_workingCopy.getCountCriterios() > 0 && m_workingCopy.getCountScores() > 0);
}

void CDefPlantilla::OnTemplatePageChanged(TemplatePageChange change)
{
    if (change == TemplatePageChange::Lists) {
        applyButtonRule();
        return;
    }
    if (m_criterionPage->CriteriaRowCount() > 0 && m_criterionPage->QuestionRowCount() > 0)
        m_criterionPage->ShowQuestionAnswers();
}

void CDefPlantilla::OnSave()
{
    if (m_workingCopy.getCountCriterios() == 0)
        return;
    CustomUICtrls::IBrowseDialogs::FileRequest request = templateFileRequest();
    request.title = AuditText("DLG_XMLNAME", QStringLiteral("Template"));
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    if (path.isEmpty())
        return;
    const CWaitCursor wait;
    if (!m_workingCopy.WriteXML(path))
        showTemplateError("MSGBOX_XMLSAVEERROR", QStringLiteral("Could not save XML file, disk full?"));
}

void CDefPlantilla::OnLoad()
{
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, templateFileRequest());
    if (!path.isEmpty()) {
        const CWaitCursor wait;
        AuditTemplate file;
        if (file.ReadXML(path))
            takeTemplate(file);
        else
            showTemplateError("MSGBOX_XMLLOADERROR", QStringLiteral("Invalid template file format."));
    }
    applyButtonRule();
}

void CDefPlantilla::takeTemplate(AuditTemplate& file)
{
    m_criterionPage->RemoveListedCriteria();
    if (m_scorePage) {
        m_scorePage->RemoveListedRows();
        for (Score* score : file.getScores())
            m_scorePage->AddScoreRow(*score, true);
        for (Priorities* range : file.getPriorities())
            m_scorePage->AddPriorityRow(*range, true);
    }
    for (const CriteriosDeAnalisis* criterion : file.getCriteriosDeAnalisis())
        m_criterionPage->AppendCriterion(*criterion);
}

void CDefPlantilla::accept()
{
    m_audit.copyAuditTemplate(m_workingCopy);
    QDialog::accept();
}

} // namespace Audit
