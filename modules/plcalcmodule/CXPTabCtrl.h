#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QTabWidget>

#include <vector>

// The node view's tab control: each tab keeps its page and an enabled flag, and a disabled
// tab cannot be selected. The bar keeps the flags and the style draws disabled tabs.
class CXPTabCtrl : public QTabWidget
{
    Q_OBJECT
public:
    // The images of the tab strip are square, as high as wide.
    static constexpr int ImageSize = 15;

    explicit CXPTabCtrl(QWidget* parent = nullptr);

    // The tab images: the strip cut into images of the width, light grey showing through.
    void SetImageList(const QPixmap& strip, int imageWidth);
    int GetImageCount() const { return int(m_images.size()); }

    // Appends a tab for the page with the text and the image of the control's picture strip
    // (-1 for none); the first tab's page is shown, the others hidden. The tab's index.
    int AddTab(QWidget* page, const QString& text, int image);
    // Removes every tab; the pages belong to their owner.
    void DeleteAllItems();
    // False for an index out of range. Disabling the current tab keeps it selected.
    bool EnableItem(int index, bool enable);
    bool IsItemEnabled(int index) const;
    // True at once for the current tab; false for a disabled tab or an index out of range.
    bool SelectTab(int index);

private:
    std::vector<QIcon> m_images;
};
