#include "modules/common/ModuleSupport.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"

#include <QKeyEvent>

UIGetCtrlTextFn g_pfnUIGetCtrlText = nullptr;

namespace ModuleSupport {

int LookupText(const QString& section, const QString& key, QString& text)
{
    return g_pfnUIGetCtrlText ? g_pfnUIGetCtrlText(&section, &key, &text) : 0;
}

QString Text(const QString& section, const QString& key, const QString& defaultText)
{
    QString text = defaultText;
    LookupText(section, key, text);
    return text;
}

QString ResourcePrefix()
{
    return QStringLiteral(":/") + QString::fromUtf16(ModuleGuid());
}

QImage Image(int id)
{
    return QImage(ResourcePrefix() + QLatin1Char('/') + QString::number(id));
}

QPixmap Bitmap(int id)
{
    return QPixmap(ResourcePrefix() + QLatin1Char('/') + QString::number(id));
}

QIcon Icon(int id)
{
    const QPixmap picture = Bitmap(id);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

CMovrekAppServices* Services()
{
    return CMovrekAppServices::Instance();
}

int RunModal(QDialog& dialog)
{
    CMovrekAppServices* services = Services();
    return services ? services->runModal(dialog) : MsgBox::IDCANCEL;
}

int MessageBox(const QString& text, unsigned style)
{
    CMovrekAppServices* services = Services();
    return services ? services->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

bool EditAllowed(const CMovrekDoc* document)
{
    return document && document->IsEditAllowed();
}

bool SwallowClosingKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return true;
    default:
        return false;
    }
}

int StoreLookup(UIGetCtrlTextFn lookup)
{
    if (!lookup)
        return 0;
    g_pfnUIGetCtrlText = lookup;
    return 1;
}

const char16_t* TabName(const QString& section, const QString& key, const QString& defaultText)
{
    static QString name;
    name = Text(section, key, defaultText);
    return reinterpret_cast<const char16_t*>(name.utf16());
}

} // namespace ModuleSupport
