#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QRadioButton;
namespace CustomUICtrls {
class CMFCButtonEx;
}

// The options of a restart of the element validations: the validation method and whether the
// project is first saved to a new file.
class CDlgResetValidations : public QDialog
{
    Q_OBJECT
public:
    // The controls' ids.
    enum : int {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_LABEL_METHOD = 1670,
        IDC_METHOD = 1671,
        IDC_BROWSE = 2023,
        IDC_CURRENT_FILE = 2029,
        IDC_NEW_FILE = 2030,
        IDC_NEW_PATH = 2032,
    };
    // The project files' suffix, compared case by case.
    static inline const QString ProjectSuffix = QStringLiteral(".zub");

    explicit CDlgResetValidations(QWidget* parent = nullptr);
    ~CDlgResetValidations() override;

    // 0 fast mode, 1 step by step.
    void SetMethod(int method);
    int GetMethod() const;
    // 0 reset the current file, 1 save a new project file first.
    int GetTarget() const;
    QString GetNewPath() const;

    void accept() override;

private:
    void buildLayout();
    void translateControls();
    // The path edit and its browse button serve the new file only.
    void enableTargetControls();
    void onBrowse();

    QComboBox* m_methods;
    QRadioButton* m_currentFile;
    QRadioButton* m_newFile;
    QLineEdit* m_path;
    CustomUICtrls::CMFCButtonEx* m_browse;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    int m_method = 0;
};
