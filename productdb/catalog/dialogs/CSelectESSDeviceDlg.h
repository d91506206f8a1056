#pragma once

#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "productdb/catalog/ESafetySolutionDevice.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <list>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
class CStaticPicture;
}

namespace RiskAssessmentUI {

// Picks one device from the catalogs of the catalog folder and the solutions to take from it.
// The dialog only reads the catalogs. After OK the device holds only the ticked solutions.
class CSelectESSDeviceDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 404,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_NORM_LABEL = 1028,
        IDC_COUNT = 1054,
        IDC_CATALOG_LABEL = 1312,
        IDC_CATALOG = 1705,
        IDC_DEVICE = 1706,
        IDC_PICTURE = 1707,
        IDC_SOLUTIONS = 1708,
        IDC_MANUFACTURER = 1709,
        IDC_NORM = 1710,
        IDC_DEVICE_LABEL = 1711,
        IDC_INPUTS = 1713,
        IDC_OUTPUTS = 1714,
        IDC_SAFETY = 1715,
        IDC_RESETS = 1871
    };
    enum Column
    {
        ColumnNumber,
        ColumnName,
        ColumnType,
        ColumnCategory,
        ColumnPL,
        ColumnPFHd,
        ColumnTests,
        ColumnDescription,
        ColumnCount
    };

    explicit CSelectESSDeviceDlg(QWidget* parent = nullptr);
    ~CSelectESSDeviceDlg() override;

    // When 0 the safety functions are neither ticked nor tickable.
    void SetAllowSafetySolutions(int allow) { m_allowSafety = allow; }
    // Asks to open on the device of the catalog file (a name in the catalog folder); tells the
    // user and keeps nothing when the GUID is empty or the file is missing.
    void SetDefaultSelection(const QUuid& device, const QString& catalogFile);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    void OnInitDialog();
    void OnCatalogChanged();
    void OnDeviceChanged();
    void OnFilterClicked();
    void accept() override;

    const QUuid& GetSelectedDeviceGuid() const { return m_selectedGuid; }
    const ESDCatalogData::ESafetySolutionDevice& GetDevice() const { return m_device; }
    const QString& GetCatalogFile() const { return m_catalogFile; }
    const QString& GetCatalogDescription() const { return m_catalogDescription; }
    const QString& GetCatalogVersion() const { return m_catalogVersion; }

    // Names of the folder's catalogs, sorted case first: no subfolders, nothing hidden, and
    // only names whose text after the first dot is exactly "esc".
    static QStringList CatalogFilesIn(const QString& folder);

private:
    void setTexts();
    QString catalogPath(const QString& file) const;
    int fillDevices();
    void showDevice();
    void fillSolutions();
    void enableOk();
    // Where the device's picture is: a relative path that is no URL lies in the catalog's
    // pictures folder.
    QString picturePath(const ESDCatalogData::ESafetySolutionDevice& device) const;
    bool rowTicked(ESDCatalogData::ESafetySolution::essType type) const;

    QUuid m_selectedGuid;
    QUuid m_defaultGuid;
    QString m_catalogDescription;
    QString m_catalogVersion;
    QString m_catalogFile;
    QString m_defaultCatalogFile;
    std::unique_ptr<ESDCatalogData::ESafetySolutionCatalog> m_catalog;
    ESDCatalogData::ESafetySolutionDevice m_device;
    std::list<std::pair<QUuid, QString>> m_deviceNames;
    int m_allowSafety = 0;
    QImage m_image;

    QLabel* m_catalogLabel;
    QComboBox* m_catalogs;
    QLabel* m_normLabel;
    QLineEdit* m_norm;
    QLineEdit* m_count;
    QLabel* m_deviceLabel;
    QComboBox* m_devices;
    QLabel* m_manufacturerLabel;
    QLineEdit* m_manufacturer;
    CustomUICtrls::CStaticPicture* m_picture;
    QCheckBox* m_inputs;
    QCheckBox* m_outputs;
    QCheckBox* m_safety;
    QCheckBox* m_resets;
    QLabel* m_listLabel;
    QTableWidget* m_solutions;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
