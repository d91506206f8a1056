#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CPicture.h"

#include <QImage>
#include <QRect>

using RisksAssessmentSpace::CRiskZone;

namespace {

// The fixed box of an access point's picture, 6.25 cm x 3.5 cm.
constexpr int apPictureBoxWidth = 3545;
constexpr int apPictureBoxHeight = 1984;
// No access-point picture is higher than 4 cm.
constexpr unsigned apPictureMaxHeight = 2268;

} // namespace

int CMovrekDoc::DoPrintImageAP(CRTFWriter* file, const CRiskZone* point)
{
    if (!file || !point)
        return 0;
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    const RTF_TABLEROW_FORMAT keptRow = row;
    const int keptIndent = file->GetParagraphFormat().leftIndent;
    file->GetParagraphFormat().leftIndent = 0;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 0;
    row.rowHeight = 0;

    int inserted = 0;
    const CPicture* background = GetBkgImage();
    if (point->UsesImg()) {
        inserted = DoInsertImageFixedSizeForBitmaps(file, point->GetPicture(), apPictureBoxWidth, apPictureBoxHeight);
    } else if (background && background->IsBitmap() && !background->GetBitmap().isNull()) {
        // The whole drawing, not the access point's part of it, reduced to the sampling width.
        QImage drawing = background->GetBitmap();
        const IAppInterface* app = IAppInterface::instance();
        const int maxWidth = app ? int(app->GetMaxSamplingXRes()) : 0;
        if (maxWidth > 0 && drawing.width() > maxWidth)
            drawing = drawing.scaledToWidth(maxWidth, Qt::SmoothTransformation);
        inserted = DoInsertImageLimitedHeight(file, drawing, apPictureBoxHeight, apPictureMaxHeight);
    } else if (m_frame) {
        const QImage area = m_frame->CreateImageFromZoneRect(*point);
        inserted = DoInsertImageFixedSizeForBitmaps(file, area, apPictureBoxWidth, apPictureBoxHeight);
    }

    row = keptRow;
    file->GetParagraphFormat().leftIndent = keptIndent;
    return inserted;
}

int CMovrekDoc::DoPrintImageAPFixedWidth(CRTFWriter* file, unsigned width, const CRiskZone* point)
{
    if (!file || !point)
        return 0;
    if (point->UsesImg())
        return DoInsertImageLimitedHeight(file, point->GetPicture(), width, apPictureMaxHeight);
    if (!m_frame)
        return 0;
    const QImage area = m_frame->CreateImageFromZoneRect(*point);
    QRect box;
    point->GetBoundBox(box, CRiskZone::DesignOutline);
    // Right and bottom are the outline's own extremes (see CRiskZone), not QRect's.
    const int boxWidth = box.right() - box.left();
    const int boxHeight = box.bottom() - box.top();
    if (area.isNull() || boxWidth <= 0 || boxHeight <= 0)
        return 0;
    const float height = float(width) / (float(boxWidth) / float(boxHeight));
    if (height < float(apPictureMaxHeight))
        return DoInsertImageFixedSizeForBitmaps(file, area, int(width), int(height));
    const float narrowed = float(apPictureMaxHeight) / (float(boxHeight) / float(boxWidth));
    return DoInsertImageFixedSizeForBitmaps(file, area, int(narrowed), int(apPictureMaxHeight));
}
