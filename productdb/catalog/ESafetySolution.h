#pragma once

#include "services/IAppInterface.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "plcalc/SubsystemBase.h"
#include "productdb/ESSDValParam.h"
#include "productdb/ESafetySolutionParam.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <list>
#include <memory>
#include <vector>

namespace ESDCatalogData {

class ESSDValParamRecord;
class ESafetySolutionParamRecord;

// An embedded safety solution of a catalog device: a PL subsystem whose PL is given
// directly, without channels, and what kind of thing of the device it is.
class ESafetySolution : public CObject, public PerformanceLevelCalculation::SubsystemBase, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ESafetySolution)

public:
    // Kinds outside these, read from a file, are kept and make nothing.
    enum essType : int { Input = 0, Output = 1, Safety = 2, Reset = 3, Mechanical = 4 };

    // PL given directly and bound to the PFH.
    ESafetySolution();
    ESafetySolution(const QString& name, const QString& description, char pl, elementDbTypes elementType, essType type,
                    PerformanceLevelCalculation::sbCategories category, double pfhd, double pfdd);
    // Copies carry copies of the validation tests and parameters.
    ESafetySolution(const ESafetySolution& source);
    ESafetySolution& operator=(const ESafetySolution& source);
    ~ESafetySolution() override;

    // A new solution of this one's own class copied from it.
    virtual std::unique_ptr<ESafetySolution> Duplicate() const;

    int IsInput() const { return Type == Input ? 1 : 0; }
    int IsOutput() const { return Type == Output ? 1 : 0; }
    int IsSafety() const { return Type == Safety ? 1 : 0; }
    int IsReset() const { return Type == Reset ? 1 : 0; }
    virtual int IsMechanical() const { return Type == Mechanical ? 1 : 0; }
    essType GetType() const { return Type; }
    void SetType(essType type) { Type = type; }
    int GetIECType() const { return IECType; }
    void SetIECType(int type) { IECType = type; }
    // The stored element type, else the one of the kind: input 14, output 13, reset 21.
    elementDbTypes GetQentarType() const;
    void SetQentarType(elementDbTypes type) { QentarType = type; }
    // '-' without a category, 'B', else the category's digit.
    char GetCategoryAsChar() const;
    int HasPLData() const { return PLData; }
    void EnablePLData(int flag) { PLData = flag; }
    double GetPFDd() const { return PFDd; }
    void SetPFDd(double value) { PFDd = value; }
    const ESSDValParamList& GetValidations() const { return Validations; }
    // Copies of the tests replace the solution's; their number.
    int SetValidations(const ESSDValParamList& tests);
    void DeleteValidations() { Validations.clear(); }
    const std::vector<ESafetySolutionParam>& GetParams() const { return Params; }
    void AddParam(const ESafetySolutionParam& parameter) { Params.push_back(parameter); }
    // Each false for a position outside the list.
    bool SetParamDesc(int position, const QString& description);
    bool SetParamUnits(int position, const QString& units);
    bool DeleteParamAt(int position);
    void DeleteParameters() { Params.clear(); }

    // A solution has no channels.
    PerformanceLevelCalculation::PLChannelInterface* GetSecondChannel() override { return nullptr; }
    const PerformanceLevelCalculation::PLChannelInterface* GetSecondChannel() const override { return nullptr; }
    PerformanceLevelCalculation::PLChannelInterface* GetFirstChannel() override { return nullptr; }
    const PerformanceLevelCalculation::PLChannelInterface* GetFirstChannel() const override { return nullptr; }
    PerformanceLevelCalculation::PLChannelInterface* GetTestChannel() override { return nullptr; }
    const PerformanceLevelCalculation::PLChannelInterface* GetTestChannel() const override { return nullptr; }
    void DeleteChannels() override {}

    // Written: the PL block only with PL data, the parameters only for a safety function.
    // Read: both wherever they stand.
    int MapMembersOfClassToXML() override;
    int ReadMembersFromXML(XMLNode* element = nullptr) override;

protected:
    // The validation tests as the file holds them; the maps of the subclasses share it.
    void mapValidationsToXML();
    // What the file's form held becomes the solution's.
    void takeValidationsFromXML();

private:
    // The fields of the file that the solution keeps elsewhere, while it is written or read.
    struct XMLForm
    {
        QString name;
        QString description;
        QString reference;
        QString manufacturer;
        int type = 0;
        int qentarType = -1;
        char pl = '-';
        int category = -1;
        double pfhd = 0.0;
        std::vector<ESafetySolutionParamRecord*> params;
        std::list<std::unique_ptr<ESSDValParamRecord>> tests;
    };
    void clearXMLParams();
    // Whether every value read lies in the domain the project file's reader gives it.
    bool heldInDomains();

    elementDbTypes QentarType = -1;
    essType Type = Input;
    int IECType = 0;
    int PLData = 1;
    double PFDd = 0.0;
    std::vector<ESafetySolutionParam> Params;
    ESSDValParamList Validations;
    std::unique_ptr<XMLForm> m_xml;
};

} // namespace ESDCatalogData
