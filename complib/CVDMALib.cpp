#include "complib/CVDMALib.h"

#include <map>
#include <mutex>

namespace vdml {

namespace {

// Libraries are read on several threads at once; they all report into this one text.
struct LastError {
    std::mutex lock;
    QString text = QStringLiteral("Operation Completed Successfully.");
};

LastError& TheLastError()
{
    static LastError error;
    return error;
}

const QString& ErrorText(CVDMALib::ErrorCode code)
{
    static const std::map<CVDMALib::ErrorCode, QString> Texts{
        {CVDMALib::ErrSuccess, QStringLiteral("Operation Completed Successfully.")},
        {CVDMALib::ErrParse, QStringLiteral("[Parse Error] RapidXML threw an exception of type [parse_error].")},
        {CVDMALib::ErrLanguage, QStringLiteral("The Language code requested is not supported by input (xml) file.")},
        {CVDMALib::ErrNotVDMA, QStringLiteral("The selected file is not a valid VDMA library.")},
    };
    return Texts.at(code);
}

} // namespace

QString CVDMALib::GetLastError()
{
    LastError& error = TheLastError();
    std::lock_guard guard(error.lock);
    return error.text;
}

void CVDMALib::SetLastError(ErrorCode code)
{
    SetLastErrorText(ErrorText(code));
}

void CVDMALib::SetLastErrorText(const QString& text)
{
    LastError& error = TheLastError();
    std::lock_guard guard(error.lock);
    error.text = text;
}

void CVDMALib::CleanUp()
{
    m_languageCode.clear();
    m_languageKey.clear();
    m_folder.clear();
    m_data.CleanUp();
}

QString CVDMALib::GetNodesStatsForThisXMLFile() const
{
    const CManufacturer* root = m_data.GetRootNode();
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    return QString::asprintf("Total <Device> nodes= %d   <Language Node> --> Total Informations: %d  Groups:= %d  "
                             "Names: %d  Descriptions: %d, DocFiles: %d \t\t\t\t\tConstraints: %d  Infos: %d",
                             root ? count(root->GetDevices()) : 0, count(m_language.GetInformations()),
                             count(m_language.GetGroups()), count(m_language.GetNames()),
                             count(m_language.GetDescriptions()), count(m_language.GetDocFiles()),
                             count(m_language.GetConstraints()), count(m_language.GetInfos()));
}

} // namespace vdml
