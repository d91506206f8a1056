// The project's XML twin: its entries, the version entry, and the export with its picture folder.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/XMLPictureFolder.h"
#include "layout/CLayoutObject.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "serialization/ISerializableXMLConfig.h"
#include "serialization/PathUtils.h"
#include "serialization/XMLVersionNode.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QLatin1String XMLUiSection("MOVREK_UI");

// The export's pictures go to this folder beside the XML file, which names them under the
// replacement folder.
const QLatin1String XMLImageFolderName("images");
const QLatin1String XMLImageFolderReplacement("../images");

} // namespace

int CMovrekDoc::MapMembersOfClassToXML()
{
    MapMemberToXMLNodeByFunction(
        this,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializeVersionNumber(name, node, storing, writer);
        },
        "Version");
    MapMemberToXMLNode(&PrjName, "ProjectName");
    MapMemberToXMLNode(&m_projectDescription, "ProjectDescription");
    MapMemberToXMLNode(&m_prjType, "ProjectType");
    MapMemberToXMLNode(&m_projectNotes, "ProjectNotes");
    MapMemberToXMLNode(&m_projectUUID, "ProjectCorvaneGUID");
    MapMemberToXMLNode(&m_corvanePrjName, "ProjectCorvaneFileName");
    MapMemberToXMLNode(&PrjCompany, "CompanyName");
    MapMemberToXMLNode(&m_hasLogo, "CompanyLogoImage");
    MapMemberToXMLNode(&PrjResponsible, "Responsible");
    MapMemberToXMLNode(&m_minimumPLorSIL, "MinimumPL");
    MapMemberToXMLNode(&m_minimumCat, "MinimumCategory");
    static_assert(sizeof(m_plModule) == sizeof(unsigned char));
    MapMemberToXMLNodeByType(&m_plModule, XMLTypeCodeTable::codeOf<unsigned char>(), "PLCalculationModule");
    MapMemberToXMLNode(&m_prjTime, "Time");
    MapMemberToXMLNode(&m_validationTime, "TimeOfValidation");
    MapMemberToXMLNode(&m_validationSigned, "ValidationSigned");
    MapMemberToXMLNode(&m_labelsColor, "ZoneFontColor");
    MapMemberToXMLNode(&m_labelsLogFont, "ZoneFont");
    MapMemberToXMLNode(&m_layoutElementsLogFont, "ElementsFont");
    MapMemberToXMLNode(&m_bkgImageType, "ImageTypeBkgndForMainAnalisys");
    MapMemberToXMLNode(&m_layoutBkgImageType, "ImageTypeBkgndForLayout");
    MapMemberToXMLNode(&m_layoutUsesExImg, "LayoutUsesDifferentImage");
    MapMemberToXMLNode(&m_validationMethod, "ValidationMethod");
    MapMemberToXMLNode(&m_normativeGraph, "NormativeID");
    MapMemberToXMLNode(&Machine, "MachineInformation");
    MapMemberToXMLNode(&m_logo, "PathToLogo");
    MapMemberToXMLNode(&m_layoutImage, "PathToLayoutPic");
    // The background picture and metafile share the element name, the picture first.
    MapMemberToXMLNode(&m_bkgImage, "PathToBkgndPic");
    MapMemberToXMLNode(&m_bkgWMF, "PathToBkgndPic");
    MapMemberToXMLNode(&m_hrnFactors, "HRNUserFactors");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectArrayCode>(&AccessPoints, "AccessPointsList");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&LayoutObjects, "LayoutElements");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&LayoutLinks, "LayoutLinks");
    MapMemberToXMLNode(&PLDiagram, "PLDiagramData");
    return 1;
}

XMLNode* CMovrekDoc::SerializeVersionNumber(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (storing) {
        if (writer)
            XMLVersionNode::Write(*writer, IAppInterface::DocVersionInUse());
        return nullptr;
    }
    const std::optional<quint32> version = writer ? XMLVersionNode::Read(node) : std::nullopt;
    if (!version)
        return nullptr;
    if (IAppInterface* app = IAppInterface::instance())
        app->SetFileVersionBeingRead(*version);
    return node;
}

int CMovrekDoc::SerializeToXML(const QString& path)
{
    return exportToXML(path) == XMLExportOutcome::Written;
}

CMovrekDoc::XMLExportOutcome CMovrekDoc::exportToXML(const QString& path, QString* failure)
{
    if (path.isEmpty())
        return XMLExportOutcome::Failed;
    const QString imageFolder = QDir(QFileInfo(path).path()).filePath(XMLImageFolderName);
    if (const auto prepared = XMLPictureFolder::Prepare(imageFolder, XMLUiSection, MsgBox::MB_ICONQUESTION);
        prepared != XMLPictureFolder::Outcome::Ready)
        return prepared == XMLPictureFolder::Outcome::Cancelled ? XMLExportOutcome::Cancelled : XMLExportOutcome::Failed;
    const XMLPictureFolder::Scope pictures(imageFolder, XMLImageFolderReplacement);
    const XMLFileWrite written = WriteXMLFile(path);
    if (written.cause == XMLFileWrite::Written)
        return XMLExportOutcome::Written;
    // The pictures of an export that was not written belong to nothing.
    ISerializableXMLConfig::DeleteFilesOnArray();
    if (failure)
        *failure = xmlExportFailureText(written);
    return XMLExportOutcome::Failed;
}

// Why an export that reached the writing failed; empty when the file could not be opened,
// which the caller reports as such.
QString CMovrekDoc::xmlExportFailureText(const XMLFileWrite& written)
{
    const auto text = [](const char* key, const char* english) {
        const QString fallback = QString::fromUtf8(english);
        IAppInterface* app = IAppInterface::instance();
        return app ? app->Text(XMLUiSection, QLatin1String(key), fallback) : fallback;
    };
    QString cause;
    switch (written.cause) {
    case XMLFileWrite::Written:
    case XMLFileWrite::NotOpened: return {};
    case XMLFileWrite::BadContent:
        cause = text("MSG_ERR_XMLCONTENT", "ERROR: The project holds a value the XML file cannot hold, nothing was "
                                           "exported.");
        break;
    case XMLFileWrite::PictureNotWritten:
        cause = text("MSG_ERR_XMLPICTURE", "ERROR: A picture of the project could not be written to the pictures "
                                           "folder beside the XML file, nothing was exported.");
        break;
    case XMLFileWrite::NotWritten:
        cause = text("MSG_ERR_XMLWRITE", "ERROR: The XML file could not be written, the previous file is kept.");
        break;
    }
    return written.detail.isEmpty() ? cause : cause + QStringLiteral("\n\n") + written.detail;
}

QString CMovrekDoc::ProposedExportFileName() const
{
    QString name = PrjName;
    if (name.isEmpty()) {
        const qsizetype dot = m_title.lastIndexOf(QLatin1Char('.'));
        name = dot < 0 ? m_title : m_title.left(dot);
    }
    SanitizeFileName(name, false);
    return name;
}

void CMovrekDoc::OnFileExportoXML()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !m_dialogs)
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
    const QString path = m_dialogs->AskSaveFileName(ProposedExportFileName(), QStringLiteral("*.xml"), filter);
    if (path.isEmpty())
        return;
    XMLExportOutcome outcome;
    QString failure;
    {
        const CWaitCursor wait;
        outcome = exportToXML(path, &failure);
    }
    if (outcome == XMLExportOutcome::Written)
        app->DoMessageBox(app->Text(XMLUiSection, QStringLiteral("MSG_RPTEXPORTOK"), QString()),
                          MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    else if (outcome == XMLExportOutcome::Failed && !failure.isEmpty())
        app->DoMessageBox(failure, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    else if (outcome == XMLExportOutcome::Failed)
        app->ShowErrorMsgBox(QStringLiteral("MSG_ERR_FILESAVE"), XMLUiSection, MsgBox::MB_OK | MsgBox::MB_ICONERROR,
                             QStringLiteral("ERROR: Could not open file for writing. Verify you've permissions to open the file."));
}
