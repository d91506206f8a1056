// The document's commands of the main menu and of the hazard table, its view updates and its
// messages to the user.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "riskdata/CRiskZone.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

IAppInterface* documentApp()
{
    return IAppInterface::instance();
}

} // namespace

// ---------------------------------------------------------------- main menu

int CMovrekDoc::CommandEnabled(int command, const CommandContext& context)
{
    switch (command) {
    case GenerateReportCommand: return context.accessPointCount > 0;
    case ChangeLanguageCommand: return context.canChangeLanguage;
    case ExportToSISTEMACommand: return OnUpdateExportToSISTEMA();
    case ViewNotesCommand:
    case ESSEditorCommand:
    case ExportToXMLCommand: return 1;
    case CorvaneExportCommand: return context.corvaneInstalled;
    case GlobalHRNChangeCommand: return context.accessPointCount > 0 && context.mayEdit;
    case ExportToJEXCommand: return OnUpdateExporttojex(context.plModule);
    case ImageSearchCommand: return context.imageSearchConfigured && context.internetConnection;
    default: return -1;
    }
}

CMovrekDoc::CommandContext CMovrekDoc::GetCommandContext() const
{
    CommandContext context;
    context.accessPointCount = GetAccessPointCount();
    context.mayEdit = IsEditAllowed();
    context.plModule = m_plModule;
    if (const IAppInterface* app = documentApp()) {
        context.canChangeLanguage = app->CanChangeLanguage();
        context.corvaneInstalled = app->IsCorvaneInstalled();
        context.imageSearchConfigured = !app->GetGoogleAPIKey().isEmpty() && !app->GetSearchEngineId().isEmpty();
        // Asked last: it reads the machine's routes.
        context.internetConnection = context.imageSearchConfigured && app->HasInternetConnection();
    }
    return context;
}

CMovrekDoc::CommandPass::CommandPass(const CMovrekDoc* document)
{
    if (document && !document->m_passContext) {
        m_document = document;
        m_document->m_passContext = document->GetCommandContext();
    }
}

CMovrekDoc::CommandPass::~CommandPass()
{
    if (m_document)
        m_document->m_passContext.reset();
}

int CMovrekDoc::GetCommandEnabled(int command) const
{
    // Whether the command is the document's does not hang on the context, which reads the
    // settings: the frame asks for every command of its menus each time it idles.
    if (CommandEnabled(command, CommandContext{}) < 0)
        return -1;
    return CommandEnabled(command, m_passContext ? *m_passContext : GetCommandContext());
}

bool CMovrekDoc::OnCommand(int command)
{
    const int enabled = GetCommandEnabled(command);
    // Changing the language is the application's own command.
    if (enabled < 0 || command == ChangeLanguageCommand)
        return false;
    if (!enabled)
        return true;
    if (command == ViewNotesCommand)
        OnViewNotes();
    else if (command == ExportToJEXCommand)
        OnFileExporttojex();
    else if (command == ExportToXMLCommand)
        OnFileExportoXML();
    else if (command == ExportToSISTEMACommand)
        OnExportToSISTEMA();
    else if (command == ESSEditorCommand)
        OnOpenESSEditor();
    else if (command == CorvaneExportCommand)
        OnCorvaneExport();
    else if (command == GlobalHRNChangeCommand)
        OnGlobalHRNChange();
    else if (command == GenerateReportCommand)
        GenerateReportOfSelection();
    else
        runLaterCommand(command);
    return true;
}

void CMovrekDoc::GenerateReportOfSelection()
{
    // The selection is only proposed: a report changes nothing of the project, which may be
    // certified or read only.
    GenerateWordReport(m_frame ? m_frame->GetSelectedAccessPointIds() : std::set<long>());
}

void CMovrekDoc::OnViewNotes()
{
    if (m_frame)
        m_frame->ShowProjectNotes(m_projectNotes, true);
}

void CMovrekDoc::OnOpenESSEditor()
{
    if (m_dialogs)
        m_dialogs->OpenCatalogEditor();
}

void CMovrekDoc::OnGlobalHRNChange()
{
    if (!m_dialogs || !m_dialogs->AskGlobalHRNChange(*this))
        return;
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, 0);
}

void CMovrekDoc::runLaterCommand(int command)
{
    if (IAppInterface* app = documentApp())
        app->RunDocumentCommand(command);
}

// ---------------------------------------------------------------- hazard table menu

std::map<int, bool> CMovrekDoc::GridMenuEnabled(const GridMenuContext& context)
{
    const bool onHazard = context.row && context.hazard && context.mayEdit;
    const bool sortable = context.mayEdit && context.workingAccessPoint && context.sortableCount >= 2;
    return {
        {32905, onHazard},
        {32906, context.mayEdit && context.hazardOnClipboard && context.workingAccessPoint},
        {32908, onHazard},
        {32909, context.mayEdit && context.workingAccessPoint},
        {32910, context.workingAccessPoint},
        {32911, context.accessPointCount > 0},
        {32912, sortable},
        {32913, sortable},
        {32915, sortable},
    };
}

int CMovrekDoc::CreateMenuLeftButtonForGrid(QWidget* window, const QPoint& point, bool row, bool hazard)
{
    if (!m_frame)
        return 0;
    GridMenuContext context;
    context.row = row;
    context.hazard = hazard;
    context.mayEdit = IsEditAllowed();
    context.hazardOnClipboard = IsHazardDataOnClipBoard();
    context.workingAccessPoint = m_workAccessPoint != nullptr;
    context.accessPointCount = GetAccessPointCount();
    context.sortableCount = m_workAccessPoint ? int(m_workAccessPoint->GetRiskCount()) : 0;
    return m_frame->ShowHazardGridMenu(GridMenuEnabled(context), window, point);
}

bool CMovrekDoc::IsHazardDataOnClipBoard()
{
    // Without a GUI application there is no clipboard to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromLatin1(HazardMimeType));
}

// ---------------------------------------------------------------- views

void CMovrekDoc::UpdateAllViews(QWidget* sender, qintptr hint)
{
    if (!m_frame)
        return;
    m_frame->UpdateDocumentViews(sender, hint);
    m_frame->UpdateElementPropPane();
    m_frame->UpdateZoneViewReport();
}

void CMovrekDoc::RedrawLayoutViews()
{
    if (m_frame)
        m_frame->RedrawLayoutViews();
}

void CMovrekDoc::OnRepaintAllViews()
{
    if (m_frame)
        m_frame->RepaintAllViews();
}

QWidget* CMovrekDoc::GetDrawView() const
{
    return m_frame ? m_frame->GetZoneDrawView() : nullptr;
}

QWidget* CMovrekDoc::GetInfoFrm() const
{
    return m_frame ? m_frame->GetInfoFrm() : nullptr;
}

// ---------------------------------------------------------------- messages

namespace {

int showDocumentMessage(const char* key, const char* section, const QString& englishDefault, unsigned style)
{
    IAppInterface* app = documentApp();
    if (!app)
        return MsgBox::IDCANCEL;
    return app->DoMessageBox(app->Text(QLatin1String(section), QLatin1String(key), englishDefault), style);
}

} // namespace

void CMovrekDoc::ShowCertifiedMsg() const
{
    showDocumentMessage("MSG_CERTIFIED", "MOVREK_UI",
                        QStringLiteral("This project is certified and any modification is not allowed"),
                        MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CMovrekDoc::ShowEmptyResponsibleMsg() const
{
    showDocumentMessage("MSG_NORESPONSABLE", "MOVREK_UI",
                        QStringLiteral("You must enter a person name in the Responsable field data in the 'General "
                                       "Information' form."),
                        MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    if (m_frame && m_frame->GetInfoFrm())
        m_frame->FocusInfoFormControl(ResponsibleControlId);
}

void CMovrekDoc::ShowSymbolIdLimitError() const
{
    showDocumentMessage("MSG_MAXELREACHED", "RODEDEZAV_UI",
                        QStringLiteral("Could not create new element, the limit of elements for this type of symbol "
                                       "was reached.\nYou may have defined a short range for element codes."),
                        MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

int CMovrekDoc::AskUserConfirmDelete() const
{
    return showDocumentMessage("MSG_ASKDELELEMENTS", "RODEDEZAV_UI",
                               QStringLiteral("Are you sure you want to delete the selected elements?"),
                               MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}
