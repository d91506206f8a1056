#include "complib/CVDMALib.h"

#include "complib/CVDMAFileReader.h"

#include <algorithm>

namespace vdml {

namespace {

// The language to read in: the requested one, else the fallback, else the file's first.
bool ChooseLanguage(const std::vector<QString>& fileLanguages, const QString& fallback, QString& code)
{
    const auto listed = [&](const QString& language) {
        return std::find(fileLanguages.begin(), fileLanguages.end(), language) != fileLanguages.end();
    };
    if (listed(code))
        return true;
    if (listed(fallback))
        code = fallback;
    else if (fileLanguages.empty())
        return false;
    else
        code = fileLanguages.front();
    return true;
}

bool IsSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// Old libraries were written on Windows: accept both separators and follow the library path's.
QString JoinToFolder(const QString& folder, QString relative)
{
    while (!relative.isEmpty() && relative.front() == u'.')
        relative.remove(0, 1);
    while (!relative.isEmpty() && IsSeparator(relative.front()))
        relative.remove(0, 1);
    const QChar separator = folder.isEmpty() ? QChar(u'/') : folder.back();
    relative.replace(u'\\', separator).replace(u'/', separator);
    return folder + relative;
}

bool IsAbsolutePath(const QString& path)
{
    return (!path.isEmpty() && IsSeparator(path.front())) || (path.size() > 1 && path[0].isLetter() && path[1] == u':')
        || path.contains(QLatin1String("://"));
}

} // namespace

bool CVDMALib::ParseVDMAFile(const QString& path, const QString& requestedLanguage, const QString& fallbackLanguage)
{
    CleanUp();
    m_languageCode = requestedLanguage.toLower();
    std::unique_ptr<CVDMAFileReader> file;
    try {
        file = std::make_unique<CVDMAFileReader>(path);
    } catch (const rapidxml::parse_error& error) {
        SetLastErrorText(QString::fromUtf8(error.what()));
        return false;
    }
    const CVDMAFileReader& reader = *file;
    if (!reader.Root()) {
        SetLastError(ErrNotVDMA);
        return false;
    }
    m_data.SetVDMABasicData(path, reader.RootAttribute("Crc32"), reader.RootAttribute("Version"));
    m_data.SetName(reader.ManufacturerText("Name"));
    const QString manufacturerVersion = reader.ManufacturerText("Version");

    const CVDMAFileReader::Node* language = reader.FirstLanguage();
    if (language && !ChooseLanguage(CVDMAFileReader::FileLanguages(language), fallbackLanguage, m_languageCode)) {
        SetLastError(ErrLanguage);
        return false;
    }

    std::unique_ptr<CManufacturer> manufacturer = reader.ReadManufacturer();
    manufacturer->SetDevicesNode(reader.ReadDevices());
    m_language.Init();
    if (language && !CVDMAFileReader::ReadLanguageTables(language, m_languageCode, m_language, m_languageKey)) {
        SetLastError(ErrLanguage);
        return false;
    }
    manufacturer->SetLanguageNode(&m_language);
    manufacturer->SetLangugeKey(m_languageKey);
    m_data.SetRootNode(std::move(manufacturer), manufacturerVersion);
    SetLastError(ErrSuccess);
    return true;
}

bool CVDMALib::GetSupportedLanguages(const QString& path, std::vector<QString>& out)
{
    try {
        const CVDMAFileReader reader(path);
        if (reader.Root()) {
            for (const CVDMAFileReader::Node* language : reader.Languages()) {
                const std::vector<QString> languages = CVDMAFileReader::FileLanguages(language);
                if (!languages.empty()) {
                    out.insert(out.end(), languages.begin(), languages.end());
                    return true;
                }
            }
        }
        SetLastError(ErrNotVDMA);
    } catch (const rapidxml::parse_error& error) {
        SetLastErrorText(QString::fromUtf8(error.what()));
    } catch (const std::runtime_error& error) {
        SetLastErrorText(QString::fromUtf8(error.what()));
    }
    return false;
}

void CVDMALib::BuildDevicesDocsPaths(const QString& libraryPath)
{
    CManufacturer* root = m_data.GetRootNode();
    if (!root)
        return;
    const qsizetype cut = std::max(libraryPath.lastIndexOf(u'\\'), libraryPath.lastIndexOf(u'/'));
    const QString folder = cut > 0 ? libraryPath.left(cut + 1) : QString();
    m_folder = folder;
    for (CDevice& device : root->GetDevices()) {
        const QString icon = device.GetIconFilename();
        if (!icon.isEmpty() && !IsAbsolutePath(icon))
            device.SetIconFilename(JoinToFolder(folder, icon));
        const QString doc = device.GetDocFilename();
        if (doc.startsWith(QLatin1String(".\\")) || doc.startsWith(QLatin1String("./")))
            device.SetDocFilename(JoinToFolder(folder, doc));
        device.SetLibraryOwner(this);
    }
}

} // namespace vdml

