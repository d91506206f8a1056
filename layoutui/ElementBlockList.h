#pragma once

#include "layout/CLayoutObjectList.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class CMovrekDoc;
class CPicture;
class QRect;

namespace CustomUICtrls {
class CListCtrlEx;
class CStaticPicture;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
}

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// The check list of a block of layout elements that the import and export dialogs show: one
// ticked row per element, its position in the dialog's object list as item data, and the
// picture of the ticked part.
namespace ElementBlockList {

enum Column
{
    ColumnMatrix = 0,
    ColumnType = 1,
    ColumnElement = 2,
    ColumnDescription = 3,
    ColumnAccessPoint = 4
};

// The texts of the rows, in the user's language.
struct Texts
{
    Texts();
    QString input;
    QString output;
    QString logic;
    QString notAssigned;
    QStringList headers;
};

// Check boxes, the five columns at the widths given, Matrix Code sorted as number text.
void PrepareColumns(CustomUICtrls::CListCtrlEx* list, const Texts& texts, const int (&widths)[5]);
// The element's ticked row; the Matrix Code cell of an input, output or IO module in its label
// colour.
int AddRow(CustomUICtrls::CListCtrlEx* list, const LayoutMatrixSpace::CLayoutElement& element, quintptr position,
           const CMovrekDoc* document, const Texts& texts);
// The objects behind the ticked rows, in row order.
LayoutMatrixSpace::CLayoutObjectList TickedObjects(const CustomUICtrls::CListCtrlEx* list,
                                                   const LayoutMatrixSpace::CLayoutObjectList& objects);
// The block's picture keeps a margin of 10 around its elements.
QRect GrownBlock(const QRect& block);
// The view's drawing of the objects within the rectangle (layout units) over a page of the
// size (the document's for 0 x 0), as a bitmap of one pixel a unit, at most 1024 pixels a
// side, on white; null when nothing can be drawn.
QImage PreviewImage(CLayoutViewBasic& view, const QSize& pageSize, const QRect& block,
                    const LayoutMatrixSpace::CLayoutObjectList& objects, int background);
// That bitmap into the picture and the preview; both cleared without a view or a drawing.
void DrawPreview(CLayoutViewBasic* view, const QSize& pageSize, const QRect& block,
                 const LayoutMatrixSpace::CLayoutObjectList& objects, int background, CPicture& picture,
                 CustomUICtrls::CStaticPicture* preview);

} // namespace ElementBlockList
} // namespace LayoutMatrixUI
