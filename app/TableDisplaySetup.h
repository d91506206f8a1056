#pragma once

namespace CustomUICtrls {
class CTableCtrl;
}

// Gives a grid of the program the user's display preferences, as each grid does once when it
// is set up: the icon size of all cells, the table font and the colour schema shared by all
// tables. The grid icon size, for the grid's own pictures.
int ApplyTableDisplayPreferences(CustomUICtrls::CTableCtrl& table);
