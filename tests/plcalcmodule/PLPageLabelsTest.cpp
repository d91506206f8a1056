// The labels of the PL tree's pages let the page's own background show through around their
// texts, as they stand over the page's pictures.
#include "AppServicesFixture.h"

#include "controls/CStaticTransparent.h"
#include "modules/plcalcmodule/CBlockDCDlg.h"
#include "modules/plcalcmodule/CElementDCDlg.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A background no label paints by chance: a fine checkerboard of two colours.
QPixmap checkerboard()
{
    QPixmap tile(8, 8);
    tile.fill(QColor(20, 160, 60));
    QPainter painter(&tile);
    painter.fillRect(0, 0, 4, 4, QColor(200, 30, 120));
    painter.fillRect(4, 4, 4, 4, QColor(200, 30, 120));
    return tile;
}

// The colour the shown page has at the point of the label's corner.
QRgb pageColourAt(QWidget& page, const QWidget& label)
{
    const QPoint corner = label.mapTo(&page, QPoint(1, 1));
    return page.grab().toImage().pixel(corner);
}

class PLPageLabels : public AppServicesFixture
{
};

TEST_F(PLPageLabels, ThePagesBackgroundShowsAroundTheirLabels)
{
    const std::function<std::unique_ptr<QWidget>()> pages[] = {
        [] { return std::make_unique<CBlockDCDlg>(); },
        [] { return std::make_unique<CElementDCDlg>(); },
    };
    for (const auto& make : pages) {
        const std::unique_ptr<QWidget> page = make();
        SCOPED_TRACE(page->metaObject()->className());
        QPalette palette = page->palette();
        palette.setBrush(QPalette::Window, QBrush(checkerboard()));
        page->setPalette(palette);
        page->setAutoFillBackground(true);
        page->resize(640, 480);
        page->show();
        const auto labels = page->findChildren<CustomUICtrls::CStaticTransparent*>();
        ASSERT_FALSE(labels.isEmpty());
        int compared = 0;
        for (CustomUICtrls::CStaticTransparent* label : labels) {
            // A framed value field draws its frame; the captions are what stand over the pictures.
            if (!label->isVisible() || label->frameShape() != QFrame::NoFrame || label->width() < 4 || label->height() < 4)
                continue;
            // The page as it shows with the label, and as it shows with the label hidden.
            const QRgb withLabel = pageColourAt(*page, *label);
            label->hide();
            const QRgb underneath = pageColourAt(*page, *label);
            label->show();
            EXPECT_EQ(withLabel, underneath) << label->objectName().toStdString();
            // An opaque label stands on the button face instead.
            label->SetOpaque(true);
            EXPECT_NE(pageColourAt(*page, *label), underneath) << label->objectName().toStdString();
            label->SetOpaque(false);
            ++compared;
        }
        EXPECT_GT(compared, 0);
    }
}

} // namespace
