#include "layout/CSafeFunctionTable.h"

#include "layout/SerializeIdGroups.h"
#include "serialization/XMLValueText.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CSafeFunctionTable, CObject, 1)

namespace {

bool holdsId(const CSafeFunctionTable::IOPairs& pairs, long id)
{
    return std::any_of(pairs.begin(), pairs.end(),
                       [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

// XML may surround the id with the blanks of its indentation.
bool parseSFId(QByteArrayView text, long& id)
{
    long long number = 0;
    if (!parseWholeNumber(text.trimmed(), number) || number < 1 || number > std::numeric_limits<qint32>::max())
        return false;
    id = long(number);
    return true;
}

} // namespace

CSafeFunctionTable::CSafeFunctionTable()
{
    ClearMemberList();
}

CSafeFunctionTable::CSafeFunctionTable(const CSafeFunctionTable& source)
    : CObject(), ISerializableObject(), m_table(source.m_table)
{
    ClearMemberList();
}

CSafeFunctionTable& CSafeFunctionTable::operator=(const CSafeFunctionTable& source)
{
    m_table = source.m_table;
    return *this;
}

bool CSafeFunctionTable::Add(long sfId, const IOPair& pair)
{
    if (sfId < 1 || pair.first == pair.second || Exists(sfId, pair))
        return false;
    m_table[sfId].push_back(pair);
    return true;
}

bool CSafeFunctionTable::Exists(long sfId, const IOPair& pair) const
{
    const auto found = m_table.find(sfId);
    return found != m_table.end() && std::find(found->second.begin(), found->second.end(), pair) != found->second.end();
}

bool CSafeFunctionTable::Delete(long sfId, const IOPair& pair, bool)
{
    const auto found = m_table.find(sfId);
    if (found == m_table.end())
        return false;
    IOPairs& pairs = found->second;
    const auto at = std::find(pairs.begin(), pairs.end(), pair);
    if (at == pairs.end())
        return false;
    pairs.erase(at);
    if (pairs.empty())
        m_table.erase(found);
    return true;
}

int CSafeFunctionTable::DeleteByIO(long ioId)
{
    return int(std::erase_if(m_table, [ioId](const auto& entry) { return holdsId(entry.second, ioId); }));
}

int CSafeFunctionTable::ReplaceIOInSFTable(long oldId, long newId)
{
    int changed = 0;
    for (auto& entry : m_table) {
        for (IOPair& pair : entry.second) {
            long& id = pair.first == oldId ? pair.first : pair.second;
            if (id != oldId)
                continue;
            id = newId;
            ++changed;
        }
    }
    return changed;
}

int CSafeFunctionTable::ReplaceSFId(long oldSfId, long newSfId)
{
    const auto found = m_table.find(oldSfId);
    if (found == m_table.end() || newSfId < 1)
        return 0;
    IOPairs pairs = std::move(found->second);
    m_table.erase(found);
    m_table[newSfId] = std::move(pairs);
    return 1;
}

int CSafeFunctionTable::ReplaceSFForOutput(long oldSfId, long newSfId, long outputId)
{
    if (oldSfId == newSfId)
        return 0;
    int moved = 0;
    for (const IOPair& pair : GetIOs(oldSfId)) {
        if (pair.second != outputId)
            continue;
        Delete(oldSfId, pair);
        Add(newSfId, pair);
        ++moved;
    }
    return moved;
}

CSafeFunctionTable::IOPairs CSafeFunctionTable::GetIOs(long sfId) const
{
    const auto found = m_table.find(sfId);
    return found == m_table.end() ? IOPairs() : found->second;
}

std::vector<long> CSafeFunctionTable::idsOf(long sfId, long IOPair::*id) const
{
    std::vector<long> ids;
    if (const auto found = m_table.find(sfId); found != m_table.end()) {
        for (const IOPair& pair : found->second)
            ids.push_back(pair.*id);
    }
    return ids;
}

std::vector<long> CSafeFunctionTable::GetInputs(long sfId) const
{
    return idsOf(sfId, &IOPair::first);
}

std::vector<long> CSafeFunctionTable::GetOutputs(long sfId) const
{
    return idsOf(sfId, &IOPair::second);
}

std::set<long> CSafeFunctionTable::GetSFsForOutput(long outputId) const
{
    std::set<long> ids;
    for (const auto& [sfId, pairs] : m_table)
        if (std::ranges::any_of(pairs, [outputId](const IOPair& pair) { return pair.second == outputId; }))
            ids.insert(sfId);
    return ids;
}

std::set<long> CSafeFunctionTable::GetSFs() const
{
    std::set<long> ids;
    for (const auto& entry : m_table)
        ids.insert(entry.first);
    return ids;
}

long CSafeFunctionTable::GetSFForIOs(long inputId, long outputId) const
{
    const IOPair pair(inputId, outputId);
    for (const auto& [sfId, pairs] : m_table) {
        if (std::find(pairs.begin(), pairs.end(), pair) != pairs.end())
            return sfId;
    }
    return -1;
}

void CSafeFunctionTable::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsLoading())
        RemoveAll();
    SerializeIdGroups(ar, m_table, [this](long sfId, const IOPair& pair) { Add(sfId, pair); });
}

int CSafeFunctionTable::MapMembersOfClassToXML()
{
    MapMemberToXMLNodeByFunction(
        &m_table,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializerForSFTable(name, node, storing, writer);
        },
        "IOTable");
    return 1;
}

XMLNode* CSafeFunctionTable::SerializerForSFTable(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!writer || !node)
        return nullptr;
    if (storing) {
        writeXML(*writer);
        return node;
    }
    return readXML(node, *writer) ? node : nullptr;
}

// The id is the element's text, before its "IOs" child.
void CSafeFunctionTable::writeXML(NodeWriter& writer) const
{
    XMLDocument* document = writer.GetXMLDocument();
    for (const auto& [sfId, pairs] : m_table) {
        XMLNode* function = writer.AddNode(1, "SFId");
        const QByteArray id = integerText(sfId);
        function->append_node(document->allocate_node(rapidxml::node_data, nullptr,
                                                      document->allocate_string(id.constData(), size_t(id.size())),
                                                      0, size_t(id.size())));
        writer.AddNode(1, "IOs", pairs);
        writer.PopNode();
    }
}

bool CSafeFunctionTable::readXML(XMLNode* node, NodeWriter& writer)
{
    RemoveAll();
    for (XMLNode* function = firstElement(node, "SFId"); function; function = function->next_sibling("SFId")) {
        long sfId = 0;
        if (!parseSFId(QByteArrayView(function->value(), qsizetype(function->value_size())), sfId)) {
            qDebug().noquote() << QStringLiteral("\nInvalid SF id on xml node SafetyFunctionTable of node %1.")
                                      .arg(QLatin1StringView(node->name(), qsizetype(node->name_size())));
            continue;
        }
        IOPairs pairs;
        if (!writer.LoadNode(firstElement(function, "IOs"), pairs))
            return false;
        if (Exists(sfId))
            continue;
        for (const IOPair& pair : pairs)
            Add(sfId, pair);
    }
    return true;
}

} // namespace LayoutMatrixSpace
