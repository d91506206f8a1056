#pragma once

// The calculators' fixture: the application's services over the shipped norm tables and a
// copy of the shipped figures in the program's image folder; the measure has its safety
// function, so OK asks nothing.
#include "AppServicesFixture.h"
#include "TestData.h"

#include "controls/CNumEditCtrl.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <functional>
#include <memory>

using namespace NormativeDialogs;
using CustomUICtrls::CNumEditCtrl;
using Values = RisksAssessmentSpace::collectionOfValueItemForDialog;

class GuardDialogs : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        const QDir source(testDataPath(QStringLiteral("../../resources")));
        QString tables;
        for (const char* name : {"450_norm_tables.sql", "460_safety_distances.sql"}) {
            QFile sql(source.filePath(QStringLiteral("databases/movrekdata_en/") + QString::fromLatin1(name)));
            ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
            tables += QString::fromUtf8(sql.readAll());
        }
        exec(QStringLiteral("BEGIN;") + tables + QStringLiteral("COMMIT;"));
        // Captions by control id, as the shipped texts have them.
        if (!db.ColumnExists(QStringLiteral("MOVREK_UI"), QStringLiteral("NumID")))
            exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        // The picture button's menu reads this section.
        if (!db.TableExists(QStringLiteral("RODEDEZAV_UI")))
            exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT NOT NULL PRIMARY KEY, Descripcion TEXT);"));
        // The measure has its safety function: OK asks nothing.
        measure.SetSFId(7);
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("imagenes")));
        for (const QString& name : QDir(source.filePath(QStringLiteral("imagenes"))).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(QStringLiteral("imagenes/") + name),
                                    QDir(dir.path()).filePath(QStringLiteral("imagenes/") + name)));
    }

    // Prepares a calculator as the wizard does and opens it.
    template <class Dialog>
    void open(Dialog& dialog, const QString& table)
    {
        dialog.SetMCData(&measure, &hazard);
        dialog.SetOperation(table);
        dialog.OnInitDialog();
    }
    template <class Control = QWidget>
    static Control* child(QWidget& dialog, int id)
    {
        auto* control = dialog.findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << id;
        return control;
    }
    static void type(QWidget& dialog, int id, int value) { child<CNumEditCtrl>(dialog, id)->setText(QString::number(value)); }
    // A calculator made without saved values and opened as the wizard opens it, then given
    // its inputs by enter.
    template <class Dialog, class... Arguments>
    std::unique_ptr<CTableOpDlg> opened(const QString& table, const std::function<void(Dialog&)>& enter,
                                        Arguments... arguments)
    {
        auto dialog = std::make_unique<Dialog>(nullptr, nullptr, arguments...);
        open(*dialog, table);
        enter(*dialog);
        return dialog;
    }
    // The result as the engineer reads it.
    static QString shownResult(QWidget& dialog)
    {
        return child<QPlainTextEdit>(dialog, CTableOpDlg::IdResult)->toPlainText();
    }
    static bool okEnabled(QWidget& dialog) { return child(dialog, CTableOpDlg::IdOk)->isEnabled(); }
    static void choose(QWidget& dialog, int id, const QString& text)
    {
        auto* list = child<QComboBox>(dialog, id);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    RisksAssessmentSpace::MCData measure;
    RisksAssessmentSpace::RiskData hazard;
};

// A calculator whose record says a safety function was accepted without a level, as such an
// editor leaves it.
template <class Dialog>
class WithFunctionWithoutLevel : public Dialog
{
public:
    using Dialog::Dialog;
    void AcceptFunctionWithoutLevel()
    {
        this->m_result.bSFAccepted = 1;
        this->m_result.nPLr = 0;
    }
};
