// The program's numbered interface pictures: bitmap and icon tables, grid and drive safety
// function image lists, and the bitmaps on menu commands.
#include "AppServicesFixture.h"

#include "app/CMenuResources.h"
#include "app/CProgramResources.h"
#include "app/MenuTranslator.h"

#include <QAction>
#include <QMenu>

#include <thread>

namespace {
// Pictures that differ in at least one pixel; a list of n gives n(n-1)/2 comparisons.
void expectDistinct(const std::vector<QImage>& pictures, const char* what)
{
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << what << " " << i << " and " << j;
}

QAction* commandItem(QMenu* menu, int command)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu())
            if (QAction* found = commandItem(submenu, command))
                return found;
        if (MenuTranslator::CommandId(action) == command)
            return action;
    }
    return nullptr;
}

bool hasTransparentCorner(const QImage& picture)
{
    return qAlpha(picture.pixel(0, 0)) == 0;
}
} // namespace

// The views ask for the same bitmaps again and again: each size is drawn from its resource once,
// and what a caller does to its copy, or asks of it by flags, is its own.
TEST(ProgramResources, APictureIsDrawnOncePerSizeAndEachLoadTakesItsOwnFlags)
{
    const QSize size(16, 16);
    const QImage first = CProgramResources::LoadBitmap(255, size);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), size);
    EXPECT_EQ(CProgramResources::LoadBitmap(255, size).cacheKey(), first.cacheKey()) << "not drawn again";
    EXPECT_EQ(CProgramResources::LoadBitmap(255, QSize(32, 32)).size(), QSize(32, 32));
    QImage changed = CProgramResources::LoadBitmap(255, size);
    changed.fill(Qt::red);
    EXPECT_EQ(CProgramResources::LoadBitmap(255, size), first) << "a caller's change stays its own";
    const QImage transparent = CProgramResources::LoadBitmap(255, size, CProgramResources::LoadTransparent);
    EXPECT_EQ(transparent, CProgramResources::CornerTransparent(first));
    EXPECT_TRUE(hasTransparentCorner(transparent));
    EXPECT_TRUE(CProgramResources::LoadBitmap(-7, size).isNull());
}

TEST_F(AppServicesFixture, InterfaceBitmapsAreDistinctPicturesOfTheirSizeAndMask)
{
    host->LoadUIBitmaps(16, 16, 32, 32);
    // Keys whose bitmaps keep their corner (loaded with the 3-D colours or as they are).
    const std::set<uint32_t> opaque = {16, 17, 18, 22, 23, 24, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    std::vector<QImage> pictures;
    for (uint32_t key = 0; key <= 47; ++key) {
        const QImage picture = host->GetHBITMAPFromResourceId(key);
        ASSERT_FALSE(picture.isNull()) << key;
        EXPECT_EQ(picture.size(), key == 39 || key == 40 ? QSize(32, 32) : QSize(16, 16)) << key;
        EXPECT_EQ(hasTransparentCorner(picture), !opaque.count(key)) << key;
        if (key != 7) // 6 and 7 are the same resource
            pictures.push_back(picture);
    }
    EXPECT_EQ(host->GetHBITMAPFromResourceId(6), host->GetHBITMAPFromResourceId(7));
    expectDistinct(pictures, "bitmap key");
    EXPECT_TRUE(host->GetHBITMAPFromResourceId(48).isNull());
    // Pictures are read when asked for: loading again at other sizes must not give those read before.
    host->LoadUIBitmaps(24, 24, 48, 48);
    EXPECT_EQ(host->GetHBITMAPFromResourceId(0).size(), QSize(24, 24));
    EXPECT_EQ(host->GetHBITMAPFromResourceId(39).size(), QSize(48, 48));
    EXPECT_EQ(host->GetHBITMAPFromResourceId(45).size(), QSize(24, 24)) << "an icon in the bitmap table";
    host->FreeUIBitmaps();
    EXPECT_TRUE(host->GetHBITMAPFromResourceId(0).isNull());
}

TEST_F(AppServicesFixture, InterfaceIconsAreDistinctPicturesOfTheGivenSize)
{
    host->LoadUIIcons(16, 16);
    std::vector<QImage> pictures;
    for (uint32_t key = 0; key <= 21; ++key) {
        const QIcon icon = host->GetHICONFromUIId(key);
        ASSERT_FALSE(icon.isNull()) << key;
        pictures.push_back(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    expectDistinct(pictures, "icon key");
    EXPECT_TRUE(host->GetHICONFromUIId(22).isNull());
    host->LoadUIIcons(24, 24);
    EXPECT_EQ(host->GetHICONFromUIId(0).availableSizes().value(0), QSize(24, 24));
    EXPECT_EQ(CMovrekAppServices::LoadIconW(634, QSize(32, 32), 0).availableSizes().value(0), QSize(32, 32));
    EXPECT_TRUE(CMovrekAppServices::LoadIconW(1, QSize(32, 32), 0).isNull());
    host->FreeUIIcons();
    EXPECT_TRUE(host->GetHICONFromUIId(0).isNull());
}

// Start-up reads the first window's icons on a thread of its own while the window may already
// ask for them.
TEST_F(AppServicesFixture, IconsPreparedOnAnotherThreadAreTheOnesAskedFor)
{
    const std::vector<uint32_t> keys = {0, 3, 7, 21, 22, 900};
    host->PrepareUIIcons(keys);
    EXPECT_TRUE(host->GetHICONFromUIId(0).isNull()) << "no size set: nothing to prepare";

    host->LoadUIIcons(16, 16);
    std::thread preparing([&] { host->PrepareUIIcons(keys); });
    std::vector<QImage> asked;
    for (const uint32_t key : keys)
        asked.push_back(host->GetHICONFromUIId(key).pixmap(16, 16).toImage());
    preparing.join();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const QImage again = host->GetHICONFromUIId(keys[i]).pixmap(16, 16).toImage();
        EXPECT_EQ(again, asked[i]);
        EXPECT_EQ(again.isNull(), keys[i] > 21) << "only keys outside the table have no picture";
    }
}

TEST_F(AppServicesFixture, GridPicturesAreNineDistinctMaskedCells)
{
    // Never built: the first index asked for makes the list.
    EXPECT_EQ(host->GetGridImage(8), 8);
    const CImageList& grid = host->GetGridImageLst();
    ASSERT_EQ(grid.GetImageCount(), 9);
    EXPECT_EQ(grid.CellSize(), QSize(12, 12));
    std::vector<QImage> pictures;
    for (int number = 0; number < 9; ++number) {
        ASSERT_EQ(host->GetGridImage(number), number);
        pictures.push_back(grid.Image(number));
        EXPECT_TRUE(hasTransparentCorner(pictures.back())) << number; // the green mask
    }
    expectDistinct(pictures, "grid picture");
    EXPECT_EQ(pictures[0], CImageList::ApplyMask(CProgramResources::LoadBitmap(255, QSize(12, 12)), 0xFF00FF00)
                               .convertToFormat(pictures[0].format()))
        << "grid picture 0 is bitmap 255";
    for (int number : {-1, 9})
        EXPECT_EQ(host->GetGridImage(number), -1) << number;
    host->BuildGridImageList();
    EXPECT_EQ(host->GetGridImageLst().GetImageCount(), 9) << "rebuilding starts afresh";
}

TEST_F(AppServicesFixture, DrivePicturesAreReadWhenFirstAskedForAndGiveEachFunctionItsImageIndex)
{
    insert("IEC-61800-5-2", {{18, "SBT", "Safe brake test", "", 0}, {19, "STR", "Safe torque range", "", 0}});
    host->LoadReferenceCaches();
    EXPECT_EQ(host->GetIEC61800Map().at(1).imageIndex, -1) << "no picture is read before one is asked for";
    EXPECT_EQ(host->GetIEC61800Images().GetImageCount(), 18);
    // Reading the table again drops the indexes the pictures gave; asking for them gives them back.
    host->LoadReferenceCaches();
    EXPECT_EQ(host->GetIEC61800Map().at(1).imageIndex, -1);
    const CImageList& list = host->GetIEC61800Images();
    ASSERT_EQ(list.GetImageCount(), 18);
    EXPECT_EQ(list.CellSize(), QSize(185, 125));
    const struct
    {
        int id;
        int imageIndex;
    } functions[] = {{1, 0}, {18, 17}, {19, -1}};
    for (const auto& f : functions)
        EXPECT_EQ(host->GetIEC61800Map().at(f.id).imageIndex, f.imageIndex) << f.id;
    std::vector<QImage> pictures;
    for (int index = 0; index < 18; ++index)
        pictures.push_back(host->GetIEC61800ImageByIndex(index));
    expectDistinct(pictures, "drive picture");
    EXPECT_FALSE(hasTransparentCorner(pictures[0]));
    EXPECT_TRUE(host->GetIEC61800ImageByIndex(18).isNull());
}

TEST_F(AppServicesFixture, MenuCommandsGetTheirInterfaceBitmapsOnce)
{
    host->LoadUIBitmaps(16, 16, 32, 32);
    const std::unique_ptr<QMenu> drawing = CMenuResources::BuildDrawingMenu();
    host->SetMenus(nullptr, drawing.get());
    EXPECT_FALSE(host->GetHazardMenu());
    ASSERT_EQ(host->SetInterfaceMenuBitmaps(), 1);
    QMenu* hazards = host->GetHazardMenu();
    ASSERT_TRUE(hazards);
    const struct
    {
        QMenu* menu;
        int command;
        int key; // -1: no bitmap
    } items[] = {
        {drawing.get(), 32823, 9}, {drawing.get(), 32794, 15}, {drawing.get(), 32811, 38},
        {hazards, 32941, 10},      {hazards, 32942, 9},        {hazards, 32915, 36},
        {hazards, 32910, -1},
    };
    for (const auto& item : items) {
        QAction* action = commandItem(item.menu, item.command);
        ASSERT_TRUE(action) << item.command;
        if (item.key < 0) {
            EXPECT_TRUE(action->icon().isNull()) << item.command;
            continue;
        }
        const QImage expected = host->GetHBITMAPFromResourceId(uint32_t(item.key));
        EXPECT_EQ(action->icon().pixmap(16, 16).toImage().convertToFormat(expected.format()), expected)
            << item.command;
    }
    EXPECT_EQ(host->SetInterfaceMenuBitmaps(), 0) << "the hazard menu is attached already";
    EXPECT_EQ(host->GetHazardMenu(), hazards);
}
