#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/catalog/ESafetySolution.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <memory>
#include <vector>

namespace ESDCatalogData {

// A device of a safety-solution catalog with its solutions, which it owns.
class ESafetySolutionDevice : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ESafetySolutionDevice)

public:
    using SolutionList = std::vector<std::unique_ptr<ESafetySolution>>;

    ESafetySolutionDevice() = default;
    ESafetySolutionDevice(const ESafetySolutionDevice& source) : CObject(), ISerializableObject() { *this = source; }
    ESafetySolutionDevice& operator=(const ESafetySolutionDevice& source);
    ~ESafetySolutionDevice() override = default;

    const QString& GetManufacturer() const { return Manufacturer; }
    void SetManufacturer(const QString& text) { Manufacturer = text; }
    const QString& GetDeviceName() const { return DeviceName; }
    void SetDeviceName(const QString& text) { DeviceName = text; }
    const QString& GetModels() const { return Model; }
    void SetModels(const QString& text) { Model = text; }
    const QString& GetPicPath() const { return PicturePath; }
    void SetPicPath(const QString& path) { PicturePath = path; }
    // An empty path counts as relative.
    bool IsPathRelative() const;
    bool IsPathURL() const;

    // Stores a duplicate of the solution.
    void Add(const ESafetySolution& solution);
    int GetCount() const { return int(Solutions.size()); }
    ESafetySolution* GetAt(int index) const { return Solutions[size_t(index)].get(); }
    const SolutionList& GetCollection() const { return Solutions; }
    SolutionList& GetCollectionPtr() { return Solutions; }
    // Duplicates of the solutions of the type replace what the list held; their number.
    int GetSolutionsbyType(SolutionList& found, ESafetySolution::essType type) const;
    int HasAnyElectronicSolution() const;
    int HasAnyMechanicalSolution() const;
    // Some solution is a safety function.
    int HaseSF() const;

    int MapMembersOfClassToXML() override;

private:
    QString Manufacturer;
    QString DeviceName;
    QString Model;
    // Absolute, relative to the catalog's folder, or a URL.
    QString PicturePath;
    SolutionList Solutions;
};

} // namespace ESDCatalogData
