// The document's SISTEMA export command: it sits with the exporter, in the document's layer.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "exchange/sistema_project/CSistemaProjectExporter.h"
#include "platform/IGuidSource.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

namespace {

const QString MovrekUi = QStringLiteral("MOVREK_UI");

void showExportMessage(const QString& key, const QString& englishDefault, const QString& argument = {})
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const QString text = IAppInterface::TextOf(MovrekUi, key, englishDefault);
    app->DoMessageBox(argument.isNull() ? text : SafeFormat(text, {argument}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

// Why nothing was written, told to the user.
void showFailure(const CSistemaProjectExporter& exporter, const QString& path)
{
    switch (exporter.GetFailure()) {
    case CSistemaProjectExporter::Failure::NothingToExport:
        showExportMessage(QStringLiteral("MSG_EXPORTSISTEMA_NOSUBSYSTEMS"),
                          QStringLiteral("The safety functions have no subsystems to export to SISTEMA."));
        break;
    case CSistemaProjectExporter::Failure::FileNotWritten:
        showExportMessage(QStringLiteral("MSG_EXPORTSISTEMA_NOTWRITTEN"),
                          QStringLiteral("The SISTEMA project file '%s' could not be written."), path);
        break;
    default:
        showExportMessage(QStringLiteral("MSG_EXPORTSISTEMA_TABLEFAILED"),
                          QStringLiteral("The SISTEMA project file could not be built (table %s); no file was written."),
                          exporter.GetFailedTable());
        break;
    }
}

} // namespace

void CMovrekDoc::OnExportToSISTEMA()
{
    if (GetPLCalculationModule() == StandardPLModel) {
        showExportMessage(QStringLiteral("MSG_EXPORTSISTEMA_PLSTANDARD"),
                          QStringLiteral("Export to SISTEMA is not available for PL Standard."));
        return;
    }
    if (PLDiagram.GetSFCount() == 0) {
        showExportMessage(QStringLiteral("MSG_EXPORTSISTEMA_NOSF"),
                          QStringLiteral("Cannot export to SISTEMA if there are no safety functions."));
        return;
    }
    const QString filter = IAppInterface::TextOf(MovrekUi, QStringLiteral("FILE_FILTER_SSM"),
                                                 QStringLiteral("SISTEMA Project file |*.ssm||"));
    QString proposed = GetProjectName();
    SanitizeFileName(proposed, false);
    const QString path = m_dialogs ? m_dialogs->AskSaveFileName(proposed, QStringLiteral("*.ssm"), filter) : QString();
    if (path.isEmpty())
        return;
    CSistemaProjectExporter exporter(*this, PLDiagram, *m_clock, IGuidSource::Current());
    if (!exporter.WriteProjectFile(path)) {
        showFailure(exporter, path);
        return;
    }
    if (!exporter.GetShortenedFields().empty()) {
        const std::set<QString>& fields = exporter.GetShortenedFields();
        showExportMessage(QStringLiteral("MSG_EXPORTSISTEMA_SHORTENED"),
                          QStringLiteral("Some texts are longer than SISTEMA holds. In the file they were cut to "
                                         "their field's length and end in [\u2026]:\n%s"),
                          QStringList(fields.begin(), fields.end()).join(QStringLiteral(", ")));
    }
    if (IAppInterface* app = IAppInterface::instance()) {
        app->ReportFileWritten(path);
        app->OpenFileWithSISTEMA(path, true);
    }
}
