#pragma once

#include <QString>
#include <cstdint>

// One user of the users database: log-on name, rights level, language and working folders.
struct dbUserData
{
    QString Usuario;
    int32_t Perfil = 0;
    int32_t Idioma = 9; // English
    int32_t NetworkLogin = 0;
    QString PathZub;
    QString PathDocuments;
    QString PathTemplates;
    QString PathBlocks;
    QString PathImageFolder;
    QString PathVDMAFolder;
    QString PathUDMFolder;
    QString PathWordTemplatesFolder;

    bool operator==(const dbUserData&) const = default;
};
