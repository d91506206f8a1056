#include "BuiltModuleFixture.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "platform/CRuntimeClass.h"
#include "platform/LibraryMetaTypes.h"

#include <QLibrary>
#include <QPushButton>
#include <gtest/gtest.h>

namespace AuditModuleTest {

constexpr char ModuleGUID[] = "96C88981-755F-42B1-B048-AB3C2C91D93E";

int translatingLookup(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("AUDIT_UI") || *key != QLatin1String("TAB_NAME"))
        return 0;
    *text = QStringLiteral("Prüfung");
    return 1;
}

class AuditModuleTest : public BuiltModuleFixture
{
protected:
    AuditModuleTest() : BuiltModuleFixture(QStringLiteral("Audit.so"), CExModuleManager::KindAudit) {}
};

TEST_F(AuditModuleTest, TheLibraryAnswersItsEntriesAndKeepsAValidLookup)
{
    QLibrary library(modulePath());
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto getModuleId = reinterpret_cast<decltype(&::GetModuleID)>(library.resolve("GetModuleID"));
    const auto getGuid = reinterpret_cast<decltype(&::GetModuleGUID)>(library.resolve("GetModuleGUID"));
    const auto getTabName = reinterpret_cast<decltype(&::GetTabName)>(library.resolve("GetTabName"));
    const auto setLookup = reinterpret_cast<decltype(&::SetUIGetCtrlText)>(library.resolve("SetUIGetCtrlText"));
    const auto getBitmap = reinterpret_cast<decltype(&::GetBmpResId)>(library.resolve("GetBmpResId"));
    using HandleFn = void* (*)();
    const auto getHandle = reinterpret_cast<HandleFn>(library.resolve("GetDllResourceHandle"));
    ASSERT_TRUE(getModuleId && getGuid && getTabName && setLookup && getBitmap && getHandle);

    EXPECT_EQ(getModuleId(), 0xFEFACAC2u);
    EXPECT_EQ(getModuleId() ^ 0xFEFACACAu, 8u);
    EXPECT_EQ(QString::fromUtf16(getGuid()), QLatin1String(ModuleGUID));
    EXPECT_EQ(getBitmap(), 104u);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Audit")) << "before any lookup";
    EXPECT_EQ(setLookup(translatingLookup), 1);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Prüfung"));
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Prüfung")) << "the valid lookup stays";
    for (const char* entry : {"CreateUIFrameWork", "DoPrintSetOfAP", "CreateModuleToolBar", "CreateModuleToolMenu"})
        EXPECT_FALSE(library.resolve(entry)) << entry;

    // The handle is where the library is mapped: the address of its own entries lies above it.
    const auto handle = reinterpret_cast<quintptr>(getHandle());
    EXPECT_NE(handle, 0u);
    EXPECT_LT(handle, reinterpret_cast<quintptr>(getModuleId));
    ReleaseMetaTypesOfLibrary(library);
    library.unload();
}

TEST_F(AuditModuleTest, TheProgramLoadsItFromItsFolderWithEveryEnglishDefault)
{
    const int index = load();
    ASSERT_GE(index, 0);
    EXPECT_EQ(manager().GetModuleInfo(index)->moduleId, 0xFEFACAC2u);
    EXPECT_EQ(manager().GetModuleKind(index), uint32_t(CExModuleManager::KindAudit));
    EXPECT_EQ(manager().GetModuleGUID(index), QLatin1String(ModuleGUID));
    ASSERT_NE(manager().GetModuleRuntimeClass(index), nullptr);
    EXPECT_STREQ(manager().GetModuleRuntimeClass(index)->ClassName(), "CAuditForm");
    const QImage bitmap = manager().GetModuleBitmap(index);
    EXPECT_FALSE(bitmap.isNull()) << "the tab bitmap";
    EXPECT_EQ(bitmap.size(), QSize(32, 32));
    EXPECT_EQ(manager().GetModuleTabName(index), QStringLiteral("Audit")) << "the language database has no caption";
}

TEST_F(AuditModuleTest, TheMainFrameShowsTheAuditFormInTheTab)
{
    QWidget* tab = showTabInMainFrame(QStringLiteral("Audit"));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->inherits("Audit::CAuditForm"));
    EXPECT_EQ(frame->GetAuditFormView(), tab);
    // Shown, the form has made its first update with the English texts the database lacks.
    auto* defineTemplate = tab->findChild<QPushButton*>(QStringLiteral("1019"));
    auto* addMachine = tab->findChild<QPushButton*>(QStringLiteral("1000"));
    auto* importMachines = tab->findChild<QPushButton*>(QStringLiteral("1096"));
    ASSERT_TRUE(defineTemplate && addMachine && importMachines);
    EXPECT_EQ(defineTemplate->text(), QStringLiteral("Define Template"));
    EXPECT_EQ(addMachine->toolTip(), QStringLiteral("Add Machine"));
    EXPECT_EQ(importMachines->toolTip(), QStringLiteral("Import Machines"));
    EXPECT_FALSE(addMachine->icon().isNull()) << "the module's own pictures";
    closeMainFrame();
}

} // namespace AuditModuleTest
