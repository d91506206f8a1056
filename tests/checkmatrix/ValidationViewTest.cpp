#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "MouseInput.h"
#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPictogram.h"
#include "layout/ValidationParam.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneSelectorDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ValidationViewTest {

using namespace LayoutMatrixSpace;

const QRgb Red = qRgb(255, 0, 0);

// The validation view with the element editor of the commands replaced by a record.
class RecordingView : public CValidationView
{
public:
    int EditElement(CLayoutElement* element, QWidget* parent, int mode, QWidget* view) override
    {
        edited.push_back(element);
        EXPECT_EQ(parent, this);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(view, nullptr);
        return 0;
    }
    std::vector<CLayoutElement*> edited;
};

// A data form that counts its refreshes.
class CountingForm : public CValDataForm
{
public:
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override
    {
        EXPECT_EQ(sender, this);
        EXPECT_EQ(hint, 0);
        EXPECT_EQ(hintObject, nullptr);
        ++updates;
    }
    int updates = 0;
};

// Counts the paintings of a window.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

QImage filledPicture(QRgb colour)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

int countOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// A step-by-step project: input 3001 -> output 4001 and input 3002 -> output 4002, side by side
// rows of the same width, so that the widgets of both links share their centre's x. The
// inputs' pictures are red; the view is shown at zoom 1 on a page of 1900 x 2970.
class ValidationViewTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        document.SetValidationMethod(CValidableElement::StepByStep);
        document.LayoutSetDrawLinkOpt(0);
        input = &place<CLayoutInputElement>(3001, FixtureTypes::Input, QRect(200, 2000, 200, 200));
        output = &place<CLayoutOutputElement>(4001, FixtureTypes::Output, QRect(1400, 2000, 200, 200));
        input2 = &place<CLayoutInputElement>(3002, FixtureTypes::Input, QRect(200, 1000, 200, 200));
        output2 = &place<CLayoutOutputElement>(4002, FixtureTypes::Output, QRect(1400, 1000, 200, 200));
        input->SetImage(filledPicture(Red));
        input2->SetImage(filledPicture(Red));
        link = &layout.link(*input, *output);
        link2 = &layout.link(*input2, *output2);

        view.resize(1280, 800);
        view.SetDocument(&document);
        view.SetScrollSizes(QZoomView::MapLoMetric, QSize(1900, 2970));
        view.ZoomTo(1.0f);
        view.show();
        view.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        g_pTabbedViewsPane = nullptr;
        g_pValidationViewPane = nullptr;
        g_nValDataTab = -1;
        AppServicesFixture::TearDown();
    }

    template <class Element>
    Element& place(long id, qint16 type, const QRect& rect)
    {
        Element& element = layout.place<Element>(id, type);
        element.SetRect(rect);
        return element;
    }

    // A failed step on each link, which then has a widget.
    void addSteps()
    {
        for (CLayoutLink* each : {link, link2}) {
            auto step = std::make_unique<ValidationParam>();
            step->SetPassed(0);
            each->GetStepbyStepValParams(each->GetOutputId(), 1)->push_back(std::move(step));
        }
    }
    // The pixels of the stretch between the elements of a row, by a test of the pixel.
    template <class Test>
    int countOnRow(const QImage& image, const CLayoutElement& from, Test test) const
    {
        const QRect band = view.DocToClient(QRect(QPoint(from.GetRect()->right() + 100, from.GetRect()->top()),
                                                  QPoint(from.GetRect()->right() + 900, from.GetRect()->bottom())))
                               .normalized();
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                count += test(image.pixel(x, y)) ? 1 : 0;
        return count;
    }
    static bool greenish(QRgb pixel) { return qGreen(pixel) - qRed(pixel) > 40 && qGreen(pixel) - qBlue(pixel) > 40; }
    static bool greyish(QRgb pixel) { return isGrey(pixel) && qRed(pixel) < 235; }

    QImage shown()
    {
        QApplication::processEvents();
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRgb pixelAt(const QImage& image, const QPoint& documentPoint) const
    {
        return image.pixel(view.DocToClient(documentPoint));
    }
    // A move of the mouse with no button held.
    void hover(const QPoint& documentPoint)
    {
        const QPoint at = view.DocToClient(documentPoint);
        QMouseEvent event(QEvent::MouseMove, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    static bool isGrey(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement* input = nullptr;
    CLayoutOutputElement* output = nullptr;
    CLayoutInputElement* input2 = nullptr;
    CLayoutOutputElement* output2 = nullptr;
    CLayoutLink* link = nullptr;
    CLayoutLink* link2 = nullptr;
    RecordingView view;
};

TEST_F(ValidationViewTest, AnElementIsInColourOnceCompleteForTheProjectsMethod)
{
    // Every test passed, the steps not complete: complete in fast mode only.
    input->SetFuncValidation(1);
    const QPoint centre = input->GetCenterPoint();
    document.SetValidationMethod(CValidableElement::FastMethod);
    view.viewport()->update();
    EXPECT_EQ(pixelAt(shown(), centre), Red) << "fast mode: in colour";

    document.SetValidationMethod(CValidableElement::StepByStep);
    view.viewport()->update();
    const QRgb stepByStep = pixelAt(shown(), centre);
    EXPECT_TRUE(isGrey(stepByStep) && stepByStep != qRgb(255, 255, 255)) << "step by step: grey";

    input->SetSoftValidation(1);
    input->SetDrawingValidation(1);
    view.viewport()->update();
    EXPECT_EQ(pixelAt(shown(), centre), Red) << "step by step once its steps are complete too";

    input->SetVisible(0);
    view.viewport()->update();
    EXPECT_EQ(pixelAt(shown(), centre), qRgb(255, 255, 255)) << "an invisible element is not drawn";
}

TEST_F(ValidationViewTest, APictureIsAlwaysInColour)
{
    auto* picture = new CLayoutPictogram;
    picture->SetRect(QRect(800, 2400, 200, 200));
    picture->SetFillColor(RGBValue(255, 0, 0));
    document.GetLayoutElementLst().push_back(picture);
    for (quint8 method : {CValidableElement::FastMethod, CValidableElement::StepByStep}) {
        document.SetValidationMethod(method);
        view.viewport()->update();
        EXPECT_EQ(pixelAt(shown(), picture->GetCenterPoint()), Red) << int(method);
    }
}

TEST_F(ValidationViewTest, ValidatedLinksAreGreenTheOthersGrey)
{
    link->SetValidation(1);
    const QImage image = shown();
    EXPECT_GT(countOnRow(image, *input, greenish), 20);
    EXPECT_EQ(countOnRow(image, *input, greyish), 0);
    EXPECT_GT(countOnRow(image, *input2, greyish), 20);
    EXPECT_EQ(countOnRow(image, *input2, greenish), 0);

    // Only the selected element's links under option 1, none without a selection.
    document.LayoutSetDrawLinkOpt(1);
    view.viewport()->update();
    const QImage none = shown();
    EXPECT_EQ(countOnRow(none, *input, greenish), 0);
    EXPECT_EQ(countOnRow(none, *input2, greyish), 0);
    view.SelectElement(input2, 1, 0);
    view.viewport()->update();
    const QImage selected = shown();
    EXPECT_GT(countOnRow(selected, *input2, greyish), 20) << "the selected input's link";
    EXPECT_EQ(countOnRow(selected, *input, greenish), 0) << "not the other input's";
}

TEST_F(ValidationViewTest, AHoverOnAWidgetShowsItsTableAndOnTheSecondOfTheSameCentreNothing)
{
    addSteps();
    const QImage before = shown();
    ASSERT_EQ(link->GetValWidgetPoint().x(), link2->GetValWidgetPoint().x()) << "widgets of the same centre";
    ASSERT_NE(link->GetValWidgetPoint().y(), link2->GetValWidgetPoint().y());

    hover(link->GetValWidgetPoint());
    EXPECT_EQ(CValidationView::HotLink(), link);
    EXPECT_NE(shown(), before) << "the table over the page";

    hover(QPoint(900, 2600));
    EXPECT_EQ(CValidationView::HotLink(), nullptr);
    EXPECT_EQ(shown(), before) << "the table gone with the mouse";

    hover(link2->GetValWidgetPoint());
    EXPECT_EQ(CValidationView::HotLink(), nullptr);
    EXPECT_EQ(shown(), before);

    view.EnableDrawValidationWidget(0);
    hover(link->GetValWidgetPoint());
    EXPECT_EQ(CValidationView::HotLink(), nullptr) << "widgets switched off";
}

TEST_F(ValidationViewTest, ALinkTheDocumentDeletedIsNeverHovered)
{
    addSteps();
    shown();
    hover(link->GetValWidgetPoint());
    ASSERT_EQ(CValidationView::HotLink(), link);
    const QPoint widget = link->GetValWidgetPoint();
    // The document lets the link go and redraws.
    auto position = std::find(document.GetLayoutLinkLst().begin(), document.GetLayoutLinkLst().end(), link);
    input->DeleteLink(position);
    output->DeleteLink(position);
    document.GetLayoutLinkLst().erase(position);
    delete link;
    view.viewport()->update();
    shown();
    hover(widget);
    EXPECT_EQ(CValidationView::HotLink(), nullptr);
}

TEST_F(ValidationViewTest, ADragLeavesTheElementInPlace)
{
    const QRect was = *input->GetRect();
    view.SelectElement(input, 1, 0);
    document.SetModifiedFlag(false);
    const QPoint from = view.DocToClient(input->GetCenterPoint());
    DragMouse(view.viewport(), from, from + QPoint(120, 60));
    QTest::keyClick(view.viewport(), Qt::Key_Left);
    EXPECT_EQ(*input->GetRect(), was);
    EXPECT_FALSE(view.OnObjectMove(input, QRect(0, 0, 10, 10), false));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ValidationViewTest, HintsOneAndTwoRefreshTheDataFormWithoutRedrawing)
{
    CValidationTabbedViews tabbed;
    auto* form = new CountingForm;
    g_nValDataTab = tabbed.GetTabControl()->addTab(form, QStringLiteral("Validation View"));
    g_pTabbedViewsPane = &tabbed;
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    shown();

    for (qintptr hint : {1, 2}) {
        counter.paints = 0;
        CViewMessage::Send(&view, CViewMessage::UpdateView, nullptr, hint);
        QApplication::processEvents();
        EXPECT_EQ(counter.paints, 0) << hint;
    }
    EXPECT_EQ(form->updates, 2);

    view.OnUpdate(nullptr, 0, nullptr);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0) << "any other hint redraws";
    EXPECT_EQ(form->updates, 2);
    view.viewport()->removeEventFilter(&counter);
}

TEST_F(ValidationViewTest, ADoubleClickEditsTheElementOnlyForAUserWhoMayEdit)
{
    view.OnEditSelection(view.DocToClient(input->GetCenterPoint()));
    ASSERT_EQ(view.edited.size(), 1u);
    EXPECT_EQ(view.edited[0], input);

    logOnViewer();
    view.OnEditSelection(view.DocToClient(input->GetCenterPoint()));
    EXPECT_EQ(view.edited.size(), 1u);
}

TEST_F(ValidationViewTest, ADoubleClickInTwoAccessPointsOffersThoseUnderThePoint)
{
    auto& large = layout.accessPoint(21, QRect(600, 200, 1000, 600));
    auto& small = layout.accessPoint(22, QRect(700, 300, 200, 200));
    layout.accessPoint(23, QRect(1700, 2500, 100, 100));
    std::vector<std::vector<RisksAssessmentSpace::CRiskZone*>> offered;
    QStringList measuresOf;
    host->modal = [&offered, &measuresOf](QDialog& dialog) {
        if (auto* selector = dynamic_cast<RiskAssessmentUI::CZoneSelectorDlg*>(&dialog))
            offered.push_back(selector->m_offered);
        if (auto* points = dialog.findChild<QComboBox*>(QString::number(CMCValidationDlg::IDC_POINTS)))
            measuresOf << points->currentText();
        return int(MsgBox::IDCANCEL);
    };
    // No access point selected: nothing.
    view.OnEditSelection(view.DocToClient(QPoint(800, 400)));
    EXPECT_TRUE(offered.empty());

    view.ChangeSelAccessPoint(&small);
    view.OnEditSelection(view.DocToClient(QPoint(800, 400)));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], (std::vector<RisksAssessmentSpace::CRiskZone*>{&large, &small}));

    view.OnEditSelection(view.DocToClient(QPoint(1500, 700)));
    EXPECT_EQ(offered.size(), 1u) << "one access point under the point: no choice";
    EXPECT_TRUE(view.edited.empty());
    // The measures of the access point under the point, not of the one selected.
    EXPECT_EQ(measuresOf, QStringList{large.GetAccessPointTag() + QStringLiteral(" - ") + large.GetDescription()});
}

TEST_F(ValidationViewTest, TheViewsOwnAnswers)
{
    EXPECT_EQ(view.IsDrawOSSDsWidgetEnabled(), 0);
    EXPECT_EQ(view.IsDrawSFReference(), 0);
    EXPECT_EQ(view.IsDrawValidationWidgetEnabled(), 1);
    QAction probe;
    CCmdUI state;
    state.m_nID = CValidationView::ElementsPaneCommand;
    state.m_pAction = &probe;
    ASSERT_TRUE(view.CLayoutViewBasic::OnUpdateCommandUI(state));
    EXPECT_FALSE(probe.isEnabled());

    CValidationTabbedViews tabbed;
    g_pTabbedViewsPane = &tabbed;
    EXPECT_EQ(view.GetTabsView(), &tabbed);
}

TEST_F(ValidationViewTest, TheDocumentsClosingEmptiesTheSelectionAndTheWidgets)
{
    addSteps();
    shown();
    view.SelectElement(input, 1, 0);
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(view.GetSelectedCount(), 0);
    hover(link->GetValWidgetPoint());
    EXPECT_EQ(CValidationView::HotLink(), nullptr);
}

TEST_F(ValidationViewTest, LeavingTheViewClearsTheSelectionUnlessForTheDataForm)
{
    CValidationTabbedViews tabbed;
    auto* form = new CountingForm;
    g_nValDataTab = tabbed.GetTabControl()->addTab(form, QStringLiteral("Validation View"));
    g_pTabbedViewsPane = &tabbed;
    view.SelectElement(input, 1, 0);
    view.OnActivateView(false, form, &view);
    EXPECT_EQ(view.GetSelectedCount(), 1);
    view.OnActivateView(false, &tabbed, &view);
    EXPECT_EQ(view.GetSelectedCount(), 0);
}

} // namespace ValidationViewTest
