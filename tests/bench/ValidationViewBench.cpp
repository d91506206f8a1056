// Draws the validation view of a step-by-step project with 2,000 elements and 3,000 links
// carrying tests into a 1920 x 1080 picture, against the layout painter drawing the same layout
// in the same run; prints the medians of 7 runs after a warm-up and their ratio, and fails
// above 1.5 x.
#include "BenchTiming.h"
#include "DocumentLayoutBuilder.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CValidableElement.h"
#include "layout/ValidationParam.h"
#include "layout/drawing/LayoutPainter.h"
#include "modules/checkmatrix/CValidationView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ElementCount = 2000;
constexpr int LinkCount = 3000;
constexpr int Columns = 50;
constexpr QSize Page(1900, 2970);
constexpr QSize Image(1920, 1080);
constexpr int WarmUps = 1;
constexpr int Runs = 7;
constexpr double Bound = 1.5;

// Inputs and outputs in turn on a grid over the page; every input linked to three outputs
// near it, each link holding a passed and a failed test; every third element fully validated.
void fillLayout(CMovrekDoc& document)
{
    DocumentLayoutBuilder layout(document);
    const int rows = ElementCount / Columns;
    const int cellWidth = Page.width() / Columns, cellHeight = Page.height() / rows;
    std::vector<LayoutMatrixSpace::CLayoutInputElement*> inputs;
    std::vector<LayoutMatrixSpace::CLayoutOutputElement*> outputs;
    for (int i = 0; i < ElementCount; ++i) {
        LayoutMatrixSpace::CLayoutElement* element = nullptr;
        if (i % 2 == 0)
            element = inputs.emplace_back(
                &layout.place<LayoutMatrixSpace::CLayoutInputElement>(1000 + i, FixtureTypes::Input));
        else
            element = outputs.emplace_back(
                &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(5000 + i, FixtureTypes::Output));
        element->SetRect(QRect((i % Columns) * cellWidth + 5, (i / Columns) * cellHeight + 5, cellWidth - 10,
                               cellHeight - 10));
        if (i % 3 == 0)
            if (auto* validable = dynamic_cast<LayoutMatrixSpace::CValidableElement*>(element)) {
                validable->SetFuncValidation(1);
                validable->SetSoftValidation(1);
                validable->SetDrawingValidation(1);
            }
    }
    layout.layOutWithDocumentFonts();
    for (int i = 0; i < LinkCount; ++i) {
        LayoutMatrixSpace::CLayoutInputElement& input = *inputs[std::size_t(i / 3)];
        LayoutMatrixSpace::CLayoutOutputElement& output = *outputs[std::size_t(i / 3 + i % 3) % outputs.size()];
        LayoutMatrixSpace::CLayoutLink& link = layout.link(input, output);
        link.SetValidation(i % 2);
        for (int passed : {1, 0}) {
            auto step = std::make_unique<LayoutMatrixSpace::ValidationParam>();
            step->SetPassed(passed);
            link.GetStepbyStepValParams(output.GetId(), 1)->push_back(std::move(step));
        }
    }
}

// The painter over the picture with the page fitted into it, y up as the layout's.
struct Canvas
{
    QImage image{Image, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;

    Canvas()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        const double scale = std::min(double(Image.width()) / Page.width(), double(Image.height()) / Page.height());
        painter.translate(0, Image.height());
        painter.scale(scale, -scale);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CMovrekDoc document;
    document.SetValidationMethod(LayoutMatrixSpace::CValidableElement::StepByStep);
    document.LayoutSetDrawLinkOpt(0);
    fillLayout(document);
    CValidationView view;
    view.SetDocument(&document);
    view.SetScrollSizes(QZoomView::MapLoMetric, Page);

    const QRect wholePage(QPoint(0, 0), Page);
    const auto validationView = [&] {
        Canvas canvas;
        view.DrawElements(&canvas.painter);
        view.DrawLinks(&canvas.painter);
        return true;
    };
    const auto layoutPainter = [&] {
        Canvas canvas;
        const LayoutMatrixSpace::LayoutPainter painter(&canvas.painter, wholePage);
        painter.Draw(document.GetLayoutElementLst());
        painter.Draw(document.GetLayoutLinkLst());
        return true;
    };
    const BenchTiming::Pair times = BenchTiming::medianOf(WarmUps, Runs, validationView, layoutPainter);
    std::printf("validation view %9.2f ms, layout painter %9.2f ms\n", times.measured, times.baseline);
    return BenchTiming::report("validation view over the layout painter", times.ratio(), Bound) ? 0 : 1;
}
