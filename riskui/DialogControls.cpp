#include "riskui/DialogControls.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlEx.h"
#include "document/IDocumentDialogs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QEvent>

namespace RiskAssessmentUI {

namespace {
class FirstShowFilter : public QObject
{
public:
    FirstShowFilter(QWidget* dialog, std::function<void()> startUp) : QObject(dialog), m_startUp(std::move(startUp))
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            const std::function<void()> startUp = std::move(m_startUp);
            deleteLater();
            startUp();
        }
        return false;
    }

private:
    std::function<void()> m_startUp;
};
} // namespace

QHBoxLayout* OkCancelRow(QWidget* ok, QWidget* cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void RunOnFirstShow(QWidget* dialog, std::function<void()> startUp)
{
    new FirstShowFilter(dialog, std::move(startUp));
}

void SetTextQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    // A text longer than its field shows its beginning, which names it, not its tail.
    edit->setCursorPosition(0);
}

void SetTextQuietly(QPlainTextEdit* edit, const QString& text)
{
    const QSignalBlocker quiet(edit);
    edit->setPlainText(text);
}

bool TranslateControl(QWidget* control, const QString& section, const QString& key)
{
    IAppInterface* app = IAppInterface::instance();
    QString text;
    if (!control || !app || !app->GetUICtrlTxt(section, key, text))
        return false;
    if (control->isWindow())
        control->setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else
        return false;
    return true;
}

bool EndCellEditByKey(QKeyEvent* event, CustomUICtrls::CListCtrlEx* list, bool onlyWhileEditing)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((!enter && event->key() != Qt::Key_Escape) || (onlyWhileEditing && !list->GetEditor()))
        return false;
    list->HideEditor(enter ? 1 : 0);
    event->accept();
    return true;
}

int AppMessageBox(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

QString ValidationsFolder()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetValidationsPath() : QString();
}

QString AppFileFilter(const QString& key, const QString& fallback)
{
    QString filter;
    IAppInterface* app = IAppInterface::instance();
    if (!app || !app->GetFileFilter(filter, key) || filter.isEmpty())
        return fallback;
    return filter;
}

QString AskPictureFile(IDocumentDialogs* dialogs)
{
    IAppInterface* app = IAppInterface::instance();
    if (!dialogs)
        return QString();
    QString filter;
    if (app)
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    return dialogs->AskOpenFile(filter, app ? app->GetUserImageFolder() : QString());
}

} // namespace RiskAssessmentUI
