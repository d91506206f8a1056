#include "exchange/corvane/CorvaneExchangeWriter.h"

#include "document/CMovrekDoc.h"
#include "plcalc/CorvaneXMLNodes.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "serialization/XMLFileText.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <QDir>
#include <QSaveFile>

#include <iterator>
#include <memory>
#include <string>

using namespace CorvaneXMLNodes;
using PerformanceLevelCalculation::CommonSFData;

namespace {

const QString ProjectFileExtension = QStringLiteral(".zub");

void keepComponentTexts(CommonSFData& function, std::vector<std::function<void()>>& restore)
{
    for (CommonSFData::ComponentList* list :
         {function.GetCorvaneInputDevices(), function.GetCorvaneOutputDevices(), function.GetCorvaneLogicDevices()})
        for (RisksAssessmentSpace::XMLComponent& component : *list)
            restore.push_back([&component, text = component.firstText] { component.firstText = text; });
}

void keepFunction(CommonSFData& function, std::vector<std::function<void()>>& restore)
{
    restore.push_back([&function, id = *function.GetUUID()] { function.SetUUID(id); });
    keepComponentTexts(function, restore);
}

} // namespace

CorvaneExchangeWriter::CorvaneExchangeWriter(CMovrekDoc& document) : m_document(document) {}

QString CorvaneExchangeWriter::ProjectCopyPath(const QString& installationPath)
{
    return QDir(installationPath).filePath(QStringLiteral("Qentar/demo_export") + ProjectFileExtension);
}

QString CorvaneExchangeWriter::TitleWithoutExtension(const QString& title)
{
    return title.endsWith(ProjectFileExtension, Qt::CaseSensitive) ? title.chopped(ProjectFileExtension.size()) : title;
}

QString CorvaneExchangeWriter::ExportFileName(const QString& installationPath, const QString& title,
                                              const QDateTime& localTime)
{
    // Without a local time the date is written as zeros and each part of the time of day as -1.
    const QDate day = localTime.isValid() ? localTime.date() : QDate();
    const QTime time = localTime.isValid() ? localTime.time() : QTime();
    const QString stamp = QString::asprintf("%04d%02d%02d%02d%02d%02d", day.isValid() ? day.year() : 0,
                                            day.isValid() ? day.month() : 0, day.isValid() ? day.day() : 0,
                                            time.isValid() ? time.hour() : -1, time.isValid() ? time.minute() : -1,
                                            time.isValid() ? time.second() : -1);
    return QDir(installationPath)
        .filePath(QStringLiteral("Qentar/") + TitleWithoutExtension(title) + QStringLiteral("_Corvane_") + stamp +
                  QStringLiteral(".xml"));
}

void CorvaneExchangeWriter::keepIdentifiers()
{
    m_restore.clear();
    m_restore.push_back([this, id = m_document.GetProjectUUID()] { m_document.SetProjectUUID(id); });
    RisksAssessmentSpace::CAccessPoints& points = m_document.GetAccessPointsArray();
    for (int index = 0; index < points.GetCount(); ++index) {
        RisksAssessmentSpace::CRiskZone* point = points.GetAt(index);
        if (!point)
            continue;
        m_restore.push_back([point, id = *point->GetUUID()] { point->SetUUID(id); });
        for (const auto& function : point->GetSFList())
            if (function)
                keepFunction(*function, m_restore);
    }
    for (auto& [id, function] : m_document.GetPLGfxData().GetSafetyFunctionMap())
        keepFunction(function, m_restore);
}

void CorvaneExchangeWriter::restoreIdentifiers()
{
    for (const auto& restore : m_restore)
        restore();
}

int CorvaneExchangeWriter::Write(const QString& path)
{
    m_failure = Failure::None;
    m_bytes.clear();
    if (path.isEmpty()) {
        m_failure = Failure::NoPath;
        return 0;
    }
    keepIdentifiers();
    if (!build()) {
        restoreIdentifiers();
        m_failure = Failure::NoIdentifier;
        return 0;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size() || !file.commit()) {
        restoreIdentifiers();
        m_failure = Failure::FileNotWritten;
        return 0;
    }
    if (m_document.IsEditAllowed())
        m_document.SetModifiedFlag(true);
    else
        restoreIdentifiers();
    return 1;
}

bool CorvaneExchangeWriter::build()
{
    // On the heap: the document holds its first memory pool inline.
    const auto doc = std::make_unique<XMLDocument>();
    XMLNode* declaration = doc->allocate_node(rapidxml::node_declaration);
    declaration->append_attribute(doc->allocate_attribute("version", "1.0"));
    declaration->append_attribute(doc->allocate_attribute("encoding", "utf-8"));
    doc->append_node(declaration);
    XMLNode* root = doc->allocate_node(rapidxml::node_element, "QentarData");
    root->append_attribute(doc->allocate_attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"));
    root->append_attribute(doc->allocate_attribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema"));
    doc->append_node(root);

    const QString projectId = NewIdentifier();
    if (projectId.isEmpty()) {
        ShowError(QStringLiteral("ERROR: Could not generate uuid for project"));
        return false;
    }
    m_document.SetProjectUUID(projectId);

    AppendElement(*doc, *root, "ID");
    AppendText(*doc, *root, "Version", QByteArrayLiteral("1"));
    AppendText(*doc, *root, "IsQentarBackgroundFileChanged", QByteArrayLiteral("false"));
    AppendElement(*doc, *root, "CanvasImageFile");
    AppendText(*doc, *root, "QentarBackgroundFile", m_backgroundFile);
    AppendText(*doc, *root, "QentarProjectFile", ProjectCopyPath(m_installationPath));
    AppendText(*doc, *root, "IsCreatedByQentarImport", QByteArrayLiteral("false"));
    AppendText(*doc, *root, "Responsible", m_document.GetPrjResponsible());
    AppendText(*doc, *root, "ProjectName", m_document.GetPrjName());
    AppendText(*doc, *root, "ProjectDescription", m_document.GetProjectDescription());
    AppendText(*doc, *root, "CorvaneProjectFile", m_document.GetCorvanePrjName());
    AppendText(*doc, *root, "ProjectNotes", m_document.GetProjectNotes());
    const int category = m_document.GetMinimumCat();
    AppendText(*doc, *root, "MinimumProjectCategory",
               category == 0 ? QByteArrayLiteral("B") : QByteArray::number(category));
    const int level = m_document.GetMinimumPLorSIL();
    AppendText(*doc, *root, "MinimumProjectPerformanceLevel",
               level == 0 ? QByteArray() : QString::asprintf("PLr - %c", char('a' + level)).toLatin1());

    m_document.GetMachineData().SerializeToRapidXML(*doc, root);

    XMLNode* zones = AppendElement(*doc, *root, "QentarZones");
    const int* height = m_drawingHeight ? &*m_drawingHeight : nullptr;
    switch (m_plModule.value_or(m_document.GetPLCalculationModule())) {
    case CMovrekDoc::PLDiagramModel:
        m_document.GetPLGfxData().SaveAsXMLforCorvane(*doc, *zones, height);
        break;
    case CMovrekDoc::StandardPLModel: {
        RisksAssessmentSpace::CAccessPoints& points = m_document.GetAccessPointsArray();
        for (int index = 0; index < points.GetCount(); ++index)
            if (RisksAssessmentSpace::CRiskZone* point = points.GetAt(index))
                point->SaveAsXMLforCorvane(*doc, *zones, height);
        break;
    }
    default:
        break;
    }

    std::string printed;
    rapidxml::print(std::back_inserter(printed), *doc);
    // The printer ends the document with an empty line; the file ends with its root's.
    while (printed.size() > 1 && printed.ends_with("\n\n"))
        printed.pop_back();
    m_bytes = toXMLFileBytes(printed);
    return true;
}
