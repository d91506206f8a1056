// Paints the layout view of a project with 2,000 elements and 2,000 links in a window of
// 1280 x 800 on Qt's offscreen platform and prints the median of 50 frames of each way of
// working beside the frame of the same view over an empty layout, measured in the same run:
// panning at zoom 4, the whole page in view, and the rubber-band line of the link tool.
#include "DocumentLayoutBuilder.h"
#include "../layoutui/ShownLayoutView.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Frames = 50;
constexpr int ElementCount = 2000;
constexpr int Columns = 40;
constexpr QSize Window(1280, 800);
constexpr QSize Page(1900, 2970);
constexpr double PanBound = 8.0;
constexpr double WholePageBound = 60.0;
constexpr double LinkLineBound = 1.0;

// An application whose user may edit, as the link tool needs one.
struct EditingApp : IAppInterface
{
    int UserCanEdit() const override { return 1; }
    int DoMessageBox(const QString&, unsigned) override { return MsgBox::IDOK; }
    int ShowTaskDialog(QWidget*, int&, const TaskDialogRequest&) override { return -1; }
};

// The view with the access to the link tool's drag point that the link tool has.
class BenchView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    // One step of the rubber-band line from the start to the point, as the link tool moves it.
    void MoveLinkLine(const QPoint& start, const QPoint& point)
    {
        m_ptLinkStart = start;
        m_ptDrag = point;
        DrawLinkRubberBandTool();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        CLayoutViewBasic::paintEvent(event);
    }
};

// A view of the document shown at its size, the page zoomed to fill it.
struct ShownView
{
    explicit ShownView(CMovrekDoc& document) { ShowWholeLayoutPage(view, document, Window, Page); }
    BenchView view;
};

// Inputs and outputs in turn on a grid over the page, each input linked to the next output
// and to the one after it.
void fillLayout(CMovrekDoc& document)
{
    DocumentLayoutBuilder layout(document);
    const int rows = ElementCount / Columns;
    const int cellWidth = Page.width() / Columns, cellHeight = Page.height() / rows;
    std::vector<LayoutMatrixSpace::CLayoutElement*> elements;
    for (int i = 0; i < ElementCount; ++i) {
        LayoutMatrixSpace::CLayoutElement* element =
            i % 2 == 0 ? static_cast<LayoutMatrixSpace::CLayoutElement*>(
                             &layout.place<LayoutMatrixSpace::CLayoutInputElement>(1000 + i, FixtureTypes::Input))
                       : &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(3000 + i, FixtureTypes::Output);
        element->SetRect(QRect((i % Columns) * cellWidth + 5, (i / Columns) * cellHeight + 5, cellWidth - 10,
                               cellHeight - 10));
        elements.push_back(element);
    }
    layout.layOutWithDocumentFonts();
    for (int i = 0; i + 3 < ElementCount; i += 2) {
        layout.link(*elements[i], *elements[i + 1]);
        layout.link(*elements[i], *elements[i + 3]);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Medians
{
    double measured, baseline;
};

// Frames of the two views in turn, so that a busy moment weighs on both alike.
Medians frames(const std::function<void(int)>& measured, const std::function<void(int)>& baseline)
{
    std::vector<double> a, b;
    for (int i = 0; i < Frames; ++i) {
        QElapsedTimer timer;
        timer.start();
        measured(i);
        a.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        baseline(i);
        b.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {median(a), median(b)};
}

bool report(const char* what, const Medians& m, double bound)
{
    const double ratio = m.measured / m.baseline;
    const bool kept = ratio <= bound;
    std::printf("%-34s %8.3f ms, empty view %8.3f ms: %6.2f x (bound %.0f x)%s\n", what, m.measured, m.baseline,
                ratio, bound, kept ? "" : "  MISSED");
    return kept;
}

// A whole frame of the window at its scroll position, moved by the step first.
void panFrame(BenchView& view, int step)
{
    QScrollBar* bar = view.horizontalScrollBar();
    bar->setValue(bar->value() + (step % 2 == 0 ? 40 : -40));
    view.viewport()->repaint();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CMovrekDoc full, empty;
    fillLayout(full);
    ShownView busy(full), idle(empty);

    bool kept = true;
    for (ShownView* shown : {&busy, &idle}) {
        shown->view.ZoomTo(4.0f);
        shown->view.horizontalScrollBar()->setValue(shown->view.horizontalScrollBar()->maximum() / 2);
        shown->view.verticalScrollBar()->setValue(shown->view.verticalScrollBar()->maximum() / 2);
    }
    kept &= report("pan at zoom 4", frames([&](int i) { panFrame(busy.view, i); }, [&](int i) { panFrame(idle.view, i); }),
                   PanBound);

    for (ShownView* shown : {&busy, &idle})
        shown->view.OnViewZoomtowindow();
    kept &= report("whole page", frames([&](int) { busy.view.viewport()->repaint(); },
                                        [&](int) { idle.view.viewport()->repaint(); }),
                   WholePageBound);

    // The link tool's rubber-band line over the whole page; the baseline is the empty view's
    // whole frame.
    const QPoint start(950, 1485);
    const int paintsBefore = busy.view.paints;
    kept &= report("link-tool rubber-band line", frames(
                                                     [&](int i) {
                                                         busy.view.MoveLinkLine(start, QPoint(300 + 20 * i, 400 + 30 * i));
                                                         QApplication::processEvents();
                                                     },
                                                     [&](int) { idle.view.viewport()->repaint(); }),
                   LinkLineBound);
    // Every step was painted: the figure is that of real frames.
    if (busy.view.paints - paintsBefore < Frames) {
        std::printf("the rubber-band line was not painted at each step\n");
        kept = false;
    }

    // The link tool's whole mouse move from the first input: the hit test of the element under
    // the cursor, the status bar, the cursor and the rubber-band line, painted.
    EditingApp editor;
    busy.view.SelectElement(full.GetLayoutElementLst().front(), 1);
    busy.view.SetTool(LayoutMatrixUI::CLayoutBase::ToolLink);
    if (!busy.view.IsLinking()) {
        std::printf("the link tool did not start\n");
        kept = false;
    }
    const QRect client = busy.view.viewport()->rect();
    kept &= report("link-tool mouse move", frames(
                                               [&](int i) {
                                                   busy.view.OnMouseMove(0, QPoint(client.width() * (i + 1) / (Frames + 2),
                                                                                   client.height() * (i + 1) / (Frames + 2)));
                                                   QApplication::processEvents();
                                               },
                                               [&](int) { idle.view.viewport()->repaint(); }),
                   LinkLineBound);
    return kept ? 0 : 1;
}
