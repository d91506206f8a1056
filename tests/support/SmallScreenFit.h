#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The room a dialog has on a 1366 x 768 screen under a task bar.
inline constexpr QSize SmallScreenArea(1366, 728);

// Why the shown dialog, as it opened, is not whole inside the small screen's work area with its
// window frame (its buttons under a task bar, its title bar off the screen); empty when it is.
inline std::string openedOutsideSmallScreen(const QWidget& dialog)
{
    const QRect framed = dialog.frameGeometry();
    if (QRect(QPoint(0, 0), SmallScreenArea).contains(framed))
        return {};
    return "is framed at " + std::to_string(framed.x()) + ", " + std::to_string(framed.y()) + " as "
        + std::to_string(framed.width()) + " x " + std::to_string(framed.height());
}

// The font at the scale, as a screen scaled up shows it.
inline QFont scaledFont(QFont font, double scale)
{
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// The shown dialog made as small as that screen needs, its window frame included.
inline void shrinkToSmallScreen(QWidget& dialog)
{
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    dialog.resize(dialog.size().boundedTo(SmallScreenArea - frame));
    QCoreApplication::processEvents();
}

// Whether the button lies whole and visible inside the dialog.
inline bool wholeInside(const QWidget& dialog, const QAbstractButton& button)
{
    const QRect placed(button.mapTo(&dialog, QPoint(0, 0)), button.size());
    return dialog.rect().contains(placed) && button.visibleRegion().boundingRect() == button.rect();
}

// Why the shown dialog does not fit the small screen: too big, or a button shown outside any
// scrolled part of it is cut or out of it; empty when it fits.
inline std::string smallScreenMisfit(QWidget& dialog)
{
    shrinkToSmallScreen(dialog);
    if (!dialog.isVisible())
        return "is not shown";
    const QSize framed = dialog.frameGeometry().size();
    if (framed.width() > SmallScreenArea.width() || framed.height() > SmallScreenArea.height())
        return "is " + std::to_string(framed.width()) + " x " + std::to_string(framed.height());
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        bool scrolled = false;
        for (const QWidget* above = button->parentWidget(); above && above != &dialog; above = above->parentWidget())
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(above);
        if (!scrolled && !wholeInside(dialog, *button))
            return "cuts the button \"" + button->text().toStdString() + "\"";
    }
    return {};
}

// The shown dialog fits the small screen with each of the buttons whole and visible inside it.
inline void ExpectFitsSmallScreen(QWidget& dialog, std::initializer_list<const QAbstractButton*> buttons)
{
    EXPECT_EQ(smallScreenMisfit(dialog), "") << dialog.metaObject()->className();
    for (const QAbstractButton* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisibleTo(&dialog)) << qPrintable(button->text());
        EXPECT_TRUE(wholeInside(dialog, *button)) << qPrintable(button->text());
    }
}

// Each dialog the makers build, shown, fits the small screen.
using DialogMaker = std::function<std::unique_ptr<QDialog>()>;
template <class Dialog>
std::unique_ptr<QDialog> madeDialog()
{
    return std::make_unique<Dialog>();
}
inline void ExpectEachFitsSmallScreen(const std::vector<DialogMaker>& makers)
{
    for (const DialogMaker& make : makers) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        EXPECT_EQ(smallScreenMisfit(*dialog), "") << dialog->metaObject()->className();
    }
}
