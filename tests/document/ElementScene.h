#pragma once

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "document/CMovrekDoc.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace ElementSceneFixture {

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

// The palette's element types, each with its function kind and the first id of its range.
struct PaletteType
{
    elementDbTypes type;
    functionType kind;
    int firstId;
};
inline constexpr PaletteType Palette[] = {
    {3, 0, 100},  {4, 1, 200},   {7, 2, 300},   {34, 2, 350},  {5, 3, 400},  {40, 4, 500},
    {14, 5, 600}, {15, 6, 700},  {8, 7, 800},   {26, 8, 900},  {6, 9, 1000}, {12, 10, 1100},
    {32, 11, 1200}, {11, 12, 1300}, {16, 13, 1400},
};
inline constexpr elementDbTypes PaletteInput = 3;
inline constexpr elementDbTypes PaletteOutput = 4;
inline constexpr elementDbTypes PaletteContainer = 7;
inline constexpr elementDbTypes PaletteLogic = 5;
inline constexpr elementDbTypes PalettePictogram = 40;
inline constexpr elementDbTypes PalettePLC = 8;
inline constexpr elementDbTypes PaletteIOModule = 32;

inline std::map<uint16_t, MatrixTableItem> paletteTable()
{
    std::map<uint16_t, MatrixTableItem> table;
    for (const PaletteType& entry : Palette) {
        table[uint16_t(entry.type)].Codigo = entry.firstId;
        table[uint16_t(entry.type)].Tipo = entry.kind;
    }
    return table;
}

// A document on a frame whose one layout view is view, with the palette's id ranges.
struct ElementScene
{
    ElementScene()
    {
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), paletteTable(), 0);
        document.SetFrame(&frame);
        frame.layoutViews.insert(&view);
        frame.clientOrigin = QPoint(10, 20);
    }
    ~ElementScene() { document.SetFrame(nullptr); }

    CMovrekDoc::ElementDrop drop(elementDbTypes type, QPoint client = QPoint(1010, 2020), int openEditor = 0)
    {
        return document.DropElement(&view, client, type, openEditor, 0);
    }
    bool inLayout(const CLayoutObject* object)
    {
        const CLayoutObjectList& list = document.GetLayoutElementLst();
        return std::find(list.begin(), list.end(), object) != list.end();
    }
    bool idInUse(long id) { return document.GetLayoutIdGenerator().FindId(id); }
    // A container of the layout at the rectangle.
    CLayoutContainer& containerAt(long id, const QRect& rect)
    {
        auto& container = layout.place<CLayoutContainer>(id, PaletteContainer);
        container.SetRect(rect);
        return container;
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    DocumentTestHost::RecordingFrame frame;
    QWidget view;
};

// The application answering the palette's kinds over a scene.
struct ElementFixture : ::testing::Test
{
    ElementFixture()
    {
        for (const PaletteType& entry : Palette)
            app.elementKinds[entry.type] = entry.kind;
    }

    DocumentTestHost::DocumentApp app;
    ElementScene s;
    CMovrekDoc& document = s.document;
    DocumentLayoutBuilder& layout = s.layout;
    DocumentTestHost::RecordingFrame& frame = s.frame;
};

} // namespace ElementSceneFixture
