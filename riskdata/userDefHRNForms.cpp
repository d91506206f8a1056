#include "riskdata/userDefHRN.h"

#include "platform/CArchive.h"
#include "platform/Windows1252.h"
#include "riskdata/CountedRecords.h"
#include "serialization/XMLOwnedObjectMap.h"
#include "serialization/XMLVersionNode.h"

namespace RisksAssessmentSpace {

// ---------------------------------------------------------------- archive form

void userDefHRN::Serialize(CArchive& ar, quint32 version)
{
    if (ar.IsLoading()) {
        // Read into a template of its own, so that a damaged archive leaves this one as it was.
        userDefHRN read{NoDefaults{}};
        read.load(ar, version);
        swapContents(read);
        return;
    }
    ar.WriteClass(staticClass());
    ar << m_id << m_localeId << qint32(m_functionFactor) << qint32(m_severityFactor)
       << fromWindows1252(QByteArrayView(m_formula.data(), qsizetype(m_formula.size())));
    ar << quint32(m_factors.size());
    for (const auto& [id, factor] : m_factors) {
        ar << qint32(id);
        factor->Serialize(ar);
    }
    SerializeHRNMap(ar);
    SerializeFuncRangeMap(ar);
    SerializeHRNMatrixMap(ar, version);
    SerializeHRNMatrixCellValues(ar);
}

void userDefHRN::load(CArchive& ar, quint32 version)
{
    quint32 schema = 0;
    ar.ReadClass(staticClass(), &schema);
    if (schema == 2) {
        qint32 functionFactor = 0;
        qint32 severityFactor = 0;
        QString formula;
        ar >> m_id >> m_localeId >> functionFactor >> severityFactor >> formula;
        m_functionFactor = functionFactor;
        m_severityFactor = severityFactor;
        m_formula = toWindows1252(formula).toStdString();
        readKeyedRecords(ar, [&](int id) {
            auto factor = std::make_unique<mapOfFactors>();
            factor->Serialize(ar);
            m_factors[id] = std::move(factor);
        });
        SerializeHRNMap(ar);
        SerializeFuncRangeMap(ar);
        SerializeHRNMatrixMap(ar, version);
        SerializeHRNMatrixCellValues(ar);
    } else {
        // The older layout: the four standard factors and the bands.
        ClearScoring(1);
        for (const int type : {Frequency, Probability, Perdida, Personas})
            LoadOldMap(ar, *m_factors.at(type));
        SerializeHRNMap(ar);
    }
    int index = 0;
    if (VerifyScoring(index) != ScoringValid)
        ClearScoring(1);
}

void userDefHRN::SerializeHRNMap(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_bands.size());
        for (const auto& [id, band] : m_bands) {
            ar << qint32(id);
            band->Serialize(ar);
        }
        return;
    }
    m_bands.clear();
    readKeyedRecords(ar, [&](int id) {
        auto band = std::make_unique<min_max_range>();
        band->Serialize(ar);
        m_bands.try_emplace(id, std::move(band));
    });
}

void userDefHRN::SerializeFuncRangeMap(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_funcRanges.size());
        for (const auto& range : m_funcRanges)
            range->Serialize(ar);
        return;
    }
    ClearFuncFactorRanges();
    readCountedRecords(ar, min_max_range::SmallestArchiveForm, [&] {
        auto range = std::make_unique<min_max_range>();
        range->Serialize(ar);
        m_funcRanges.push_back(std::move(range));
    });
}

void userDefHRN::SerializeHRNMatrixMap(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar << quint32(m_matrixValues.size());
        for (const auto& [code, value] : m_matrixValues) {
            ar << qint32(code);
            value->Serialize(ar, version);
        }
        return;
    }
    ClearHRNMatValues();
    readKeyedRecords(ar, [&](int code) {
        auto value = std::make_unique<hrn_mat_value>();
        value->Serialize(ar, version);
        m_matrixValues.try_emplace(code, std::move(value));
    });
}

void userDefHRN::SerializeHRNMatrixCellValues(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_cells.size());
        for (const int cell : m_cells)
            ar << qint32(cell);
        return;
    }
    m_cells.clear();
    readCountedRecords(ar, sizeof(qint32), [&] {
        qint32 cell = 0;
        ar >> cell;
        m_cells.push_back(cell);
    });
}

void userDefHRN::LoadOldMap(CArchive& ar, mapOfFactors& factor)
{
    if (ar.IsStoring())
        return;
    factor.Clear();
    readKeyedRecords(ar, [&](int id) {
        descAndFactor value;
        value.Serialize(ar);
        factor.AddFactorValue(id, value);
    });
}

// ---------------------------------------------------------------- XML form

int userDefHRN::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_id, "Id");
    MapMemberToXMLNode(&m_localeId, "LocaleIdentifier");
    MapMemberToXMLNodeByFunction(
        this,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializeVersionNumber(name, node, storing, writer);
        },
        "Version");
    MapMemberToXMLNode(&m_functionFactor, "FunctionFactor");
    MapMemberToXMLNode(&m_severityFactor, "SeverityFactor");
    MapMemberToXMLNode(&m_formula, "Expression");
    MapMemberToXMLNode(&m_funcRanges, "FunctionRanges");
    MapMemberToXMLNodeByFunction(&m_factors, ownedObjectMapSerializer(m_factors), "Factors");
    MapMemberToXMLNodeByFunction(&m_bands, ownedObjectMapSerializer(m_bands), "HRNRangeMap");
    MapMemberToXMLNodeByFunction(&m_matrixValues, ownedObjectMapSerializer(m_matrixValues), "HRNMatrixMap");
    MapMemberToXMLNode(&m_cells, "HRNMatrixCellValues");
    return 1;
}

XMLNode* userDefHRN::SerializeVersionNumber(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!writer || !node)
        return nullptr;
    if (storing) {
        XMLVersionNode::Write(*writer, m_dwXmlVersion);
        return nullptr;
    }
    return XMLVersionNode::Read(node) == m_dwXmlVersion ? node : nullptr;
}

int userDefHRN::ReadXML(const QString& path)
{
    userDefHRN read{NoDefaults{}};
    if (!read.ISerializableObject::ReadXML(path))
        return 0;
    swapContents(read);
    return 1;
}

} // namespace RisksAssessmentSpace
