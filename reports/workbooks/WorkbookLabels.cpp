#include "reports/workbooks/WorkbookLabels.h"

#include "app/IAppInterface.h"

QStringList WorkbookLabelTexts(std::initializer_list<WorkbookLabel> labels)
{
    QStringList texts;
    for (const WorkbookLabel& label : labels)
        texts << IAppInterface::TextOf(QString::fromLatin1(label.section), QString::fromLatin1(label.key),
                                       QString::fromLatin1(label.english));
    return texts;
}
