#pragma once

namespace PerformanceLevelCalculation {
class Subsistema;
}

// What applying a mapping template changes in the graphic PL model.
class IMappingModel
{
public:
    virtual ~IMappingModel() = default;
    // A new graphic subsystem made from the data on the layout element: its id, 0 or less when
    // none was made.
    virtual long CreateSubsystem(long layoutId, PerformanceLevelCalculation::Subsistema& data) = 0;
    // The existing subsystem takes the data, its name too with copyName; false when it could not.
    virtual bool ReplaceSubsystem(long subsystemId, PerformanceLevelCalculation::Subsistema& data, long layoutId,
                                  int copyName) = 0;
};
