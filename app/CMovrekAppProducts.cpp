// What the project document takes of the product databases, the component libraries and
// the download cache to put on layout elements.

#include "app/CMovrekAppServices.h"

#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"
#include "layout/CProductGenericData.h"
#include "layout/CValidableElement.h"
#include "layout/libraries/CXMLValidations.h"
#include "platform/CppSQLite3Exception.h"

#include <QDebug>

namespace {

// The VDMA function mask of the layout's element function kinds.
vdml::eFuncType functionMaskOf(functionType kind)
{
    switch (kind) {
    case 0: return vdml::eFuncType(2);
    case 1: return vdml::eFuncType(4);
    case 7: return vdml::eFuncType(1);
    case 8: return vdml::eFuncType(0);
    default: return vdml::eFuncType(7);
    }
}

} // namespace

QImage CMovrekAppServices::GetProductImage(const QString& path)
{
    return m_imageCache ? m_imageCache->GetImage(path) : QImage();
}

int CMovrekAppServices::UDMAccListToElementAccList(qint64 listId, LayoutMatrixSpace::CAccesoryList* accessories,
                                                   int append)
{
    UniversalDb::CProductDatabase* database = GetUDMActiveDb();
    if (!database || !database->IsOpen() || !accessories)
        return 0;
    std::list<UniversalDb::CAccessoryEntry> entries;
    try {
        entries = database->QueryAccessoryEntries(listId);
    } catch (const CppSQLite3Exception& e) {
        // The database has shown its error; the element keeps the accessories it had.
        qDebug().noquote() << "\nERROR: UDMAccListToElementAccList: list" << listId << ":" << e.errorMessage();
        return 0;
    }
    if (!append)
        accessories->Clear();
    for (const UniversalDb::CAccessoryEntry& entry : entries)
        accessories->Add(std::make_unique<LayoutMatrixSpace::CProductGenericData>(entry));
    return 1;
}

unsigned CMovrekAppServices::UDMValidationsToLayoutElement(qint64 validationId, const QString& file,
                                                           LayoutMatrixSpace::CLayoutElement* element)
{
    UniversalDb::CProductDatabase* database = GetUDMActiveDb();
    auto* validable = dynamic_cast<LayoutMatrixSpace::CValidableElement*>(element);
    if (validationId <= 0 || !database || !database->IsOpen() || !validable)
        return 0;
    const LayoutMatrixSpace::CXMLValidations* validations = m_validationsManager.GetTemplateByFileName(file);
    const LayoutMatrixSpace::ValidationParamList* tests =
        validations ? validations->Find(elementDbTypes(qint32(validationId))) : nullptr;
    if (!tests)
        return 0;
    validable->Replace(tests);
    return unsigned(tests->size());
}

int CMovrekAppServices::GetVDMAFuncTypeByLayoutType(elementDbTypes type) const
{
    return int(functionMaskOf(GetLayoutElementFuncByTypeId(type)));
}
