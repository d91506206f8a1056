#include "exchange/dialogs/CCorvaneImportDlg.h"
#include "exchange/dialogs/ScopedNoRedraw.h"

#include "app/CMovrekAppServices.h"
#include "app/CMainFrame.h"
#include "app/WindowUtils.h"
#include "controls/CColorListBox.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

using RiskAssessmentUI::WithControlId;

namespace {

enum CorvaneImportControl
{
    InputFileEditId = 1087,
    ProgressId = 1302,
    SkipCheckId = 1636,
    BrowseButtonId = 1655,
    InputLabelId = 1656,
    LogListId = 1657,
    StatusId = 1658,
    SaveLogButtonId = 1659,
};

constexpr int BrowseButtonBitmap = 224;
constexpr int SaveLogButtonBitmap = 323;
const QString ImportSection = QStringLiteral("MOVREK_UI");
const QString WarningMark = QStringLiteral("WARNING:");
const QString ErrorMark = QStringLiteral("ERROR:");
const QString ValidationLibraryPrefix = QStringLiteral("tessmark_vv_");
const QString EnglishValidationLibrary = QStringLiteral("tessmark_vv_en");

QString importText(const char* key, const char* english)
{
    return IAppInterface::TextOf(ImportSection, QLatin1String(key), QString::fromUtf8(english));
}


} // namespace

bool CCorvaneImportDlg::SkipNonConfiguredDevices = false;

QString CCorvaneImportDlg::LogLine(const char* format, std::initializer_list<QVariant> values)
{
    return SafeFormat(QString::fromLatin1(format), values);
}

CCorvaneImportDlg::CCorvaneImportDlg(QWidget* parent)
    : QDialog(parent)
    , m_statusFormat(QStringLiteral("Warnings: %d , Errors: %d"))
{
    setObjectName(QStringLiteral("335"));
    setWindowTitle(QStringLiteral("Qentar Import from Corvane"));
    resize(RiskAssessmentUI::FormDialogRect(0, 0, 335, 88).size());

    m_inputLabel = WithControlId(new QLabel(QStringLiteral("Input file:"), this), InputLabelId);
    m_inputEdit = WithControlId(new QLineEdit(this), InputFileEditId);
    m_inputEdit->setReadOnly(true);
    m_browseButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), BrowseButtonId);
    // The log is kept for saving, never shown.
    m_log = WithControlId(new CustomUICtrls::CColorListBox(this), LogListId);
    m_log->setVisible(false);
    m_skipCheck = WithControlId(new QCheckBox(QStringLiteral("Skip non configured Safety Blocks"), this), SkipCheckId);
    m_progress = WithControlId(new QProgressBar(this), ProgressId);
    m_progress->setTextVisible(false);
    m_status = WithControlId(new QLabel(this), StatusId);
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_saveLogButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), SaveLogButtonId);
    m_okButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), MsgBox::IDOK);
    m_okButton->setText(QStringLiteral("Ok"));
    m_okButton->setDefault(true);
    m_cancelButton = WithControlId(new CustomUICtrls::CMFCButtonEx(this), MsgBox::IDCANCEL);
    m_cancelButton->setText(QStringLiteral("Cancel"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_inputEdit, 1);
    fileRow->addWidget(m_browseButton);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_saveLogButton);
    statusRow->addStretch();
    statusRow->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_inputLabel);
    layout->addLayout(fileRow);
    layout->addWidget(m_skipCheck);
    layout->addWidget(m_progress);
    layout->addLayout(statusRow);

    connect(m_browseButton, &QPushButton::clicked, this, &CCorvaneImportDlg::OnBrowseAndImport);
    connect(m_saveLogButton, &QPushButton::clicked, this, &CCorvaneImportDlg::OnSaveLog);
    connect(m_skipCheck, &QCheckBox::clicked, this, &CCorvaneImportDlg::OnSkipClicked);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CCorvaneImportDlg::~CCorvaneImportDlg() = default;

int CCorvaneImportDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

// ---------------------------------------------------------------- opening

void CCorvaneImportDlg::OnInitDialog()
{
    if (m_findLayoutView) {
        m_layoutView = m_findLayoutView();
    } else {
        const CMainFrame* frame = CMainFrame::FindMainFrame();
        m_layoutView = frame ? qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(frame->GetReqMatrixView()) : nullptr;
    }
    ClearLog();
    TranslateControls();
    m_inputEdit->setText(m_inputFile);
    m_skipCheck->setChecked(SkipNonConfiguredDevices);
    OpenValidationLibrary();
}

void CCorvaneImportDlg::TranslateControls()
{
    setWindowTitle(importText("DLG_CorvaneIMPORT", "Qentar Import from Corvane"));
    m_cancelButton->setText(importText("CANCEL_BUTTON", "Cancel"));
    m_okButton->setText(importText("OK_BUTTON", "Ok"));
    m_inputLabel->setText(importText("LABEL_INFILE", "Input file:"));
    m_statusFormat = importText("LABEL_CorvaneIMPORTSTATUS", "Warnings: %d , Errors: %d");
    m_skipCheck->setText(importText("LABEL_CorvaneCHKSKIPSB", "Skip non configured Safety Blocks"));
    m_okButton->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancelButton->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_browseButton->SetImage(BrowseButtonBitmap);
    m_saveLogButton->SetImage(SaveLogButtonBitmap);
}

void CCorvaneImportDlg::OpenValidationLibrary()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return;
    const QString folder = services->GetValidationsPath();
    if (folder.isEmpty())
        return;
    QString path = folder + ValidationLibraryPrefix + services->GetLanguageCode() + QStringLiteral(".xml");
    if (!QFileInfo(path).isFile())
        path = folder + EnglishValidationLibrary + QStringLiteral(".xml");
    // Without a library the new elements get no validation tests.
    if (QFileInfo(path).isFile())
        m_validations.Open(path);
}

// ---------------------------------------------------------------- commands

void CCorvaneImportDlg::OnBrowseAndImport()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.defaultExtension = QStringLiteral("xml");
    request.initialDirectory = m_inputFile;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_XML"));
    const QString chosen = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, request);
    if (chosen.isEmpty())
        return;
    m_inputFile = chosen;
    DoImport();
}

void CCorvaneImportDlg::OnSaveLog()
{
    if (m_log->count() == 0)
        return;
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.initialDirectory = QStringLiteral("errorlog");
    request.defaultExtension = QStringLiteral("txt");
    request.filter = QStringLiteral("Text files (*.txt)|*.txt||");
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    if (!path.isEmpty() && WriteListBoxToTextFile(*m_log, path))
        return;
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(QStringLiteral("ERROR: Could not save log file."), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CCorvaneImportDlg::OnSkipClicked()
{
    SkipNonConfiguredDevices = m_skipCheck->isChecked();
    m_inputFile = m_inputEdit->text();
}

// ---------------------------------------------------------------- the log

void CCorvaneImportDlg::ClearLog()
{
    m_log->clear();
    m_warningCount = 0;
    m_errorCount = 0;
}

void CCorvaneImportDlg::AddLogLine(const QString& text, quint32 colour)
{
    m_log->AddColorString(text, colour);
    if (text.contains(WarningMark))
        ++m_warningCount;
    else if (text.contains(ErrorMark))
        ++m_errorCount;
    m_status->setText(SafeFormat(m_statusFormat, {m_warningCount, m_errorCount}));
}

void CCorvaneImportDlg::AddLogLines(const QStringList& lines)
{
    for (const QString& line : lines)
        AddLogLine(line, line.contains(WarningMark) ? WarningColor
                         : line.contains(ErrorMark) ? ErrorColor
                                                    : PlainColor);
}

QStringList CCorvaneImportDlg::GetLogLines() const
{
    QStringList lines;
    for (int row = 0; row < m_log->count(); ++row)
        lines << m_log->item(row)->text();
    return lines;
}

quint32 CCorvaneImportDlg::GetLogLineColor(int line) const
{
    return m_log->GetItemColor(line);
}

void CCorvaneImportDlg::StepProgress()
{
    m_progress->setValue(std::min(m_progress->maximum(), m_progress->value() + 1));
}

// ---------------------------------------------------------------- reading

bool CCorvaneImportDlg::ParseFile(const QString& path)
{
    ClearLog();
    m_sharedDevices.clear();
    ScopedNoRedraw noRedraw(m_log);
    AddLogLine(QStringLiteral("Analizing file..."), PlainColor);
    QFile file;
    if (!OpenRegularFile(file, path)) {
        AddLogLine(LogLine("ERROR opening file: %s invalid format.", {QStringLiteral("cannot open file ") + path}),
                   ErrorColor);
        return false;
    }
    QByteArray bytes;
    const FileUpToRead read = ReadFileUpTo(file, CorvaneImportParser::MaxFileBytes, bytes);
    if (read != FileUpToRead::Read) {
        AddLogLine(read == FileUpToRead::TooLarge
                       ? LogLine("ERROR: The file is larger than %d MB, file could not be imported!",
                                 {int(CorvaneImportParser::MaxFileBytes >> 20)})
                       : LogLine("ERROR opening file: %s invalid format.", {QStringLiteral("cannot read file ") + path}),
                   ErrorColor);
        return false;
    }
    QStringList reading;
    const bool parsed = m_parser.LoadDocument(bytes, reading);
    AddLogLines(reading);
    if (!parsed)
        return false;
    AddLogLine(QStringLiteral("File parsed."), PlainColor);
    m_zones.clear();
    m_header = CorvaneHeaderData();
    // A file of another kind would end in "0 zones were imported", as if the tool had given
    // nothing back.
    if (!m_parser.ReadHeader(m_header) || !m_parser.HasZoneList()) {
        AddLogLine(QStringLiteral("ERROR: The file holds no QentarData with its QentarZones, file could not be imported!"),
                   ErrorColor);
        return false;
    }
    LogHeader();
    QStringList lines;
    m_parser.ReadZones(m_zones, lines);
    AddLogLine(LogLine("Zone count: %d", {int(m_zones.size())}), PlainColor);
    AddLogLines(lines);
    return true;
}

void CCorvaneImportDlg::LogHeader()
{
    const CorvaneHeaderData& header = m_header;
    const QString ownId = m_document ? m_document->GetProjectUUID() : QString();
    AddLogLine(LogLine("Version: %d", {header.Version}), HeaderColor);
    AddLogLine(LogLine("Project Name: %s", {header.ProjectName}), HeaderColor);
    AddLogLine(LogLine("Corvane Project file: %s", {header.CorvaneProjectFile}), HeaderColor);
    AddLogLine(LogLine("Layout image file: %s", {header.CanvasImageFile}), HeaderColor);
    AddLogLine(LogLine("XML Project identifier: %s", {header.ID}), HeaderColor);
    AddLogLine(LogLine("Qentar Project identifier: %s", {ownId.isEmpty() ? QStringLiteral("None") : ownId}),
               HeaderColor);
    // Another project's file is worth a question before it changes this one. Our own export
    // leaves the file's identifier empty, and only the tool fills it in.
    if (!header.ID.isEmpty() && header.ID != ownId)
        AddLogLine(LogLine("WARNING: The file was exported from another project ('%s'), not from this one ('%s').",
                              {header.ID, ownId.isEmpty() ? QStringLiteral("None") : ownId}),
                   WarningColor);
}

// ---------------------------------------------------------------- the import

bool CCorvaneImportDlg::DoImport()
{
    m_inputEdit->setText(m_inputFile);
    if (!ParseFile(m_inputFile))
        return false;
    // Nothing to ask about when nothing may change.
    if (!m_document || !m_document->IsEditAllowed()) {
        AddLogLine(QStringLiteral("ERROR: The project may not be edited, nothing was imported."), ErrorColor);
        return false;
    }
    IAppInterface* app = IAppInterface::instance();
    if ((m_errorCount > 0 || m_warningCount > 0)
        && (!app
            || app->DoMessageBox(importText("MSG_CorvanePARSEERROR",
                                            "The parsed XML contains errors or warnings do you want to continue and "
                                            "import the file?"),
                                 MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
                   != MsgBox::IDYES))
        return false;
    CWaitCursor wait;
    m_progress->setRange(0, std::max(0, m_parser.GetProgressTotal()));
    m_progress->setValue(0);
    AddLogLine(QStringLiteral("Matching zones with Qentar..."), PlainColor);
    int converted = 0;
    int failed = 0;
    {
        ScopedNoRedraw noRedraw(m_log);
        for (const auto& [key, zone] : m_zones) {
            CRiskZone* accessPoint = m_document->GetAccessPointByUUID(key);
            if (!accessPoint) {
                AddLogLine(LogLine("ERROR: The zone '%s' is not present in Qentar", {key}), ErrorColor);
            } else {
                AddLogLine(LogLine("Zone '%s' matched with Qentar...", {key}), PlainColor);
                QStringList lines;
                const bool done = ConvertZone(zone, accessPoint, lines);
                AddLogLines(lines);
                if (done) {
                    ++converted;
                } else {
                    ++failed;
                    AddLogLine(LogLine("ERROR: Could not convert zone '%s' to Qentar...", {key}), ErrorColor);
                }
            }
            StepProgress();
        }
    }
    m_progress->setValue(0);
    QString message = SafeFormat(importText("MSG_CorvaneIMPORTDONE", "Corvane File imported %d zones were imported."),
                                 {converted});
    if (failed > 0)
        message += QLatin1Char('\n')
            + SafeFormat(importText("MSG_CorvaneIMPORTFAILED", "%d zones could not be converted, see the log."),
                         {failed});
    // A zone that failed is no success to be told with the information icon.
    if (app)
        app->DoMessageBox(message,
                          MsgBox::MB_OK | (failed > 0 ? MsgBox::MB_ICONEXCLAMATION : MsgBox::MB_ICONINFORMATION));
    // A failed zone was changed in part: the project holds the tool's data all the same.
    if (converted + failed > 0) {
        m_document->SetCorvanePrjName(m_header.CorvaneProjectFile);
        m_document->SetModifiedFlag(true);
        m_document->UpdateAllViews(nullptr, 1);
    }
    if (IDocumentFrame* frame = m_document->GetFrame())
        frame->PopulateMCTree();
    return true;
}
