#pragma once

#include "controls/grid/InPlaceTextEditor.h"

#include <QPlainTextEdit>

namespace CTableCtrlsInplace {

// The editor of a text cell.
class CInPlaceEdit : public InPlaceTextEditor<QPlainTextEdit>
{
public:
    using InPlaceTextEditor::InPlaceTextEditor;
};

} // namespace CTableCtrlsInplace
