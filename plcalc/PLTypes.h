#pragma once

#include <QtGlobal>

namespace PerformanceLevelCalculation {

// Plain 32-bit integers: their numbering is stored in project files and XML, and files
// may hold values outside the named ones.
using sbCategories = qint32;
using sbPLFrom = qint32;
using sbMTTFdFrom = qint32;
using sbDCFrom = qint32;
using sbCCFFrom = qint32;
using sbRequeriments = qint32;
using elDCFrom = qint32;
using elMTTFdFrom = qint32;
using elTechnology = qint32;
using blDCFrom = qint32;
// How a redundant channel of a component is made: 0 integrated in the component, 1 an
// additional identical component, 2 a component picked from the layout, 3 omitted, -1 no answer.
using redundancyGeneration = qint32;
using blockMTTFdOpt = qint32;
using sfPLFrom = qint32;

constexpr sbCategories CategoryB = 0;
constexpr sbCategories Category1 = 1;
constexpr sbCategories Category2 = 2;
constexpr sbCategories Category3 = 3;
constexpr sbCategories Category4 = 4;
// A category nobody has set yet: a component whose PL comes from its data sheet starts so, as
// the catalogue's solutions and the VDMA 66413 use cases store theirs, so that it never passes
// for category B.
constexpr sbCategories CategoryNotSet = -1;

constexpr sbPLFrom PLFromCategory = 0;
constexpr sbPLFrom PLDirect = 1;

constexpr sbMTTFdFrom MTTFdFromChannels = 0;
constexpr sbMTTFdFrom MTTFdDirect = 1;

constexpr sbDCFrom DCFromChannels = 0;
constexpr sbDCFrom DCDirect = 1;

constexpr sbCCFFrom CCFFromDirect = 0;
constexpr sbCCFFrom CCFFromMeasures = 1;

// An element's DC is entered or taken from a diagnostic measure; its MTTFd is entered
// or derived from B10d.
constexpr elDCFrom ElementDCDirect = 0;
constexpr elDCFrom ElementDCFromMeasure = 1;
constexpr elMTTFdFrom ElementMTTFdDirect = 0;
constexpr elMTTFdFrom ElementMTTFdFromB10d = 1;
constexpr elTechnology DefaultTechnology = 6;

// A block takes its MTTFd and DC from its elements unless told otherwise: note that 0
// means "from the elements" here and "direct" for an element.
constexpr blockMTTFdOpt BlockMTTFdFromElements = 0;
constexpr blockMTTFdOpt BlockMTTFdDirect = 1;
constexpr blDCFrom BlockDCFromElements = 0;
constexpr blDCFrom BlockDCDirect = 1;
constexpr blDCFrom BlockDCFromMeasures = 2;

constexpr sfPLFrom PLrFromAnalysis = 0;
constexpr sfPLFrom PLrDirect = 1;

constexpr sbRequeriments BasicPrinciplesUsed = 0;
constexpr sbRequeriments WellTriedPrinciples = 1;
constexpr sbRequeriments WellTriedComponents = 2;
constexpr sbRequeriments SingleFault = 3;
constexpr sbRequeriments DemandRateLow = 4;
constexpr sbRequeriments AccumulatedFaultsNoLoss = 5;
constexpr int RequerimentCount = 8;

constexpr char NoPL = '-';

// The checks a subsystem verification runs, as bits.
using sbVerifyFlags = qint32;
constexpr sbVerifyFlags VerifyChannels = 1;
constexpr sbVerifyFlags VerifySubsystemMTTFd = 2;
constexpr sbVerifyFlags VerifyCCF = 4;
constexpr sbVerifyFlags VerifyDCAvg = 8;
constexpr sbVerifyFlags VerifyZeroPFh = 16;
constexpr sbVerifyFlags VerifyAll = 31;

} // namespace PerformanceLevelCalculation
