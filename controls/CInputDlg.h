#pragma once

#include "controls/CDialogExPos.h"

#include <QStringList>

class QComboBox;
class QLabel;

namespace CustomUICtrls {

class CMFCButtonEx;
class CSpellCheckEdit;

// The modal dialog that asks for one text: free text, an integer, a C identifier or a URL,
// optionally picked from a list of existing entries. Bad input is refused silently: the
// dialog stays open.
class CInputDlg : public CDialogExPos
{
    Q_OBJECT
public:
    static constexpr int IDD = 249;
    static constexpr int IDC_PROMPT = 1492;
    static constexpr int IDC_INPUT = 1493;
    static constexpr int IDC_EXISTINGLABEL = 1811;
    static constexpr int IDC_EXISTING = 1812;

    enum InputType
    {
        Integer = 0,
        CSymbol = 1,
        AnyText = 2,
        Url = 3,
    };
    enum Option : unsigned
    {
        EditAllowed = 1,
        EmptyAllowed = 2,
        NewLinesAllowed = 4,
    };

    explicit CInputDlg(QWidget* parent = nullptr);

    void SetInputType(InputType type) { m_inputType = type; }
    void SetLimitText(int limit) { m_limitText = limit; }
    void AllowEdit(bool allow) { setOption(EditAllowed, allow); }
    void AllowNullInput(bool allow) { setOption(EmptyAllowed, allow); }
    void AllowNewLine(bool allow) { setOption(NewLinesAllowed, allow); }
    void SetPrefedefinedLst(const QStringList& entries) { m_predefined = entries; }

    int DoModal() { return exec(); }

    // Every character a decimal digit (true for an empty text).
    static bool IsIntegerNumber(const QString& text);
    // Every character a letter, a digit or "_" (true for an empty text).
    static bool IsCSymbol(const QString& text);
    // A valid URL with a scheme; false for a null text.
    static bool IsValidURL(const QString& text);

    QString m_inputText;
    QString m_title;
    QString m_prompt;
    int m_intValue = 0;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOption(unsigned option, bool on) { m_options = on ? (m_options | option) : (m_options & ~option); }
    void OnInitDialog();
    void fillExistingEntries();
    void pickExisting(int index);
    // The input as the type wants it; false refuses it.
    bool acceptInput();
    void limitText();

    QStringList m_predefined;
    int m_limitText = 260;
    // The field's text as last accepted by the limit.
    QString m_acceptedText;
    unsigned m_options = EditAllowed;
    InputType m_inputType = AnyText;

    QLabel* m_promptLabel;
    CSpellCheckEdit* m_edit;
    CMFCButtonEx* m_ok;
    QLabel* m_existingLabel;
    QComboBox* m_existing;
};

} // namespace CustomUICtrls
