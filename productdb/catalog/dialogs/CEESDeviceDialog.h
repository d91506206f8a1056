#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CImageList.h"
#include "productdb/catalog/ESafetySolutionDevice.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <functional>

class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CEditBrowseButton;
class CEditClearButton;
class CListCtrlEx;
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls

namespace ESDCatalogData {

// The editor of one catalog device: its names, models and picture, and its embedded
// solutions, each opened in the editor of its kind. The caller hands in a copy and takes the
// device back after OK; a cancelled editor changes nothing.
class CEESDeviceDialog : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 729,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MODELS = 1005,
        IDC_NAME = 1006,
        IDC_CLEARPICTURE = 1014,
        IDC_CATALOGID = 1015,
        IDC_ADD = 1017,
        IDC_DELETE = 1018,
        IDC_STATICMANU = 1023,
        IDC_STATICIMAGE = 1059,
        IDC_PICTUREPATH = 1087,
        IDC_WEBSEARCH = 1202,
        IDC_PICTURE = 1707,
        IDC_SOLUTIONS = 1708,
        IDC_MANUFACTURER = 1709,
        IDC_STATICCATID = 2138,
        IDC_STATICNAME = 2139,
        IDC_STATICMODELS = 2140,
        IDC_STATICSOLUTIONS = 2141,
        IDC_STATICHELP = 2142
    };
    enum Column
    {
        ColumnNumber,
        ColumnName,
        ColumnType,
        ColumnQentarType,
        ColumnCategory,
        ColumnPL,
        ColumnPFHd,
        ColumnTests
    };
    // The items of a solution row's menu; copying from row j is CopyFromFirstRow + j.
    enum RowCommand
    {
        EditTestsCommand = 1,
        DeleteTestsCommand = 2,
        CopyFromFirstRow = 3
    };
    // (parent) → the URL of the picture the user chose on the web; empty when none.
    using WebImageSearch = std::function<QString(QWidget*)>;

    explicit CEESDeviceDialog(QWidget* parent = nullptr);
    ~CEESDeviceDialog() override;

    // Edit mode 1 for a device of the catalog, 0 for a new one (its GUID is null). Relative
    // picture paths count from the catalog's folder.
    void SetDevice(const QUuid& guid, const ESafetySolutionDevice& device, int editMode, const QString& catalogFolder);
    const ESafetySolutionDevice& GetDevice() const { return m_device; }
    // The program's web image search unless a test gives its own.
    void SetWebImageSearch(WebImageSearch search) { m_searchWeb = std::move(search); }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    void OnInitDialog();

    // ---- commands
    void OnPicturePathChanged();
    void OnClearPicture();
    void OnWebSearch();
    void OnAddSolution();
    void OnDeleteSolution();
    void OnSolutionDoubleClicked(int row, int column);
    void OnRowCommand(int command, int row);
    // The row count.
    int RefreshSolutionList();
    void accept() override;

    // ---- controls
    CustomUICtrls::CListCtrlEx* SolutionList() const { return m_solutions; }
    CustomUICtrls::CEditBrowseButton* PicturePathEdit() const { return m_picturePath; }
    CustomUICtrls::CStaticPicture* PictureControl() const { return m_picture; }

private:
    void TranslateStaticCtrls();
    void PrepareList();
    void ShowPicture(const QString& path);
    void ShowRowMenu(const QPoint& screenPoint);
    // Opens the solution in the editor of its kind; index -1 adds it.
    void EditSolution(const ESafetySolution& solution, int index);
    void EditValidations(int row);
    void AddElectronicSolution();
    void AddMechanicalSolution();
    void ShowTestCount(int row);
    QString TypeText(const ESafetySolution& solution) const;
    QString QentarTypeText(const ESafetySolution& solution) const;
    int SelectedRow() const;

    ESafetySolutionDevice m_device;
    QUuid m_guid;
    int m_editMode = 0;
    QString m_catalogFolder;
    QImage m_image;
    CImageList m_typeImages;
    QString m_electronicText;
    QString m_mechanicalText;
    WebImageSearch m_searchWeb;

    QLabel* m_catalogIdLabel;
    QLineEdit* m_catalogId;
    QLabel* m_nameLabel;
    CustomUICtrls::CEditClearButton* m_name;
    QLabel* m_modelsLabel;
    CustomUICtrls::CEditClearButton* m_models;
    QLabel* m_manufacturerLabel;
    QLineEdit* m_manufacturer;
    CustomUICtrls::CStaticPicture* m_picture;
    QLabel* m_pictureLabel;
    CustomUICtrls::CEditBrowseButton* m_picturePath;
    CustomUICtrls::CMFCButtonEx* m_clearPicture;
    CustomUICtrls::CMFCButtonEx* m_webSearch;
    QLabel* m_solutionsLabel;
    CustomUICtrls::CListCtrlEx* m_solutions;
    QLabel* m_helpLabel;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace ESDCatalogData
