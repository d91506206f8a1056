#include "modules/checkmatrix/CheckMatrixModule.h"

#include <gtest/gtest.h>

TEST(CheckMatrixModule, IdentityNamesTheValidationKind)
{
    EXPECT_EQ(CheckMatrixModule::ModuleID ^ 0xFEFACACAu, 6u);
    EXPECT_EQ(QString::fromUtf16(CheckMatrixModule::ModuleGUID), QStringLiteral("0333df37-4b78-4447-8766-ba16c0dc1bdb"));
}
