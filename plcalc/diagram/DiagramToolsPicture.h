#pragma once

#include <QImage>

namespace PerformanceLevelCalculation {

// The picture of diagram objects that have none of their own: a wrench crossed with a
// screwdriver. Drawn once, on whichever thread first asks: every new project makes a diagram,
// and a diagram that changes its picture detaches from the shared one.
const QImage& DiagramToolsPicture();

} // namespace PerformanceLevelCalculation
