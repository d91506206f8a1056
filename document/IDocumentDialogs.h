#pragma once

#include <QtGlobal>

class CLogFont;
class QString;
class QWidget;

// The dialogs the project document runs. Without a factory installed every dialog answers
// Cancel.
class IDocumentDialogs
{
public:
    virtual ~IDocumentDialogs() = default;

    // The font dialog over the main window, started from the font and colour given; true on OK
    // with both changed to the choice.
    virtual bool ChooseFont(CLogFont& font, quint32& colour) = 0;
    // Where the layout background comes from, asked over the parent (the main window for
    // null): false on Cancel, else source 0 for the access-point drawing's picture and 1 for
    // a new picture file.
    virtual bool ChooseLayoutBackgroundSource(QWidget* parent, int& source) = 0;
    // An existing file chosen over the main window with the "description|pattern|...||"
    // filter, starting in the folder; empty on Cancel.
    virtual QString AskOpenFile(const QString& filter, const QString& folder) = 0;
};
