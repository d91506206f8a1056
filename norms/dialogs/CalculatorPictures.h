#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

// The pictures calculators make for the measure: figures composed for the report and the
// files they are handed over in.
namespace NormativeDialogs::CalculatorPictures {

// The pictures stacked in `cells` rows of the full width on white, each scaled into its row
// with its proportions kept and centred; a null picture leaves its row white. Null for a size
// without area or no cells.
QImage ComposeFigure(const std::vector<QImage>& pictures, int cells, QSize size);

// The picture as a BMP in a new "vavXXXXXX.tmp" of the calculators' temporary folder, kept
// for the wizard, which takes it into the measure and deletes it; empty, with nothing left
// behind, when it cannot be written.
QString WriteTemporaryBitmap(const QImage& picture);

} // namespace NormativeDialogs::CalculatorPictures
