#pragma once

#include "ArchiveBytes.h"

#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutBase.h"

#include <QAction>

#include <initializer_list>

// What the tests of the modules' layout views do to a view alike: select, ask a command's
// state as a toolbar asks, and take the layout as the project file keeps it.
namespace LayoutViewScene {

// The view's selection becomes exactly these objects, in order.
inline void Select(LayoutMatrixUI::CLayoutBase& view, std::initializer_list<LayoutMatrixSpace::CLayoutObject*> objects)
{
    view.UnSelectAll();
    for (LayoutMatrixSpace::CLayoutObject* object : objects)
        view.SelectElement(object, 0);
}

// Whether the window enables the command: handled and enabled.
template <class Window>
bool Enables(Window& window, int command)
{
    QAction probe;
    CCmdUI state;
    state.m_nID = command;
    state.m_pAction = &probe;
    return window.OnUpdateCommandUI(state) && probe.isEnabled();
}

// The layout with its validations as the project file keeps it.
inline QByteArray LayoutBytes(CMovrekDoc& document)
{
    return storedBytes([&document](CArchive& ar) { document.SerializeLayoutMatrix(ar); });
}

} // namespace LayoutViewScene
