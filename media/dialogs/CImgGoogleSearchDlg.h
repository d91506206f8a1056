#pragma once

#include "controls/CDialogExPos.h"
#include "media/CImageDownloadCache.h"
#include "media/dialogs/ImageSearchDialogSupport.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace CustomUICtrls {
class CMFCButtonEx;
}

// The modal web image search: a query, an image size and an optional domain go to the image
// search service, the results come back as pages of ten thumbnails, and the user picks one.
// After IDOK the caller copies the chosen picture (GetImage) or takes its link (getUrlImage).
// The query, the domain and the view check box carry over to the next dialog.
class CImgGoogleSearchDlg : public CDialogExPos
{
    Q_OBJECT

public:
    enum { IDD = 704 };
    enum ControlId {
        IDC_STATICQUERY = 2059,
        IDC_QUERY = 2062,
        IDC_BTNSEARCH = 2069,
        IDC_GROUPPARAMS = 2055,
        IDC_STATICSIZE = 2064,
        IDC_IMGSIZE = 2068,
        IDC_STATICDOMAIN = 2121,
        IDC_DOMAIN = 2123,
        IDC_CLEARDOMAIN = 2122,
        IDC_CHECKVIEWLINKURL = 2092,
        IDC_BTNPREVPAGE = 2074,
        IDC_BTNNEXTPAGE = 2073,
        IDC_LISTIMAGES = 2070,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    // The identifiers of the result list's context menu.
    enum MenuCommand {
        MnuCopyToClipboard = 0,
        MnuDownloadFile = 1,
        MnuOpenImageUrl = 2,
        MnuCopyImageUrl = 3,
        MnuOpenSourceUrl = 4,
        MnuSearchDomain = 5,
    };
    // The cache's notification, as every picture it loads arrives.
    static constexpr unsigned ImageLoadedMessage = CImageDownloadCache::WM_USER + 10;
    static constexpr int ThumbnailSize = 150;
    static constexpr int LastPageStart = 91;

    // A query given and not empty is searched at once when autoSearch; without one the
    // previous dialog's query stays.
    explicit CImgGoogleSearchDlg(const QString* query = nullptr, bool autoSearch = false, QWidget* parent = nullptr);
    ~CImgGoogleSearchDlg() override;

    int DoModal();
    // The chosen picture, loaded whole (never a placeholder); null until one is chosen.
    const QImage& GetImage() const { return m_selImage; }
    QString getUrlImage() const { return m_strSelURL; }

    // The program's picture search for its callers: opens the dialog with the query, searching
    // at once when there is one; true with the chosen picture after OK.
    static bool ChooseImage(QWidget* parent, const QString& query, QImage& chosen);

    using ConnectionCheck = std::function<bool()>;
    // How the caches of the dialogs opened from now on learn whether the network is up: the
    // machine's interfaces unless a test gives its own; null puts the machine's back.
    static void SetConnectionCheck(ConnectionCheck check);

    // The site the searches are restricted to; the bulk search's caller reads and writes it.
    static QString m_strDomain;

protected:
    void SearchImages(int start);
    void LoadThumbnail(const std::vector<ImageSearchAnswer::Result>& results);
    // A 150 x 150 square, white, the picture fitted in its middle and a grey frame; null for
    // a null picture.
    static QImage MakeThumbnail(const QImage& picture);
    void SetImageTileMode(bool tile);
    void PopulateComboOfSizes();
    void TranslateStaticCtrls();
    void UpdateStatus();
    // Asks for a file and writes the picture to it as JPEG; true when written, a file that
    // cannot be written is said.
    bool SaveImg(const QImage& picture);
    bool CopyCStringToClipBoard(const QString& text);

    void OnBnClickedBtnsearch();
    void OnBnClickedOk();
    void OnImageLoadedIntoCache();
    void OnBnClickedBtnnextpage();
    void OnBnClickedBtnprevpage();
    void OnNMRClickListimages(const QPoint& position);
    void OnLvnItemchangedListimages();
    void OnNMDblclkListimages(QListWidgetItem* item);
    void OnBnClickedCheckviewlinkurl();
    void OnBnClickedCleardomain();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    static QString m_strQuery;
    static bool m_bcheckURL;

private:
    void OnInitDialog();
    void UpdateData();
    void ShowMembers();
    void ClearResults();
    // The picture of the result in the row when it is loaded; null while it is pending.
    QImage LoadedPicture(int row);
    // Takes the row's result as the choice when its picture is loaded.
    bool ChooseRow(int row);
    void RunMenuCommand(int command, int row);

    int m_nStart = 1;
    bool m_bAutoSearch = false;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_search;
    CustomUICtrls::CMFCButtonEx* m_clearDomain;
    QLabel* m_queryLabel;
    QGroupBox* m_params;
    QLabel* m_sizeLabel;
    QLabel* m_domainLabel;
    QLineEdit* m_query;
    QLineEdit* m_domain;
    QCheckBox* m_viewLinks;
    QComboBox* m_sizes;
    QPushButton* m_prevPage;
    QPushButton* m_nextPage;
    QListWidget* m_results;
    CImageDownloadCache m_imageCache;
    QImage m_selImage;
    QString m_strSelURL;
    std::vector<ImageSearchAnswer::Result> m_vecResults;
};
