#include "platform/CRuntimeClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RtBase : public CObject
{
    QENTAR_DECLARE_DYNAMIC(RtBase)
};
QENTAR_IMPLEMENT_DYNAMIC(RtBase, CObject)

class RtDerived : public RtBase
{
    QENTAR_DECLARE_SERIAL(RtDerived)
};
QENTAR_IMPLEMENT_SERIAL(RtDerived, RtBase, 4)

class RtOther : public CObject
{
    QENTAR_DECLARE_SERIAL(RtOther)
};
QENTAR_IMPLEMENT_SERIAL(RtOther, CObject, VERSIONABLE_SCHEMA | 2)

} // namespace

TEST(RuntimeClass, RegistryFindsClassesByName)
{
    EXPECT_EQ(CRuntimeClass::FromName("RtDerived"), RtDerived::staticClass());
    EXPECT_EQ(CRuntimeClass::FromName(QByteArray("RtBase")), RtBase::staticClass());
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), CObject::staticClass());
    EXPECT_EQ(CRuntimeClass::FromName("RtUnknown"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("rtderived"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(static_cast<const char*>(nullptr)), nullptr);
}

TEST(RuntimeClass, DescribesNameSchemaAndBase)
{
    const CRuntimeClass* derived = RtDerived::staticClass();
    EXPECT_STREQ(derived->ClassName(), "RtDerived");
    EXPECT_EQ(derived->BaseClass(), RtBase::staticClass());
    EXPECT_EQ(derived->StoredSchema(), 4);
    EXPECT_TRUE(derived->IsSerializable());
    EXPECT_FALSE(derived->IsVersionable());

    const CRuntimeClass* other = RtOther::staticClass();
    EXPECT_EQ(other->Schema(), VERSIONABLE_SCHEMA | 2);
    EXPECT_EQ(other->StoredSchema(), 2);
    EXPECT_TRUE(other->IsVersionable());

    EXPECT_FALSE(RtBase::staticClass()->IsSerializable());
    EXPECT_EQ(CObject::staticClass()->BaseClass(), nullptr);
}

TEST(RuntimeClass, CreatesConcreteClassesOnly)
{
    const std::unique_ptr<CObject> created(CRuntimeClass::FromName("RtDerived")->CreateObject());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRuntimeClass(), RtDerived::staticClass());
    EXPECT_NE(dynamic_cast<RtDerived*>(created.get()), nullptr);

    EXPECT_EQ(RtBase::staticClass()->CreateObject(), nullptr);
    EXPECT_EQ(CObject::staticClass()->CreateObject(), nullptr);
}

TEST(RuntimeClass, KindOfFollowsTheBaseChain)
{
    const RtDerived derived;
    const RtOther other;
    const struct
    {
        const CObject* object;
        const CRuntimeClass* runtimeClass;
        bool kindOf;
    } cases[] = {
        {&derived, RtDerived::staticClass(), true}, {&derived, RtBase::staticClass(), true},
        {&derived, CObject::staticClass(), true},   {&derived, RtOther::staticClass(), false},
        {&other, RtBase::staticClass(), false},     {&other, CObject::staticClass(), true},
        {&derived, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runtimeClass ? c.runtimeClass->ClassName() : "null");
        EXPECT_EQ(c.object->IsKindOf(c.runtimeClass), c.kindOf);
        EXPECT_EQ(c.object->GetRuntimeClass()->IsDerivedFrom(c.runtimeClass), c.kindOf);
    }
    EXPECT_FALSE(RtBase::staticClass()->IsDerivedFrom(RtDerived::staticClass()));
}

// Classes of an unloaded plug-in must not stay findable, and a second class of the
// same name must not replace the first.
TEST(RuntimeClass, RegistrationLastsAsLongAsTheClass)
{
    {
        const CRuntimeClass transient("RtTransient", 1, CObject::staticClass(), nullptr);
        EXPECT_EQ(CRuntimeClass::FromName("RtTransient"), &transient);
        const CRuntimeClass duplicate("RtDerived", 9, CObject::staticClass(), nullptr);
        EXPECT_EQ(CRuntimeClass::FromName("RtDerived"), RtDerived::staticClass());
    }
    EXPECT_EQ(CRuntimeClass::FromName("RtTransient"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("RtDerived"), RtDerived::staticClass());
}
