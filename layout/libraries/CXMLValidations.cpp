#include "layout/libraries/CXMLValidations.h"

#include "platform/MessageBoxStyles.h"
#include "productdb/ValData.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLNestingScanner.h"
#include "serialization/XMLValueText.h"

#include <rapidxml/rapidxml_print.hpp>

#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace LayoutMatrixSpace {

namespace {

constexpr functionType ValidableFunctions[] = {0, 1, 7, 9, 10, 11};

QByteArrayView nodeBytes(const XMLNode* node)
{
    return QByteArrayView(node->value(), qsizetype(node->value_size()));
}

QString nodeText(const XMLNode* node)
{
    return node ? QString::fromUtf8(nodeBytes(node)) : QString();
}

// The file's text as the parser wants it. UTF-16 little-endian files (older exports) are
// taken in their UTF-8 form, so no character is lost; big-endian ones are refused.
bool readLibraryText(const QString& path, QByteArray& text)
{
    QByteArray bytes;
    if (ReadXMLFileBytes(path, bytes) != FileUpToRead::Read || bytes.size() <= 2 || bytes.startsWith("\xFE\xFF"))
        return false;
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decode(QStringDecoder::Utf16LE);
        const QString decoded = decode(bytes);
        if (decode.hasError())
            return false;
        bytes = decoded.toUtf8();
    }
    text = fromXMLFileBytes(bytes);
    return true;
}

unsigned renumber(ValidationParamList& tests)
{
    long number = 0;
    for (auto& test : tests)
        test->SetTestNum(++number);
    return unsigned(number);
}

template <class Key>
unsigned sortAndRenumber(ValidationParamList& tests, int ascending, Key key)
{
    std::ranges::stable_sort(tests, [&](const auto& a, const auto& b) {
        return ascending ? key(*a) < key(*b) : key(*b) < key(*a);
    });
    return renumber(tests);
}

void reportDuplicatedId(elementDbTypes type)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(QStringLiteral("ERROR: Element ID %d is duplicated on validation template file"),
                                     {type}),
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

QString elementTypeDescription(elementDbTypes type)
{
    QString text;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetDescByID(QStringLiteral("MATRIX_ELEMENTS"), QStringLiteral("Id"), type, text);
    return text;
}

} // namespace

CXMLValidations::CXMLValidations(const QString& fileName)
{
    m_header.fileName = fileName;
}

CXMLValidations::CXMLValidations(const CXMLValidations& other)
{
    DeepCopy(other);
}

CXMLValidations& CXMLValidations::operator=(const CXMLValidations& other)
{
    if (this != &other)
        DeepCopy(other);
    return *this;
}

void CXMLValidations::DeepCopy(const CXMLValidations& other)
{
    m_header = other.m_header;
    m_active = other.m_active;
    DeleteValidations();
    for (const auto& [type, tests] : other.m_tests)
        CopyValidationList(m_tests[type], tests);
}

void CXMLValidations::DeleteValidations()
{
    m_tests.clear();
}

void CXMLValidations::Clear()
{
    DeleteValidations();
    m_active.clear();
    m_header = Header{{}, m_header.version, {}, {}, {}};
}

// ---- files

int CXMLValidations::Open(const QString& path)
{
    QByteArray text;
    if (path.isEmpty() || !readLibraryText(path, text))
        return 0;
    // On the heap: the document's own pool is too large for the stack.
    const auto document = std::make_unique<XMLDocument>();
    try {
        parseNestingLimitedXML(*document, text.data());
    } catch (const rapidxml::parse_error&) {
        return 0;
    }
    // Read aside: a damaged file must not cost the tests already held.
    CXMLValidations read;
    if (!read.ParseXML(*document))
        return 0;
    read.m_header.fileName = GetFileNameFromPath(path, false);
    *this = std::move(read);
    return 1;
}

int CXMLValidations::ParseXML(const XMLDocument& document)
{
    const XMLNode* manufacturer = firstElement(&document, "Manufacturer");
    const XMLNode* version = firstElement(&document, "Version");
    const XMLNode* libraryName = firstElement(&document, "ValidationLibraryName");
    if (!manufacturer || !version || !libraryName)
        return 0;
    m_header.language = nodeText(firstElement(&document, "Language"));
    m_header.manufacturer = nodeText(manufacturer);
    m_header.version = nodeText(version);
    m_header.libraryName = nodeText(libraryName);

    const XMLNode* data = firstElement(&document, "ValidationData");
    if (!data)
        return 0;
    for (XMLNode* block = data->first_node("ElementValData"); block; block = block->next_sibling("ElementValData"))
        ParseValidationDataNode(block);
    return 1;
}

void CXMLValidations::ParseValidationDataNode(XMLNode* block)
{
    int type = 0;
    if (!parseInt(block->first_node("IDType"), type))
        return;
    const XMLNode* enabled = block->first_node("Enabled");
    const bool active = !enabled || extractInteger<long long>(nodeBytes(enabled)) != 0;
    const XMLNode* list = block->first_node("ListOfValidations");
    if (!list)
        return;

    ValidationParamList tests;
    for (const XMLNode* item = list->first_node("Validation"); item; item = item->next_sibling("Validation")) {
        const XMLNode* number = item->first_node("TestNum");
        const XMLNode* method = item->first_node("Method");
        if (!number || !method)
            continue;
        auto test = std::make_unique<ValidationParam>();
        int value = 0;
        test->SetTestNum(parseInt(number, value) ? value : 0);
        // A missing type reads like an unreadable one: the abnormal-operation test.
        test->SetType(ValidationParam::testType(parseInt(item->first_node("TestType"), value) ? quint8(value) : 0));
        test->SetMethod(nodeText(method));
        test->SetDescription(nodeText(item->first_node("Name")));
        tests.push_back(std::move(test));
    }
    if (tests.empty())
        return;
    // The first block of a type wins.
    if (m_tests.contains(type)) {
        reportDuplicatedId(type);
        return;
    }
    m_tests.emplace(type, std::move(tests));
    m_active[type] = active;
}

bool CXMLValidations::parseInt(const XMLNode* node, int& value)
{
    long long number = 0;
    if (!node || !parseWholeNumber(nodeBytes(node), number) || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return false;
    value = int(number);
    return true;
}

int CXMLValidations::Save(const QString& path)
{
    if (path.isEmpty())
        return 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    const QByteArray bytes = toXMLFileBytes(PrintXML());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return 0;
    m_header.fileName = GetFileNameFromPath(path, false);
    return 1;
}

std::string CXMLValidations::PrintXML() const
{
    const auto document = std::make_unique<XMLDocument>();
    XMLNode* declaration = document->allocate_node(rapidxml::node_declaration);
    declaration->append_attribute(document->allocate_attribute("version", "1.0"));
    declaration->append_attribute(document->allocate_attribute("encoding", "utf-8"));
    document->append_node(declaration);
    NodeWriter writer;
    writer.SetXMLDocument(document.get(), 1);
    // The header elements stand side by side at the top: there is no root element.
    for (const auto& [name, text] :
         {std::pair{"Manufacturer", &m_header.manufacturer}, std::pair{"Version", &m_header.version},
          std::pair{"Language", &m_header.language}, std::pair{"ValidationLibraryName", &m_header.libraryName}}) {
        writer.AddNode(0, name, *text);
        writer.CloseNode();
    }
    writer.AddNode(0, "ValidationData");
    SaveValidations(writer);
    writer.CloseNode();
    std::string printed;
    rapidxml::print(std::back_inserter(printed), *document, 0);
    return printed;
}

void CXMLValidations::SaveValidations(NodeWriter& writer) const
{
    for (const auto& [type, tests] : m_tests) {
        writer.AddNode(1, "ElementValData");
        writer.AddNode(1, "IDType", int(type));
        writer.AddNode(1, "Description", elementTypeDescription(type));
        writer.AddNode(1, "Enabled", IsActive(type));
        writer.AddNode(1, "ListOfValidations");
        SaveValidationList(writer, tests);
        writer.PopNode();
        writer.PopNode();
    }
}

void CXMLValidations::SaveValidationList(NodeWriter& writer, const ValidationParamList& tests)
{
    for (const auto& test : tests) {
        writer.AddNode(1, "Validation");
        writer.AddNode(1, "TestNum", int(test->GetTestNum()));
        writer.AddNode(1, "TestType", int(test->GetType()));
        writer.AddNode(1, "Name", test->GetDescription());
        writer.AddNode(1, "Method", test->GetMethod());
        writer.PopNode();
    }
}

// ---- content

int CXMLValidations::IsValidable(elementDbTypes type)
{
    const IAppInterface* app = IAppInterface::instance();
    const functionType function = app ? app->GetLayoutElementFuncByTypeId(type) : -1;
    return std::ranges::find(ValidableFunctions, function) != std::end(ValidableFunctions);
}

int CXMLValidations::Add(const MyDAODatabases::valdata& record)
{
    if (!IsValidable(record.ElementType))
        return 0;
    m_tests[record.ElementType].push_back(std::make_unique<ValidationParam>(record));
    return 1;
}

int CXMLValidations::Add(elementDbTypes type)
{
    return IsValidable(type) && m_tests.try_emplace(type).second;
}

int CXMLValidations::Set(elementDbTypes type, const ValidationParamList& tests, int create)
{
    auto it = m_tests.find(type);
    if (it == m_tests.end()) {
        if (!create)
            return 0;
        it = m_tests.try_emplace(type).first;
    }
    CopyValidationList(it->second, tests);
    return 1;
}

int CXMLValidations::Get(elementDbTypes type, ValidationParamList& tests) const
{
    const ValidationParamList* own = Find(type);
    if (!own)
        return 0;
    CopyValidationList(tests, *own);
    return 1;
}

const ValidationParamList* CXMLValidations::Find(elementDbTypes type) const
{
    const auto it = m_tests.find(type);
    return it == m_tests.end() ? nullptr : &it->second;
}

int CXMLValidations::DeleteById(elementDbTypes type)
{
    const auto it = m_tests.find(type);
    if (it == m_tests.end())
        return 0;
    FreeValidationParamList(it->second);
    return 1;
}

unsigned CXMLValidations::GetCountById(elementDbTypes type) const
{
    const ValidationParamList* tests = Find(type);
    return tests ? unsigned(tests->size()) : 0;
}

int CXMLValidations::GetMaxTestNumForId(elementDbTypes type) const
{
    int highest = 0;
    if (const ValidationParamList* tests = Find(type))
        for (const auto& test : *tests)
            highest = std::max(highest, int(test->GetTestNum()));
    return highest;
}

std::vector<CXMLValidations::SortedEntry> CXMLValidations::GetSorted() const
{
    const IAppInterface* app = IAppInterface::instance();
    std::vector<std::pair<QString, SortedEntry>> named;
    for (const auto& [type, tests] : m_tests) {
        QString name;
        if (app)
            app->GetLayoutElementNameByType(type, name);
        named.emplace_back(name, SortedEntry{type, &tests});
    }
    std::ranges::stable_sort(named, {}, [](const auto& entry) -> const QString& { return entry.first; });
    std::vector<SortedEntry> sorted;
    sorted.reserve(named.size());
    for (const auto& entry : named)
        sorted.push_back(entry.second);
    return sorted;
}

unsigned CXMLValidations::NormalizeTestNumbers(elementDbTypes type)
{
    const auto it = m_tests.find(type);
    return it == m_tests.end() ? 0 : renumber(it->second);
}

template <class Sorter>
unsigned CXMLValidations::sortEveryList(Sorter sort)
{
    unsigned count = 0;
    for (auto& entry : m_tests)
        count += sort(entry.second);
    return count;
}

unsigned CXMLValidations::SortByParamDescription(int ascending)
{
    return sortEveryList([ascending](ValidationParamList& tests) { return SortByParamDescription(ascending, tests); });
}

unsigned CXMLValidations::SortByParamDescription(int ascending, ValidationParamList& tests)
{
    return sortAndRenumber(tests, ascending, [](const ValidationParam& test) -> const QString& {
        return test.GetDescription();
    });
}

unsigned CXMLValidations::SortByParamType(int ascending)
{
    return sortEveryList([ascending](ValidationParamList& tests) { return SortByParamType(ascending, tests); });
}

unsigned CXMLValidations::SortByParamType(int ascending, ValidationParamList& tests)
{
    return sortAndRenumber(tests, ascending, [](const ValidationParam& test) { return int(test.GetType()); });
}

int CXMLValidations::IsActive(elementDbTypes type) const
{
    const auto it = m_active.find(type);
    return it != m_active.end() && it->second;
}

int CXMLValidations::SetActive(elementDbTypes type, int active)
{
    if (!m_tests.contains(type))
        return 0;
    m_active[type] = active != 0;
    return 1;
}

} // namespace LayoutMatrixSpace
