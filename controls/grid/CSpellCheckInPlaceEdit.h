#pragma once

#include "controls/CSpellCheckEdit.h"
#include "controls/grid/InPlaceTextEditor.h"

namespace CTableCtrlsInplace {

// The editor of a text cell in a table that checks spelling: misspelt words are marked and
// its context menu offers the suggestions.
class CSpellCheckInPlaceEdit : public InPlaceTextEditor<CustomUICtrls::CSpellCheckEdit>
{
public:
    using InPlaceTextEditor::InPlaceTextEditor;
};

} // namespace CTableCtrlsInplace
