#include "modules/audit/AuditTransfer.h"

#include "services/IAppInterface.h"
#include "controls/IBrowseDialogs.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/PathUtils.h"

#include <memory>
#include <vector>

using CustomUICtrls::IBrowseDialogs;
using namespace AuditModule;

namespace Audit {

namespace {

bool nameTaken(const CAuditDoc& audit, const QString& name)
{
    for (const auto& machine : audit.getMachines())
        if (machine->GetName() == name)
            return true;
    return false;
}

// The taken name with the time of day appended; when a machine renamed in the same second
// bears that already, a number follows until the name is free.
QString freeNameFor(const CAuditDoc& audit, const QString& name, const QTime& time)
{
    const QString stamped = QStringLiteral("%1_%2_%3_%4")
                                .arg(name)
                                .arg(time.isValid() ? time.hour() : -1)
                                .arg(time.isValid() ? time.minute() : -1)
                                .arg(time.isValid() ? time.second() : -1);
    QString candidate = stamped;
    for (int number = 2; nameTaken(audit, candidate); ++number)
        candidate = stamped + QStringLiteral("_%1").arg(number);
    return candidate;
}

void reportFileNotWritten()
{
    MessageBox(Text(MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                    QStringLiteral("Could not open file for writing, check you've writting permissions")),
               MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace

AuditTransfer::AuditTransfer(CMovrekDoc& document, QWidget* parent) : m_document(document), m_parent(parent) {}

QString AuditTransfer::SummaryName(const CMovrekDoc& document)
{
    // A project's name of nothing but characters a tab may not hold ("???") leaves no sheet
    // name, and the summary would then be refused as a file that cannot be written.
    const QString named = MakeValidExcelSheetName(document.GetPrjName(), false);
    return named.isEmpty() ? MakeValidExcelSheetName(document.GetTitle(), false) : named;
}

QString AuditTransfer::ProposedXMLName(const CMovrekDoc& document)
{
    QString name = document.GetProjectName();
    for (const QChar dash : {u'/', u'\\', u'*', u'?', u'|'})
        name.replace(dash, QLatin1Char('-'));
    for (const QChar space : {u';', u':', u'<', u'>'})
        name.replace(space, QLatin1Char(' '));
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    name.remove(QLatin1Char('\n'));
    name.remove(QLatin1Char('\r'));
    return QStringLiteral("Audit_") + name;
}

QString AuditTransfer::XMLFilter()
{
    return AuditText("DLG_XMLTYPE", QStringLiteral("XML files |*.xml||"));
}

QString AuditTransfer::SaveSummary() const
{
    const CWaitCursor wait;
    const QString summary = SummaryName(m_document);
    const QString second;
    QString refused;
    const int result = m_document.GetAuditDocument().SaveAsXLSSummary(&summary, &second, refused);
    if (result == 0) {
        MessageBox(QStringLiteral("The machine name '%1' is not valid for Excel or collides with an existing one after "
                                  "trying to convert it to a Excel sheetname.\nPlease modify this machine name "
                                  "according to Excel sheet name limitations.")
                       .arg(refused),
                   MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return refused;
    }
    if (result != 1)
        reportFileNotWritten();
    return QString();
}

bool AuditTransfer::ExportCSV() const
{
    IBrowseDialogs::FileRequest request;
    request.defaultExtension = QStringLiteral("csv");
    request.filter = QStringLiteral("Database Files (*.csv)|*.csv|");
    if (IAppInterface* app = IAppInterface::instance())
        app->GetUICtrlTxt(MovrekUi, QStringLiteral("FILE_FILTER_CSV"), request.filter);
    // A file name where the folder goes is proposed in the dialog's current folder.
    request.initialDirectory = m_document.GetProjectName();
    const QString path = IBrowseDialogs::Current().AskSaveFile(m_parent, request);
    if (path.isEmpty())
        return false;
    if (m_document.GetAuditDocument().SaveToCSV(path)) {
        if (IAppInterface* app = IAppInterface::instance())
            app->ReportFileWritten(path);
        return true;
    }
    reportFileNotWritten();
    return false;
}

bool AuditTransfer::ExportXML() const
{
    IBrowseDialogs::FileRequest request;
    request.defaultExtension = QStringLiteral("xml");
    request.filter = XMLFilter();
    request.initialDirectory = ProposedXMLName(m_document);
    const QString path = IBrowseDialogs::Current().AskSaveFile(m_parent, request);
    if (path.isEmpty())
        return false;
    const CWaitCursor wait;
    if (m_document.GetAuditDocument().WriteXML(path))
        return true;
    MessageBox(AuditText("MSGBOX_XMLSAVEERROR", QStringLiteral("Could not save XML file, disk full?")),
               MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    return false;
}

bool AuditTransfer::ImportXML() const
{
    if (!EditAllowed(&m_document))
        return false;
    IBrowseDialogs::FileRequest request;
    request.defaultExtension = QStringLiteral("xml");
    request.filter = XMLFilter();
    const QString path = IBrowseDialogs::Current().AskOpenFile(m_parent, request);
    if (path.isEmpty())
        return false;

    const CWaitCursor wait;
    CAuditDoc imported;
    if (!imported.ReadXML(path)) {
        MessageBox(AuditText("MSGBOX_IMPORTAUDITERROR", QStringLiteral("Invalid Audit file format.")),
                   MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    CAuditDoc& audit = m_document.GetAuditDocument();
    const AuditTemplate& own = *audit.getAuditTemplate();
    if (own.getCountCriterios() == 0 && own.getCountScores() == 0)
        audit.setAuditTemplate(*imported.getAuditTemplate());
    if (!audit.CompareTemplate(*imported.getAuditTemplate())) {
        MessageBox(AuditText("MSGBOX_DIFFERENTTEMPLATE", QStringLiteral("The Template is not the same, cannot be imported.")),
                   MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }

    IDocumentFrame* frame = m_document.GetFrame();
    if (frame)
        frame->SetProgressBar(0);
    const QTime time = m_document.now().time();
    const auto count = imported.getMachines().size();
    bool repeated = false;
    std::size_t added = 0;
    for (const auto& machine : imported.getMachines()) {
        auto copy = std::make_unique<CAuditMachine>(*machine);
        if (nameTaken(audit, copy->GetName())) {
            repeated = true;
            copy->SetName(freeNameFor(audit, copy->GetName(), time));
        }
        audit.addMachine(copy.release());
        ++added;
        if (frame)
            frame->SetProgressBar(int(double(added) * 100.0 / double(count)));
    }
    if (added)
        m_document.SetModifiedFlag(true);
    if (repeated)
        MessageBox(AuditText("MSGBOX_NAMEREPEATED", QStringLiteral("Repeated names have been found, please check them.")),
                   MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return added > 0;
}

} // namespace Audit
