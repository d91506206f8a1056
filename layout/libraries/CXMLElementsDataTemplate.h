#pragma once

#include "layout/CGenericElementData.h"
#include "layout/libraries/CXMLRecordLibrary.h"
#include "platform/CRuntimeClass.h"

namespace LayoutMatrixSpace {

// An element data library: per element type the product data and default accessories that
// elements of the type get, and whether assigning them is enabled (not kept in the file).
class CXMLElementsDataTemplate : public CXMLRecordLibrary<CXMLElementsDataTemplate, CGenericElementData>
{
    QENTAR_DECLARE_SERIAL(CXMLElementsDataTemplate)

public:
    CXMLElementsDataTemplate();

    // The records, the header texts and the enabled flags; the version stays.
    void Clear();
    CGenericElementData* Find(elementDbTypes type) { return findRecord(type); }

    // A type without a flag is enabled.
    int IsActive(elementDbTypes type) const;
    // 0 when the type has no record.
    int SetActive(elementDbTypes type, int active);

    int MapMembersOfClassToXML() override;

private:
    std::map<elementDbTypes, bool> m_active;
};

} // namespace LayoutMatrixSpace
