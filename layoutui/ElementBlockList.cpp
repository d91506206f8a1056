#include "layoutui/ElementBlockList.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/ColorRef.h"
#include "serialization/CPicture.h"

#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <algorithm>

#include <iterator>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace LayoutMatrixUI::ElementBlockList {

namespace {
const char* const BlockRodeSection = "RODEDEZAV_UI";
constexpr int PreviewMargin = 10;
constexpr int MaxPreviewSide = 1024;
} // namespace

Texts::Texts()
    : input(LinkDialogSupport::Text(BlockRodeSection, "ELEMENT_INPUT", "Input"))
    , output(LinkDialogSupport::Text(BlockRodeSection, "ELEMENT_OUTPUT", "Output"))
    , logic(LinkDialogSupport::Text(BlockRodeSection, "PANE_LOGICBLOCKS", "Logic"))
    , notAssigned(LinkDialogSupport::Text(BlockRodeSection, "ZONE_NONE", "<Not assigned>"))
    , headers{LinkDialogSupport::Text(BlockRodeSection, "COL_MATRIX", "Matrix Code"),
              LinkDialogSupport::Text(BlockRodeSection, "COL_TYPE", "Type"),
              LinkDialogSupport::Text(BlockRodeSection, "COL_ELE", "Element"),
              LinkDialogSupport::Text(BlockRodeSection, "LABEL_FUNCDESC", "Functional Description"),
              LinkDialogSupport::Text(BlockRodeSection, "COL_ZONE", "Access Point")}
{
}

void PrepareColumns(CustomUICtrls::CListCtrlEx* list, const Texts& texts, const int (&widths)[5])
{
    using CustomUICtrls::CListCtrlEx;
    list->Reset();
    list->SetCheckBoxes(true);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        list->SetSmallImageList(&services->GetLayoutElementsImageList());
    for (int column = ColumnMatrix; column <= ColumnAccessPoint; ++column) {
        list->InsertColumn(column, texts.headers.value(column), CListCtrlEx::FormatLeft, widths[column]);
        list->SetColumnSorting(column, CListCtrlEx::SortToggle,
                               column == ColumnMatrix ? CListCtrlEx::ComparerNumberString
                                                      : CListCtrlEx::ComparerStringNoCase);
    }
}

int AddRow(CustomUICtrls::CListCtrlEx* list, const CLayoutElement& element, quintptr position,
           const CMovrekDoc* document, const Texts& texts)
{
    QString tag;
    element.GetTagId(tag);
    const int row = list->InsertItem(list->GetItemCount(), tag, LinkDialogSupport::ElementImage(element), position);
    QString typeName;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(element.GetType(), typeName);
    QString kind = typeName;
    if (element.IsInput() || element.IsOutput() || element.IsIOModule()) {
        kind = element.IsInput() ? texts.input : element.IsOutput() ? texts.output : QStringLiteral("I/O");
        list->SetCellColors(row, ColumnMatrix, element.GetLabelColor(), RGBValue(0, 0, 0));
    } else if (element.IsLogicBlock()) {
        kind = texts.logic;
    }
    list->SetItemText(row, ColumnType, kind);
    list->SetItemText(row, ColumnElement, typeName);
    list->SetItemText(row, ColumnDescription, element.GetDescription());
    QString zoneName;
    const int zone = element.GetAccessPointId();
    const bool known = zone != -1 && document && document->GetAccessPointName(zone, zoneName);
    list->SetItemText(row, ColumnAccessPoint, known ? QString::asprintf("%02d - ", zone) + zoneName : texts.notAssigned);
    list->SetCheck(row, true);
    return row;
}

CLayoutObjectList TickedObjects(const CustomUICtrls::CListCtrlEx* list, const CLayoutObjectList& objects)
{
    CLayoutObjectList ticked;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const quintptr position = list->GetItemData(row);
        if (list->GetCheck(row) && position < objects.size())
            ticked.push_back(*std::next(objects.begin(), std::ptrdiff_t(position)));
    }
    return ticked;
}

QRect GrownBlock(const QRect& block)
{
    return block.adjusted(-PreviewMargin, -PreviewMargin, PreviewMargin, PreviewMargin);
}

QImage PreviewImage(CLayoutViewBasic& view, const QSize& pageSize, const QRect& block, const CLayoutObjectList& objects,
                    int background)
{
    const QRect area = block.normalized();
    const QByteArray drawing = view.CreateEMFFromRect(pageSize, area, &objects, background);
    QSvgRenderer renderer(drawing);
    if (drawing.isEmpty() || !renderer.isValid() || area.isEmpty())
        return {};
    // The drawing runs y downwards from the page's top, the layout upwards from its bottom.
    const int pageHeight = renderer.viewBox().height();
    renderer.setViewBox(QRect(area.left(), pageHeight - area.bottom() - 1, area.width(), area.height()));
    const double scale = std::min(1.0, double(MaxPreviewSide) / std::max(area.width(), area.height()));
    QImage image((QSizeF(area.size()) * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

void DrawPreview(CLayoutViewBasic* view, const QSize& pageSize, const QRect& block, const CLayoutObjectList& objects,
                 int background, CPicture& picture, CustomUICtrls::CStaticPicture* preview)
{
    picture.Free();
    if (view) {
        const QImage image = PreviewImage(*view, pageSize, block, objects, background);
        if (!image.isNull())
            picture.CreateFromTrueColorBitmap(image);
    }
    if (picture.GetHandle())
        preview->SetPicture(&picture);
    else
        preview->RemovePicture();
}

} // namespace LayoutMatrixUI::ElementBlockList
