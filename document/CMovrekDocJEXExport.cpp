// The document's JEX export: the checks of the layout, and the data file packed from the
// project's XML form and its pictures.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/XMLPictureFolder.h"
#include "exchange/CZipPacker.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/ISerializableXMLConfig.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

const QString JEXUiSection = QStringLiteral("MOVREK_UI");
// The archive's folder of pictures, which the XML form names them under.
const QString JEXPictureFolder = QStringLiteral("Images");

int showJEXMessage(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : int(MsgBox::IDCANCEL);
}

QString jexText(const char* key, const char* englishDefault)
{
    return IAppInterface::TextOf(JEXUiSection, QLatin1String(key), QString::fromUtf8(englishDefault));
}

// The logic blocks linked to the PLC for one export, given back their own PLC settings unless
// the export kept them.
class JEXLogicBlockLinks
{
public:
    JEXLogicBlockLinks() = default;
    JEXLogicBlockLinks(const JEXLogicBlockLinks&) = delete;
    JEXLogicBlockLinks& operator=(const JEXLogicBlockLinks&) = delete;
    ~JEXLogicBlockLinks()
    {
        for (const Earlier& earlier : m_earlier) {
            earlier.block->SetPLC(earlier.plc, 0);
            earlier.block->SetPLCConfig(earlier.config);
            earlier.block->GetPLCParams()->Replace(earlier.params);
        }
    }

    void Link(const CLayoutObjectList& blocks, long plcId)
    {
        for (CLayoutObject* object : blocks) {
            auto* block = static_cast<CLayoutLogicBlock*>(object);
            m_earlier.push_back({block, block->GetPLC(), block->IsPLCConfig(), *block->GetPLCParams()});
            block->SetPLC(plcId, 1);
        }
    }
    // True when there were links to keep.
    bool Keep()
    {
        const bool linked = !m_earlier.empty();
        m_earlier.clear();
        return linked;
    }

private:
    struct Earlier
    {
        CLayoutLogicBlock* block;
        long plc;
        int config;
        PLCCfgParams params;
    };
    std::vector<Earlier> m_earlier;
};

} // namespace

std::set<long> CMovrekDoc::GetJEXElementIds() const
{
    std::set<long> ids;
    GetAllLayoutsIdsOfClass(ids, {CLayoutInputElement::staticClass(), CLayoutOutputElement::staticClass(),
                                  CLayoutPLC::staticClass(), CLayoutIOModule::staticClass()});
    return ids;
}

std::set<long> CMovrekDoc::GetElementsWithoutPLData(const std::set<long>& ids) const
{
    std::set<long> missing;
    for (long id : ids)
        if (!PLDiagram.IsLayoutIdInUse(id))
            missing.insert(id);
    return missing;
}

bool CMovrekDoc::ConfirmElementsWithoutPLData(const std::set<long>& ids)
{
    const std::set<long> missing = GetElementsWithoutPLData(ids);
    if (missing.empty())
        return true;
    const QString message =
        IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("MSG_ELEMENTS_NOPLDATA"),
                              QStringLiteral("The following layout elements have no PL data. Do you want to "
                                             "continue with the export?"));
    // Without the dialogs nobody can agree to go on.
    return m_dialogs && m_dialogs->ShowElementSet(nullptr, *this, missing, message);
}

void CMovrekDoc::OnFileExporttojex()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const QString heading =
        jexText("MSG_JEXEXPORTFAIL", "The current project could not be exported to JEX due to the following reasons:")
        + QStringLiteral("\n\n");
    const auto refuse = [&heading](const char* key, const char* englishDefault) {
        showJEXMessage(heading + jexText(key, englishDefault), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    };
    const std::set<long> ids = GetJEXElementIds();
    if (ids.empty()) {
        refuse("MSG_FAILR4", "There are no valid elements to export to JEX in the current layout");
        return;
    }
    if (!ConfirmElementsWithoutPLData(ids))
        return;

    CLayoutObjectList plcs;
    CLayoutObjectList unlinked;
    LayoutGetPLCLst(plcs);
    GetNonLinkedLogicBlocksWithPLC(unlinked);
    JEXLogicBlockLinks links;
    if (!unlinked.empty()) {
        if (plcs.size() != 1) {
            refuse("MSG_FAILR2", "Logic blocks are defined but at least one programmable logic device is required.");
            return;
        }
        const auto* plc = static_cast<const CLayoutElement*>(plcs.front());
        const QString question = jexText("MSG_JEXASKLINKLB",
                                         "Not all the logic blocks are linked to a programmable logic device.\n"
                                         "Do you want to assign all the non linked logic blocks to the PLC '%s'?");
        const QString plcName = QStringLiteral("%1 - %2").arg(plc->GetId(), 4, 10, QLatin1Char('0')).arg(plc->GetDescription());
        if (showJEXMessage(heading + SafeFormat(question, {plcName}), MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
            != MsgBox::IDYES)
            return;
        links.Link(unlinked, plc->GetId());
    }

    for (const CLayoutObject* object : LayoutObjects) {
        if (object->IsLogicBlock() && !static_cast<const CLayoutLogicBlock*>(object)->IsValid()) {
            refuse("MSG_FAILR3", "Not all logic expressions are correct, check the tab 'Error log' on the layout "
                                 "matrix for details.");
            UpdateAllViews(nullptr, 2);
            return;
        }
    }

    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_JEX"));
    const QString path =
        m_dialogs ? m_dialogs->AskSaveFileName(ProposedExportFileName(), QStringLiteral("*.jex"), filter) : QString();
    if (path.isEmpty())
        return;
    int written = 0;
    {
        const CWaitCursor wait;
        written = WriteJEXDataFile(path);
    }
    if (!written)
        return;
    app->ReportFileWritten(path);
    if (links.Keep())
        SetModifiedFlag(true);
}

int CMovrekDoc::WriteJEXDataFile(const QString& path)
{
    // A folder of our own in the temporary one: another program's layout.xml there is none
    // of ours. An unusable temporary folder gives an empty path, which must not stand for
    // the root.
    const QString temporary = QDir::tempPath();
    std::optional<QTemporaryDir> work;
    if (!temporary.isEmpty() && QFileInfo(temporary).isDir())
        work.emplace(QDir(temporary).filePath(QStringLiteral("qentar-jex-XXXXXX")));
    if (!work || !work->isValid()) {
        showJEXMessage(jexText("MSG_JEXNOTEMPFOLDER",
                               "Could not get Windows temporary folder location for this machine. Proccess aborted."),
                       MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    const XMLPictureFolder::Scope pictures(work->path(), JEXPictureFolder);
    const QString xmlPath = QDir(work->path()).filePath(QStringLiteral("layout.xml"));
    ISerializableXMLConfig::AddPathToArray(xmlPath);
    if (!WriteXML(xmlPath)) {
        ISerializableXMLConfig::DeleteFilesOnArray();
        showJEXMessage(jexText("MSG_JEXXMLNOTWRITTEN", "ERROR: Could not write the project's data for the JEX file."),
                       MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    // The packer deletes the files, not the list; a copy keeps the list as it was.
    const CStringArray files = ISerializableXMLConfig::GetArrayOfFiles();
    CZipPacker packer(path, JEXPictureFolder, true);
    if (packer.AddFiles(files) < 0) {
        ISerializableXMLConfig::DeleteFilesOnArray();
        showJEXMessage(jexText("MSG_JEXPACKFAIL", "ERROR: Could not package data on file. Reason: Not enough memory or "
                                                  "file to compress was invalid."),
                       MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return 0;
    }
    return 1;
}
