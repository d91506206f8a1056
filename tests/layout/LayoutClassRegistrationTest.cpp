#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLegend.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutShape.h"
#include "layout/CGenericElementData.h"
#include "layout/CLogicBlockExpression.h"
#include "layout/CProductGenericData.h"
#include "layout/CSafeFunctionTable.h"
#include "layout/IOSSDBase.h"
#include "layout/ValidationParam.h"
#include "layout/XMLElementPLCParams.h"
#include "layout/drawing/CVisFilter.h"
#include "layout/elementAddInfo.h"
#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "layout/libraries/CXMLPLCParamManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LayoutMatrixSpace;

// Projects and their XML name the persistent layout classes by their class names: each is
// known by name from start-up on, with its schema, its base and a way to be created.
TEST(LayoutClassRegistration, PersistentClassesAreFoundByNameAndCreated)
{
    const struct
    {
        const char* name;
        const CRuntimeClass* runtimeClass;
        quint16 schema;
        const char* base;
    } classes[] = {
        {"CLayoutObject", CLayoutObject::staticClass(), 3, "CObject"},
        {"CLayoutElement", CLayoutElement::staticClass(), 5, "CLayoutObject"},
        {"CLayoutTypedElement", CLayoutTypedElement::staticClass(), 5, "CLayoutElement"},
        {"CLayoutInputElement", CLayoutInputElement::staticClass(), 7, "CLayoutTypedElement"},
        {"CLayoutOutputElement", CLayoutOutputElement::staticClass(), 7, "CLayoutTypedElement"},
        {"CLayoutAuxRelay", CLayoutAuxRelay::staticClass(), 4, "CLayoutTypedElement"},
        {"CLayoutResetElement", CLayoutResetElement::staticClass(), 4, "CLayoutTypedElement"},
        {"CLayoutLogicBlock", CLayoutLogicBlock::staticClass(), 2, "CLayoutTypedElement"},
        {"CLayoutResetLogicBlock", CLayoutResetLogicBlock::staticClass(), 2, "CLayoutLogicBlock"},
        {"CLayoutBridge", CLayoutBridge::staticClass(), 2, "CLayoutTypedElement"},
        {"CLayoutBridgeParalel", CLayoutBridgeParalel::staticClass(), 2, "CLayoutBridge"},
        {"CLayoutSafetyRelay", CLayoutSafetyRelay::staticClass(), 8, "CLayoutElement"},
        {"CLayoutPLC", CLayoutPLC::staticClass(), 6, "CLayoutElement"},
        {"CLayoutIOModule", CLayoutIOModule::staticClass(), 6, "CLayoutElement"},
        {"CLayoutContainer", CLayoutContainer::staticClass(), 4, "CLayoutElement"},
        {"CLayoutESSElement", CLayoutESSElement::staticClass(), 2, "CLayoutContainer"},
        {"CLayoutEMSElement", CLayoutEMSElement::staticClass(), 1, "CLayoutESSElement"},
        {"CLayoutPictogram", CLayoutPictogram::staticClass(), 2, "CLayoutElement"},
        {"CLayoutLink", CLayoutLink::staticClass(), 7, "CLayoutObject"},
        {"CLayoutShape", CLayoutShape::staticClass(), 1, "CLayoutObject"},
        {"CLayoutLegend", CLayoutLegend::staticClass(), 2, "CLayoutObject"},
        {"ValidationParam", ValidationParam::staticClass(), 2, "CObject"},
        {"CLogicBlockExpression", CLogicBlockExpression::staticClass(), 2, "CObject"},
        {"XMLElementPLCParams", XMLElementPLCParams::staticClass(), 1, "CObject"},
        {"CProductGenericData", CProductGenericData::staticClass(), 3, "CObject"},
        {"CGenericElementData", CGenericElementData::staticClass(), 1, "CObject"},
        {"elementAddInfo", elementAddInfo::staticClass(), 1, "CObject"},
        {"CXMLElementsDataTemplate", CXMLElementsDataTemplate::staticClass(), 1, "CObject"},
        {"CXMLPLCParamManager", CXMLPLCParamManager::staticClass(), 1, "CObject"},
        {"CSafeFunctionTable", CSafeFunctionTable::staticClass(), 1, "CObject"},
        {"IOSSDBase", IOSSDBase::staticClass(), 1, "CObject"},
        {"CVisFilter", CVisFilter::staticClass(), 2, "CObject"},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.name);
        const CRuntimeClass* found = CRuntimeClass::FromName(c.name);
        ASSERT_EQ(found, c.runtimeClass);
        EXPECT_EQ(found->StoredSchema(), c.schema);
        ASSERT_NE(found->BaseClass(), nullptr);
        EXPECT_STREQ(found->BaseClass()->ClassName(), c.base);
        const std::unique_ptr<CObject> created(found->CreateObject());
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetRuntimeClass(), found);
    }
}
