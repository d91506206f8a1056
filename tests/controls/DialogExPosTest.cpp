#include "controls/CDialogExPos.h"
#include "platform/CSettingsStore.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>
#include <array>

namespace {

const QString Section = QStringLiteral("Qentar_WndPlacements");

QByteArray record(std::array<qint32, 11> values)
{
    QByteArray bytes(44, '\0');
    for (size_t i = 0; i < values.size(); ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 4 * i);
    return bytes;
}

std::array<qint32, 11> stored(unsigned templateId)
{
    const QByteArray bytes =
        CSettingsStore().GetBinary(Section, QStringLiteral("DLG_%1").arg(templateId, 8, 10, QLatin1Char('0')));
    std::array<qint32, 11> values{};
    if (bytes.size() != 44)
        return values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
    return values;
}

void store(unsigned templateId, const QByteArray& bytes)
{
    CSettingsStore().WriteBinary(Section, QStringLiteral("DLG_%1").arg(templateId, 8, 10, QLatin1Char('0')), bytes);
}

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(DialogExPos, NamesItsPlacementAfterTemplateAndModule)
{
    CDialogExPos dialog(123);
    EXPECT_EQ(dialog.GetDlgResourceIdAsString(), QStringLiteral("DLG_00000123"));
    EXPECT_EQ(dialog.PlacementSection(), Section);
    QString module;
    EXPECT_TRUE(CDialogExPos::GetModuleBaseName(module));
    EXPECT_EQ(module, QStringLiteral("Qentar"));
}

TEST(DialogExPos, ClosingStoresTheNormalRectangleWithShowCommandShow)
{
    ASSERT_GE(workArea().width(), 500);
    CDialogExPos dialog(7101);
    dialog.SetScreenScaleFactor(1.0);
    dialog.show();
    dialog.setGeometry(100, 50, 300, 200);
    dialog.showMinimized();
    dialog.accept();
    EXPECT_EQ(stored(7101), (std::array<qint32, 11>{44, 0, 5, -1, -1, -1, -1, 100, 50, 400, 250}));

    CDialogExPos again(7101);
    again.SetScreenScaleFactor(1.0);
    again.show();
    EXPECT_EQ(again.geometry(), QRect(100, 50, 300, 200));
    EXPECT_FALSE(again.isMinimized());
}

TEST(DialogExPos, ScaleFactorDividesOnStoreAndMultipliesOnRestore)
{
    CDialogExPos dialog(7102);
    dialog.SetScreenScaleFactor(1.25);
    dialog.show();
    dialog.setGeometry(100, 60, 400, 300);
    dialog.reject();
    const auto values = stored(7102);
    EXPECT_EQ(values[9], 400);  // right 500 / 1.25
    EXPECT_EQ(values[10], 288); // bottom 360 / 1.25

    CDialogExPos reopened(7102);
    reopened.SetScreenScaleFactor(1.25);
    reopened.show();
    EXPECT_EQ(reopened.geometry().left() + reopened.geometry().width(), 500);
    EXPECT_EQ(reopened.geometry().top() + reopened.geometry().height(), 360);
}

TEST(DialogExPos, PlacementsOutsideTheWorkAreaOrDamagedOpenCentredOnTheParent)
{
    QWidget parent;
    parent.setGeometry(40, 30, 600, 400);
    const QRect area = workArea();
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"right beyond the work area", record({44, 0, 5, -1, -1, -1, -1, 10, 10, area.right() + 50, 200})},
        {"left before the work area", record({44, 0, 5, -1, -1, -1, -1, area.left() - 5, 10, 200, 200})},
        {"short", record({44, 0, 5, -1, -1, -1, -1, 10, 10, 200, 200}).left(40)},
        {"long", record({44, 0, 5, -1, -1, -1, -1, 10, 10, 200, 200}) + QByteArray(4, '\0')},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        store(7103, test.bytes);
        CDialogExPos dialog(7103, &parent);
        dialog.SetScreenScaleFactor(1.0);
        dialog.resize(200, 100);
        dialog.show();
        EXPECT_EQ(dialog.geometry().center(), parent.geometry().center());
        dialog.hide();
    }
}

TEST(DialogExPos, StoredMinimizedOpensNormalAndDialogsOfOneTemplateShareThePlacement)
{
    store(7104, record({44, 0, 2, -1, -1, -1, -1, 20, 30, 220, 130}));
    CDialogExPos first(7104);
    first.SetScreenScaleFactor(1.0);
    first.show();
    EXPECT_EQ(first.geometry(), QRect(20, 30, 200, 100));
    EXPECT_FALSE(first.isMinimized());
    first.setGeometry(60, 70, 200, 100);
    first.accept();

    CDialogExPos second(7104);
    second.SetScreenScaleFactor(1.0);
    second.show();
    EXPECT_EQ(second.geometry(), QRect(60, 70, 200, 100));
}
} // namespace
