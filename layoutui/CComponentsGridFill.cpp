#include "layoutui/CComponentsGrid.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/combo_cell_data.h"
#include "document/CMovrekDoc.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CValidableElement.h"
#include "layout/drawing/CElementImage.h"
#include "riskdata/CRiskZone.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CValidableElement;

namespace CustomUICtrls {

namespace {

constexpr int TextFilledIcon = 585;
constexpr int TextEmptyIcon = 586;
constexpr int UserCodeIcon = 587;
constexpr int UserCodeEmptyIcon = 588;
constexpr int ReferenceIcon = 576;
constexpr int AccessPointIcon = 560;
constexpr int AccessoriesIcon = 580;
constexpr int AccessoriesEmptyIcon = 584;
constexpr int TestsIcon = 577;
constexpr int TestsEmptyIcon = 583;
constexpr int ValidatedIcon = 552;
constexpr int NotValidatedIcon = 579;
constexpr int LocationIcon = 581;
constexpr int LocationEmptyIcon = 582;
constexpr int CertificateIcon = 713;

// A user code, product reference, manufacturer and location are kept by every class but the
// logic blocks.
bool hasProductColumns(const CLayoutElement& element) { return !element.IsLogicBlock(); }

bool hasExclusionBox(const CLayoutElement& element)
{
    return element.IsInput() || element.IsOutput() || element.IsReset() || element.IsPLC() || element.IsSafetyRelay();
}

QString accessPointText(const RisksAssessmentSpace::CRiskZone& point)
{
    return QStringLiteral("%1-%2").arg(point.GetAccessPointTag(), point.GetDescription());
}

} // namespace

QString CComponentsGrid::CountTexts::Of(unsigned count)
{
    if (count >= KeptCounts)
        return SafeFormat(m_format, {count});
    if (count >= m_texts.size())
        m_texts.resize(count + 1);
    QString& text = m_texts[count];
    if (text.isNull())
        text = SafeFormat(m_format, {count});
    return text;
}

quint32 CComponentsGrid::TextColorForBackground(quint32 background)
{
    const double red = background & 0xFF;
    const double green = (background >> 8) & 0xFF;
    const double blue = (background >> 16) & 0xFF;
    const double luminance = (0.299 * red + 0.587 * green + 0.114 * blue) / 255.0;
    return luminance > 0.5 ? 0x000000u : 0xFFFFFFu;
}

int CComponentsGrid::Populate(bool editable, const LayoutMatrixSpace::CLayoutObjectList* list)
{
    if (!m_bInitialized || !m_pDoc)
        return GetNonFixedRowCount();
    if (!list)
        m_pDoc->LayoutGetElementsFiltered(m_elements, m_pClassFilter, qint16(m_nTypeFilter), m_nAccessPointFilter);
    else if (list != &m_elements)
        CollectElements(*list);

    setUpdatesEnabled(false);
    // The cells take their icons by whether the table edits: the state comes first.
    SetEditable(editable);
    m_cellCopied = CellPos{-1, -1};
    // The user's widths are kept only for the same columns: new ones are fitted to the window.
    const bool sameColumns = GetColCount() == int(GetVisibleColumnCount());
    PushWidthsAndHeights();
    DeleteAllRows(false);
    // The header cells carry the sort mark a click sorts by.
    SetTableSizes(160, 32, unsigned(m_elements.size()), GetVisibleColumnCount(), false, true, headerColImage);
    FillColumnNames();
    unsigned row = unsigned(GetFixedRowCount());
    for (auto position = m_elements.begin(); position != m_elements.end(); ++position) {
        base_cell_table* code = PutElementInRow(*static_cast<const CLayoutElement*>(*position), row);
        if (!code)
            continue;
        code->SetItemDataPtr(&*position);
        ++row;
    }
    // Rows of a kept list whose elements no longer pass the filters stay empty: drop them.
    if (int(row) < GetRowCount())
        DeleteRowsRange(row, unsigned(GetRowCount() - 1));
    PopWidthsAndHeights();
    if (!sameColumns)
        AutoFitColumnsToClientWidth(false);
    setUpdatesEnabled(true);
    viewport()->update();
    return GetNonFixedRowCount();
}

base_cell_table* CComponentsGrid::PutElementInRow(const CLayoutElement& element, unsigned row)
{
    if (!MatchFilter(&element))
        return nullptr;
    PutCodeCell(element, row);
    base_cell_table* code = GetCell(row, 0);
    if (!code)
        return nullptr;

    const bool editable = IsEditable();
    IAppInterface* app = IAppInterface::instance();
    for (const auto& [id, column] : m_columns) {
        switch (id) {
        case colFuncType: {
            auto* cell = new cell_data;
            cell->EnableTxtEditing(0);
            cell->SetText(FunctionTypeText(element));
            cell->SetItemData(app ? quint32(app->GetLayoutElementFuncByTypeId(element.GetType())) : 0u);
            PutCell(row, id, cell, true);
            break;
        }
        case colType: {
            auto* cell = new cell_data;
            cell->EnableTxtEditing(0);
            const auto name = m_typeNames.find(uint16_t(element.GetType()));
            cell->SetText(name != m_typeNames.end() ? name->second : QStringLiteral("<Unknown>"));
            cell->SetItemData(quint32(qint32(element.GetType())));
            PutCell(row, id, cell, true);
            break;
        }
        case colFuncDesc:
            PutTextCell(row, id, element.GetDescription(), TextFilledIcon, TextEmptyIcon);
            break;
        case colManuDesc:
            PutTextCell(row, id, element.GetManufacturerDescription(), TextFilledIcon, TextEmptyIcon);
            break;
        case colUserCode:
            if (hasProductColumns(element))
                PutTextCell(row, id, element.GetUserCode(), UserCodeIcon, UserCodeEmptyIcon);
            break;
        case colAutoReset:
            if (element.IsInput())
                PutCell(row, id,
                        new checkbox_cell_data([this](auto&&... click) { return OnClickAutoReset(click...); },
                                               DT_CENTER | DT_VCENTER,
                                               static_cast<const LayoutMatrixSpace::CLayoutInputElement&>(element)
                                                       .IsAutoReset()
                                                   ? 1
                                                   : 0),
                        false);
            break;
        case colExcluded:
            if (hasExclusionBox(element))
                PutCell(row, id,
                        new checkbox_cell_data([this](auto&&... click) { return OnClickExcludeFromMatrix(click...); },
                                               DT_CENTER | DT_VCENTER, element.IsExcludedFromMatrix()),
                        false);
            break;
        case colReference:
            if (hasProductColumns(element))
                PutTextCell(row, id, element.GetProductRef(), ReferenceIcon, ReferenceIcon);
            break;
        case colManufacturer:
            if (hasProductColumns(element))
                PutTextCell(row, id, element.GetManufacturer(), 0, 0);
            break;
        case colLocation:
            if (hasProductColumns(element))
                PutTextCell(row, id, element.GetLocationName(), LocationIcon, LocationEmptyIcon);
            break;
        case colAccessPoint:
            PutAccessPointCell(element, row);
            break;
        case colAccessories:
            if (const auto* accessories = dynamic_cast<const LayoutMatrixSpace::CAccesoryList*>(&element)) {
                const int count = accessories->GetAccesoriesEntries();
                PutCountCell(row, id, m_itemsTexts.Of(unsigned(count)), unsigned(count), AccessoriesIcon,
                             AccessoriesEmptyIcon);
            }
            break;
        case colValidations:
            if (const auto* validable = dynamic_cast<const CValidableElement*>(&element)) {
                const unsigned count = unsigned(validable->GetValidationParams().size());
                PutCountCell(row, id, m_testsTexts.Of(count), count, TestsIcon, TestsEmptyIcon);
            }
            break;
        case colCertificate: {
            const QString& certificate = element.GetCertificate();
            auto* cell = new cell_data;
            cell->SetText(certificate);
            cell->SetTextFormat(DT_WORDBREAK | DT_EDITCONTROL);
            cell->EnableTxtEditing(1);
            const int icon = editable ? (certificate.isEmpty() ? TextEmptyIcon : TextFilledIcon)
                                      : (certificate.isEmpty() ? 0 : CertificateIcon);
            SetGridIcon(*cell, icon);
            PutCell(row, id, cell, true);
            break;
        }
        default:
            break;
        }
    }
    return code;
}

void CComponentsGrid::PutCell(unsigned row, int columnId, base_cell_table* cell, bool minimumHeight)
{
    const int index = GetColumnIndexById(columnId);
    if (index < 0) {
        delete cell;
        return;
    }
    SetCell(row, unsigned(index), cell, minimumHeight ? m_nRowHeight : 0, false);
}

void CComponentsGrid::PutTextCell(unsigned row, int columnId, const QString& text, int filledIcon, int emptyIcon)
{
    auto* cell = new cell_data;
    cell->SetText(text);
    cell->EnableTxtEditing(1);
    SetGridIcon(*cell, text.isEmpty() ? emptyIcon : filledIcon);
    PutCell(row, columnId, cell, true);
}

void CComponentsGrid::SetGridIcon(base_cell_table& cell, int resourceId) const
{
    const auto found = m_icons.constFind(resourceId);
    if (found != m_icons.constEnd())
        cell.SetIcon(found->icon, found->width);
}

void CComponentsGrid::PutCountCell(unsigned row, int columnId, const QString& text, unsigned count, int someIcon,
                                   int noneIcon)
{
    auto* cell = new cell_data;
    cell->EnableTxtEditing(0);
    cell->SetText(text);
    cell->SetItemData(count);
    SetGridIcon(*cell, count > 0 ? someIcon : noneIcon);
    PutCell(row, columnId, cell, true);
}

void CComponentsGrid::PutCodeCell(const CLayoutElement& element, unsigned row)
{
    QString tag;
    if (const CLayoutContainer* container = element.GetContainer())
        container->GetSubTagId(element.GetId(), tag);
    else
        element.GetTagId(tag);
    const bool allValidated = m_bValidationCheck && AllValidated(element);
    const QImage picture = CodePicture(element, allValidated);
    auto* cell = picture.isNull() ? new cell_cimg(tag, nullptr, 0, 0, 0)
                                  : new cell_cimg(tag, new QImage(picture), 0, 1, 0);
    cell->EnableTxtEditing(0);
    cell->SetImgBkMode(1);
    cell->SetItemData(quint32(element.GetId()));
    const quint32 background = element.GetLabelColor();
    cell->SetBkColor(background);
    cell->SetTextColor(TextColorForBackground(background));
    if (m_bValidationCheck)
        SetGridIcon(*cell, allValidated ? ValidatedIcon : NotValidatedIcon);
    PutCell(row, colCode, cell, true);
}

bool CComponentsGrid::AllValidated(const CLayoutElement& element) const
{
    const auto* validable = dynamic_cast<const CValidableElement*>(&element);
    return validable && m_pDoc &&
           validable->AllTestAndValidationsCompleted(CValidableElement::validationMode(m_pDoc->GetValidationMethod()));
}

QImage CComponentsGrid::CodePicture(const CLayoutElement& element, bool allValidated) const
{
    IAppInterface* app = IAppInterface::instance();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    // A member of an embedded safety device shows the device.
    const CLayoutElement* shown = &element;
    if (const CLayoutContainer* container = element.GetContainer(); container && container->IsESSElement())
        shown = container;
    const uint16_t type = uint16_t(shown->GetType());
    QImage picture;
    if (m_bValidationCheck) {
        if (app)
            picture = allValidated ? app->LookupFirstIdMap(type) : app->LookupSecondIdMap(type);
    } else if (const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(shown);
               image && !image->IsBitmapGeneric() && image->GetImage()) {
        picture = *image->GetImage();
    } else if (app) {
        picture = app->LookupFirstIdMap(type);
    }
    if (picture.isNull() && services)
        picture = services->LayoutElementTypeToBitmap(type);
    return picture;
}

QString CComponentsGrid::FunctionTypeText(const CLayoutElement& element) const
{
    if (element.IsInput())
        return m_strInput;
    if (element.IsOutput())
        return m_strOutput;
    if (element.IsPLC() || element.IsSafetyRelay() || element.IsLogicBlock())
        return m_strControlLogic;
    if (element.IsIOModule())
        return m_strIOModule;
    if (element.IsEMSElement())
        return QStringLiteral("EMS");
    if (element.IsESSElement())
        return QStringLiteral("ESD");
    if (element.IsReset())
        return m_strReset;
    return m_strOther;
}

void CComponentsGrid::PutAccessPointCell(const CLayoutElement& element, unsigned row)
{
    const RisksAssessmentSpace::CRiskZone* point =
        m_pDoc && element.GetAccessPointId() >= 0 ? m_pDoc->GetAccesPointById(element.GetAccessPointId()) : nullptr;
    auto* cell = new combo_cell_data(CBS_DROPDOWNLIST, [this](QComboBox* combo, unsigned r, unsigned c, quint32 current) {
        return PopulateAPCombo(combo, r, c, current);
    });
    const quint32 data = point ? quint32(point->GetID()) : quint32(-1);
    cell->SetText(point ? accessPointText(*point) : m_strNoAccessPoint);
    cell->SetItemData(data);
    cell->SetLastSelectedItemData(data);
    cell->SetImgIndx(point ? -1 : m_nWarningImage);
    cell->EnableTxtEditing(1);
    SetGridIcon(*cell, AccessPointIcon);
    PutCell(row, colAccessPoint, cell, true);
}

int CComponentsGrid::PopulateAPCombo(QComboBox* combo, unsigned, unsigned, quint32 current)
{
    if (!combo)
        return 0;
    combo->addItem(m_strNoAccessPoint, quint32(-1));
    if (m_pDoc) {
        const RisksAssessmentSpace::CAccessPoints& points = m_pDoc->GetAccessPointsArray();
        for (int i = 0; i < points.GetSize(); ++i)
            if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i))
                combo->addItem(accessPointText(*point), quint32(point->GetID()));
    }
    const int selected = combo->findData(current);
    if (selected >= 0)
        combo->setCurrentIndex(selected);
    return combo->count();
}

bool CComponentsGrid::RewriteRow(unsigned row, const CLayoutElement& element)
{
    void* position = nullptr;
    if (!GetCellItemDataPtr(row, 0, position) || !position)
        return false;
    base_cell_table* code = PutElementInRow(element, row);
    if (!code)
        return false;
    code->SetItemDataPtr(position);
    InvalidateRow(long(row));
    return true;
}

bool CComponentsGrid::UpdateElementRow(unsigned row, const CLayoutElement& element)
{
    if (row < 1 || int(row) >= GetRowCount())
        return false;
    if (!element.IsContainer())
        return RewriteRow(row, element);
    RewriteRow(row, element);
    for (const CLayoutElement* held : static_cast<const CLayoutContainer&>(element).GetContainedElements()) {
        const long heldRow = FindElementRow(held);
        if (heldRow > 0)
            RewriteRow(unsigned(heldRow), *held);
    }
    return true;
}

bool CComponentsGrid::UpdateElementAccessPoint(const CLayoutElement& element)
{
    const long row = FindElementRow(&element);
    if (row <= 0 || GetColumnIndexById(colAccessPoint) < 0)
        return false;
    PutAccessPointCell(element, unsigned(row));
    RedrawCell(row, GetColumnIndexById(colAccessPoint));
    return true;
}

void CComponentsGrid::EnableValidationCheck(bool on)
{
    if (on == m_bValidationCheck)
        return;
    m_bValidationCheck = on;
    Populate(IsEditable(), nullptr);
}

// ---------------------------------------------------------------- check boxes

CLayoutElement* CComponentsGrid::CheckedElement(unsigned row, const CTableCtrl* table) const
{
    if (table != this || row == 0 || !m_pDoc || !m_pDoc->IsEditAllowed())
        return nullptr;
    return GetElementByRow(row);
}

int CComponentsGrid::OnClickAutoReset(unsigned row, unsigned, const QPoint&, const checkbox_cell_data*,
                                      const CTableCtrl* table, int checkBefore)
{
    CLayoutElement* element = CheckedElement(row, table);
    if (!element || !element->IsInput())
        return 0;
    static_cast<LayoutMatrixSpace::CLayoutInputElement*>(element)->SetReset(checkBefore ? 0 : 1);
    m_pDoc->SetModifiedFlag(true);
    return 1;
}

int CComponentsGrid::OnClickExcludeFromMatrix(unsigned row, unsigned, const QPoint&, const checkbox_cell_data*,
                                              const CTableCtrl* table, int checkBefore)
{
    CLayoutElement* element = CheckedElement(row, table);
    if (!element)
        return 0;
    element->SetExcludeFromMatrix(checkBefore ? 0 : 1);
    m_pDoc->SetModifiedFlag(true);
    return 1;
}

} // namespace CustomUICtrls
