#pragma once

#include <QDialog>

// "Options to edit": which statuses and dates the bulk editor sets on the selected measures.
class CMCFastEditorModalDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int { IDD = 2059 };

    explicit CMCFastEditorModalDlg(QWidget* parent = nullptr);
    ~CMCFastEditorModalDlg() override;
};
