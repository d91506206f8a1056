#pragma once

#include <QDialog>

class CMovrekDoc;

// The corrective measures of every access point (or one) in a table whose statuses and dates
// are edited in place, or for the selected rows at once through "Modify".
class CMCFastEditorDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int { IDD = 2057 };

    explicit CMCFastEditorDlg(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CMCFastEditorDlg() override;

private:
    CMovrekDoc* m_document;
};
