#pragma once

class QComboBox;

// Makes the dropped list of a drop list as wide as its widest item text from firstItem on, in
// the list's font, plus one average character, a vertical scroll bar and the two window edges.
void FitDropDownWidth(QComboBox& list, int firstItem = 0);
