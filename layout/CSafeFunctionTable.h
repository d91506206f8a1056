#pragma once

#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace LayoutMatrixSpace {

// A safety relay's table from safety function id to the (input element id, output element
// id) pairs through which the relay realises that function. Ids of safety functions are 1
// or more, a pair joins two different elements and appears once per function, pairs keep
// the order in which they were added, and no function is kept without pairs.
class CSafeFunctionTable : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CSafeFunctionTable)

public:
    using IOPair = std::pair<long, long>;
    using IOPairs = std::vector<IOPair>;
    using Table = std::map<long, IOPairs>;

    CSafeFunctionTable();
    CSafeFunctionTable(const CSafeFunctionTable& source);
    CSafeFunctionTable& operator=(const CSafeFunctionTable& source);

    // False, and nothing changes, for a function id below 1, equal ids or a pair the
    // function has already.
    bool Add(long sfId, long inputId, long outputId) { return Add(sfId, IOPair(inputId, outputId)); }
    bool Add(long sfId, const IOPair& pair);
    bool Exists(long sfId) const { return m_table.count(sfId) != 0; }
    bool Exists(long sfId, const IOPair& pair) const;
    // The number of functions removed.
    int Delete(long sfId) { return int(m_table.erase(sfId)); }
    // True when the pair was found; the function goes with its last pair. The flag is
    // kept for callers that pass it and changes nothing.
    bool Delete(long sfId, const IOPair& pair, bool = false);
    // Removes every function with a pair that names the element; the number removed.
    int DeleteByIO(long ioId);
    // An element id replaced in every pair, the input id first; the number of pairs changed.
    int ReplaceIOInSFTable(long oldId, long newId);
    // The pairs of oldSfId move to newSfId, replacing what it had; 1 when they moved. 0 and
    // no change for an absent oldSfId or a newSfId below 1.
    int ReplaceSFId(long oldSfId, long newSfId);
    // The pairs of oldSfId that end on the output move to newSfId, which does not repeat a pair
    // it has; a newSfId below 1 only removes them. The number of pairs taken from oldSfId: 0,
    // and no change, when newSfId is oldSfId.
    int ReplaceSFForOutput(long oldSfId, long newSfId, long outputId);
    void RemoveAll() { m_table.clear(); }
    int GetCount() const { return int(m_table.size()); }
    IOPairs GetIOs(long sfId) const;
    // The input or output ids of the function's pairs in order, repeated ones included.
    std::vector<long> GetInputs(long sfId) const;
    std::vector<long> GetOutputs(long sfId) const;
    std::set<long> GetSFs() const;
    // The lowest function id with the pair; -1 when none has it.
    long GetSFForIOs(long inputId, long outputId) const;
    // The safety functions that act on the output, whatever their input.
    std::set<long> GetSFsForOutput(long outputId) const;
    const Table& GetTable() const { return m_table; }

    // The same functions with the same pairs in the same order.
    bool operator==(const CSafeFunctionTable& other) const { return m_table == other.m_table; }

    // The class record, the number of functions, then per function in ascending id order
    // its id, the number of its pairs and the pairs; all 32-bit. Reading replaces the table
    // and takes the pairs as Add does.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    // The "IOTable" member: an "SFId" element per function, its id as text and its pairs
    // in an "IOs" child. Reading skips a function whose id is no decimal number from 1 to
    // the largest 32-bit one.
    XMLNode* SerializerForSFTable(const char* name, XMLNode* node, int storing, NodeWriter* writer);

private:
    std::vector<long> idsOf(long sfId, long IOPair::*id) const;
    void writeXML(NodeWriter& writer) const;
    bool readXML(XMLNode* node, NodeWriter& writer);

    Table m_table;
};

} // namespace LayoutMatrixSpace
