#pragma once

class CArchive;

namespace PerformanceLevelCalculation {

class PLCommonBlockInterface;

// The block data of the archive's block records, from the name to the DC maximum, in
// either direction; the records of the two models differ only in what follows.
void ExchangeBlockData(CArchive& ar, PLCommonBlockInterface& block);

} // namespace PerformanceLevelCalculation
