#pragma once

#include "platform/CImageList.h"

#include <QDialog>

#include <set>

class CMovrekDoc;
class QLabel;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls

// "Choose a Safety Function:": one safety function of the project's graphic PL model, another
// than the one left out; those without components only when admitted.
class CSelectSafetyFunctionDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 3109;
    static constexpr int IDC_LIST = 3130;
    static constexpr int IDC_LABEL = 3131;
    static constexpr int PictureSize = 80;

    explicit CSelectSafetyFunctionDlg(QWidget* parent = nullptr);
    ~CSelectSafetyFunctionDlg() override;

    // The project whose model is listed and whose pictures are shown; not owned.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetAdmitEmpty(bool admit) { m_admitEmpty = admit; }
    void SetExcludedId(long id) { m_excludedId = id; }
    // The chosen safety function's id; 0 when none.
    long GetSelectedId() const { return m_selectedId; }

    // The functions of the ids, ascending, as "SF%02d - name" entries with their type below
    // and their id as item data; with pictures only when every function has one. The number
    // of entries.
    static int FillSafetyFunctionCombo(CustomUICtrls::CComboBoxImg& combo, CMovrekDoc& document,
                                       const std::set<long>& ids, int pictureSize, CImageList& pictures);

private slots:
    void OnInitDialog();
    void OnSelectionChange(int index);

private:
    CMovrekDoc* m_document = nullptr;
    bool m_admitEmpty = false;
    long m_excludedId = 0;
    long m_selectedId = 0;
    CImageList m_pictures;

    QLabel* m_label = nullptr;
    CustomUICtrls::CComboBoxImg* m_list = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
};
