// Draws a layout of 2,000 labelled elements with pictures (200 of them in 20 containers) and
// 3,000 links with widgets on one core into a 1920 x 1080 picture, through the layout painter,
// for the whole layout in view and for a working view of a tenth of it; prints the medians
// beside those of a plain QPainter loop over the same scene, all run in turn, and the
// targets, and exits with 1 when one is missed.
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/ValidationParam.h"
#include "layout/drawing/LayoutDrawing.h"
#include "layout/drawing/LayoutPainter.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

constexpr int ImageWidth = 1920;
constexpr int ImageHeight = 1080;
constexpr int Runs = 15;
// Elements stand in cells of a grid of 60 x 34 that fills a layout of 16:9.
constexpr int Cell = 160;
constexpr int Columns = 60;
constexpr int Rows = 34;
constexpr int Picture = 100;
constexpr int FreeElements = 1800;
constexpr int Containers = 20;
constexpr int HeldPerContainer = 10;
// A container spans this many cells of a row.
constexpr int ContainerCells = 5;
constexpr int LinkCount = 3000;
// The whole layout against the plain loop.
constexpr double WholeBound = 1.3;
constexpr double TenthTarget = 16;
constexpr double TenthShare = 0.3;

QImage genericPicture(int variant)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QColor colour = QColor::fromHsv(variant * 45 % 360, 200, 200);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.drawEllipse(6, 6, 52, 40);
    painter.fillRect(20, 48, 24, 12, colour.darker());
    return image;
}

// The layout's objects, owned here; the list borrows them as the document's does.
struct Scene
{
    QFont labelFont{QStringLiteral("DejaVu Sans")};
    std::vector<QImage> pictures;
    std::vector<std::unique_ptr<CLayoutElement>> elements;
    std::vector<std::unique_ptr<CLayoutLink>> links;
    // Every labelled element, held ones included, for the links and the baseline.
    std::vector<CLayoutElementWithLabel*> labelled;
    std::vector<CLayoutContainer*> containers;
    CLayoutObjectList objects;
    QRect extent{0, 0, Columns * Cell, Rows * Cell};
};

CLayoutElementWithLabel* makeLabelled(Scene& scene, long id)
{
    std::unique_ptr<CLayoutElementWithLabel> element;
    if (id % 2)
        element = std::make_unique<CLayoutInputElement>();
    else
        element = std::make_unique<CLayoutOutputElement>();
    element->SetId(id);
    element->SetLabelFont(&scene.labelFont);
    element->SetLabelBkColor(id % 3 ? 0x00FFFFFF : 0x0000FFFF);
    const QImage& picture = scene.pictures[size_t(id) % scene.pictures.size()];
    element->SetGenericBitmap(picture, picture.convertToFormat(QImage::Format_Grayscale8));
    auto* raw = element.release();
    scene.labelled.push_back(raw);
    return raw;
}

QPoint cellOrigin(int cell)
{
    return QPoint(cell % Columns * Cell, cell / Columns * Cell);
}

void addContainers(Scene& scene, std::vector<int>& freeCells, long& nextId)
{
    // Spread over every other row, the two containers of a row apart.
    for (int c = 0; c < Containers; ++c) {
        const int row = 2 * (c % (Rows / 2));
        const int column = (c * 11 + c / (Rows / 2) * 27) % (Columns - ContainerCells);
        const int first = row * Columns + column;
        auto container = std::make_unique<CLayoutContainer>();
        container->SetId(nextId++);
        container->SetLabelFont(&scene.labelFont);
        for (int k = 0; k < HeldPerContainer; ++k) {
            CLayoutElementWithLabel* held = makeLabelled(scene, nextId++);
            container->Add(held);
            held->SetContainer(container.get());
        }
        const QPoint origin = cellOrigin(first);
        container->SetRect(QRect(origin.x() + 10, origin.y() + 10, ContainerCells * Cell - 20, Cell - 20));
        container->UpdateContainerElementRects();
        for (int k = 0; k < ContainerCells; ++k)
            freeCells.erase(std::find(freeCells.begin(), freeCells.end(), first + k));
        scene.containers.push_back(container.get());
        scene.objects.push_back(container.get());
        scene.elements.push_back(std::move(container));
    }
}

void addFreeElements(Scene& scene, const std::vector<int>& freeCells, long& nextId)
{
    for (int i = 0; i < FreeElements; ++i) {
        CLayoutElementWithLabel* element = makeLabelled(scene, nextId++);
        const QPoint origin = cellOrigin(freeCells[size_t(i) * freeCells.size() / FreeElements]);
        element->SetPictureRect(QRect(origin.x() + 30, origin.y() + 40, Picture, Picture));
        scene.objects.push_back(element);
        scene.elements.emplace_back(element);
    }
}

// Links from inputs to outputs a few cells away; some carry tests (one of four failed), some
// OSSDs, some the number of their safety function.
void addLinks(Scene& scene)
{
    std::vector<CLayoutElementWithLabel*> inputs, outputs;
    for (CLayoutElementWithLabel* element : scene.labelled)
        (element->IsInput() ? inputs : outputs).push_back(element);
    // Row by row, left to right.
    const auto place = [](const CLayoutElement* e) { return std::make_pair(e->GetRect()->y() / Cell, e->GetRect()->x()); };
    const auto byPlace = [&](const CLayoutElement* a, const CLayoutElement* b) { return place(a) < place(b); };
    std::sort(outputs.begin(), outputs.end(), byPlace);
    std::mt19937 random(25);
    for (int i = 0; i < LinkCount; ++i) {
        CLayoutElementWithLabel* source = inputs[size_t(i) % inputs.size()];
        const auto near = std::lower_bound(outputs.begin(), outputs.end(), source, byPlace) - outputs.begin();
        const long offset = long(random() % 7) - 3 + long(random() % 3 - 1) * Columns / 2;
        CLayoutElementWithLabel* target = outputs[size_t(std::clamp<long>(near + offset, 0, long(outputs.size()) - 1))];
        auto link = std::make_unique<CLayoutLink>();
        link->SetInputElement(source);
        link->SetOutputElement(target);
        if (i % 3 == 0) {
            ValidationParamList tests;
            for (int t = 0; t < 4; ++t) {
                auto test = std::make_unique<ValidationParam>();
                test->SetTestNum(t + 1);
                test->SetPassed(t != 0);
                tests.push_back(std::move(test));
            }
            link->ReplaceStepByStepValParams(target->GetId(), tests);
        }
        if (i % 4 == 0)
            link->ConnectOSDD(source->GetId(), 1);
        if (i % 5 == 0)
            link->SetSFRef(i % 40 + 1);
        scene.objects.push_back(link.get());
        scene.links.push_back(std::move(link));
    }
}

std::unique_ptr<Scene> makeScene()
{
    auto scene = std::make_unique<Scene>();
    scene->labelFont.setPixelSize(20);
    for (int variant = 0; variant < 8; ++variant)
        scene->pictures.push_back(genericPicture(variant));
    std::vector<int> freeCells(Columns * Rows);
    for (int i = 0; i < Columns * Rows; ++i)
        freeCells[size_t(i)] = i;
    long nextId = 1;
    addContainers(*scene, freeCells, nextId);
    addFreeElements(*scene, freeCells, nextId);
    addLinks(*scene);
    return scene;
}

// Maps the view's layout rectangle onto the picture, y up, keeping proportions.
QTransform viewTransform(const QRect& view)
{
    const double scale = std::min(double(ImageWidth) / view.width(), double(ImageHeight) / view.height());
    return QTransform(scale, 0, 0, -scale, -view.x() * scale, ImageHeight + view.y() * scale);
}

using Drawing = std::function<void(QPainter&, const QRect&)>;

double drawMilliseconds(QImage& image, const QRect& view, const Drawing& draw)
{
    image.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    {
        QPainter painter(&image);
        painter.setTransform(viewTransform(view));
        draw(painter, view);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double>& times)
{
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

struct Medians
{
    double layout;
    double plain;
};

// The views' drawings in turn, round by round, so that a busy moment of the machine weighs on
// every figure alike, on the share of one view in the other too. Each view is drawn once more
// before it is timed: what the layout keeps for a view (flattened steps, pixels of labels and
// pictures) is kept for the view drawn last, and a view is timed as it is redrawn. The first
// round warms the caches of fonts and glyphs and is not counted.
template <std::size_t Views>
std::array<Medians, Views> medianMilliseconds(QImage& image, const std::array<QRect, Views>& views,
                                              const Drawing& layout, const Drawing& plain)
{
    std::array<std::vector<double>, Views> layoutTimes, plainTimes;
    for (int run = 0; run <= Runs; ++run) {
        for (std::size_t v = 0; v < Views; ++v) {
            drawMilliseconds(image, views[v], layout);
            const double layoutTime = drawMilliseconds(image, views[v], layout);
            const double plainTime = drawMilliseconds(image, views[v], plain);
            if (run == 0)
                continue;
            layoutTimes[v].push_back(layoutTime);
            plainTimes[v].push_back(plainTime);
        }
    }
    std::array<Medians, Views> medians;
    for (std::size_t v = 0; v < Views; ++v)
        medians[v] = {median(layoutTimes[v]), median(plainTimes[v])};
    return medians;
}

// What the layout shows: the view widened to the picture's proportions.
QRect shownArea(const QRect& view)
{
    return viewTransform(view).inverted().mapRect(QRectF(0, 0, ImageWidth, ImageHeight)).toAlignedRect();
}

void drawThroughLayout(const Scene& scene, QPainter& painter, const QRect& view)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    LayoutPainter(&painter, shownArea(view)).Draw(scene.objects);
}

// The same scene as plain painter calls: picture, label fill and text per element, a cubic
// curve per link and a small disc per widget.
void drawPlainLoop(const Scene& scene, QPainter& painter, const QRect&)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = scene.labelFont;
    painter.setFont(font);
    for (const CLayoutContainer* container : scene.containers)
        painter.fillRect(*container->GetRect(), Qt::lightGray);
    for (const CLayoutElementWithLabel* element : scene.labelled) {
        painter.drawImage(element->GetPictureRect(), *element->GetTransparentImage());
        const QRect& box = *element->GetRect();
        const QRect label(box.x(), box.y(), box.width(), element->GetPictureRect().y() - box.y());
        painter.fillRect(label, Qt::yellow);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, QString::number(element->GetId()));
    }
    for (const auto& link : scene.links) {
        const QRect ends = *link->GetRect();
        const QPointF start = ends.topLeft(), end(BoxRight(ends), BoxBottom(ends));
        const QPointF quarter((end.x() - start.x()) / 4, (end.y() - start.y()) / 4);
        QPainterPath path(start);
        path.cubicTo(start + QPointF(quarter.x(), -quarter.y()), end - quarter, end);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        const QPointF middle = path.pointAtPercent(0.5);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::green);
        if (!link->IsEmptyValidation())
            painter.drawEllipse(middle, 6, 6);
        if (link->GetCountOfOSSDsEntries())
            painter.drawEllipse(middle, 4, 4);
    }
}

void report(const char* name, double figure, double baseline, const char* target, bool met)
{
    std::printf("%-34s %8.2f ms   plain loop %8.2f ms   ratio %5.2f   target %s: %s\n", name, figure, baseline,
                figure / baseline, target, met ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One core: no helper threads of the painter's image scaling, and the process on one CPU.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    QGuiApplication application(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    const std::unique_ptr<Scene> scene = makeScene();
    const QRect whole = scene->extent;
    // A tenth of the area, in the middle of the layout: each side divided by the root of ten.
    const QSize tenthSize(qRound(whole.width() / std::sqrt(10.0)), qRound(whole.height() / std::sqrt(10.0)));
    const QRect tenth(whole.center() - QPoint(tenthSize.width() / 2, tenthSize.height() / 2), tenthSize);
    QImage image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);

    const Drawing layout = [&](QPainter& painter, const QRect& view) { drawThroughLayout(*scene, painter, view); };
    const Drawing plain = [&](QPainter& painter, const QRect& view) { drawPlainLoop(*scene, painter, view); };
    const auto [wholeMedians, tenthMedians] = medianMilliseconds<2>(image, {whole, tenth}, layout, plain);
    const auto [wholeLayout, wholePlain] = wholeMedians;
    const auto [tenthLayout, tenthPlain] = tenthMedians;

    int tenthDrawn = 0;
    for (const auto& [view, name] : {std::pair(whole, "whole"), std::pair(tenth, "tenth")}) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(viewTransform(view));
        tenthDrawn = LayoutPainter(&painter, shownArea(view)).Draw(scene->objects);
        painter.end();
        // Given a prefix, the views are kept as PREFIX-whole.png and PREFIX-tenth.png to be looked at.
        if (argc > 1)
            image.save(QStringLiteral("%1-%2.png").arg(QString::fromLocal8Bit(argv[1]), QLatin1String(name)));
    }
    std::printf("%zu labelled elements (%d in %d containers), %zu links; median of %d runs on one core, %dx%d\n",
                scene->labelled.size(), Containers * HeldPerContainer, Containers, scene->links.size(), Runs,
                ImageWidth, ImageHeight);
    std::printf("objects drawn in the tenth view: %d of %zu\n", tenthDrawn,
                scene->objects.size() + size_t(Containers * HeldPerContainer));
    const bool wholeMet = wholeLayout <= WholeBound * wholePlain;
    const bool tenthMet = tenthLayout <= TenthTarget;
    const bool shareMet = tenthLayout <= TenthShare * wholeLayout;
    report("whole layout in view", wholeLayout, wholePlain, "ratio <= 1.3", wholeMet);
    report("a tenth of it in view", tenthLayout, tenthPlain, "<= 16 ms", tenthMet);
    std::printf("%-34s %8.2f      target <= %.1f: %s\n", "tenth / whole", tenthLayout / wholeLayout, TenthShare,
                shareMet ? "met" : "MISSED");
    return wholeMet && tenthMet && shareMet ? 0 : 1;
}
