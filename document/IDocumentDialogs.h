#pragma once

#include <QtGlobal>

class CLogFont;

// The dialogs the project document runs. Without a factory installed every dialog answers
// Cancel.
class IDocumentDialogs
{
public:
    virtual ~IDocumentDialogs() = default;

    // The font dialog over the main window, started from the font and colour given; true on OK
    // with both changed to the choice.
    virtual bool ChooseFont(CLogFont& font, quint32& colour) = 0;
};
