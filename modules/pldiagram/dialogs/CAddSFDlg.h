#pragma once

#include "platform/CImageList.h"

#include <QDialog>

class CMovrekDoc;
class QRadioButton;
namespace CustomUICtrls {
class CComboBoxImg;
} // namespace CustomUICtrls

// "Select data source for the new safety function": a new safety function starts empty or
// copies the definition of one of the project's safety functions. The choice of source is
// remembered from one opening to the next while the module is loaded.
class CAddSFDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3107;
    static constexpr int IDC_NEW = 3002;
    static constexpr int IDC_COPY = 3003;
    static constexpr int IDC_LIST = 1537;
    static constexpr int PictureSize = 64;
    enum Source { NewSource = 0, CopySource = 1 };
    // The source chosen at the last opening.
    static int LastSource;

    explicit CAddSFDlg(QWidget* parent = nullptr);
    ~CAddSFDlg() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // After OK: the id of the safety function to copy from, 0 for a new one.
    long GetCopyFromId() const { return m_copyFromId; }

    void accept() override;

private slots:
    void OnInitDialog();
    // Either radio button: the list serves only a copy.
    void OnSourceChange();

private:
    CMovrekDoc* m_document = nullptr;
    long m_copyFromId = 0;
    CImageList m_pictures;

    QRadioButton* m_new = nullptr;
    QRadioButton* m_copy = nullptr;
    CustomUICtrls::CComboBoxImg* m_list = nullptr;
};
