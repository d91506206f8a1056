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
    void ClearPicPath() { PicturePath.clear(); }
    // An empty path counts as relative.
    bool IsPathRelative() const;
    bool IsPathURL() const;
    static bool IsURL(const QString& path);
    // Where a relative picture path points from the folder: inside it, or nowhere (empty) when
    // the path would climb out of it. One leading parent step names the folder itself, as
    // exported catalogs write their pictures' paths.
    QString PictureInFolder(const QString& folder) const;

    // Stores a duplicate of the solution.
    void Add(const ESafetySolution& solution);
    // A duplicate of the solution replaces the one at the index; 0 outside the list.
    int Replace(int index, const ESafetySolution& solution);
    // 0 outside the list.
    int Erase(int index);
    void DeleteAll() { Solutions.clear(); }
    // Removes the solutions of the type; their number.
    int DeleteOfType(ESafetySolution::essType type);
    // Frees the duplicates that GetSolutionsbyType handed out.
    static void DeleteVESS(SolutionList& solutions) { solutions.clear(); }
    int GetCount() const { return int(Solutions.size()); }
    int IsEmpty() const { return Solutions.empty() ? 1 : 0; }
    ESafetySolution* GetAt(int index) const { return Solutions[size_t(index)].get(); }
    const SolutionList& GetCollection() const { return Solutions; }
    SolutionList& GetCollectionPtr() { return Solutions; }
    // Duplicates of the solutions of the type replace what the list held; their number.
    int GetSolutionsbyType(SolutionList& found, ESafetySolution::essType type) const;
    int HasAnyElectronicSolution() const;
    int HasAnyMechanicalSolution() const;
    // Some solution is a safety function.
    int HaseSF() const;
    // Copies of the tests of solution from replace those of solution to; their number, 0 for
    // the same or an absent index.
    int CopyValidations(int to, int from);
    // 0 outside the list.
    int DeleteValidationsForSolution(int index);

    // The device alone as a file; a file that cannot be read leaves no solutions.
    int Open(const QString& path);
    int Save(const QString& path);

    int MapMembersOfClassToXML() override;

private:
    bool holds(int index) const { return index >= 0 && index < GetCount(); }

    QString Manufacturer;
    QString DeviceName;
    QString Model;
    // Absolute, relative to the catalog's folder, or a URL.
    QString PicturePath;
    SolutionList Solutions;
};

} // namespace ESDCatalogData
