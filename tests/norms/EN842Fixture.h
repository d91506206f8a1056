#pragma once

// The danger-signal calculator over the shipped tables, with locations of its own, the shipped
// figure, an engineer's picture file named like a temporary file ("sign.tmp") outside the
// calculators' folder, and a file chooser that answers from a script.
#include "BuiltLanguageDb.h"
#include "ScriptedFileChooser.h"
#include "TestData.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN842Dlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using NormativeDialogs::CEN842Dlg;
using Values = RisksAssessmentSpace::collectionOfValueItemForDialog;

class DangerSignals : public BuiltLanguageDb
{
protected:
    void SetUp() override
    {
        BuiltLanguageDb::SetUp();
        exec(QStringLiteral("DELETE FROM [EN-842_EN];"));
        insert(QStringLiteral("EN-842"), {{4, "At the press", "Within 15 degrees", "Up to 30 degrees, flashing"},
                                          {9, "Nowhere in particular", QVariant(), ""}});
        // The fixture's rows stand checked; the provisional notice has tests of its own.
        markReferenceTables(true);
        host->tempFolder = QDir(dir.path()).filePath(QStringLiteral("tmp"));
        const QDir figures(testDataPath(QStringLiteral("../../resources/imagenes")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("imagenes")));
        ASSERT_TRUE(QFile::copy(figures.filePath(QStringLiteral("EN-842.jpg")),
                                QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-842.jpg"))));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("user")));
        signFile = QDir(dir.path()).filePath(QStringLiteral("user/sign.tmp"));
        QImage sign(40, 30, QImage::Format_RGB32);
        sign.fill(Qt::red);
        ASSERT_TRUE(sign.save(signFile, "PNG"));
    }

    // Prepared as the wizard prepares it; whether it opened with its table.
    bool open(CEN842Dlg& dialog, const QString& kinds)
    {
        dialog.SetOperation2(kinds);
        dialog.SetMCData(&measure, &hazard);
        dialog.SetOperation(QStringLiteral("EN-842"));
        return dialog.OnInitDialog();
    }
    template <class Control = QWidget>
    static Control* child(QWidget& dialog, int id)
    {
        auto* control = dialog.findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << id;
        return control;
    }
    static void type(QWidget& dialog, int id, const QString& text) { child<QPlainTextEdit>(dialog, id)->setPlainText(text); }
    static void click(QWidget& dialog, int id) { child<QPushButton>(dialog, id)->click(); }
    static void choose(QWidget& dialog, const QString& location)
    {
        auto* list = child<QComboBox>(dialog, CEN842Dlg::IdLocation);
        const int index = list->findText(location);
        ASSERT_GE(index, 0) << location.toStdString();
        list->setCurrentIndex(index);
    }
    static QLabel* notice(QWidget& dialog)
    {
        auto* found = dialog.findChild<QLabel*>(QLatin1String(CEN842Dlg::ProvisionalNoticeName));
        EXPECT_TRUE(found);
        return found;
    }
    static QStringList locations(QWidget& dialog)
    {
        QStringList texts;
        auto* list = child<QComboBox>(dialog, CEN842Dlg::IdLocation);
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    static QStringList temporaryPictures()
    {
        return QDir(NormativeDialogs::CalculatorRegistry::TemporaryFolder())
            .entryList({QStringLiteral("vav*.tmp")}, QDir::Files);
    }

    ScriptedFileChooser files;
    QString signFile;
    RisksAssessmentSpace::MCData measure;
    RisksAssessmentSpace::RiskData hazard;
};
