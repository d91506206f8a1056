#pragma once

#include "../document/ElementTemplateScene.h"
#include "controls/CListCtrlEx.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CRiskZone.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace ElementBlockTesting {

using namespace ElementSceneFixture;

// The texts of the row's cells.
inline QStringList rowTexts(const CustomUICtrls::CListCtrlEx& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        texts << list.GetItemText(row, column);
    return texts;
}

// The application naming the palette's input, output, container and PLC types.
struct NamingApp : DocumentTestHost::DocumentApp
{
    int GetLayoutElementNameByType(elementDbTypes type, QString& text) const override
    {
        switch (type) {
        case PaletteInput: text = QStringLiteral("Light curtain"); return 1;
        case PaletteOutput: text = QStringLiteral("Contactor"); return 1;
        case PaletteContainer: text = QStringLiteral("Cabinet"); return 1;
        case PalettePLC: text = QStringLiteral("Safety PLC"); return 1;
        default: return 0;
        }
    }
};

// A project with access point 1 "Press", templates in a folder of the test and a basic layout
// view the frame knows as a layout view.
struct ElementBlockScene : ::testing::Test
{
    ElementBlockScene()
    {
        for (const PaletteType& entry : Palette)
            app.elementKinds[entry.type] = entry.kind;
        app.templatesFolder = folder.path();
        document.SetDialogs(&dialogs);
        auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        zone->SetID(1);
        zone->SetAccessPointType(2);
        zone->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(zone));
        view.SetDocument(&document);
        frame.layoutViews.insert(&view);
        frame.screenOrigin = QPoint(100, 200);
    }
    ~ElementBlockScene() override { document.SetDialogs(nullptr); }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    template <class Element>
    Element& element(long id, elementDbTypes type, const QString& description, const QRect& rect,
                     LayoutMatrixSpace::CLayoutContainer* container = nullptr)
    {
        auto& placed = layout.template place<Element>(id, type, container);
        placed.SetDescription(description);
        placed.SetRect(rect);
        return placed;
    }

    NamingApp app;
    ElementScene s;
    CMovrekDoc& document = s.document;
    DocumentLayoutBuilder& layout = s.layout;
    DocumentTestHost::RecordingFrame& frame = s.frame;
    QTemporaryDir folder;
    DocumentTestHost::ScriptedDialogs dialogs;
    LayoutMatrixUI::CLayoutViewBasic view;
};

} // namespace ElementBlockTesting
