#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutObject.h"
#include "platform/CFileException.h"
#include "platform/IClock.h"
#include "platform/WholeFileWriter.h"
#include "plcalc/PLXMLExport.h"
#include "serialization/XMLFileText.h"

#include <rapidxml/rapidxml_print.hpp>

#include <QtDebug>

#include <iterator>
#include <string>

int CMovrekDoc::m_nLabelDisplayOpt = 0;

namespace {

CMovrekDoc* g_activeDocument = nullptr;

// A text of the language database, or the English default when the key is missing.
QString documentText(const char* section, const char* key, const QString& englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(QLatin1String(section), QLatin1String(key), englishDefault) : englishDefault;
}

// The application's reference text of the id, or the default without one.
QString referenceText(int id, const QString& fallback)
{
    QString text;
    const IAppInterface* app = IAppInterface::instance();
    return app && app->LookupTextById(id, text) ? text : fallback;
}

} // namespace

CMovrekDoc::CMovrekDoc(const IClock* clock)
    : m_clock(clock ? clock : &IClock::Current())
{
    m_notAssignedLabel = documentText("RODEDEZAV_UI", "ZONE_NONE", QStringLiteral("<Not Assigned>"));
    m_printingStatusText = documentText("REPORT_MSG", "LABEL_PRINTING", QStringLiteral("Printing %s..."));
    InitDocumentLanguage();
    m_prjTime = now();
    Machine.SetManufacturerDate(m_prjTime);
    m_validationTime = QDateTime::fromSecsSinceEpoch(0);
    m_implementationTime = QDateTime::fromSecsSinceEpoch(0);
    m_labelsLogFont.lfHeight = LabelsFontHeight;
    m_labelsLogFont.setFaceName(QStringLiteral("Arial"));
    BuildLabelsFont();
    CreateLayoutFonts(nullptr);
    m_riskStandardName = referenceText(-1, QStringLiteral("ISO 12100:2010"));
    m_safetyStandardName = referenceText(-2, QStringLiteral("ISO 13849-1:2015, ISO 13849-2:2012"));
    PLDiagram.SetAccessPointArray(&AccessPoints);
    PLDiagram.SetLayoutElementList(&LayoutObjects);
    PLDiagram.SetNormSet(&m_normativeGraph);
    const QString copyOf = documentText("PL_UI", "LABEL_COPYOF", QString());
    PLDiagram.SetPrefixLabelForReplication(&copyOf);
    RegisterISerializableObject(this, "CMovrekDoc");
}

CMovrekDoc::~CMovrekDoc()
{
    if (g_activeDocument == this)
        g_activeDocument = nullptr;
    deleteLayout();
}

void CMovrekDoc::SetFrame(IDocumentFrame* frame)
{
    m_frame = frame;
    if (frame)
        g_activeDocument = this;
    else if (g_activeDocument == this)
        g_activeDocument = nullptr;
}

CMovrekDoc* CMovrekDoc::GetActiveMovrekDoc()
{
    return g_activeDocument;
}

QDateTime CMovrekDoc::now() const
{
    return m_clock->Now();
}

// ---------------------------------------------------------------- reset

void CMovrekDoc::DeleteContents()
{
    m_assessmentType = 0;
    resetWorkingSelection();
    notifyFrameOfReset();
    resetProjectData();
    resetPictures();
    resetLayout();
    resetReportOptions();
    if (m_frame)
        m_frame->NotifyMainViews(0);
    m_hyperLinksOnTOC = 1;
    m_currentTOCLevel = 5;
    m_tocFootNote = nullptr;
    m_clipboardAccessPoint = nullptr;
    m_defaultRespImpl.Clear();
    m_defaultRespVal.Clear();
}

void CMovrekDoc::resetWorkingSelection()
{
    m_workAccessPoint = nullptr;
    m_workMode = m_workTask = m_workStep = -1;
    m_workHazard = nullptr;
}

void CMovrekDoc::resetProjectData()
{
    PLDiagram.DeleteAll();
    m_minimumPLorSIL = 3;
    m_minimumCat = 3;
    m_projectNotes.clear();
    AccessPoints.RemoveAll();
    m_normativeGraph = 0;
    PrjName.clear();
    PrjCompany.clear();
    PrjResponsible.clear();
    m_prjType = 1;
    m_projectDescription.clear();
    m_prjTime = m_validationTime = m_implementationTime = now();
    Machine.Clear();
    // The machine is dated by the project's own clock, as the project is.
    Machine.SetManufacturerDate(now());
    m_projectUUID.clear();
    m_certificate = CertificateBlock();
}

void CMovrekDoc::resetPictures()
{
    m_logo.reset();
    m_hasLogo = 0;
    m_bkgImage.reset();
    m_layoutImage.reset();
    m_layoutImageGrey.reset();
    m_layoutUsesExImg = 0;
    m_layoutBkgWMF.Clear();
    m_bkgWMF.Clear();
    m_bkgImageType = 0;
    // Access point ids start again in the next project.
    ClearAPThumbnails();
}

void CMovrekDoc::resetLayout()
{
    m_drawLinkOpt = 1;
    LayoutSetLabelDisplayOpt(0);
    deleteLayout();
    if (const IAppInterface* app = IAppInterface::instance())
        InitializeIdGenerator(LayoutIdGenerator, app->GetLayoutElementsMap(), 0);
    EnableAllVisFilters();
    m_drawBkgndImg = 1;
}

void CMovrekDoc::resetReportOptions()
{
    m_printWork.RemoveAll();
    m_apsToPrintWord.clear();
    m_apsToPrintExcel.clear();
    m_corvanePrjName.clear();
    m_validationMethod = 1;
    m_plModule = PLDiagramModel;
    m_hrnFactors.SetAllToDefaults(1);
}

void CMovrekDoc::notifyFrameOfReset()
{
    if (!m_frame)
        return;
    m_frame->RefreshElementPropertyPane();
    m_frame->SendMessageToAllViews(DocumentClosingMessage, 0);
    m_frame->NotifyViewsOfReset(0);
    m_frame->ClearMCTree();
    m_frame->UpdateAssessmentTypeView();
}

// Links go first: each is registered with the elements it joins.
void CMovrekDoc::deleteLayout()
{
    for (auto* list : {&LayoutLinks, &LayoutObjects}) {
        for (LayoutMatrixSpace::CLayoutObject* object : *list)
            delete object;
        list->clear();
    }
}

// ---------------------------------------------------------------- lifecycle

bool CMovrekDoc::OnNewDocument()
{
    MeasureGroupIdGen.Reset(FirstMeasureGroupId);
    DeleteContents();
    m_pathName.clear();
    m_title = QStringLiteral("Untitled");
    SetModifiedFlag(false);
    showTitle();
    if (m_frame) {
        UpdateAllViews(nullptr, 0);
        m_frame->ActivateStartView();
    }
    return true;
}

void CMovrekDoc::SetModifiedFlag(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    showTitle();
}

void CMovrekDoc::showTitle() const
{
    if (m_frame)
        m_frame->ShowDocumentTitle(m_title, m_pathName, m_modified);
}

void CMovrekDoc::OnCloseDocument()
{
    if (m_frame)
        m_frame->DestroyZoneDrawPropertyDlg();
    DeleteContents();
}

bool CMovrekDoc::IsCertified() const
{
    for (const quint8 byte : m_certificate.fingerprint)
        if (byte)
            return true;
    return false;
}

bool CMovrekDoc::IsEditAllowed() const
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit() && !IsCertified();
}

// ---------------------------------------------------------------- PL export

int CMovrekDoc::SavePLAsXML(const QString& path, int graphicModel)
{
    using PerformanceLevelCalculation::PLXMLExport;
    if (path.isEmpty())
        return 0;

    XMLDocument doc;
    XMLNode* declaration = doc.allocate_node(rapidxml::node_declaration);
    doc.append_node(declaration);
    PLXMLExport::AddAttribute(doc, *declaration, "version", "1.0");
    PLXMLExport::AddAttribute(doc, *declaration, "encoding", "utf-8");
    XMLNode* root = PLXMLExport::AppendElement(doc, doc, "PerformanceLevel");
    const IAppInterface* app = IAppInterface::instance();
    PLXMLExport::AddAttribute(doc, *root, "Application", "Qentar");
    PLXMLExport::AddText(doc, *root, "Version", app ? app->GetAppVersionText() : QString());
    PLXMLExport::AddText(doc, *root, "Project", GetPrjName());
    PLXMLExport::AddText(doc, *root, "Responsible", GetPrjResponsible());
    PLXMLExport::AddText(doc, *root, "Company", GetPrjCompany());
    PLXMLExport::AddText(doc, *root, "Manufacturer", GetPrjManufacturer());
    XMLNode* accessPoints = PLXMLExport::AppendElement(doc, *root, "AccessPoints");
    if (graphicModel) {
        PLDiagram.SaveAsXML(doc, *accessPoints);
    } else {
        for (int index = 0; index < AccessPoints.GetCount(); ++index)
            AccessPoints.GetAt(index)->SaveAsXML(doc, *accessPoints);
    }

    std::string printed;
    rapidxml::print(std::back_inserter(printed), doc, 0);
    // Written aside and put in place only once whole: a full disk neither passes a file cut
    // short for an export nor costs the user the export the file held before.
    try {
        WholeFileWriter::Save(path, withAttributeReferences(toXMLFileBytes(printed)));
    } catch (const CFileException&) {
        return 0;
    }
    return 1;
}
