#include "app/CMainFrame.h"

#include "controls/C2DGraphCtrl.h"
#include "controls/CBodyPartSelector.h"
#include "reports/CRTFWriter.h"

QImage CMainFrame::DrawChart(const ReportChart& chart, const QSize& pixels)
{
    if (pixels.isEmpty())
        return {};
    // Never shown: the control is sized as its box would be on the screen, so its fonts and
    // margins keep the proportions they have there, and drawn scaled to the picture.
    CustomUICtrls::C2DGraphCtrl graph;
    graph.resize(qMax(1, qRound(pixels.width() * graph.logicalDpiX() / double(CRTFWriter::PictureDpi))),
                 qMax(1, qRound(pixels.height() * graph.logicalDpiY() / double(CRTFWriter::PictureDpi))));
    std::vector<CustomUICtrls::C2DGraphCtrl::Point> points;
    points.reserve(chart.curve.size());
    for (const QPointF& point : chart.curve)
        points.emplace_back(point.x(), point.y());
    graph.SetCaptions(chart.title, chart.horizontalCaption, chart.verticalCaption);
    graph.SetPoints(std::move(points), true, chart.limit, false);
    graph.SetMarkedPoint(chart.marked.x(), chart.marked.y());
    return graph.RenderToImage(pixels);
}

QImage CMainFrame::DrawBodyPart(int region)
{
    QImage picture;
    return CustomUICtrls::GetBodyPartImage(region, picture) ? picture : QImage();
}
