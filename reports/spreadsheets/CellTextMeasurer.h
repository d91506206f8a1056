#pragma once

#include <QSize>
#include <QString>

#include <optional>

// Measures texts as the screen draws them in a 10-point font of a face, one line per line
// break and no other breaks, so that a row can be made tall enough for a wrapped cell.
class CellTextMeasurer
{
public:
    virtual ~CellTextMeasurer() = default;

    // The text's size in screen pixels: the widest line, and the height of all lines; none
    // when no font of the face can be had.
    virtual std::optional<QSize> TextSize(const QString& faceName, const QString& text) const = 0;

    // The measurer in use: the screen's, unless another is installed.
    static const CellTextMeasurer& Installed();
    // Puts the measurer (not owned; it must outlive its use) in place of the screen's; null
    // brings the screen's back.
    static void Install(const CellTextMeasurer* measurer);
};
