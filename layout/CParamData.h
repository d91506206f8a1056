#pragma once

#include "layout/PLCCfgParams.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class CArchive;
class ISerializableObject;

namespace LayoutMatrixSpace {

// The numbered input and output parameters of a PLC or a safety relay, each with its
// description. Ids start at 1; a new parameter takes the largest id plus one.
class CParamData
{
public:
    // Which map an operation names; any other value names none.
    enum enumParamMap : int { InputParams = 0, OutputParams = 1 };
    using ParamMap = PLCCfgParams::Map;

    CParamData() = default;
    CParamData(const CParamData& source) { DeepCopy(source); }
    CParamData& operator=(const CParamData& source)
    {
        DeepCopy(source);
        return *this;
    }
    virtual ~CParamData() = default;

    // 0 when the map holds that description already (case counts).
    int AddParam(const QString& description, int selector);
    int DeleteParam(int selector, quint32 id);
    // The number of ids removed.
    int DeleteIds(int selector, const std::vector<quint32>& ids);
    // No test for a description used twice.
    int SetParamDesc(quint32 id, int selector, const QString& description);
    int GetParam(quint32 id, int selector, QString& description) const;
    int ParamIdExists(quint32 id, int selector) const;
    int ParamDescExists(const QString& description, int selector) const;
    // 0 for an empty map.
    quint32 GetLastId(int selector) const;
    int GetNumOfParams(int selector) const;
    // The out map becomes a copy of the selected one.
    void GetParamMap(int selector, ParamMap& map) const;
    // Merges the given map in: its ids take its descriptions, the others stay.
    void SetParamMap(int selector, const ParamMap* map);
    void Clear();

    // For the input map, then the output map: the count, then each id with its description.
    void Serialize(CArchive& ar);
    // The owner's "InputsParameters" and "OutputsParameters" members.
    void MapParamMapsToXML(ISerializableObject& owner);

protected:
    ParamMap* SelectMap(int selector);
    const ParamMap* SelectMap(int selector) const;
    void DeepCopy(const CParamData& source);

private:
    ParamMap m_inputParams;
    ParamMap m_outputParams;
};

} // namespace LayoutMatrixSpace
