#include "CompactReportFixture.h"

#include "serialization/CPicture.h"

#include <QRect>

namespace {

class AccessPointPicture : public CompactReportFixture
{
protected:
    // The drawing view: it cuts the access point's box out of the drawing.
    void installDrawing(const QImage& cut)
    {
        frame.zonePictures[point->GetID()] = cut;
        document.SetFrame(&frame);
    }
    // An access point whose outline is a box of the size, in drawing units.
    CRiskZone* boxed(int width, int height)
    {
        auto made = std::make_unique<CRiskZone>(CRiskZone::Rectangle, 100, 100, 100 + width, 100 + height);
        made->UpdateBoundBox(CRiskZone::DesignOutline);
        made->SetID(point->GetID() + int(document.GetAccessPointsArray().GetCount()));
        CRiskZone* added = made.get();
        document.GetAccessPointsArray().Add(std::move(made));
        return added;
    }
    std::pair<int, int> onlyPictureBox()
    {
        const std::vector<RtfReader::Picture> pictures = closed().pictures();
        EXPECT_EQ(pictures.size(), 1u);
        return pictures.empty() ? std::pair{0, 0} : std::pair{pictures[0].widthGoal, pictures[0].heightGoal};
    }
    ~AccessPointPicture() override { document.SetFrame(nullptr); }

    DocumentTestHost::RecordingFrame frame;
};

} // namespace

TEST_F(AccessPointPicture, TheAccessPointsOwnPictureComesFirst)
{
    point->SetPictureAsBmp(picture(400, 100), 1);
    point->SetUsesImg(1);
    installDrawing(picture(50, 50, Qt::red));
    open();
    EXPECT_EQ(document.DoPrintImageAP(&file, point), 1);
    EXPECT_EQ(document.DoPrintImageAPFixedWidth(&file, 3969, point), 1);
    const std::vector<RtfReader::Picture> pictures = closed().pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(std::pair(pictures[0].widthGoal, pictures[0].heightGoal), std::pair(3545, 1984)) << "the fixed box";
    EXPECT_EQ(std::pair(pictures[1].widthGoal, pictures[1].heightGoal), std::pair(3969, 992)) << "proportions kept";
    EXPECT_TRUE(frame.cutAccessPoints.empty()) << "the drawing is not asked";
}

TEST_F(AccessPointPicture, TheGivenWidthHoldsUntilThePictureWouldBeHigherThanFourCentimetres)
{
    const struct
    {
        int width;
        int height;
        unsigned boxWidth;
        std::pair<int, int> box;
    } cases[] = {
        {400, 100, 3969, {3969, 992}},   // wide: the width is kept
        {100, 400, 3969, {567, 2268}},   // tall: limited to 2268 high, narrower
        {200, 200, 2268, {2268, 2268}},  // square at the limit: the height rule takes over
        {300, 100, 10156, {6804, 2268}}, // the full row width of a summary is limited too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxWidth);
        const CRiskZone* shaped = boxed(c.width, c.height);
        frame.zonePictures[shaped->GetID()] = picture(c.width, c.height, Qt::red);
        document.SetFrame(&frame);
        open();
        EXPECT_EQ(document.DoPrintImageAPFixedWidth(&file, c.boxWidth, shaped), 1);
        EXPECT_EQ(onlyPictureBox(), c.box);
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(AccessPointPicture, WithoutADrawingViewOrAPictureNothingIsInserted)
{
    open();
    EXPECT_EQ(document.DoPrintImageAP(&file, point), 0);
    EXPECT_EQ(document.DoPrintImageAPFixedWidth(&file, 3969, point), 0);
    EXPECT_EQ(document.DoPrintImageAP(&file, nullptr), 0);
    EXPECT_EQ(document.DoPrintImageAPFixedWidth(&file, 3969, nullptr), 0);
    installDrawing(QImage());
    EXPECT_EQ(document.DoPrintImageAP(&file, point), 0) << "the view could not cut the drawing";
    const CRiskZone* flat = boxed(0, 40);
    frame.zonePictures[flat->GetID()] = picture(10, 40);
    EXPECT_EQ(document.DoPrintImageAPFixedWidth(&file, 3969, flat), 0) << "a box without width";
    EXPECT_TRUE(closed().pictures().empty());
}

TEST_F(AccessPointPicture, TheFixedBoxShowsTheWholeBitmapBackgroundAndRestoresTheFormats)
{
    const CPicture background(picture(800, 200));
    ASSERT_EQ(document.SetBkImage(&background), 1);
    document.SetBkgImageType(1);
    installDrawing(picture(50, 50, Qt::red));
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    open();
    row.cellPaddingLeft = 70;
    row.rowHeight = 300;
    file.GetParagraphFormat().leftIndent = 170;
    EXPECT_EQ(document.DoPrintImageAP(&file, point), 1);
    EXPECT_EQ(row.cellPaddingLeft, 70);
    EXPECT_EQ(row.rowHeight, 300);
    EXPECT_EQ(file.GetParagraphFormat().leftIndent, 170);
    EXPECT_EQ(onlyPictureBox(), std::pair(1984, 496)) << "the background's proportions at 1984 wide";
    EXPECT_TRUE(frame.cutAccessPoints.empty());
}

TEST_F(AccessPointPicture, WithoutBackgroundTheFixedBoxShowsTheAccessPointsPartOfTheDrawing)
{
    installDrawing(picture(60, 20, Qt::red));
    open();
    EXPECT_EQ(document.DoPrintImageAP(&file, point), 1);
    EXPECT_EQ(onlyPictureBox(), std::pair(3545, 1984));
    EXPECT_EQ(frame.cutAccessPoints, std::vector<int>{point->GetID()});
}
