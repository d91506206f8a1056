#include "modules/reqmatrix/dialogs/CLabelColorPicker.h"

#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QColorDialog>
#include <QMenu>
#include <QPixmap>

namespace LayoutMatrixUI {

CLabelColorPicker::CLabelColorPicker(QWidget* parent)
    : QPushButton(parent)
    , m_menu(new QMenu(this))
{
    // The label colours a layout uses most, by the name a user knows them by.
    const struct
    {
        const char* name;
        quint32 colour;
    } palette[] = {{"White", RGBValue(255, 255, 255)}, {"Yellow", RGBValue(255, 255, 0)},
                   {"Orange", RGBValue(255, 165, 0)},  {"Red", RGBValue(255, 0, 0)},
                   {"Green", RGBValue(0, 255, 0)},     {"Cyan", RGBValue(0, 255, 255)},
                   {"Blue", RGBValue(0, 0, 255)},      {"Grey", RGBValue(192, 192, 192)}};
    for (const auto& entry : palette) {
        const quint32 colour = entry.colour;
        m_menu->addAction(Swatch(colour), QString::fromLatin1(entry.name), this, [this, colour] { SetColor(colour); });
    }
    m_menu->addSeparator();
    m_other = m_menu->addAction(QStringLiteral("Other"), this, &CLabelColorPicker::ChooseOtherColor);
    setMenu(m_menu);
    SetColor(m_colour);
}

QIcon CLabelColorPicker::Swatch(quint32 colour)
{
    QPixmap square(16, 16);
    square.fill(toQColor(colour));
    return QIcon(square);
}

void CLabelColorPicker::SetColor(quint32 colour)
{
    m_colour = colour & 0xFFFFFF;
    setIcon(Swatch(m_colour));
}

void CLabelColorPicker::SetOtherCaption(const QString& caption)
{
    m_other->setText(caption);
}

QString CLabelColorPicker::GetOtherCaption() const
{
    return m_other->text();
}

void CLabelColorPicker::ChooseOtherColor()
{
    QColorDialog chooser(toQColor(m_colour), window());
    if (ReqMatrixModule::RunModal(chooser) == MsgBox::IDOK && chooser.currentColor().isValid())
        SetColor(fromQColor(chooser.currentColor()));
}

} // namespace LayoutMatrixUI
