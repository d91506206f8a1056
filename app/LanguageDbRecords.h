#pragma once

// Records read from the reference tables of the language database. Fields are named after
// the columns they come from; a NULL value reads as 0, 0.0 or the empty text.

#include <QString>
#include <cstdint>

// A category of ISO 13849-1 with what it asks of MTTFd, DCavg and CCF.
struct Cat1394Data
{
    int ID = 0;
    QString Categoria;
    QString Requisitos;
    QString Comportamiento;
    QString Principios;
    uint8_t MTTFd = 0;
    uint8_t DCavg = 0;
    uint8_t CCF = 0;
};

struct EN1394_C1_Item
{
    QString Component;
    int Valor = 0;
    uint8_t ValorAfectado = 0;
};

// A diagnostic-coverage measure with its DC range.
struct EN1394_DCData
{
    int Tipo = 0;
    int DCStart = 0;
    int DCEnd = 0;
    QString Descripcion;
    QString Dependencia;
    QString NotEnoughForPL;
};

// A measure against common cause failure with its points.
struct EN1394_CCF
{
    int Tipo = 0;
    QString Descripcion;
    int Puntos = 0;
};

// A drive safety sub-function of IEC 61800-5-2.
struct IEC_61800_5_2
{
    QString NombreCorto;
    QString Nombre;
    QString Descripcion;
    int imageIndex = -1; // in the drive pictures list; -1 until that list is built
    int Flags = 0;
};

// A body region of ISO/TS 15066 with its limits.
struct iso15066Entry
{
    QString name;
    double maxP = 0.0;
    double maxF = 0.0;
    double maxEnergy = 0.0;
    double EffectiveMass = 0.0; // kg
    int KConstant = 0;          // N/mm
    int maxPMul = 0;
    int maxFMul = 0;
};

// A layout element type as the element editor edits it.
struct MatrixElementRow
{
    int Id = 0;
    int Codigo = 0;
    int XLSColor = 0;
    int Tipo = 0;
    QString Descripcion;
    int useCount = 0; // elements of this type in use; filled by the element editor
};

// A layout element type as the layout uses it.
struct MatrixTableItem
{
    int Tipo = 0; // function kind
    int Codigo = 0;
    int XLSColor = 0;
    int IDBMPResource = 0;
    QString Descripcion;
    QString Prefix;
};

struct pathCategoryItem
{
    QString Clave;
    QString Descripcion;
};

struct hazardTypeItem
{
    int32_t Editable = 0;
    QString Descripcion;
};

struct hazardItem
{
    int Tipo = 0;
    QString Descripcion;
};

// An option of the corrective-measure tree.
struct correctiveMeasureItem
{
    int Level = 0;
    int Root = 0;
    int Tipo = 0;
    int TipoOperacion = 0;
    QString Descripcion;
    QString Operacion;
    QString Operacion2;
};

struct NormativeEntry
{
    QString Descripcion;
    QString Norma;
};

// A column of the hazard table; the last four fields belong to the table's layout.
struct dbTableColumnItem
{
    int Tipo = 0;
    QString NomCol;
    bool HRNi = false;
    bool HRNf = false;
    bool HRNGap = false;
    int width = 0;
    uint8_t visible = 0;
    int position = 0;
    float widthRatio = 0.0f;
};

// Occupational exposure limits of a chemical agent.
struct VLAEDECRow
{
    int ID = 0;
    QString Agente_Quimico;
    QString FrasesR;
    QString NOTAS;
    QString EINECS;
    QString CAS;
    int ID_VLB = 0;
    int VLB = 0;
    int CM = 0;
    int CancerCod = 0;
    int MutagenCod = 0;
    double VLA_ED_ppm = 0.0;
    double VLA_ED_mg_m3 = 0.0;
    double VLA_EC_ppm = 0.0;
    double VLA_EC_mg_m3 = 0.0;
};

// A biological limit value of a chemical agent.
struct VLBRow
{
    int ID = 0;
    QString EINECS;
    QString CAS;
    QString Agente_Quimico;
    QString IB;
    QString VLB;
    int CodMuestreo = 0;
    QString NOTAS;
    QString FrasesR;
    int ID_VLB = 0;
};

// How a column of a SISTEMA table is shown: its description, whether it is visible and
// whether it is coloured.
struct AliasDataTab
{
    QString description;
    int visible = 0;
    int colour = 0;
};
