// The application's state, its reference caches and the lookups in them: texts, filters,
// tips, language and locale, hazards and measures, ISO 13849-1 data and element types.

#include "app/CMovrekAppServices.h"

#include "controls/CMultiLineCheckListBox.h"

#include "app/CQentarLanguageDb.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "plcalc/PLWarningTexts.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/LocaleIds.h"
#include "riskui/measures/CElementEditorDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <algorithm>

namespace {
// The tip of the tool bar's "more" button, which carries no command of its own.
constexpr int MoreButtonTextId = 33001;
// Element function kinds whose elements may come from a component library.
constexpr int PLSourceFunctionTypes[] = {0, 1, 7, 9, 10, 11, 12, 13};

template <typename Map>
int copyIfFound(const Map& map, typename Map::key_type key, typename Map::mapped_type& out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return 0;
    out = it->second;
    return 1;
}

template <typename Map, typename Text>
int textIfFound(const Map& map, typename Map::key_type key, QString& out, Text text)
{
    const auto it = map.find(key);
    if (it == map.end())
        return 0;
    out = text(it->second);
    return 1;
}

// Every measure of the type, in id order.
template <typename Map>
uint32_t copyOfType(const Map& all, int type, Map& measures)
{
    measures.clear();
    for (const auto& [id, measure] : all)
        if (measure.Tipo == type)
            measures.emplace(id, measure);
    return uint32_t(measures.size());
}
} // namespace

CMovrekAppServices::CMovrekAppServices(CQentarLanguageDb* languageDb)
    : m_languageDb(languageDb ? languageDb : &::GetLanguageDb())
    , m_programFolder(QCoreApplication::applicationDirPath())
{
    m_font.setBold(true);
}

CMovrekAppServices::~CMovrekAppServices()
{
    PerformanceLevelCalculation::PLWarningTexts::WithdrawTranslations(*this);
}

// ---------------------------------------------------------------- state

void CMovrekAppServices::LoadReferenceCaches()
{
    CQentarLanguageDb& db = *m_languageDb;
    // Each is read when first looked up, most of them long after start-up if at all.
    m_hazards.Reset([&db] { return db.GetRiskCodeMap(); });
    m_hazardTypes.Reset([&db] { return db.GetHazardTypeMap(); });
    m_measures.Reset([&db] { return db.GetMCDescriptionMap(1); });
    m_norms.Reset([&db] { return db.GetNormativeMap(); });
    m_performanceLevels.Reset([&db] { return db.GetPerformanceLevelMap(); });
    m_c1.Reset([&db] { return db.GetEN1394C1Map(); });
    m_dc.Reset([&db] { return db.GetEN1394DCMap(); });
    m_ccf.Reset([&db] { return db.GetEN1394F1CCF(); });
    m_iec61800.Reset([&db] { return db.GetIEC61800_5_2Map(); });
    // The functions read now have no picture index yet: the pictures are read again when next
    // asked for, and give them theirs.
    m_iec61800Images.DeleteImageList();
    m_elementTypes.Reset([&db] { return db.GetElementFunctionTypeMap(); });
    m_uiStrings.Reset([&db] { return db.GetUIStringMap(); });
    m_everything = QStringLiteral("Everything");
    db.GetUICtrlTxt(MovrekUi, QStringLiteral("LABEL_EVERYTHING"), m_everything);
}

void CMovrekAppServices::SetLoggedUser(const dbUserData& user, bool loggedOn)
{
    m_user = user;
    m_userLoggedOn = loggedOn ? 1 : 0;
}

void CMovrekAppServices::SetPreferences(const RisksAssessmentSpace::CPreferencesConfiguration& preferences)
{
    m_preferences = preferences;
}

void CMovrekAppServices::SetCameraAndFormat(const QString& name, int32_t format)
{
    m_preferences.SetCameraAndFormat(name, format);
    m_preferences.SaveCameraToRegistry();
}

void CMovrekAppServices::SetMenus(QWidget* defaultMenu, QMenu* drawingMenu)
{
    m_defaultMenu = defaultMenu;
    m_drawingMenu = drawingMenu;
}

bool CMovrekAppServices::forEachRow(const QString& context, const QString& table, const RowReader& read,
                                    const QString& where, const QVariantList& params) const
{
    try {
        for (CppSQLite3Query query = m_languageDb->GetRecordsFromTable(table, where, {}, params);
             !query.isNull() && !query.eof(); query.nextRow())
            read(query);
        return true;
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(context, e);
        return false;
    }
}

// ---------------------------------------------------------------- texts, filters and tips

int CMovrekAppServices::GetUICtrlTxt(const QString& section, const QString& key, QString& text)
{
    return m_languageDb->GetUICtrlTxt(section, key, text);
}

int CMovrekAppServices::GetUICtrlText(const QString& section, const QString& key, QString& text)
{
    return ::GetLanguageDb().GetUICtrlTxt(section, key, text);
}

int CMovrekAppServices::GetFileFilter(QString& filter, const QString& key)
{
    QString text;
    const int found = GetUICtrlTxt(MovrekUi, key, text);
    if (text.size() < FileFilterCapacity)
        filter = text;
    else
        DoMessageBox(QStringLiteral("ERROR: Invalid file filter length."), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return found;
}

QString CMovrekAppServices::QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        // A file dialog reads blank-separated patterns from the parentheses that end the description.
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        entries << QStringLiteral("%1 (%2)").arg(description, QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

const QString* CMovrekAppServices::GetUIStrById(int id) const
{
    const auto it = m_uiStrings->constFind(id);
    return it == m_uiStrings->constEnd() ? nullptr : &*it;
}

int CMovrekAppServices::GetUIStrById(int id, QString& text) const
{
    const QString* found = GetUIStrById(id);
    if (!found)
        return 0;
    text = *found;
    return 1;
}

int CMovrekAppServices::GetToolTipTextForToolBar(const QToolBar* toolBar, int moreIndex, int buttonIndex,
                                                 QString& text)
{
    if (!toolBar || buttonIndex < 0 || buttonIndex >= toolBar->actions().size())
        return 0;
    int id = MenuTranslator::CommandId(toolBar->actions().at(buttonIndex));
    if (id <= 0) {
        if (buttonIndex != moreIndex)
            return 0;
        id = MoreButtonTextId;
    }
    const QString* tip = GetUIStrById(id);
    if (!tip)
        return 0;
    text = tip->left(ToolTipCapacity - 1);
    return 1;
}

int CMovrekAppServices::TranslateMenu(const QString& section, QWidget* menu, int menuId)
{
    return MenuTranslator(*m_languageDb, this).TranslateMenu(section, menu, menuId);
}

void CMovrekAppServices::TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* checkList)
{
    if (!checkList || !m_languageDb->IsOpened())
        return;
    QString checkAll;
    QString uncheckAll;
    m_languageDb->GetUICtrlTxt(MovrekUi, QStringLiteral("SELECT_ALL"), checkAll);
    m_languageDb->GetUICtrlTxt(MovrekUi, QStringLiteral("UNSELECT_ALL"), uncheckAll);
    checkList->SetMenuTexts(checkAll, uncheckAll);
}

int CMovrekAppServices::TranslateMnu(const QString& section, QMenu* menu, int menuId)
{
    return MenuTranslator(*m_languageDb, this).TranslateMnu(section, menu, menuId);
}

// ---------------------------------------------------------------- language and locale

uint16_t CMovrekAppServices::GetUserLanguageId()
{
    return m_usersDb.GetRTFLanguageId(m_language);
}

uint16_t CMovrekAppServices::GetLanguageRTFCodePage()
{
    return m_usersDb.GetLanguageRTFCodePage(m_language);
}

QString CMovrekAppServices::GetUserLocaleName()
{
    return LocaleIds::LCIDToLocaleName(GetUserLanguageId());
}

// ---------------------------------------------------------------- hazards and corrective measures

int CMovrekAppServices::GetRiskDescByCode(int code, QString& text) const
{
    return textIfFound(*m_hazards, code, text, [](const hazardItem& hazard) { return hazard.Descripcion; });
}

int CMovrekAppServices::GetRiskTypeByCode(int code) const
{
    const auto it = m_hazards->find(code);
    return it == m_hazards->end() ? -1 : it->second.Tipo;
}

int CMovrekAppServices::GetRiskTypeByCode(int code, int& type) const
{
    const auto it = m_hazards->find(code);
    if (it == m_hazards->end())
        return 0;
    type = it->second.Tipo;
    return 1;
}

int CMovrekAppServices::GetRiskTypeDescByCode(int type, QString& text) const
{
    return textIfFound(*m_hazardTypes, type, text, [](const hazardTypeItem& item) { return item.Descripcion; });
}

CMovrekAppServices::HazardMap CMovrekAppServices::GetRisksByDescription(const QString& text) const
{
    HazardMap found;
    for (const auto& [code, hazard] : *m_hazards)
        if (hazard.Descripcion.contains(text, Qt::CaseInsensitive))
            found.emplace(code, hazard);
    return found;
}

CMovrekAppServices::HazardMap CMovrekAppServices::GetRisksByType(int type) const
{
    HazardMap found;
    for (const auto& [code, hazard] : *m_hazards)
        if (hazard.Tipo == type)
            found.emplace(code, hazard);
    return found;
}

int CMovrekAppServices::GetMCDescriptionByID(int id, QString& text) const
{
    return copyIfFound(*m_measures, id, text);
}

CMovrekAppServices::IdTextList CMovrekAppServices::GetMCEntriesByOccurrence(const QString& text,
                                                                             bool operationsOnly) const
{
    IdTextList entries;
    for (const auto& [id, description] : *m_measures) {
        const bool take = operationsOnly ? m_languageDb->HasOperation(id) : !m_languageDb->IsMCHidden(id);
        if (take && description.contains(text, Qt::CaseInsensitive))
            entries.emplace_back(id, description);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.second, b.second) < 0; });
    return entries;
}

int CMovrekAppServices::GetLanguageLCIDs(std::vector<uint32_t>& lcids)
{
    lcids.clear();
    std::vector<ZubLanguage> languages;
    if (!GetLanguageSet(languages))
        return 0;
    for (const ZubLanguage& language : languages)
        lcids.push_back(language.rtfLanguageId);
    return 1;
}

int CMovrekAppServices::LookupTextById(int id, QString& text) const
{
    return textIfFound(*m_norms, id, text, [](const NormativeEntry& norm) { return norm.Norma; });
}

int CMovrekAppServices::GetNormById(int id, QString& norm, QString& description) const
{
    const auto it = m_norms->find(id);
    if (it == m_norms->end())
        return 0;
    norm = it->second.Norma;
    description = it->second.Descripcion;
    return 1;
}

int CMovrekAppServices::GetMCRootId(int id) const
{
    int root = -1;
    bool first = true;
    forEachRow(QStringLiteral("GetMCRootId error: "), QStringLiteral("MC_RIESGOS"),
               [&](const CppSQLite3Query& row) {
                   if (first)
                       root = row.getIntField(QStringLiteral("Root"));
                   first = false;
               },
               QStringLiteral("WHERE [ID] = ? AND [Hide] = 0 LIMIT 1"), {id});
    return root;
}

int CMovrekAppServices::GetModeDesc(int id, QString& text) const
{
    return m_languageDb->GetModeDesc(id, text);
}

int CMovrekAppServices::GetISO15066Table(std::map<int, iso15066Entry>& table)
{
    return m_languageDb->GetISO15066Table(table);
}

// ---------------------------------------------------------------- Performance Level and ISO 13849-1

int CMovrekAppServices::GetPLrByCode(int code, QString& text) const
{
    if (copyIfFound(*m_performanceLevels, code, text))
        return 1;
    text = QStringLiteral("-");
    return 0;
}

int CMovrekAppServices::GetEN1394CCFById(int32_t id, EN1394_CCF& measure)
{
    return copyIfFound(*m_ccf, id, measure);
}

uint32_t CMovrekAppServices::GetEN1394CCFId(const QString& description, uint32_t points)
{
    for (const auto& [id, measure] : *m_ccf)
        if (measure.Descripcion == description && uint32_t(measure.Puntos) == points)
            return uint32_t(id);
    return 0;
}

uint32_t CMovrekAppServices::GetEN1394CCFTypes(int type, CCFMap& measures)
{
    return copyOfType(*m_ccf, type, measures);
}

int CMovrekAppServices::GetEN1394DCById(int32_t id, EN1394_DCData& measure)
{
    return copyIfFound(*m_dc, id, measure);
}

uint32_t CMovrekAppServices::GetEN1394DCTypes(int type, DCMap& measures)
{
    return copyOfType(*m_dc, type, measures);
}

QString CMovrekAppServices::GetEN1394E1TypeDescriptionById(int32_t id)
{
    QString text;
    m_languageDb->GetDescByID(QStringLiteral("EN-1394-E1-TIPOS"), QStringLiteral("ID"), id, text);
    return text;
}

QString CMovrekAppServices::GetEN1394F1TypeDescriptionById(int32_t id)
{
    QString text;
    m_languageDb->GetDescByID(QStringLiteral("EN-1394-F1-TIPOS"), QStringLiteral("ID"), id, text);
    return text;
}

int CMovrekAppServices::Get1394CategoryItems(std::vector<Cat1394Data>& items)
{
    return m_languageDb->Get1394CategoryItems(items);
}

QString CMovrekAppServices::GetSchemaFileForCategory(int category, const QString& folder)
{
    return m_languageDb->GetSchemaFileForCategory(category, folder);
}

int CMovrekAppServices::GetDescByID(const QString& table, const QString& column, int id, QString& text)
{
    return m_languageDb->GetDescByID(table, column, id, text);
}

int CMovrekAppServices::GetDescByStringID(const QString& table, const QString& column, const QString& key,
                                          QString& text)
{
    return m_languageDb->GetDescByStringID(table, column, key, text);
}

int CMovrekAppServices::GetVLAEDECRow(int id, VLAEDECRow& row)
{
    return m_languageDb->GetVLAEDECRow(id, row);
}

std::map<int, VLAEDECRow> CMovrekAppServices::GetVLAEDTable(const QString& table)
{
    Q_UNUSED(table) // the language database knows its one table of limits
    return m_languageDb->GetVLAEDTable();
}

int CMovrekAppServices::GetVLBRow(int id, VLBRow& row)
{
    return m_languageDb->GetVLBRow(id, row);
}

std::map<int, QString> CMovrekAppServices::GetPSMRSFuncCodes() const
{
    std::map<int, QString> codes;
    forEachRow(QStringLiteral("GetPSMRSFuncCodes error: "), QStringLiteral("PSMRS_CODES"),
               [&](const CppSQLite3Query& row) {
                   codes.try_emplace(row.getIntField(QStringLiteral("IDFuncion")),
                                     row.getStringField(QStringLiteral("Descripcion")));
               });
    return codes;
}

QString CMovrekAppServices::GetPSMRSLegend() const
{
    QStringList entries;
    forEachRow(QStringLiteral("GetPSMRSLegend error: "), QStringLiteral("PSMRS_SIMB"), [&](const CppSQLite3Query& row) {
        entries << row.getStringField(QStringLiteral("ID")) + QStringLiteral(" = ")
                       + row.getStringField(QStringLiteral("Descripcion"));
    });
    return entries.join(QStringLiteral(", ")).trimmed();
}

void CMovrekAppServices::GetCategoryPathTexts(std::map<int, QString>& texts, bool ansi) const
{
    texts.clear();
    for (const auto& [id, path] : m_languageDb->GetCategoryPathMap(ansi ? 1 : 0))
        texts.emplace(id, path.Descripcion);
}

// ---------------------------------------------------------------- layout element types

int CMovrekAppServices::GetLayoutElementNameByType(elementDbTypes type, QString& text) const
{
    return textIfFound(*m_elementTypes, uint16_t(type), text, [](const MatrixTableItem& item) { return item.Descripcion; });
}

int CMovrekAppServices::UpdateMatrixElementData(const MatrixElementRow& row)
{
    if (!GetLanguageDb().UpdateMatrixElementData(row))
        return 0;
    // The first ids handed to new projects come from the table just changed.
    m_elementTypes.Assign(GetLanguageDb().GetElementFunctionTypeMap());
    return 1;
}

int CMovrekAppServices::DoElementEditorDlg()
{
    CMovrekDoc* document = projectDocument();
    if (!document)
        return MsgBox::IDCANCEL;
    RiskAssessmentUI::CElementEditorDlg dialog(document, mainWindow());
    // The dialog has no Cancel: every change it accepted is applied, however it closes.
    runModal(dialog);
    return MsgBox::IDOK;
}

functionType CMovrekAppServices::GetLayoutElementFuncByTypeId(elementDbTypes type) const
{
    const auto it = m_elementTypes->find(uint16_t(type));
    return it == m_elementTypes->end() ? -1 : it->second.Tipo;
}

int CMovrekAppServices::ElementTypeCouldHavePLSource(elementDbTypes type) const
{
    const functionType kind = GetLayoutElementFuncByTypeId(type);
    return std::find(std::begin(PLSourceFunctionTypes), std::end(PLSourceFunctionTypes), kind)
        != std::end(PLSourceFunctionTypes);
}

bool CMovrekAppServices::IsElementTypeInput(elementDbTypes type) const
{
    return GetLayoutElementFuncByTypeId(type) == 0;
}

int CMovrekAppServices::GetLayoutElementDescription(uint16_t type, QString& text) const
{
    return m_languageDb->GetGenericDescription(type, QStringLiteral("Id"), QStringLiteral("MATRIX_ELEMENTS"), text);
}

int CMovrekAppServices::GetLayoutElementsColorMapping(std::map<int16_t, uint32_t>& colours) const
{
    const QString table = QStringLiteral("MATRIX_ELEMENTS_") + m_languageDb->GetLanguage();
    if (!m_languageDb->IsOpened() || !CppSQLite3DB::isPlainName(table))
        return 0;
    try {
        for (CppSQLite3Query query = m_languageDb->ExecuteQuery(
                 QStringLiteral("SELECT [Id],[XLSColor] FROM [%1] WHERE ([Tipo]<>-1 AND [Deprecated]=0)").arg(table));
             !query.eof(); query.nextRow())
            colours.try_emplace(int16_t(query.getIntField(QStringLiteral("Id"))),
                                uint32_t(query.getIntField(QStringLiteral("XLSColor"))));
        return 1;
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(QStringLiteral("GetLayoutElementsColorMapping error: "), e);
        return 0;
    }
}

CMovrekAppServices::ElementTypeList CMovrekAppServices::BuildListOfElementsTypesForProductPicking(bool withAll) const
{
    ElementTypeList types(m_elementTypes->begin(), m_elementTypes->end());
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.second.Descripcion, b.second.Descripcion) < 0;
    });
    if (withAll) {
        MatrixTableItem all;
        all.Descripcion = m_everything;
        types.insert(types.begin(), {-1, all});
    }
    return types;
}
