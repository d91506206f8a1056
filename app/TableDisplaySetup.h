#pragma once

class CMovrekAppServices;

namespace CustomUICtrls {
class CTableCtrl;
}

// Gives every table made from now on the user's icon size and colour schema. Start-up does so
// before the first window: that window makes no grid of its own any more, and a table made
// before the first grid (the scoring matrix, the audit criteria) took the defaults, to change
// its look once a grid was made.
void ApplySharedTableDisplayPreferences(const CMovrekAppServices& services);

// Gives a grid of the program the user's display preferences, as each grid does once when it
// is set up: the icon size of all cells, the table font and the colour schema shared by all
// tables. The grid icon size, for the grid's own pictures.
int ApplyTableDisplayPreferences(CustomUICtrls::CTableCtrl& table);
