#pragma once

#include "app/IAppInterface.h"
#include "plcalc/SubsystemBase.h"

#include <QString>

namespace ESDCatalogData {

// An embedded safety solution of a catalog device: a PL subsystem whose PL is given
// directly, without channels, and what kind of thing of the device it is.
class ESafetySolution : public PerformanceLevelCalculation::SubsystemBase
{
public:
    enum essType { Input = 0, Output = 1, Safety = 2, Reset = 3, Mechanical = 4 };

    // PL given directly and bound to the PFH.
    ESafetySolution();
    ESafetySolution(const QString& name, const QString& description, char pl, elementDbTypes elementType, essType type,
                    PerformanceLevelCalculation::sbCategories category, double pfhd, double pfdd);
    ESafetySolution(const ESafetySolution& source) = default;
    ESafetySolution& operator=(const ESafetySolution& source) = default;
    ~ESafetySolution() override = default;

    int IsInput() const { return Type == Input ? 1 : 0; }
    int IsOutput() const { return Type == Output ? 1 : 0; }
    int IsSafety() const { return Type == Safety ? 1 : 0; }
    int IsReset() const { return Type == Reset ? 1 : 0; }
    int IsMechanical() const { return Type == Mechanical ? 1 : 0; }
    essType GetType() const { return Type; }
    void SetType(essType type) { Type = type; }
    int GetIECType() const { return IECType; }
    void SetIECType(int type) { IECType = type; }
    // The stored element type, else the one of the kind: input 14, output 13, reset 21.
    elementDbTypes GetQentarType() const;
    void SetQentarType(elementDbTypes type) { QentarType = type; }
    int HasPLData() const { return PLData; }
    void EnablePLData(int flag) { PLData = flag; }
    double GetPFDd() const { return PFDd; }
    void SetPFDd(double value) { PFDd = value; }

    // A solution has no channels.
    PerformanceLevelCalculation::PLChannelInterface* GetSecondChannel() override { return nullptr; }
    const PerformanceLevelCalculation::PLChannelInterface* GetSecondChannel() const override { return nullptr; }
    PerformanceLevelCalculation::PLChannelInterface* GetFirstChannel() override { return nullptr; }
    const PerformanceLevelCalculation::PLChannelInterface* GetFirstChannel() const override { return nullptr; }
    PerformanceLevelCalculation::PLChannelInterface* GetTestChannel() override { return nullptr; }
    const PerformanceLevelCalculation::PLChannelInterface* GetTestChannel() const override { return nullptr; }
    void DeleteChannels() override {}

private:
    elementDbTypes QentarType = -1;
    essType Type = Input;
    int IECType = 0;
    int PLData = 1;
    double PFDd = 0.0;
};

} // namespace ESDCatalogData
