#include "complib/CVDMAFileReader.h"

#include "complib/CVDMANumberText.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLNestingScanner.h"

#include <cstring>
#include <functional>
#include <stdexcept>

namespace vdml {

namespace {

using Node = CVDMAFileReader::Node;
using Attribute = rapidxml::xml_attribute<char>;

constexpr qsizetype UnescapeCapacity = 2083;

bool IsNamed(const Node* node, const char* name)
{
    return node && std::strlen(name) == node->name_size() && std::memcmp(node->name(), name, node->name_size()) == 0;
}

const Node* NextElement(const Node* node)
{
    while (node && node->type() != rapidxml::node_element)
        node = node->next_sibling();
    return node;
}

const Node* FirstElement(const Node* parent)
{
    return parent ? NextElement(parent->first_node()) : nullptr;
}

const Node* Child(const Node* parent, const char* name)
{
    return parent ? parent->first_node(name) : nullptr;
}

// A list starts at the first child of that name and takes every following sibling element.
void ForEachFrom(const Node* parent, const char* name, const std::function<void(const Node*)>& visit)
{
    for (const Node* node = Child(parent, name); node; node = NextElement(node->next_sibling()))
        visit(node);
}

QByteArray Bytes(const Node* node)
{
    return node ? QByteArray(node->value(), qsizetype(node->value_size())) : QByteArray();
}

QByteArray Bytes(const Attribute* attribute)
{
    return attribute ? QByteArray(attribute->value(), qsizetype(attribute->value_size())) : QByteArray();
}

QString Utf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

// The files' "code page" texts are in the system's narrow encoding.
QString Local(const QByteArray& bytes)
{
    return QString::fromLocal8Bit(bytes);
}

const Attribute* NamedAttribute(const Node* node, const char* name)
{
    return node ? node->first_attribute(name) : nullptr;
}

const Attribute* FirstAttribute(const Node* node)
{
    return node ? node->first_attribute() : nullptr;
}

QString UnescapedUtf8(const Node* node)
{
    const QByteArray raw = Bytes(node);
    return Utf8(raw.size() < UnescapeCapacity ? QByteArray::fromPercentEncoding(raw) : raw);
}

} // namespace

CVDMAFileReader::CVDMAFileReader(const QString& path)
{
    switch (ReadXMLFileBytes(path, m_buffer)) {
    case FileUpToRead::Read: break;
    case FileUpToRead::TooLarge:
        throw std::runtime_error(QStringLiteral("Cannot open %1: larger than %2 MB, no library is that large")
                                     .arg(path)
                                     .arg(MaxXMLFileBytes >> 20)
                                     .toStdString());
    case FileUpToRead::Failed:
        throw std::runtime_error(QStringLiteral("Cannot open %1: not a readable file").arg(path).toStdString());
    }
    // The parser works in place on a zero-terminated buffer; QByteArray keeps the terminator.
    parseNestingLimitedXML(m_document, m_buffer.data());
}

const Node* CVDMAFileReader::Root() const
{
    const Node* root = FirstElement(&m_document);
    return IsNamed(root, "VDMA66413") ? root : nullptr;
}

const Node* CVDMAFileReader::Manufacturer() const
{
    return FirstElement(Root());
}

QString CVDMAFileReader::RootAttribute(const char* name) const
{
    const Node* root = Root();
    QByteArray value;
    for (const Attribute* a = root ? root->first_attribute(name) : nullptr; a; a = a->next_attribute(name))
        value = Bytes(a);
    return Local(value);
}

QString CVDMAFileReader::ManufacturerText(const char* name) const
{
    return Utf8(Bytes(Child(Manufacturer(), name)));
}

std::vector<QString> CVDMAFileReader::FileLanguages(const Node* language)
{
    std::vector<QString> languages;
    ForEachFrom(Child(language, "LanguageKeys"), "LanguageDef", [&](const Node* def) {
        if (const Attribute* key = NamedAttribute(def, "LanguageKey"))
            languages.push_back(Local(Bytes(key)).toLower());
    });
    return languages;
}

const Node* CVDMAFileReader::FirstLanguage() const
{
    return Child(Manufacturer(), "Language");
}

std::vector<const Node*> CVDMAFileReader::Languages() const
{
    std::vector<const Node*> languages;
    for (const Node* node = FirstLanguage(); node; node = node->next_sibling("Language"))
        languages.push_back(node);
    return languages;
}

std::unique_ptr<CManufacturer> CVDMAFileReader::ReadManufacturer() const
{
    QString name, dbFilename, url, iconFilename, informationKey;
    for (const Node* child = FirstElement(Manufacturer()); child; child = NextElement(child->next_sibling())) {
        if (IsNamed(child, "Name"))
            name = Local(Bytes(child));
        else if (IsNamed(child, "DBFileName"))
            dbFilename = Local(Bytes(child));
        else if (IsNamed(child, "IconFileName"))
            iconFilename = UnescapedUtf8(child);
        else if (IsNamed(child, "URL"))
            url = Local(Bytes(child));
        else if (IsNamed(child, "Information"))
            informationKey = Local(Bytes(NamedAttribute(child, "Key")));
    }
    return std::make_unique<CManufacturer>(name, dbFilename, url, iconFilename, informationKey);
}

std::vector<CDevice> CVDMAFileReader::ReadDevices() const
{
    std::vector<CDevice> devices;
    ForEachFrom(Child(Manufacturer(), "Devices"), "Device",
                [&](const Node* device) { devices.push_back(ReadDevice(device)); });
    return devices;
}

CDevice CVDMAFileReader::ReadDevice(const Node* device)
{
    QString identifier, groupKey, nameKey, partNumber, revision, descriptionKey, iconFilename, docKey;
    bool archive = false;
    const Node* usecases = nullptr;
    for (const Node* child = FirstElement(device); child && !usecases; child = NextElement(child->next_sibling())) {
        if (IsNamed(child, "Identifier"))
            identifier = Utf8(Bytes(child));
        else if (IsNamed(child, "Group"))
            groupKey = Utf8(Bytes(FirstAttribute(child)));
        else if (IsNamed(child, "Name"))
            nameKey = Utf8(Bytes(FirstAttribute(child)));
        else if (IsNamed(child, "PartNumber"))
            partNumber = Utf8(Bytes(child));
        else if (IsNamed(child, "Revision"))
            revision = Local(Bytes(child));
        else if (IsNamed(child, "Description"))
            descriptionKey = Local(Bytes(FirstAttribute(child)));
        else if (IsNamed(child, "IconFileName"))
            iconFilename = UnescapedUtf8(child);
        else if (IsNamed(child, "DocFileName"))
            docKey = Local(Bytes(NamedAttribute(child, "Key")));
        else if (IsNamed(child, "Archive"))
            archive = Local(Bytes(child)).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        else if (IsNamed(child, "UseCases"))
            usecases = child;
    }
    CDevice result(identifier, groupKey, nameKey, partNumber, revision, descriptionKey, iconFilename, archive, docKey);
    ForEachFrom(usecases, "UseCase", [&](const Node* usecase) { result.AddUsecase(ReadUsecase(usecase)); });
    return result;
}

CUsecase CVDMAFileReader::ReadUsecase(const Node* usecase)
{
    // Each element is searched after the last one found, so the file's order matters.
    const Node* cursor = FirstElement(usecase);
    const auto next = [&cursor](const char* name) -> const Node* {
        const Node* found = cursor ? cursor->next_sibling(name) : nullptr;
        if (found)
            cursor = found;
        return found;
    };

    QString keys[5];
    int count = 0;
    for (const Node* h = Child(cursor, "Hierarchy1"); h && count < 5; h = NextElement(h->next_sibling()))
        keys[count++] = Local(Bytes(FirstAttribute(h)));

    CFunction function;
    if (const Node* f = next("Function")) {
        const auto isTrue = [f](const char* name) { return Bytes(Child(f, name)) == "true"; };
        function.SetFunctionType(isTrue("LogicFunction"), isTrue("InputFunction"), isTrue("OutputFunction"));
    }

    eDeviceCategory category = eCatNone;
    if (const Node* info = next("InfoConfig")) {
        static const std::pair<const char*, eDeviceCategory> Categories[] = {
            {"CAT_1", eCat1}, {"CAT_2", eCat2}, {"CAT_3", eCat3}, {"CAT_4", eCat4}, {"CAT_na", eCatNotApplicable}};
        const QByteArray text = Bytes(info);
        for (const auto& [name, value] : Categories) {
            if (text == name)
                category = value;
        }
    }

    QString infoKey;
    if (const Node* info = next("Info"))
        infoKey = Local(Bytes(NamedAttribute(info, "Key")));

    CUsecase result(CConstraints(keys[0], keys[1], keys[2], keys[3], keys[4]), function, category, infoKey);
    if (const Node* parameter = next("Parameter"))
        ReadParameter(FirstElement(parameter), result);
    return result;
}

void CVDMAFileReader::ReadParameter(const Node* block, CUsecase& usecase)
{
    const auto bytes = [block](const char* name) { return Bytes(Child(block, name)); };
    const auto real = [&bytes](const char* name) { return CVDMANumberText::ParseReal(bytes(name)); };
    const auto integer = [&bytes](const char* name) { return CVDMANumberText::ParseInteger(bytes(name)); };
    const auto years = [&bytes](const char* name) { return CVDMANumberText::ParseTruncatedReal(bytes(name)); };

    if (IsNamed(block, "DeviceType1")) {
        usecase.SetDeviceType(eDevType1);
        usecase.GetDeviceType1_Obj()->SetFields(Local(bytes("PL")), Local(bytes("SILCL")), real("PFH_d"),
                                                years("TM_T1"));
    } else if (IsNamed(block, "DeviceType2")) {
        usecase.SetDeviceType(eDevType2);
        usecase.GetDeviceType2_Obj()->SetFields(integer("MTTF_d"), integer("RDF"), years("TM_T1"));
    } else if (IsNamed(block, "DeviceType3")) {
        usecase.SetDeviceType(eDevType3);
        usecase.GetDeviceType3_Obj()->SetFields(real("B10d"), real("B10"), integer("RDF"), years("TM_T1"));
    } else if (IsNamed(block, "DeviceType4")) {
        usecase.SetDeviceType(eDevType4);
        usecase.GetDeviceType4_Obj()->SetFields(Local(bytes("PL")), Local(bytes("SILCL")), years("TM_T1"));
    }
}

namespace {

// The entries' key and their text in the language; entries without that text are left out.
template <class Entry>
std::vector<Entry> ReadTable(const Node* table, const char* entryName, const QString& languageCode,
                             QString (*languageOf)(const QByteArray&))
{
    std::vector<Entry> entries;
    ForEachFrom(table, entryName, [&](const Node* entry) {
        const Node* text = Child(entry, "Text");
        for (; text; text = NextElement(text->next_sibling())) {
            if (languageOf(Bytes(NamedAttribute(text, "LanguageKey"))).compare(languageCode, Qt::CaseInsensitive) == 0)
                break;
        }
        if (text)
            entries.emplace_back(Local(Bytes(NamedAttribute(entry, "Key"))), Utf8(Bytes(text)));
    });
    return entries;
}

} // namespace

bool CVDMAFileReader::ReadLanguageTables(const Node* language, const QString& languageCode, CLanguage& tables,
                                         QString& languageKey)
{
    tables.Init();
    bool languageFound = false;
    for (const Node* child = FirstElement(language); child; child = NextElement(child->next_sibling())) {
        if (IsNamed(child, "LanguageKeys")) {
            ForEachFrom(child, "LanguageDef", [&](const Node* def) {
                const QString key = Local(Bytes(NamedAttribute(def, "LanguageKey")));
                if (!languageFound && key.compare(languageCode, Qt::CaseInsensitive) == 0) {
                    languageKey = key;
                    languageFound = true;
                }
            });
            if (!languageFound) {
                tables.Init();
                return false;
            }
        } else if (IsNamed(child, "Groups")) {
            tables.SetGroups(ReadTable<CGroup>(child, "Group", languageCode, Local));
        } else if (IsNamed(child, "Names")) {
            tables.SetNames(ReadTable<CName>(child, "Name", languageCode, Local));
        } else if (IsNamed(child, "Descriptions")) {
            tables.SetDescriptions(ReadTable<CDescription>(child, "Description", languageCode, Local));
        } else if (IsNamed(child, "Constraints")) {
            tables.SetConstraints(ReadTable<CLangConstraint>(child, "Constraint", languageCode, Utf8));
        } else if (IsNamed(child, "Informations")) {
            tables.SetInformations(ReadTable<CInformation>(child, "Information", languageCode, Utf8));
        } else if (IsNamed(child, "Infos")) {
            tables.SetInfos(ReadTable<CInformation>(child, "Info", languageCode, Utf8));
        } else if (IsNamed(child, "DocFiles")) {
            tables.SetDocFiles(ReadTable<CDocFile>(child, "DocFile", languageCode, Utf8));
        }
    }
    return true;
}

} // namespace vdml
