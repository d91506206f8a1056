#include "app/CMovrekAppServices.h"

#include "platform/CWordApplication.h"
#include "serialization/ShellUtils.h"

int CMovrekAppServices::OLEOpenWord(WordAutomation::CWordApplication& word)
{
    const QString program = WordAutomation::CWordApplication::FindOfficeProgram();
    if (program.isEmpty())
        return 1;
    word.AttachDispatch(program);
    return 0;
}

int CMovrekAppServices::CloseWordDocByName(const QString&, WordAutomation::CWordApplication&)
{
    return 0;
}

QObject* CMovrekAppServices::GetExcelApplication()
{
    return GetAutomationObject(QStringLiteral("Excel.Application"));
}
