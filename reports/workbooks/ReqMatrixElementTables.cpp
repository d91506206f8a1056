#include "reports/workbooks/ReqMatrix.h"
#include "reports/workbooks/MatrixElementTexts.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/MatrixSheetTable.h"

#include <map>
#include <utility>
#include <vector>

namespace LayoutMatrixSpace {

namespace {

// The element's code as the matrix sheets show it: "container.element" inside a container,
// else its id with at least four digits.
QString elementTablesCode(const CLayoutElement& element)
{
    QString code;
    if (const CLayoutContainer* container = element.GetContainer())
        container->GetSubTagId(element.GetId(), code);
    else
        code = QString::asprintf("%04ld", element.GetId());
    return code;
}


QString elementTablesTypeName(int type)
{
    QString name;
    if (const IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(type, name);
    return name;
}


// The codes of the elements, joined by commas.
QString elementTablesCodes(const std::vector<CLayoutElement*>& elements)
{
    QStringList codes;
    for (const CLayoutElement* element : elements)
        codes.append(elementTablesCode(*element));
    return codes.join(QLatin1Char(','));
}

const std::vector<CLayoutElement*>& elementTablesMembers(const CMovrekDoc::IOModuleGroups& groups,
                                                         CLayoutIOModule* module)
{
    static const std::vector<CLayoutElement*> none;
    const auto found = groups.find(module);
    return found == groups.end() ? none : found->second;
}

// Every element of the layout, containers' contents included, that a bill or list of
// devices names (pictograms and bridges are drawing aids, not devices), in the order of their
// codes: each container followed by its contents.
CLayoutObjectList elementTablesDevices(const CMovrekDoc& document)
{
    CLayoutObjectList all;
    document.LayoutGetAllElementsOfClass(all, CLayoutElement::staticClass(), 1, 0);
    CLayoutObjectList devices;
    for (CLayoutObject* object : all) {
        if (!object->IsPictogram() && !object->IsBridge())
            devices.push_back(object);
    }
    const auto codeOrder = [](const CLayoutObject* object) {
        const auto* element = static_cast<const CLayoutElement*>(object);
        const CLayoutContainer* container = element->GetContainer();
        return container ? std::make_pair(container->GetId(), element->GetId()) : std::make_pair(element->GetId(), -1L);
    };
    devices.sort([&](const CLayoutObject* a, const CLayoutObject* b) { return codeOrder(a) < codeOrder(b); });
    return devices;
}

} // namespace

int ReqMatrix::EmitIOModulesInfo(XlsWorkbook& workbook, const XlsFormat* format, const ColorMap* colorMap)
{
    if (!colorMap || !m_pDoc)
        return 0;
    CLayoutObjectList modules;
    if (m_pDoc->LayoutGetIOModules(modules) == 0)
        return 0;
    XlsWorksheet* sheet = workbook.AddSheet(MatrixSheetTable::HeaderText("XLS_IOMODULES", "IO MODULES"));
    if (!sheet)
        return 0;
    MatrixSheetTable table(*sheet, 1, 1,
                           {{"XLS_CODE", "CODE", 2048, m_xfHeaderCenter},
                            {"XLS_USERCODE", "USER CODE", 3072, m_xfCenter},
                            {"XLS_DESCRIPTION", "DESCRIPTION", 8192, m_xfLeft},
                            {"XLS_TYPE", "TYPE", 5120, m_xfLeft},
                            {"XLS_SLOT", "SLOT", 1536, m_xfCenter},
                            {"XLS_INPUTS", "INPUTS", 6144, m_xfLeft},
                            {"XLS_OUTPUTS", "OUTPUTS", 6144, m_xfLeft}},
                           sheet->Name(), format);
    const CMovrekDoc::IOModuleGroups inputs = m_pDoc->GetInputsGroupedByModuleIO();
    const CMovrekDoc::IOModuleGroups outputs = m_pDoc->GetOutputsGroupedByModuleIO(1);
    for (CLayoutObject* object : modules) {
        auto* module = static_cast<CLayoutIOModule*>(object);
        table.AddRow({elementTablesCode(*module), module->GetUserCode(), MatrixElementTexts::Description(*module),
                      elementTablesTypeName(module->GetType()), module->GetSlot(),
                      elementTablesCodes(elementTablesMembers(inputs, module)),
                      elementTablesCodes(elementTablesMembers(outputs, module))},
                     *colorMap, module->GetType());
    }
    return 1;
}

int ReqMatrix::EmitElementList(XlsWorksheet* sheet, const XlsFormat* format, const QString& sheetName,
                               const ColorMap* colorMap, int col0, int row0)
{
    if (!sheet || !colorMap || !m_pDoc)
        return 0;
    MatrixSheetTable table(*sheet, row0, col0,
                           {{"XLS_CODE", "CODE", 2048, m_xfHeaderCenter},
                            {"XLS_USERCODE", "USER CODE", 3072, m_xfCenter},
                            {"XLS_TYPE", "TYPE", 5120, m_xfLeft},
                            {"XLS_DESCRIPTION", "DESCRIPTION", 8192, m_xfLeft},
                            {"XLS_MANUFACTURER", "MANUFACTURER", 5120, m_xfLeft},
                            {"XLS_REF", "REFERENCE", 5120, m_xfLeft},
                            {"XLS_ACCESSPOINT", "ACCESS POINT", 6144, m_xfLeft}},
                           sheetName, format);
    for (CLayoutObject* object : elementTablesDevices(*m_pDoc)) {
        const auto& element = static_cast<const CLayoutElement&>(*object);
        table.AddRow({elementTablesCode(element), element.GetUserCode(), elementTablesTypeName(element.GetType()),
                      MatrixElementTexts::Description(element), element.GetManufacturer(), element.GetProductRef(),
                      MatrixElementTexts::AccessPoint(m_pDoc, element.GetAccessPointId())},
                     *colorMap, element.GetType());
    }
    return 1;
}

int ReqMatrix::EmitBOM(XlsWorksheet* sheet, const QString& sheetName, const ColorMap* colorMap, int col0, int row0)
{
    if (!sheet || !colorMap || !m_pDoc)
        return 0;
    struct Line
    {
        QString manufacturer;
        QString description;
        int quantity = 0;
    };
    // By reference; the first element that names a manufacturer or a description gives it.
    std::map<QString, Line> lines;
    for (CLayoutObject* object : elementTablesDevices(*m_pDoc)) {
        const auto& element = static_cast<const CLayoutElement&>(*object);
        if (element.GetProductRef().isEmpty())
            continue;
        Line& line = lines[element.GetProductRef()];
        ++line.quantity;
        if (line.manufacturer.isEmpty())
            line.manufacturer = element.GetManufacturer();
        // The product's own description says what was bought; the element's says what it does.
        if (line.description.isEmpty())
            line.description = element.GetManufacturerDescription().isEmpty() ? element.GetDescription()
                                                                              : element.GetManufacturerDescription();
    }
    MatrixSheetTable table(*sheet, row0, col0,
                           {{"XLS_REF", "REFERENCE", 5120, m_xfLeft},
                            {"XLS_MANUFACTURER", "MANUFACTURER", 5120, m_xfLeft},
                            {"XLS_DESCRIPTION", "DESCRIPTION", 10240, m_xfLeft},
                            {"XLS_QUANTITY", "QUANTITY", 2560, m_xfCenter}},
                           sheetName, m_xfHeaderCenter);
    for (const auto& [reference, line] : lines)
        table.AddRow({reference, line.manufacturer, line.description, QString::number(line.quantity)});
    return 1;
}

int ReqMatrix::EmitElementCodeTable(XlsWorksheet* sheet, const QString& sheetName, const ColorMap* colorMap, int col0,
                                    int row0)
{
    if (!sheet || !colorMap)
        return 0;
    MatrixSheetTable table(*sheet, row0, col0,
                           {{"XLS_TYPEID", "TYPE ID", 2048, m_xfCenter},
                            {"XLS_ELEMENTTYPE", "ELEMENT TYPE", 8192, m_xfLeft},
                            {"XLS_COLOR", "COLOUR", 2560, m_xfCenter}},
                           sheetName, m_xfHeaderCenter);
    for (const auto& entry : *colorMap)
        table.AddRow({QString::number(entry.first), elementTablesTypeName(entry.first), QString()}, *colorMap,
                     entry.first, 2);
    return 1;
}

} // namespace LayoutMatrixSpace
