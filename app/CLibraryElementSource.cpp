#include "app/CLibraryElementSource.h"

#include "services/IAppInterface.h"
#include "plcalc/Subsistema.h"

int CLibraryElementSource::AskAndLoad(IAppInterface& app, QWidget* parent,
                                      PerformanceLevelCalculation::BElement& element, int vdmaFunctionMask,
                                      int vdmaLockOption)
{
    switch (app.AskLibrarySource(parent)) {
    case Sistema:
        return app.LoadElementFromSistema(parent, element);
    case Vdma: {
        // The library browser fills a subsystem as well; only the element is wanted.
        PerformanceLevelCalculation::Subsistema scratch;
        return app.LoadElementFromVDMA_Type2_3(scratch, element, vdmaFunctionMask, vdmaLockOption, parent);
    }
    default:
        return 0;
    }
}
