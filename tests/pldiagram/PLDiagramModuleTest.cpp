#include "modules/pldiagram/PLDiagramModule.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The host's lookup as the module receives it: knows one key of one section.
int knowsOneKey(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("PL_UI") || *key != QLatin1String("PLGFX_TAB_NAME"))
        return 0;
    *text = QStringLiteral("Diagrama PL");
    return 1;
}

class ModuleTextLookup : public ::testing::Test
{
protected:
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }
};

TEST_F(ModuleTextLookup, KeepsTheDefaultWithoutLookupOrKey)
{
    QString text = QStringLiteral("PL Diagram");
    EXPECT_EQ(PLDiagram::LookupText(QStringLiteral("PL_UI"), QStringLiteral("PLGFX_TAB_NAME"), text), 0);
    EXPECT_EQ(text, QStringLiteral("PL Diagram"));

    g_pfnUIGetCtrlText = knowsOneKey;
    EXPECT_EQ(PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("NO_SUCH_KEY"), QStringLiteral("Default")),
              QStringLiteral("Default"));
    EXPECT_NE(PLDiagram::LookupText(QStringLiteral("PL_UI"), QStringLiteral("PLGFX_TAB_NAME"), text), 0);
    EXPECT_EQ(text, QStringLiteral("Diagrama PL"));
}

TEST(ModuleViews, AreNullWithoutWindows)
{
    EXPECT_EQ(PLDiagram::FormView(), nullptr);
    EXPECT_EQ(PLDiagram::LayoutView(), nullptr);
    EXPECT_EQ(PLDiagram::LogView(), nullptr);
    EXPECT_EQ(PLDiagram::Tree(), nullptr);
}

} // namespace
