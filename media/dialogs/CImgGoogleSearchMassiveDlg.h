#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace CustomUICtrls {
class CMFCButtonEx;
}

// Finds one picture for each of many items in a single run: every item without a link (or
// every item when asked to overwrite) is searched on the web image search, restricted to the
// domain, and takes the link of the first result. The requests are paced to one every 1.7 s,
// Escape stops the run, and the first failed search ends it.
class CImgGoogleSearchMassiveDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 727 };
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_DOMAIN = 2124,
        IDC_STATICDOMAIN = 2125,
        IDC_PROGRESS = 2126,
        IDC_OVERWRITE = 2127,
        IDC_MESSAGE = 2128,
        IDC_ESCHINT = 2129,
        IDC_ESTIMATEDTIME = 2130,
    };
    // The time of one request, and the least time between the starts of two.
    static constexpr std::uint32_t MsPerItem = 1700;

    // The run's time: a millisecond tick count and a pause. The program's counts a steady
    // clock and sleeps the thread; tests give their own.
    class IPacing
    {
    public:
        virtual ~IPacing() = default;
        virtual std::uint32_t Ticks() = 0;
        virtual void Sleep(std::uint32_t ms) = 0;
        static IPacing& Program();
    };

    // Each item: the text searched for, and the link of its picture.
    using Item = std::pair<QString, QString>;

    CImgGoogleSearchMassiveDlg(QString message, const std::vector<Item>* items, const QString* domain,
                               QWidget* parent = nullptr, IPacing& pacing = IPacing::Program());
    ~CImgGoogleSearchMassiveDlg() override;

    // IDOK once OK was pressed, whatever the run did; IDCANCEL from Cancel, with no run.
    int DoModal();
    QString GetDomain() const { return m_strSearchDomain; }

    // The items, their links as the run left them.
    std::vector<Item> m_vecItems;

protected:
    void OnBnClickedOk();

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void UpdateData();
    void ShowMembers();
    // False when the run is to stop: the search failed (the user has been told).
    bool SearchItem(Item& item);
    void WaitForPace(std::uint32_t& reference, std::uint32_t previousEnd);
    static QString RemainingTime(std::size_t items);

    IPacing& m_pacing;
    QLabel* m_domainLabel;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    QLineEdit* m_domain;
    QLabel* m_message;
    QLabel* m_estimatedTime;
    QLabel* m_escHint;
    QCheckBox* m_overwrite;
    QProgressBar* m_progress;
    QString m_strSearchDomain;
    QString m_strMessage;
    QString m_strEstimatedTime;
    QString m_strEscHint;
    bool m_bOverwrite = false;
};
