#include "layoutui/CComponentsGrid.h"

#include "app/IAppInterface.h"
#include "controls/grid/cell_data.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace CustomUICtrls {

namespace {

struct ComponentsColumn
{
    const char* section;
    const char* key;
    const char* english;
    float widthShare;
};

// By column id.
constexpr ComponentsColumn ComponentsColumns[CComponentsGrid::colCount] = {
    {"RODEDEZAV_UI", "COL_CODE", "Code", 5.0f},
    {"MOVREK_UI", "LABEL_FUNCTYPE", "Function Type", 4.0f},
    {"RODEDEZAV_UI", "COL_TYPE", "Type", 7.5f},
    {"RODEDEZAV_UI", "LABEL_FUNCDESC", "Functional Description", 6.5f},
    {"RODEDEZAV_UI", "LABEL_MANUDESC", "Manufacturer Description", 6.5f},
    {"RODEDEZAV_UI", "LABEL_USERCODE", "User Code", 6.0f},
    {"RODEDEZAV_UI", "CHECK_AUTORESET", "Auto reset", 4.25f},
    {"RODEDEZAV_UI", "CHECK_EXFROMMATRIX", "Exclude From Matrix", 4.5f},
    {"RODEDEZAV_UI", "COL_REF", "Reference", 7.5f},
    {"RODEDEZAV_UI", "COL_MANU", "Manufacturer", 8.25f},
    {"RODEDEZAV_UI", "COL_LOC", "Location", 10.0f},
    {"REPORT_MSG", "ZONE_LABEL", "Access Point", 11.0f},
    {"RODEDEZAV_UI", "LABEL_ACCS", "Accesories", 5.0f},
    {"RODEDEZAV_UI", "LABEL_VALTEST", "Tests Validations", 5.0f},
    {"MOVREK_UI", "COL_CERTIFICATE", "Certificate", 9.0f},
};

QString componentsText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(english));
}

} // namespace

CComponentsGrid::CComponentsGrid(QWidget* parent)
    : CTableCtrl(parent)
    , m_noAccessPoint(componentsText("RODEDEZAV_UI", "ZONE_NONE", "<Not assigned>"))
{
    m_rowHeight = std::abs(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    m_boldFont = QApplication::font();
    m_boldFont.setWeight(QFont::Bold);
    SetSelectionMode(selSingleRow);
    EnableRowDragging(false);
    EnableDrawCellDivisions(true);
    BuildColumnMap();
}

bool CComponentsGrid::Init(CMovrekDoc* document, unsigned columnMask)
{
    m_document = document;
    m_columnMask = columnMask;
    BuildColumnMap();
    return true;
}

void CComponentsGrid::BuildColumnMap()
{
    m_columns.clear();
    for (int id = 0; id < colCount; ++id) {
        if (id != colCode && !(m_columnMask & (1u << id)))
            continue;
        const ComponentsColumn& column = ComponentsColumns[id];
        m_columns[id] = {componentsText(column.section, column.key, column.english), column.widthShare};
    }
}

int CComponentsGrid::GetColumnIndexById(int id) const
{
    const auto found = m_columns.find(id);
    return found == m_columns.end() ? -1 : int(std::distance(m_columns.begin(), found));
}

LayoutMatrixSpace::CLayoutElement* CComponentsGrid::GetElementByRow(unsigned row) const
{
    return row >= 1 && row <= m_elements.size() ? m_elements[row - 1] : nullptr;
}

void CComponentsGrid::AddElementRows(LayoutMatrixSpace::CLayoutElement* element)
{
    m_elements.push_back(element);
    if (element->IsContainer())
        for (LayoutMatrixSpace::CLayoutElement* held :
             static_cast<LayoutMatrixSpace::CLayoutContainer*>(element)->GetContainedElements())
            AddElementRows(held);
}

int CComponentsGrid::Populate(bool editable, const LayoutMatrixSpace::CLayoutObjectList* elements)
{
    setUpdatesEnabled(false);
    PushColumnWidths();
    DeleteAllRows(false);
    m_elements.clear();
    const LayoutMatrixSpace::CLayoutObjectList* source =
        elements ? elements : m_document ? &m_document->GetLayoutElementLst() : nullptr;
    if (source)
        for (LayoutMatrixSpace::CLayoutObject* object : *source)
            if (object && object->IsLayoutElement())
                AddElementRows(static_cast<LayoutMatrixSpace::CLayoutElement*>(object));

    SetTableSizes(100, unsigned(m_rowHeight), unsigned(m_elements.size()), GetVisibleColumnCount(), false, true, 0);
    for (const auto& [id, column] : m_columns)
        if (base_cell_table* header = GetCell(0, unsigned(GetColumnIndexById(id)))) {
            header->SetText(column.title);
            header->SetItemData(quint32(id));
        }
    SetRowFont(0, m_boldFont);
    for (unsigned i = 0; i < m_elements.size(); ++i)
        PutElementInRow(*m_elements[i], i + 1, editable);
    SetEditable(editable);
    PopColumnWidths();
    AutoFitColumnsToClientWidth(false);
    setUpdatesEnabled(true);
    viewport()->update();
    return int(m_elements.size());
}

int CComponentsGrid::FindElementRow(const LayoutMatrixSpace::CLayoutElement* element) const
{
    const auto found = std::find(m_elements.begin(), m_elements.end(), element);
    return element && found != m_elements.end() ? int(found - m_elements.begin()) + 1 : -1;
}

void CComponentsGrid::UpdateElementRow(const LayoutMatrixSpace::CLayoutElement& element, unsigned row)
{
    if (row == 0 || row > m_elements.size())
        return;
    PutElementInRow(element, row, IsEditable());
    viewport()->update();
}

void CComponentsGrid::PutElementInRow(const LayoutMatrixSpace::CLayoutElement& element, unsigned row, bool editable)
{
    for (const auto& entry : m_columns) {
        auto* cell = new cell_data;
        cell->SetText(CellText(element, entry.first));
        cell->EnableTxtEditing(editable && entry.first != colCode && entry.first != colType ? 1 : 0);
        if (entry.first == colCode)
            cell->SetItemData(quint32(element.GetId()));
        SetCell(row, unsigned(GetColumnIndexById(entry.first)), cell, m_rowHeight, false);
    }
}

QString CComponentsGrid::CellText(const LayoutMatrixSpace::CLayoutElement& element, int columnId) const
{
    switch (columnId) {
    case colCode:
        return element.ComposeTag(0, element.GetContainer());
    case colType: {
        QString name;
        if (IAppInterface* app = IAppInterface::instance())
            app->GetLayoutElementNameByType(element.GetType(), name);
        return name;
    }
    case colFuncDesc:
        return element.GetDescription();
    case colManuDesc:
        return element.GetManufacturerDescription();
    case colUserCode:
        return element.GetUserCode();
    case colReference:
        return element.GetProductRef();
    case colManufacturer:
        return element.GetManufacturer();
    case colLocation:
        return element.GetLocationName();
    case colAccessPoint: {
        const QString tag = m_document ? m_document->GetAccessPointTagById(element.GetAccessPointId()) : QString();
        return tag.isEmpty() ? m_noAccessPoint : tag;
    }
    default:
        return {};
    }
}

bool CComponentsGrid::AutoFitColumnsToClientWidth(bool redraw)
{
    if (GetColCount() == 0)
        return false;
    std::vector<float> shares;
    for (const auto& entry : m_columns)
        shares.push_back(entry.second.widthShare);
    return AutoFitColumnns(redraw, shares, 1.0f);
}

} // namespace CustomUICtrls
