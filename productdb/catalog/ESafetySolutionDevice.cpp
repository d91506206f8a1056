#include "productdb/catalog/ESafetySolutionDevice.h"

#include "productdb/catalog/EMechSafetySolution.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetySolutionDevice, CObject, VERSIONABLE_SCHEMA | 1)

ESafetySolutionDevice& ESafetySolutionDevice::operator=(const ESafetySolutionDevice& source)
{
    if (&source == this)
        return *this;
    Manufacturer = source.Manufacturer;
    DeviceName = source.DeviceName;
    Model = source.Model;
    PicturePath = source.PicturePath;
    Solutions.clear();
    for (const std::unique_ptr<ESafetySolution>& solution : source.Solutions)
        Add(*solution);
    return *this;
}

bool ESafetySolutionDevice::IsPathRelative() const
{
    return PicturePath.isEmpty() || (QDir::isRelativePath(PicturePath) && !IsPathURL());
}

bool ESafetySolutionDevice::IsPathURL() const
{
    return IsURL(PicturePath);
}

bool ESafetySolutionDevice::IsURL(const QString& path)
{
    const QUrl url(path, QUrl::StrictMode);
    // A drive letter reads as a one-letter scheme.
    return url.isValid() && url.scheme().size() > 1 && !url.host().isEmpty();
}

QString ESafetySolutionDevice::PictureInFolder(const QString& folder) const
{
    if (folder.isEmpty() || !IsPathRelative() || PicturePath.isEmpty())
        return {};
    // Exported paths start one level above the catalog's folder, as "..\<images folder>\".
    QString relative = QString(PicturePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1String("../")))
        relative.remove(0, 3);
    const QString root = QDir::cleanPath(folder);
    const QString resolved = QDir::cleanPath(root + QLatin1Char('/') + relative);
    return resolved.startsWith(root + QLatin1Char('/')) ? resolved : QString();
}

void ESafetySolutionDevice::Add(const ESafetySolution& solution)
{
    Solutions.push_back(solution.Duplicate());
}

int ESafetySolutionDevice::Replace(int index, const ESafetySolution& solution)
{
    if (!holds(index))
        return 0;
    if (Solutions[size_t(index)].get() != &solution)
        Solutions[size_t(index)] = solution.Duplicate();
    return 1;
}

int ESafetySolutionDevice::Erase(int index)
{
    if (!holds(index))
        return 0;
    Solutions.erase(Solutions.begin() + index);
    return 1;
}

int ESafetySolutionDevice::DeleteOfType(ESafetySolution::essType type)
{
    return int(std::erase_if(Solutions, [type](const std::unique_ptr<ESafetySolution>& solution) {
        return solution->GetType() == type;
    }));
}

int ESafetySolutionDevice::CopyValidations(int to, int from)
{
    if (to == from || !holds(to) || !holds(from))
        return 0;
    return Solutions[size_t(to)]->SetValidations(Solutions[size_t(from)]->GetValidations());
}

int ESafetySolutionDevice::DeleteValidationsForSolution(int index)
{
    if (!holds(index))
        return 0;
    Solutions[size_t(index)]->DeleteValidations();
    return 1;
}

int ESafetySolutionDevice::Open(const QString& path)
{
    RegisterObjectClass(*this);
    const int read = ReadXML(path);
    if (!read)
        DeleteAll();
    return read;
}

int ESafetySolutionDevice::Save(const QString& path)
{
    RegisterObjectClass(*this);
    return WriteXML(path);
}

int ESafetySolutionDevice::GetSolutionsbyType(SolutionList& found, ESafetySolution::essType type) const
{
    found.clear();
    for (const std::unique_ptr<ESafetySolution>& solution : Solutions)
        if (solution->GetType() == type)
            found.push_back(solution->Duplicate());
    return int(found.size());
}

int ESafetySolutionDevice::HasAnyElectronicSolution() const
{
    return std::any_of(Solutions.begin(), Solutions.end(),
                       [](const std::unique_ptr<ESafetySolution>& solution) {
                           return solution->GetType() != ESafetySolution::Mechanical
                                  && !dynamic_cast<const EMechSafetySolution*>(solution.get());
                       })
               ? 1
               : 0;
}

int ESafetySolutionDevice::HasAnyMechanicalSolution() const
{
    return std::any_of(Solutions.begin(), Solutions.end(),
                       [](const std::unique_ptr<ESafetySolution>& solution) {
                           return solution->GetType() == ESafetySolution::Mechanical
                                  && dynamic_cast<const EMechSafetySolution*>(solution.get());
                       })
               ? 1
               : 0;
}

int ESafetySolutionDevice::HaseSF() const
{
    return std::any_of(Solutions.begin(), Solutions.end(),
                       [](const std::unique_ptr<ESafetySolution>& solution) { return solution->IsSafety(); })
               ? 1
               : 0;
}

int ESafetySolutionDevice::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Manufacturer, "Manufacturer");
    MapMemberToXMLNode(&DeviceName, "DeviceName");
    MapMemberToXMLNode(&Model, "Model");
    MapMemberToXMLNode(&PicturePath, "PicturePath");
    MapMemberToXMLNode(&Solutions, "ESSSolutions");
    return 1;
}

} // namespace ESDCatalogData
