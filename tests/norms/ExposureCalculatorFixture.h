#pragma once

#include "AppServicesFixture.h"

// The services over a small language database holding the vibration, noise and start-up
// prevention tables with rows of known texts, so that the calculators' results can be read
// back exactly.
class ExposureCalculatorFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The captions by control id and the picture button's menu texts, as the shipped database has them.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        exec(QStringLiteral("CREATE TABLE [EN-1032_EN] (ID INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [EN-1030-1032-MEDIDAS_EN] (ID INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [EN-11200_EN] (ID INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [EN-1200-METODOS_EN] (ID INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [EN-1037-TIPOS_EN] (TIPO INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [EN-1037_EN] (ID INTEGER, Tipo INTEGER, Subtipo INTEGER, Descripcion TEXT);"));
        insert("EN-1032", {{1, "Hand-arm"}, {2, "Whole body"}, {3, "Limit 5"}, {4, "Action 2.5"}, {5, "Limit 1.15"},
                           {6, "Action 0.5"}, {7, "no"}, {8, "yes"}});
        insert("EN-1030-1032-MEDIDAS", {{3, "Seats"}, {1, "Heading"}, {2, "Other methods"}, {4, "Rest periods"}});
        std::vector<QVariantList> noise;
        for (int id = 1; id <= 7; ++id)
            noise.push_back({id, QStringLiteral("Noise measure %1").arg(id)});
        insert("EN-11200", noise);
        insert("EN-1200-METODOS", {{1, "ISO 11201"}, {2, "ISO 11202"}});
        insert("EN-1037-TIPOS", {{1, "Isolation"}, {2, "Locking"}, {3, "Dissipation"}, {4, "Other"}});
        insert("EN-1037", {{1, 1, 1, "Main switch"}, {2, 1, 2, "Hydraulic valve"}, {3, 1, 3, "Air valve"},
                           {4, 2, 1, "Padlock"}, {5, 3, 2, "Accumulator"}, {6, 3, 1, "Props"}, {7, 4, 1, "Hold-to-run"},
                           {8, 4, 1, "Guarded start"}});
    }
};
