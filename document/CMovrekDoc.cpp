#include "document/CMovrekDoc.h"

#include "app/IAppInterface.h"
#include "layout/CLayoutObject.h"
#include "plcalc/PLXMLExport.h"
#include "serialization/XMLFileText.h"

#include <rapidxml/rapidxml_print.hpp>

#include <QFile>

#include <iterator>
#include <string>

CMovrekDoc::CMovrekDoc()
{
    PLDiagram.SetAccessPointArray(&AccessPoints);
    PLDiagram.SetLayoutElementList(&LayoutObjects);
}

CMovrekDoc::~CMovrekDoc()
{
    for (LayoutMatrixSpace::CLayoutObject* link : LayoutLinks)
        delete link;
    for (LayoutMatrixSpace::CLayoutObject* object : LayoutObjects)
        delete object;
}

int CMovrekDoc::SavePLAsXML(const QString& path, int graphicModel)
{
    using PerformanceLevelCalculation::PLXMLExport;
    if (path.isEmpty())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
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
    // A file cut short by a full disk must not pass for an export.
    const QByteArray bytes = toXMLFileBytes(printed);
    return file.write(bytes) == bytes.size() && file.flush() ? 1 : 0;
}
