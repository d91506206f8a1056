#pragma once

#include "app/ExModuleExports.h"
#include "modules/common/ModuleTexts.h"

#include <QString>
#include <gtest/gtest.h>

// The tab caption of the module whose entries the test links: its default without a lookup,
// the lookup's text once one is stored, and that lookup kept when a null one is refused.
namespace ModuleTabNameChecks {

inline QString& captionSection()
{
    static QString section;
    return section;
}

inline int translatedCaption(const QString* section, const QString* key, QString* text)
{
    if (*section != captionSection() || *key != QLatin1String("TAB_NAME"))
        return 0;
    *text = QStringLiteral("Übersetzt");
    return 1;
}

inline void ExpectTabNameFollowsTheLookup(const QString& section, const QString& defaultCaption)
{
    captionSection() = section;
    g_pfnUIGetCtrlText = nullptr;
    EXPECT_EQ(QString::fromUtf16(GetTabName()), defaultCaption);
    EXPECT_EQ(SetUIGetCtrlText(translatedCaption), 1);
    EXPECT_EQ(QString::fromUtf16(GetTabName()), QStringLiteral("Übersetzt"));
    EXPECT_EQ(SetUIGetCtrlText(nullptr), 0);
    EXPECT_EQ(QString::fromUtf16(GetTabName()), QStringLiteral("Übersetzt")) << "the stored lookup stays";
    g_pfnUIGetCtrlText = nullptr;
}

} // namespace ModuleTabNameChecks
