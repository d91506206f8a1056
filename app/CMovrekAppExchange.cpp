#include "app/CMovrekAppServices.h"

#include "exchange/ExchangeXMLHeader.h"

int CMovrekAppServices::ReadExchangeXMLHeader(const QString& path, QString& projectFile, QString& projectName,
                                              QString& projectDescription, int& minimumLevel, int& minimumCategory)
{
    ExchangeXMLHeader header{projectFile, projectName, projectDescription, minimumLevel, minimumCategory};
    if (!header.Read(path))
        return 0;
    projectFile = header.projectFile;
    projectName = header.projectName;
    projectDescription = header.projectDescription;
    minimumLevel = header.minimumLevel;
    minimumCategory = header.minimumCategory;
    return 1;
}
