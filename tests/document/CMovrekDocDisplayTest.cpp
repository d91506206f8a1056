#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLegend.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/drawing/LabelStrip.h"
#include "riskdata/CRiskZone.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace DocumentTestHost;
using namespace LayoutFixtureTypes;
using namespace LayoutMatrixSpace;

namespace {

MatrixTableItem elementKind(int kind, const char* description)
{
    MatrixTableItem item;
    item.Tipo = kind;
    item.Descripcion = QString::fromLatin1(description);
    return item;
}

QImage filledPicture(Qt::GlobalColor colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The label option is one for the whole program: every test leaves it as it found it.
struct DisplayTest : ::testing::Test
{
    void TearDown() override
    {
        app.canEdit = true;
        document.GetCertificate() = CMovrekDoc::CertificateBlock();
        document.LayoutSetLabelDisplayOpt(0);
    }

    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
};

TEST_F(DisplayTest, ANewDocumentLabelsWithArialOfNinePixelsAndTurnsTheVerticalFont)
{
    for (const CLogFont* font : {&document.GetLayoutElementsLogFont(), &document.GetLayoutElementsVertLogFont()}) {
        EXPECT_EQ(font->faceName(), QStringLiteral("Arial"));
        EXPECT_EQ(font->lfHeight, -9);
        EXPECT_EQ(font->lfWidth, 0);
        EXPECT_EQ(font->lfWeight, 600);
        EXPECT_EQ(font->lfCharSet, CLogFont::DefaultCharSet);
        EXPECT_EQ(font->lfQuality, 0);
        EXPECT_EQ(font->lfItalic | font->lfUnderline | font->lfStrikeOut, 0);
    }
    EXPECT_EQ(document.GetLayoutElementsLogFont().lfEscapement, 0);
    EXPECT_EQ(document.GetLayoutElementsVertLogFont().lfEscapement, -900);
    EXPECT_EQ(document.GetLayoutElementsVertLogFont().lfOrientation, -900);
    EXPECT_EQ(LayoutFontHeight(document.GetLayoutElementsFont()), 9);
    EXPECT_EQ(LayoutFontHeight(document.GetLayoutElementsVertFont()), 9);
    EXPECT_EQ(document.GetLayoutElementsFont().weight(), QFont::Weight(600));
    EXPECT_EQ(document.LayoutGetFontSize(), 9);
}

TEST_F(DisplayTest, FontsFromARecordLeaveTheCallersQualityAtTheDefault)
{
    CLogFont record;
    record.setFaceName(QStringLiteral("Courier New"));
    record.lfHeight = -14;
    record.lfWeight = 700;
    record.lfQuality = CLogFont::AntialiasedQuality;

    document.CreateLayoutFonts(&record);

    EXPECT_EQ(record.lfQuality, 0);
    EXPECT_EQ(document.GetLayoutElementsLogFont().lfQuality, CLogFont::AntialiasedQuality);
    EXPECT_EQ(document.GetLayoutElementsLogFont().faceName(), QStringLiteral("Courier New"));
    EXPECT_EQ(document.GetLayoutElementsLogFont().lfEscapement, 0);
    const CLogFont& vertical = document.GetLayoutElementsVertLogFont();
    EXPECT_EQ(vertical.faceName(), QStringLiteral("Courier New"));
    EXPECT_EQ(vertical.lfHeight, -14);
    EXPECT_EQ(vertical.lfQuality, 0);
    EXPECT_EQ(vertical.lfEscapement, -900);
    EXPECT_EQ(vertical.lfOrientation, -900);
    EXPECT_EQ(LayoutFontHeight(document.GetLayoutElementsFont()), 14);
}

TEST_F(DisplayTest, SizeTwelveGivesMinusTwelveAndLaysTheLabelsOutAgain)
{
    auto& input = layout.place<CLayoutInputElement>(1, InputType);
    input.SetLabelFont(&document.GetLayoutElementsFont());
    input.SetRect(QRect(0, 0, 60, 60));
    const int pictureHeight = input.GetPictureRect().height();

    EXPECT_EQ(document.LayoutChangeFontSize(12), 1);

    EXPECT_EQ(document.GetLayoutElementsLogFont().lfHeight, -12);
    EXPECT_EQ(document.GetLayoutElementsVertLogFont().lfHeight, -12);
    EXPECT_EQ(document.GetLayoutElementsVertLogFont().lfEscapement, -900);
    EXPECT_EQ(LayoutFontHeight(document.GetLayoutElementsFont()), 12);
    EXPECT_EQ(LayoutFontHeight(document.GetLayoutElementsVertFont()), 12);
    EXPECT_EQ(document.LayoutGetFontSize(), 12);
    // The strip under the picture grew from 10 to 13 units within the same box.
    EXPECT_EQ(input.GetPictureRect().height(), pictureHeight - 3);
    EXPECT_TRUE(document.IsModified());
}

// Elements a layout holds at any depth, each with its label option.
std::vector<int> labelOptions(const std::vector<const CLayoutElementWithLabel*>& elements)
{
    std::vector<int> options;
    for (const CLayoutElementWithLabel* element : elements)
        options.push_back(element->GetLabelOpt());
    return options;
}

TEST_F(DisplayTest, TheLabelOptionReachesContainedElements)
{
    auto& cabinet = layout.place<CLayoutContainer>(100, ContainerType);
    auto& inner = layout.place<CLayoutContainer>(101, ContainerType, &cabinet);
    const std::vector<const CLayoutElementWithLabel*> labelled{
        &layout.place<CLayoutInputElement>(1, InputType, &cabinet),
        &layout.place<CLayoutOutputElement>(2, OutputType, &inner),
        &layout.place<CLayoutPLC>(3, PLCType), &layout.place<CLayoutIOModule>(4, IOModuleType),
        &layout.place<CLayoutSafetyRelay>(5, RelayType)};

    document.LayoutSetLabelDisplayOpt(1);

    EXPECT_EQ(CMovrekDoc::LayoutGetLabelDisplayOpt(), 1);
    EXPECT_EQ(labelOptions(labelled), std::vector<int>(labelled.size(), 1));
    EXPECT_EQ(cabinet.GetLabelOpt(), 1);
    EXPECT_EQ(inner.GetLabelOpt(), 1);
    // A way of showing labels, not a change of the project.
    EXPECT_FALSE(document.IsModified());
}

// What the project's read-only state refuses, and what it leaves alone: the label option is
// a way of showing the layout.
TEST_F(DisplayTest, AProjectThatMayNotBeEditedKeepsItsFontsAndAccessPointsButShowsCodes)
{
    auto& input = layout.place<CLayoutInputElement>(1, InputType);
    document.GetAccessPointsArray().Add(std::make_unique<RisksAssessmentSpace::CRiskZone>(0, 10, 10, 50, 60));
    for (const bool certified : {false, true}) {
        app.canEdit = certified;
        document.GetCertificate().fingerprint[0] = certified ? 1 : 0;

        document.LayoutSetLabelDisplayOpt(0);
        document.LayoutSetLabelDisplayOpt(1);
        EXPECT_EQ(document.LayoutChangeFontSize(12), 0);
        document.RestoreLayoutAPGeometryFromDesign();

        EXPECT_EQ(CMovrekDoc::LayoutGetLabelDisplayOpt(), 1);
        EXPECT_EQ(input.GetLabelOpt(), 1);
        EXPECT_EQ(document.LayoutGetFontSize(), 9);
        EXPECT_TRUE(document.GetAccessPointsArray().GetAt(0)->GetLayoutPoints().empty());
        EXPECT_FALSE(document.IsModified());
    }
}

TEST_F(DisplayTest, TheAccessPointsTakeTheirDesignOutlineOnTheLayout)
{
    document.GetAccessPointsArray().Add(std::make_unique<RisksAssessmentSpace::CRiskZone>(0, 10, 10, 50, 60));
    const RisksAssessmentSpace::CRiskZone& point = *document.GetAccessPointsArray().GetAt(0);
    ASSERT_TRUE(point.GetLayoutPoints().empty());

    document.RestoreLayoutAPGeometryFromDesign();

    EXPECT_EQ(point.GetLayoutPoints(), point.GetDesignPoints());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DisplayTest, EveryNamedElementTypeBecomesVisibleAlsoOnReset)
{
    app.elementTypes = {{InputType, elementKind(0, "Input")},
                        {ContainerType, elementKind(2, "Cabinet")},
                        {40, elementKind(-1, "Undefined")}};
    for (const bool reset : {false, true}) {
        document.GetLayoutVisFilter().SetVisible(99, 1);
        document.GetLayoutVisFilter().SetVisible(InputType, 0);

        if (reset)
            document.DeleteContents();
        else
            document.EnableAllVisFilters();

        const CVisFilter& filter = document.GetLayoutVisFilter();
        EXPECT_EQ(filter.IsVisible(InputType), 1);
        EXPECT_EQ(filter.IsVisible(ContainerType), 1);
        EXPECT_EQ(filter.IsVisible(40), 0);
        EXPECT_EQ(filter.IsVisible(99), 0);
    }
}

TEST_F(DisplayTest, TheAccessPointSwitchReachesTheLayoutViews)
{
    RecordingFrame frame;
    document.SetFrame(&frame);

    document.EnableDrawAccessPointsOnLayoutView(0);

    EXPECT_EQ(document.GetDrawAccessPointsOnLayoutView(), 0);
    EXPECT_EQ(frame.steps, QStringList{QStringLiteral("EnableDrawAccessPointsOnLayoutViews 0")});
    document.SetFrame(nullptr);
}

// The legend's items: the type of each element and its text.
std::vector<std::pair<int, QString>> legendItems(const CLayoutLegend& legend)
{
    std::vector<std::pair<int, QString>> items;
    for (int index = 0; index < legend.GetItemCount(); ++index)
        items.emplace_back(legend.GetItem(index).element->GetType(), legend.GetItem(index).text);
    return items;
}

TEST_F(DisplayTest, TheLegendListsEveryTypeButContainersWithItsPictures)
{
    app.elementTypes = {{OutputType, elementKind(1, "Output")},
                        {InputType, elementKind(0, "Input")},
                        {ContainerType, elementKind(2, "Cabinet")}};
    app.elementPictures = {{InputType, filledPicture(Qt::red)}, {OutputType, filledPicture(Qt::blue)}};
    app.greyElementPictures = {{InputType, filledPicture(Qt::gray)}};
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_LEGEND")}] = QStringLiteral("LEGENDE");
    CLayoutLegend legend;
    legend.AddItem(new CLayoutTypedElement, QStringLiteral("old"));

    document.LayoutInitializeLegend(legend);

    EXPECT_EQ(legendItems(legend),
              (std::vector<std::pair<int, QString>>{{InputType, QStringLiteral("Input")},
                                                     {OutputType, QStringLiteral("Output")}}));
    EXPECT_EQ(legend.GetHeaderTxt(), QStringLiteral("LEGENDE"));
    const CLayoutTypedElement& input = *legend.GetItem(0).element;
    ASSERT_NE(input.GetImage(), nullptr);
    EXPECT_EQ(input.GetImage()->pixelColor(0, 0), QColor(Qt::red));
    ASSERT_NE(input.GetGrayScaleImage(), nullptr);
    EXPECT_EQ(input.GetGrayScaleImage()->pixelColor(0, 0), QColor(Qt::gray));
    EXPECT_EQ(legend.GetItem(1).element->GetGrayScaleImage(), nullptr);
}

TEST_F(DisplayTest, WithoutElementTypesTheLegendKeepsItsItemsAndGetsTheDefaultTitle)
{
    CLayoutLegend legend;
    legend.AddItem(new CLayoutTypedElement, QStringLiteral("old"));

    document.LayoutInitializeLegend(legend);

    ASSERT_EQ(legend.GetItemCount(), 1);
    EXPECT_EQ(legend.GetItem(0).text, QStringLiteral("old"));
    EXPECT_EQ(legend.GetHeaderTxt(), QStringLiteral("ELEMENTS LEGEND"));
}

} // namespace
