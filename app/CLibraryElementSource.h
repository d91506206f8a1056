#pragma once

namespace PerformanceLevelCalculation {
class BElement;
}
class IAppInterface;
class QWidget;

// Where the PL data of an element may come from: the SISTEMA library or a VDMA 66413
// library, as the user chooses when asked.
class CLibraryElementSource
{
public:
    // The application's answers for the two libraries.
    enum Library { Sistema = 1024, Vdma = 1025 };

    // Asks which library and loads the element from it (a VDMA device of the function mask,
    // with the lock option); non-zero when the element took the data of a library element,
    // 0 when the question or the library was cancelled.
    static int AskAndLoad(IAppInterface& app, QWidget* parent, PerformanceLevelCalculation::BElement& element,
                          int vdmaFunctionMask, int vdmaLockOption);
};
