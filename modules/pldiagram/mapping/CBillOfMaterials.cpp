#include "modules/pldiagram/mapping/CBillOfMaterials.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "plcalc/BElement.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <list>

using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::PLComponent;

namespace PLDiagram {

namespace {

// Whole numbers as the list shows them, whatever the user's locale.
QString wholeNumber(double value)
{
    return QString::number(value, 'f', 0);
}

QString nameCell(long id, const QString& name)
{
    return QString::asprintf("%2ld - ", id) + name;
}

void fillLayoutColumns(const LayoutMatrixSpace::CLayoutElement* layoutElement, CBillOfMaterials::Row& row)
{
    if (!layoutElement)
        return;
    row.cells[CBillOfMaterials::ColumnMatrixCode] = QString::asprintf("%04ld", layoutElement->GetId());
    row.cells[CBillOfMaterials::ColumnUserCode] = layoutElement->GetUserCode();
    row.cells[CBillOfMaterials::ColumnMatrixElementName] = layoutElement->GetDescription();
    row.cells[CBillOfMaterials::ColumnMatrixManufacturer] = layoutElement->GetManufacturer();
    row.cells[CBillOfMaterials::ColumnMatrixProductRef] = layoutElement->GetProductRef();
}

void fillSubsystemRow(const CMovrekDoc& document, const PLComponent& component, CBillOfMaterials::Row& row)
{
    const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = component.Subsystem;
    if (!subsystem || !subsystem->IsPLDirect())
        return;
    const PerformanceLevelCalculation::BElement* own = document.GetPLGfxData().GetElById(subsystem->GetDirectElementRef());
    const LayoutMatrixSpace::CLayoutElement* layoutElement =
        own ? document.LayoutFindElementById(own->GetLayoutElementId()) : nullptr;
    row.cells[CBillOfMaterials::ColumnName] = nameCell(component.ComponentId, subsystem->GetName());
    if (layoutElement) {
        row.cells[CBillOfMaterials::ColumnPLProductRef] = layoutElement->GetProductRef();
        row.cells[CBillOfMaterials::ColumnPLManufacturer] = layoutElement->GetManufacturer();
    }
    row.cells[CBillOfMaterials::ColumnNop] = QStringLiteral("-");
    row.cells[CBillOfMaterials::ColumnPL] = QChar::fromLatin1(subsystem->GetPL());
    row.cells[CBillOfMaterials::ColumnCategory] = QChar::fromLatin1(subsystem->GetCategoryAsChar());
    row.cells[CBillOfMaterials::ColumnMissionTime] = wholeNumber(subsystem->GetMT());
    row.cells[CBillOfMaterials::ColumnRefCount] = QString::number(component.SBRefCount);
    fillLayoutColumns(layoutElement, row);
    row.highlighted = component.SBRefCount > 1;
}

void fillElementRow(const CMovrekDoc& document, const PLComponent& component, CBillOfMaterials::Row& row)
{
    const PerformanceLevelCalculation::BElement* element = component.Element;
    if (!element)
        return;
    const CPLDiagramData& model = document.GetPLGfxData();
    row.cells[CBillOfMaterials::ColumnName] = nameCell(component.ComponentId, element->GetName());
    row.cells[CBillOfMaterials::ColumnPLProductRef] = element->GetReference();
    row.cells[CBillOfMaterials::ColumnPLManufacturer] = element->GetManufacturer();
    row.cells[CBillOfMaterials::ColumnNop] = wholeNumber(element->GetNop());
    row.cells[CBillOfMaterials::ColumnCategory] = QChar::fromLatin1(model.GetMaxCatForElementAsChar(component.ComponentId));
    row.cells[CBillOfMaterials::ColumnPL] = QChar::fromLatin1(model.GetMaxPLForElement(component.ComponentId));
    row.cells[CBillOfMaterials::ColumnMissionTime] = wholeNumber(element->GetMT());
    row.cells[CBillOfMaterials::ColumnRefCount] = QString::number(component.ElRefCount);
    fillLayoutColumns(document.LayoutFindElementById(element->GetLayoutElementId()), row);
    row.highlighted = component.ElRefCount > 1;
}

int elementTypeOf(const CMovrekDoc& document, const PLComponent& component)
{
    if (component.ComponentType == PLComponent::DirectSubsystemType) {
        elementDbTypes type = -1;
        return document.GetPLGfxData().GetSBCommonType(component.Subsystem, type) ? int(type) : -1;
    }
    const LayoutMatrixSpace::CLayoutElement* layoutElement =
        component.Element ? document.LayoutFindElementById(component.Element->GetLayoutElementId()) : nullptr;
    return layoutElement ? int(layoutElement->GetType()) : -1;
}

} // namespace

std::vector<CBillOfMaterials::Row> CBillOfMaterials::Build(CMovrekDoc& document)
{
    std::list<PLComponent> components;
    document.GetPLGfxData().BuildListOfComponents(components);
    std::vector<Row> rows;
    rows.reserve(components.size());
    for (const PLComponent& component : components) {
        Row& row = rows.emplace_back();
        row.elementType = elementTypeOf(document, component);
        if (component.ComponentType == PLComponent::DirectSubsystemType)
            fillSubsystemRow(document, component, row);
        else if (component.ComponentType == PLComponent::ElementType)
            fillElementRow(document, component, row);
    }
    return rows;
}

} // namespace PLDiagram
