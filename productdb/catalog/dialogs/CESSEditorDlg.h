#pragma once

#include "controls/CDialogExPos.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "riskui/IContextCommands.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <set>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CEditBrowseButton;
class CEditFolderBrowseButton;
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace ESDCatalogData {

// The editor of a safety-solution catalog: its properties and devices, saved under a file
// name of the author's choice or exported into a folder with copies of the device pictures,
// ready for the catalog folder of another installation. It changes no project data.
class CESSEditorDlg : public CDialogExPos, public RiskAssessmentUI::IContextCommands
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 730,
        IDC_OK = 1,
        IDC_NEWCATALOG = 1000,
        IDC_SAVE = 1002,
        IDC_CATALOGFILE = 1004,
        IDC_DESCRIPTION = 1006,
        IDC_ADDDEVICE = 1008,
        IDC_DELETEDEVICE = 1009,
        IDC_EXPORTFOLDER = 1010,
        IDC_NORM = 1013,
        IDC_STATICDESC = 1018,
        IDC_STATICMANU = 1023,
        IDC_DEVICECOUNT = 1055,
        IDC_VERSION = 1061,
        IDC_MANUFACTURER = 1087,
        IDC_DEVICES = 1227,
        IDC_STATICLANGUAGE = 1444,
        IDC_EDITDEVICE = 1617,
        IDC_STATICBROWSE = 1824,
        IDC_LANGUAGE = 1901,
        IDC_CATALOGGROUP = 2132,
        IDC_STATICDEVICECOUNT = 2134,
        IDC_STATICNORM = 2135,
        IDC_DEVICEGROUP = 2136,
        IDC_STATICEXPORT = 2137
    };
    enum Column
    {
        ColumnName,
        ColumnManufacturer
    };
    // The commands of the device list's context menu.
    enum DeviceMenuCommand
    {
        CmdDuplicateDevice = 1
    };
    static constexpr int LanguageCount = 7;
    // The codes of the language list, in its order.
    static const std::array<const char*, LanguageCount> LanguageCodes;

    explicit CESSEditorDlg(QWidget* parent = nullptr);
    ~CESSEditorDlg() override;

    // MsgBox::IDOK; the caller has nothing to read back.
    int DoModal();
    void OnInitDialog();

    // ---- commands
    // Reads the catalog file the browse field names; a file that is not there does nothing.
    void OnCatalogFileChanged();
    void OnDescriptionChanged();
    void OnNewCatalog();
    void OnAddDevice();
    void OnEditDevice(int row);
    void OnDeleteDevice();
    void OnDuplicateDevice();
    void OnSave();
    // Exports into the folder the export field names.
    void OnExport();
    int RebuildDeviceList();
    // What the device list's context menu runs.
    std::vector<int> ContextCommandIds() override;

    const ESafetySolutionCatalog& GetCatalog() const { return m_catalog; }

    // "x.y.z" with three whole numbers at its start (what follows is not looked at); false with
    // the numbers untouched otherwise.
    static bool ParseVersion(const QString& text, unsigned& major, unsigned& minor, unsigned& patch);
    // The description as a file and folder name: no characters a path cannot hold, no blanks.
    static QString CatalogFileName(const QString& description);
    // Removes the picture files of the folder that no name of the set keeps; other files and
    // folders stay. False when one could not be removed.
    static bool RemoveUnnamedPictures(const QString& folder, const std::set<QString>& keep);

    // ---- controls
    CustomUICtrls::CEditBrowseButton* CatalogFileEdit() const { return m_catalogFile; }
    CustomUICtrls::CEditFolderBrowseButton* ExportFolderEdit() const { return m_exportFolder; }
    CustomUICtrls::CListCtrlEx* DeviceList() const { return m_devices; }

private:
    enum class Prepared { Ready, Failed, Cancelled };

    void TranslateStaticCtrls();
    void PrepareDeviceList();
    void ShowCatalog();
    void EnableSaving();
    // The row's device and its GUID; null outside the list.
    const ESafetySolutionDevice* DeviceOfRow(int row, QUuid& guid) const;
    int SelectedRow() const;
    void ShowDeviceMenu(const QPoint& screenPoint);
    // The version field's numbers, or the version message with the focus on the field.
    bool TakeVersion(unsigned& major, unsigned& minor, unsigned& patch);
    // The form's properties into the catalog.
    void TakeProperties(unsigned major, unsigned minor, unsigned patch);
    // The folder of the catalog's pictures beside the catalog file, made or, when it is there,
    // emptied of stale pictures as the author answers.
    Prepared PrepareImagesFolder(const QString& catalogPath, const QString& name);
    bool PrepareOrTell(const QString& catalogPath, const QString& name);
    bool WriteCatalog(ESafetySolutionCatalog& catalog, const QString& path);
    QString SelectedLanguageCode() const;

    ESafetySolutionCatalog m_catalog;
    // The GUID of each row's device, by the row's item data.
    std::vector<QUuid> m_rows;
    QString m_catalogFolder;
    QString m_fileFilter;

    QLabel* m_browseLabel;
    CustomUICtrls::CEditBrowseButton* m_catalogFile;
    QLabel* m_descriptionLabel;
    QPlainTextEdit* m_description;
    QLabel* m_manufacturerLabel;
    QLineEdit* m_manufacturer;
    QLabel* m_languageLabel;
    QComboBox* m_language;
    QLabel* m_normLabel;
    QComboBox* m_norm;
    QLabel* m_deviceCountLabel;
    QLineEdit* m_deviceCount;
    QLineEdit* m_version;
    CustomUICtrls::CMFCButtonEx* m_newCatalog;
    CustomUICtrls::CListCtrlEx* m_devices;
    CustomUICtrls::CMFCButtonEx* m_addDevice;
    CustomUICtrls::CMFCButtonEx* m_deleteDevice;
    CustomUICtrls::CMFCButtonEx* m_editDevice;
    QLabel* m_exportLabel;
    CustomUICtrls::CEditFolderBrowseButton* m_exportFolder;
    CustomUICtrls::CMFCButtonEx* m_save;
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace ESDCatalogData
