#include "RecordingApp.h"
#include "controls/CDialogToolTips.h"
#include "controls/CToolTipCtrlEx.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using RiskAssessmentUI::CDialogToolTips;

namespace {

// Serves the descriptions of MOVREK_UI by numeric id.
struct DescribingApp : RecordingApp
{
    std::map<int, QString> descriptions;
    std::vector<QString> asked;
    int GetDescByID(const QString& table, const QString& column, int id, QString& text) override
    {
        asked.push_back(table + u'/' + column);
        const auto found = descriptions.find(id);
        if (table != QLatin1String("MOVREK_UI") || column != QLatin1String("NumID") || found == descriptions.end())
            return 0;
        text = found->second;
        return 1;
    }
};

TEST(DialogToolTips, ControlsWithATextRowGetItAsTooltip)
{
    DescribingApp app;
    app.descriptions = {{1201, QStringLiteral("Saves the values")}, {1202, QStringLiteral("First line\nSecond line")}};
    CDialogToolTips dialog;
    EXPECT_EQ(dialog.GetTemplateId(), 1063u);
    auto* layout = new QVBoxLayout(&dialog);
    for (const char* id : {"1201", "1202", "1203", "label"}) {
        auto* button = new QPushButton(QString::fromLatin1(id), &dialog);
        button->setObjectName(QString::fromLatin1(id));
        layout->addWidget(button);
    }
    dialog.SetToolTips();
    CToolTipCtrlEx* tips = dialog.ToolTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->GetAutoPopDelay(), 15000);
    EXPECT_EQ(tips->GetToolCount(), 2);
    EXPECT_EQ(tips->GetToolText(dialog.findChild<QWidget*>(QStringLiteral("1201"))), QStringLiteral("Saves the values"));
    EXPECT_TRUE(tips->GetToolText(dialog.findChild<QWidget*>(QStringLiteral("1203"))).isEmpty());
    EXPECT_EQ(app.asked.front(), QStringLiteral("MOVREK_UI/NumID"));

    // Hovering shows the tip with both lines of a two-line text.
    dialog.show();
    QWidget* twoLines = dialog.findChild<QWidget*>(QStringLiteral("1202"));
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), twoLines->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(twoLines, &help);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->windowTitle(), QStringLiteral("First line\nSecond line"));
    const QFontMetrics metrics(tips->font());
    EXPECT_GE(tips->height(), 2 * metrics.lineSpacing() + 2 * CToolTipCtrlEx::VerticalMargin - 1);
    EXPECT_GE(tips->width(), metrics.horizontalAdvance(QStringLiteral("Second line")));
}

TEST(DialogToolTips, WithoutAnApplicationNoControlGetsATip)
{
    CDialogToolTips dialog(2000, nullptr);
    auto* button = new QPushButton(&dialog);
    button->setObjectName(QStringLiteral("1201"));
    dialog.SetToolTips();
    EXPECT_EQ(dialog.ToolTips()->GetToolCount(), 0);
}

TEST(DialogToolTips, TooltipBackgroundRunsFromTheSecondColourToWhite)
{
    CToolTipCtrlEx tip;
    QImage image(200, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    QColor text;
    QColor border;
    tip.OnFillBackground(painter, image.rect(), text, border);
    painter.end();
    const QColor start = tip.palette().color(QPalette::ToolTipBase);
    EXPECT_LE(std::abs(QColor(image.pixel(0, 10)).red() - start.red()), 2);
    EXPECT_LE(std::abs(QColor(image.pixel(0, 10)).blue() - start.blue()), 2);
    EXPECT_EQ(QColor(image.pixel(199, 10)), QColor(Qt::white));
    EXPECT_EQ(text, tip.palette().color(QPalette::ToolTipText));
    EXPECT_EQ(border, tip.palette().color(QPalette::Dark));
}

TEST(DialogToolTips, BackgroundIsAVerticalGradientBelowTheTabRow)
{
    QTabWidget tabs;
    auto* page = new CDialogToolTips(2001, nullptr);
    tabs.addTab(page, QStringLiteral("Page"));
    tabs.resize(300, 200);
    tabs.show();
    const QImage shot = page->grab().toImage();
    const QColor top(shot.pixel(shot.width() / 2, 0));
    const QColor bottom(shot.pixel(shot.width() / 2, shot.height() - 1));
    const QColor light = page->palette().color(QPalette::Light);
    const QColor window = page->palette().color(QPalette::Window);
    // The page begins below the tab row, so its top is already part way down the gradient.
    EXPECT_NE(top, bottom);
    EXPECT_LE(std::abs(bottom.lightness() - window.lightness()), 3);
    EXPECT_LE(top.lightness(), light.lightness());
    EXPECT_GE(top.lightness(), bottom.lightness());

    CDialogToolTips alone(2002, nullptr);
    alone.resize(100, 100);
    const QImage own = alone.grab().toImage();
    EXPECT_EQ(QColor(own.pixel(50, 0)).lightness(), light.lightness());
}
} // namespace
