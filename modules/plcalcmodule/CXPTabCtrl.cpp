#include "modules/plcalcmodule/CXPTabCtrl.h"

#include <QBitmap>
#include <QSignalBlocker>
#include <QTabBar>

namespace {
// Where a picture strip leaves its images transparent.
const QColor TransparentColor(192, 192, 192);
} // namespace

CXPTabCtrl::CXPTabCtrl(QWidget* parent) : QTabWidget(parent)
{
    setIconSize(QSize(ImageSize, ImageSize));
}

void CXPTabCtrl::SetImageList(const QPixmap& strip, int imageWidth)
{
    m_images.clear();
    if (imageWidth <= 0)
        return;
    for (int x = 0; x + imageWidth <= strip.width(); x += imageWidth) {
        QPixmap image = strip.copy(x, 0, imageWidth, strip.height());
        image.setMask(image.createMaskFromColor(TransparentColor, Qt::MaskInColor));
        m_images.emplace_back(image);
    }
}

int CXPTabCtrl::AddTab(QWidget* page, const QString& text, int image)
{
    const QIcon icon = image >= 0 && image < GetImageCount() ? m_images[size_t(image)] : QIcon();
    // The stack shows the first page and keeps the later ones hidden until they are selected.
    return addTab(page, icon, text);
}

void CXPTabCtrl::DeleteAllItems()
{
    // The current page goes last: taking it while others remain would show the next one, whose
    // node may be gone by then.
    for (int index = count() - 1; index >= 0; --index)
        if (index != currentIndex())
            removeTab(index);
    clear();
}

bool CXPTabCtrl::EnableItem(int index, bool enable)
{
    if (index < 0 || index >= count())
        return false;
    if (IsItemEnabled(index) == enable)
        return true;
    QTabBar* bar = tabBar();
    const int current = currentIndex();
    {
        // The bar moves the selection off a tab it disables; the page in view stays as it is.
        const QSignalBlocker quiet(bar);
        bar->setTabEnabled(index, enable);
        bar->setCurrentIndex(current);
    }
    return true;
}

bool CXPTabCtrl::IsItemEnabled(int index) const
{
    return index >= 0 && index < count() && tabBar()->isTabEnabled(index);
}

bool CXPTabCtrl::SelectTab(int index)
{
    if (index >= 0 && index == currentIndex())
        return true;
    if (!IsItemEnabled(index))
        return false;
    setCurrentIndex(index);
    return true;
}
