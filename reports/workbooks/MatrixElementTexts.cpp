#include "reports/workbooks/MatrixElementTexts.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/elementAddInfo.h"
#include "reports/workbooks/WorkbookUserLocale.h"


namespace LayoutMatrixSpace::MatrixElementTexts {

QString Code(const CLayoutElement& element)
{
    QString code;
    if (const CLayoutContainer* container = element.GetContainer())
        container->GetSubTagId(element.GetId(), code);
    else if (const auto* typed = dynamic_cast<const CLayoutTypedElement*>(&element))
        typed->GetTagId(code, 0);
    else
        element.GetTagId(code);
    return code;
}

QString OutputCode(const CLayoutElement& element)
{
    QString code = Code(element);
    const qsizetype dot = code.indexOf(u'.');
    if (dot >= 0 && dot + 1 < code.size())
        code.insert(dot + 1, u'\n');
    return code;
}

QString Description(const CLayoutElement& element)
{
    const QString& description = element.GetDescription();
    return description.isEmpty() ? element.GetManufacturerDescription() : description;
}

QString AccessPoint(const CMovrekDoc* document, int accessPointId)
{
    QString name;
    if (!document || !document->GetAccessPointName(accessPointId, name))
        return {};
    return QStringLiteral("%1-%2").arg(accessPointId, 2, 10, QLatin1Char('0')).arg(name);
}

QString Channels(const elementAddInfo& info)
{
    QString text;
    if (info.GetChNumber() >= 0)
        text = QString::number(info.GetChNumber());
    if (info.GetChNumber2() >= 0)
        text += QLatin1Char(',') + QString::number(info.GetChNumber2());
    return text;
}

QString UpperCase(const QString& text)
{
    return WorkbookUserLocale().toUpper(text);
}

} // namespace LayoutMatrixSpace::MatrixElementTexts
