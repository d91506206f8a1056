#pragma once

class QString;

namespace PLDiagram {

// The text made usable as a proposed file name: path and wildcard characters become '-', the
// separators ';', ':', '<' and '>' spaces, double quotes apostrophes, and line breaks go.
void MakeValidFileName(QString& text);

} // namespace PLDiagram
