#pragma once

#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"

#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/Subsistema.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QStringList>

#include <string>

// A picture of one colour.
inline QImage FilledImage(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The project's dialogs with a web image search that answers with the image set.
struct SearchingDialogs : DocumentTestHost::ScriptedDialogs
{
    QImage found;
    QStringList queries;
    bool SearchWebImage(QWidget*, const QString& query, QImage& chosen) override
    {
        queries << query;
        chosen = found;
        return !found.isNull();
    }
};

// A language database with the tooltips' table and the subsystem dialog's messages, handed to
// the module as the program does, an editor
// logged on, a project whose dialogs answer from a script and a subsystem with its PL entered
// directly; the clipboard empty.
class SBDialogFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        insert("PL_UI", {{"PFH_ERROR", "A PFH of zero"}, {"ERROR_NOIMGONCLIPBOARD", "Nothing to paste"},
                         {"ERROR_IMAGELOAD2", "Cannot read the picture"}, {"LOG_SIGNALNERROR", "Signals differ"},
                         {"LOG_PLCOMPUTED", "PL computed: choose an electronic component for data sheet figures"},
                         {"IDC_LOGSTOP", "Error"}, {"IDC_LOGWARNING", "Warning"}, {"IDC_LOGINFO", "Information"}});
        logOnEditor();
        document.SetDialogs(&dialogs);
        subsystem.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        subsystem.SetName(QStringLiteral("Door switch"));
        QGuiApplication::clipboard()->clear();
        g_pfnUIGetCtrlText = hostLookup;
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        QGuiApplication::clipboard()->clear();
    }

    // The module's text lookup as the program hands it over: the language database's.
    static int hostLookup(const QString* section, const QString* key, QString* text)
    {
        return IAppInterface::instance()->GetUICtrlTxt(*section, *key, *text);
    }

    PerformanceLevelCalculation::PLCommonSubsystemData& data()
    {
        return *static_cast<PerformanceLevelCalculation::PLSubsystemInterface&>(subsystem).GetSubsystemData();
    }
    // The texts of the message boxes shown, one a line.
    std::string boxTexts() const
    {
        QStringList texts;
        for (const auto& box : host->boxes)
            texts << box.prompt;
        return texts.join(QLatin1Char('\n')).toStdString();
    }

    CMovrekDoc document;
    SearchingDialogs dialogs;
    PerformanceLevelCalculation::Subsistema subsystem;
};
