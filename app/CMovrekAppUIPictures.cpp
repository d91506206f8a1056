// The numbered pictures of the interface: the bitmap and icon tables, the grid and drive
// safety function image lists, and the bitmaps on menu commands.

#include "app/CMovrekAppServices.h"

#include "app/CDeferredIconEngine.h"
#include "app/CMenuResources.h"
#include "app/CProgramResources.h"
#include "serialization/imaging/ParallelFor.h"
#include "app/MenuTranslator.h"

#include <QAction>
#include <QPixmap>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {
constexpr unsigned Transparent = CProgramResources::LoadTransparent | CProgramResources::LoadMap3DColors;
constexpr unsigned Map3D = CProgramResources::LoadMap3DColors;
constexpr unsigned Plain = CProgramResources::LoadDefault;

enum class Source { Bitmap, SecondSizeBitmap, Icon };

struct UIBitmap
{
    int resource;
    unsigned flags;
    Source source = Source::Bitmap;
};

// Key = position in the table.
const UIBitmap UIBitmaps[] = {
    {378, Transparent}, {363, Transparent}, {362, Transparent}, {374, Transparent}, {364, Transparent},
    {375, Transparent}, {244, Transparent}, {244, Transparent}, {251, Transparent}, {226, Transparent},
    {225, Transparent}, {224, Transparent}, {711, Transparent}, {287, Transparent}, {379, Transparent},
    {380, Transparent}, {265, Map3D}, {163, Map3D}, {164, Plain}, {1043, Transparent},
    {381, Transparent}, {382, Transparent}, {383, Map3D}, {384, Map3D}, {385, Map3D},
    {1029, Transparent}, {373, Transparent}, {195, Plain}, {300, Plain}, {303, Plain},
    {307, Plain}, {1008, Plain}, {1156, Plain}, {1007, Plain}, {1057, Plain},
    {392, Plain}, {395, Transparent}, {396, Transparent}, {397, Transparent},
    {389, Transparent, Source::SecondSizeBitmap}, {390, Transparent, Source::SecondSizeBitmap},
    {443, Transparent}, {504, Transparent}, {538, Transparent}, {227, Transparent},
    {634, Transparent, Source::Icon}, {635, Transparent, Source::Icon}, {333, Transparent},
};

const int UIIcons[] = {580, 593, 594, 598, 595, 596, 592, 597, 581, 555, 548,
                       543, 542, 546, 544, 547, 549, 554, 634, 635, 636, 638};

const std::array<int, 9> GridPictures = {255, 256, 258, 259, 260, 261, 262, 263, 264};
constexpr int GridCell = 12;
constexpr QRgb GridMask = 0xFF00FF00;

// Drive safety function id 1 to 18, in order.
const int IEC61800Pictures[] = {522, 518, 519, 517, 508, 514, 520, 521, 510,
                                511, 507, 509, 513, 512, 515, 523, 516, 529};
const QSize IEC61800Cell(185, 125);

// Command id and key of the interface bitmap shown on it.
using MenuBitmap = std::pair<int, uint32_t>;
const MenuBitmap DrawingMenuBitmaps[] = {{32823, 9},  {32835, 6},  {32794, 15}, {32783, 11},
                                         {32865, 13}, {32811, 38}, {32916, 8},  {32917, 14}};
const MenuBitmap HazardMenuBitmaps[] = {{32941, 10}, {32942, 9},  {32905, 8},  {32906, 14}, {32908, 13},
                                        {32909, 11}, {32911, 23}, {32907, 26}, {32915, 36}};

QIcon iconOf(const QImage& picture)
{
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// The table's picture of the key, read and kept when first asked for; a picture that cannot be
// read is asked for again next time.
template <typename Read>
QImage cachedPicture(QHash<uint32_t, QImage>& table, uint32_t key, Read read)
{
    if (const auto found = table.constFind(key); found != table.constEnd())
        return *found;
    const QImage picture = read();
    if (!picture.isNull())
        table.insert(key, picture);
    return picture;
}

QImage uiBitmap(const UIBitmap& entry, const QSize& size, const QSize& secondSize)
{
    switch (entry.source) {
    case Source::Bitmap: return CProgramResources::LoadBitmap(entry.resource, size, entry.flags);
    case Source::SecondSizeBitmap: return CProgramResources::LoadBitmap(entry.resource, secondSize, entry.flags);
    case Source::Icon: return CProgramResources::LoadIcon(entry.resource, size, entry.flags);
    }
    return {};
}

// The menus are built at start-up and first shown much later, if ever: their pictures are read
// when a menu first lays them out.
template <size_t N>
void setMenuBitmaps(QMenu* menu, const MenuBitmap (&bitmaps)[N], const QSize& size, const QSize& secondSize)
{
    // Sizes not set: the table has no pictures to give.
    if (!size.isValid())
        return;
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu()) {
            setMenuBitmaps(submenu, bitmaps, size, secondSize);
            continue;
        }
        for (const auto& [command, key] : bitmaps)
            if (MenuTranslator::CommandId(action) == command && key < std::size(UIBitmaps))
                action->setIcon(QIcon(new CDeferredIconEngine(
                    [entry = UIBitmaps[key], size, secondSize] { return iconOf(uiBitmap(entry, size, secondSize)); })));
    }
}
} // namespace

void CMovrekAppServices::BuildGridImageList()
{
    const QMutexLocker lock(&m_gridImagesMutex);
    buildGridImages();
}

void CMovrekAppServices::buildGridImages() const
{
    m_gridImageIndexes.clear();
    m_gridImages.Create(QSize(GridCell, GridCell));
    for (int resource : GridPictures)
        m_gridImageIndexes.push_back(
            m_gridImages.Add(CProgramResources::LoadBitmap(resource, QSize(GridCell, GridCell)), GridMask));
    m_gridImagesBuilt = true;
}

void CMovrekAppServices::ensureGridImages() const
{
    const QMutexLocker lock(&m_gridImagesMutex);
    if (!m_gridImagesBuilt)
        buildGridImages();
}

CImageList& CMovrekAppServices::GetGridImageLst()
{
    ensureGridImages();
    return m_gridImages;
}

int CMovrekAppServices::GetGridImage(int number) const
{
    ensureGridImages();
    return number >= 0 && size_t(number) < m_gridImageIndexes.size() ? m_gridImageIndexes[size_t(number)] : -1;
}

void CMovrekAppServices::LoadUIBitmaps(int width, int height, int secondWidth, int secondHeight)
{
    const QMutexLocker lock(&m_uiPicturesMutex);
    m_uiBitmaps.clear();
    m_uiBitmapSize = QSize(width, height);
    m_uiSecondBitmapSize = QSize(secondWidth, secondHeight);
}

void CMovrekAppServices::LoadUIIcons(int width, int height)
{
    const QMutexLocker lock(&m_uiPicturesMutex);
    m_uiIcons.clear();
    m_uiIconSize = QSize(width, height);
}

void CMovrekAppServices::FreeUIBitmaps()
{
    LoadUIBitmaps(-1, -1, -1, -1);
}

void CMovrekAppServices::FreeUIIcons()
{
    LoadUIIcons(-1, -1);
}

QImage CMovrekAppServices::GetHBITMAPFromResourceId(uint32_t key) const
{
    const QMutexLocker lock(&m_uiPicturesMutex);
    if (!m_uiBitmapSize.isValid() || key >= std::size(UIBitmaps))
        return {};
    return cachedPicture(m_uiBitmaps, key, [&] { return uiBitmap(UIBitmaps[key], m_uiBitmapSize, m_uiSecondBitmapSize); });
}

QImage CMovrekAppServices::uiIconPicture(uint32_t key) const
{
    const QMutexLocker lock(&m_uiPicturesMutex);
    if (!m_uiIconSize.isValid() || key >= std::size(UIIcons))
        return {};
    return cachedPicture(m_uiIcons, key, [&] { return CProgramResources::LoadIcon(UIIcons[key], m_uiIconSize, Transparent); });
}

QIcon CMovrekAppServices::GetHICONFromUIId(uint32_t key) const
{
    return iconOf(uiIconPicture(key));
}

void CMovrekAppServices::PrepareUIIcons(const std::vector<uint32_t>& keys) const
{
    for (const uint32_t key : keys)
        uiIconPicture(key);
}

QIcon CMovrekAppServices::LoadIconW(int id, const QSize& size, unsigned flags)
{
    return iconOf(CProgramResources::LoadIcon(id, size, flags));
}

CImageList& CMovrekAppServices::GetIEC61800Images()
{
    if (!m_iec61800Images.IsCreated())
        buildIEC61800ImageList();
    return m_iec61800Images;
}

void CMovrekAppServices::buildIEC61800ImageList()
{
    m_iec61800Images.Create(IEC61800Cell);
    // Read at once over the global pool, added in their order.
    const int count = int(std::size(IEC61800Pictures));
    std::vector<QImage> pictures(static_cast<std::size_t>(count));
    ParallelFor(count, [&](int i) {
        pictures[size_t(i)] = CProgramResources::LoadBitmap(IEC61800Pictures[i], IEC61800Cell);
    });
    int id = 1;
    for (const QImage& picture : pictures) {
        const int index = m_iec61800Images.Add(picture);
        const auto entry = m_iec61800.Entries().find(id++);
        if (index >= 0 && entry != m_iec61800->end())
            entry->second.imageIndex = index;
    }
}

int CMovrekAppServices::SetInterfaceMenuBitmaps()
{
    QSize size, secondSize;
    {
        const QMutexLocker lock(&m_uiPicturesMutex);
        size = m_uiBitmapSize;
        secondSize = m_uiSecondBitmapSize;
    }
    if (m_drawingMenu)
        setMenuBitmaps(m_drawingMenu.data(), DrawingMenuBitmaps, size, secondSize);
    if (m_hazardMenu)
        return 0;
    auto resource = CMenuResources::BuildHazardMenu();
    TranslateMenu(QStringLiteral("HRNI_MNU"), resource.get(), CMenuResources::HazardMenuId);
    const QList<QAction*> items = resource->actions();
    QMenu* contextMenu = items.isEmpty() ? nullptr : items.first()->menu();
    if (!contextMenu)
        return 0;
    m_hazardMenuResource = std::move(resource);
    m_hazardMenu = contextMenu;
    setMenuBitmaps(contextMenu, HazardMenuBitmaps, size, secondSize);
    return 1;
}
