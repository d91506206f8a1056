#pragma once

#include <QPushButton>

namespace CustomUICtrls {

// The push button of the dialogs: an image from the program's bitmaps and a tooltip only
// when there is a text for it.
class CMFCButtonEx : public QPushButton
{
    Q_OBJECT

public:
    explicit CMFCButtonEx(QWidget* parent = nullptr);

    // False when the program has no such bitmap.
    bool SetImage(int bitmapId);
    // Reads the bitmap SetImage shows, on any thread: setting it then reads nothing.
    static void PrepareImage(int bitmapId);
    void SetTooltipIfAny(const QString& text);
};

} // namespace CustomUICtrls
