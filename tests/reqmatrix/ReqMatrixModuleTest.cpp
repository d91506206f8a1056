#include "modules/reqmatrix/ReqMatrixModule.h"

#include <gtest/gtest.h>

TEST(ReqMatrixModule, IdentityNamesTheRequirementsMatrixKind)
{
    EXPECT_EQ(ReqMatrixModule::ModuleID ^ 0xFEFACACAu, 4u);
    EXPECT_EQ(QString::fromUtf16(ReqMatrixModule::ModuleGUID), QStringLiteral("d8498ee4-26c5-42f2-92ec-8f477c56cbec"));
}
