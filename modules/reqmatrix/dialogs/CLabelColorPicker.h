#pragma once

#include <QPushButton>

class QMenu;

namespace LayoutMatrixUI {

// A button showing a label colour (0x00BBGGRR) that offers a few colours in its menu and, under
// the entry for other colours, the full colour chooser run through the program's services.
class CLabelColorPicker : public QPushButton
{
    Q_OBJECT
public:
    explicit CLabelColorPicker(QWidget* parent = nullptr);

    // The square of the colour (0x00BBGGRR) that the picker's button and entries show.
    static QIcon Swatch(quint32 colour);

    quint32 GetColor() const { return m_colour; }
    void SetColor(quint32 colour);
    // The caption of the menu's entry for other colours.
    void SetOtherCaption(const QString& caption);
    QString GetOtherCaption() const;
    // Runs the full colour chooser; the colour changes on OK only.
    void ChooseOtherColor();

private:
    quint32 m_colour = 0xFFFFFF;
    QMenu* m_menu;
    QAction* m_other;
};

} // namespace LayoutMatrixUI
