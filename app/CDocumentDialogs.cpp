#include "app/CDocumentDialogs.h"

#include "platform/CLogFont.h"
#include "platform/ColorRef.h"

#include <QColorDialog>
#include <QFontDialog>

bool CDocumentDialogs::ChooseFont(CLogFont& font, quint32& colour)
{
    QWidget* parent = m_mainWindow ? m_mainWindow() : nullptr;
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font.toQFont(), parent);
    if (!accepted)
        return false;
    const QColor chosenColour = QColorDialog::getColor(toQColor(colour), parent);
    if (!chosenColour.isValid())
        return false;
    font = CLogFont::fromQFont(chosen, CLogFont::DefaultDpi, font.faceForm());
    colour = fromQColor(chosenColour);
    return true;
}
