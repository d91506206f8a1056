#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace Audit {

class CAuditDoc;
class CAuditMachine;

// Asks for a new machine's name, model, serial number and comment and for where its criteria
// come from. It only collects them: the audit form creates the machine after OK. A name that
// is empty or already used is refused.
class CNewTabDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_RADIO_TEMPLATE = 1047,
        IDC_RADIO_COPY = 1048,
        IDC_RADIO_EMPTY = 1049,
        IDC_OPTIONS = 1050,
        IDC_MACHINES = 1051,
        IDC_NAME_LABEL = 1059,
        IDC_MODEL_LABEL = 1060,
        IDC_NAME = 1061,
        IDC_MODEL = 1062,
        IDC_SERIAL = 1064,
        IDC_SERIAL_LABEL = 1074,
        IDC_COMMENT_LABEL = 1075,
        IDC_COMMENT = 1076,
    };
    // Where the new machine's criteria come from.
    enum Choice { UseTemplate = 0, Empty = 1, CopyMachine = 2 };
    static constexpr int MaxNameLength = 32;

    // The audit data stays the caller's and is only read.
    explicit CNewTabDlg(const CAuditDoc& audit, QWidget* parent = nullptr);
    ~CNewTabDlg() override;

    QString GetName() const;
    QString GetModel() const;
    QString GetSerial() const;
    QString GetComment() const;
    Choice GetChoice() const { return m_choice; }
    // The machine of the list row last selected; null until one is.
    CAuditMachine* GetSourceMachine() const { return m_source; }

    // Closes with OK only for a name that is neither empty nor used by a machine.
    void OnOK();

private:
    void BuildLayout();
    void TranslateControls();
    void FillMachines();
    void OnChoice(Choice choice);

    const CAuditDoc& m_audit;
    Choice m_choice = UseTemplate;
    CAuditMachine* m_source = nullptr;

    QLabel* m_options;
    QRadioButton* m_useTemplate;
    QRadioButton* m_empty;
    QRadioButton* m_copy;
    QListWidget* m_machines;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_modelLabel;
    QLineEdit* m_model;
    QLabel* m_serialLabel;
    QLineEdit* m_serial;
    QLabel* m_commentLabel;
    QPlainTextEdit* m_comment;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace Audit
