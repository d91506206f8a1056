#pragma once

#include "ElementScene.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"

#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace ElementSceneFixture {

// An element scene whose document asks the scripted dialogs, with a folder for template files
// and the inputs and outputs that templates carry.
struct ElementTemplateFixture : ElementFixture
{
    ElementTemplateFixture() { document.SetDialogs(&dialogs); }
    ~ElementTemplateFixture() override { document.SetDialogs(nullptr); }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // An input in the top row and an output in the row below, by id.
    LayoutMatrixSpace::CLayoutInputElement& input(long id, const QString& description)
    {
        auto& element = layout.place<LayoutMatrixSpace::CLayoutInputElement>(id, PaletteInput);
        element.SetDescription(description);
        element.SetRect(QRect(10 * int(id), 0, 10, 10));
        return element;
    }
    LayoutMatrixSpace::CLayoutOutputElement& output(long id, const QString& description)
    {
        auto& element = layout.place<LayoutMatrixSpace::CLayoutOutputElement>(id, PaletteOutput);
        element.SetDescription(description);
        element.SetRect(QRect(10 * int(id), 50, 10, 10));
        return element;
    }

    QTemporaryDir folder;
    DocumentTestHost::ScriptedDialogs dialogs;
};

// What a block read appended to lists of the caller's, freed with it.
struct ReadBlock
{
    ReadBlock() = default;
    ReadBlock(const ReadBlock&) = delete;
    ReadBlock& operator=(const ReadBlock&) = delete;
    ~ReadBlock()
    {
        for (LayoutMatrixSpace::CLayoutObject* element : elements) {
            element->Free();
            delete element;
        }
        for (LayoutMatrixSpace::CLayoutObject* link : links)
            delete link;
    }
    LayoutMatrixSpace::CLayoutObjectList elements;
    LayoutMatrixSpace::CLayoutObjectList links;
};

} // namespace ElementSceneFixture
