#pragma once

#include "complib/CLanguage.h"
#include "complib/CManufacturer.h"

#include <rapidxml/rapidxml.hpp>

#include <QByteArray>

#include <memory>
#include <vector>

namespace vdml {

// Walks the element tree of one VDMA 66413 file; each read has its own document and buffer.
class CVDMAFileReader {
public:
    using Node = rapidxml::xml_node<char>;

    // Throws std::runtime_error when the file cannot be read, rapidxml::parse_error when it is malformed.
    explicit CVDMAFileReader(const QString& path);
    CVDMAFileReader(const CVDMAFileReader&) = delete;
    CVDMAFileReader& operator=(const CVDMAFileReader&) = delete;

    // Null unless the document's first element is the VDMA 66413 root.
    const Node* Root() const;
    const Node* Manufacturer() const;
    QString RootAttribute(const char* name) const;
    // The text of the manufacturer's first child of that name, empty when there is none.
    QString ManufacturerText(const char* name) const;

    // The lower-cased languages of the first LanguageKeys of a Language element, in file order.
    static std::vector<QString> FileLanguages(const Node* language);
    const Node* FirstLanguage() const;
    std::vector<const Node*> Languages() const;

    std::unique_ptr<CManufacturer> ReadManufacturer() const;
    std::vector<CDevice> ReadDevices() const;
    // Fills the tables in the language code; false when the file does not list that language.
    static bool ReadLanguageTables(const Node* language, const QString& languageCode, CLanguage& tables,
                                   QString& languageKey);

private:
    static CDevice ReadDevice(const Node* device);
    static CUsecase ReadUsecase(const Node* usecase);
    static void ReadParameter(const Node* parameter, CUsecase& usecase);

    QByteArray m_buffer;
    rapidxml::xml_document<char> m_document;
};

} // namespace vdml
