#include "norms/dialogs/CalculatorDialogSupport.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "norms/CalculatorRegistry.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CScrollPanel.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QTemporaryFile>

#include <algorithm>

namespace NormativeDialogs::CalculatorDialogSupport {

namespace {
constexpr int OkBitmap = 228;
constexpr int CancelBitmap = 229;
constexpr int ToolTipMilliseconds = 15000;
} // namespace

QString Text(const QString& key, const QString& english)
{
    QString text;
    IAppInterface* app = IAppInterface::instance();
    if (app && app->GetUICtrlTxt(MovrekUi, key, text) && !text.isEmpty())
        return text;
    return english;
}

QString ProvisionalReferenceNotice(const QString& standard, const QStringList& tables)
{
    const QString marks = QStringLiteral("REFERENCE_CHECKS");
    CQentarLanguageDb* db = LanguageDb();
    const bool marked = db && db->TableExists(marks);
    const auto checked = [&](const QString& table) {
        CppSQLite3Query row =
            db->GetRecordsFromTable(marks, QStringLiteral("WHERE [Tabla]=? AND [Verificada]<>0 LIMIT 1"), {}, {table});
        return !row.isNull() && !row.eof();
    };
    if (marked && std::all_of(tables.begin(), tables.end(), checked))
        return {};
    return SafeFormat(Text(QStringLiteral("MSG_PROVISIONALREFVALUES"),
                           QStringLiteral("PROVISIONAL REFERENCE VALUES: the %s values this calculator uses were entered "
                                          "without the licensed standard and have not been checked against it. Check "
                                          "them against the standard before relying on this result.")),
                      {standard});
}

int Message(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

QVBoxLayout* MakeScrolledContent(QWidget* dialog, QBoxLayout& layout)
{
    auto* content = new QVBoxLayout;
    layout.addWidget(new CustomUICtrls::CScrollPanel(content, dialog), 1);
    return content;
}

QWidget* MakeOkCancelRow(QDialog* dialog, CustomUICtrls::CMFCButtonEx*& ok, CustomUICtrls::CMFCButtonEx*& cancel,
                         std::function<void()> onOk)
{
    auto* row = new QWidget(dialog);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ok = WithId(new CustomUICtrls::CMFCButtonEx(row), 1);
    cancel = WithId(new CustomUICtrls::CMFCButtonEx(row), 2);
    ok->setText(QStringLiteral("OK"));
    cancel->setText(QStringLiteral("Cancel"));
    ok->setDefault(true);
    layout->addStretch(1);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

void TranslateCaptions(QWidget* dialog, CustomUICtrls::CMFCButtonEx* ok, CustomUICtrls::CMFCButtonEx* cancel,
                       bool captions, bool tooltips)
{
    if (ok)
        ok->SetImage(OkBitmap);
    if (cancel)
        cancel->SetImage(CancelBitmap);
    IAppInterface* app = IAppInterface::instance();
    if (!app || (!captions && !tooltips))
        return;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        bool numeric = false;
        const int id = child->objectName().toInt(&numeric);
        if (!numeric || id == -1)
            continue;
        auto* button = qobject_cast<QAbstractButton*>(child);
        auto* label = qobject_cast<QLabel*>(child);
        if ((button || label) ? !captions : !tooltips)
            continue;
        QString text;
        if (!app->GetDescByID(MovrekUi, QStringLiteral("NumID"), id, text))
            continue;
        if (button) {
            button->setText(text);
        } else if (label) {
            label->setText(text);
        } else {
            child->setToolTip(text);
            child->setToolTipDuration(ToolTipMilliseconds);
        }
    }
}

CQentarLanguageDb* LanguageDb()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->GetLanguageDb().IsOpened() ? &services->GetLanguageDb() : nullptr;
}

int FillComboFromTable(QComboBox* combo, const QString& table, const QString& textColumn, bool sorted)
{
    CQentarLanguageDb* db = LanguageDb();
    if (!db)
        return 0;
    int added = 0;
    try {
        for (CppSQLite3Query rows = db->GetRecordsFromTable(table); !rows.isNull() && !rows.eof(); rows.nextRow()) {
            const QString text = rows.getStringField(textColumn);
            int at = combo->count();
            if (sorted)
                for (at = 0; at < combo->count() && combo->itemText(at).compare(text, Qt::CaseInsensitive) <= 0;)
                    ++at;
            combo->insertItem(at, text, rows.getIntField(QStringLiteral("ID")));
            ++added;
        }
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(QStringLiteral("FillComboFromTable error: "), e);
    }
    return added;
}

bool SelectByData(QComboBox* combo, int data)
{
    const int index = combo->findData(data);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

QString WriteTemporaryPicture(const std::function<bool(const QString& path)>& write)
{
    const QString folder = CalculatorRegistry::TemporaryFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("vavXXXXXX.tmp")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString path = file.fileName();
    file.close();
    if (!write(path)) {
        QFile::remove(path);
        return {};
    }
    return path;
}

} // namespace NormativeDialogs::CalculatorDialogSupport
