#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace CustomUICtrls {

class CTableCtrl;

// The modeless find (and replace) dialog of the tables, bound to one table column. Every press
// of its buttons, and its closing, is handed at once to the owner's request handler, which reads
// the request from the flags.
class CTableCtrlFindReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    enum Flag : quint32
    {
        FR_DOWN = 0x1,
        FR_WHOLEWORD = 0x2,
        FR_MATCHCASE = 0x4,
        FR_FINDNEXT = 0x8,
        FR_REPLACE = 0x10,
        FR_REPLACEALL = 0x20,
        FR_DIALOGTERM = 0x40,
    };
    using RequestHandler = std::function<void(CTableCtrlFindReplaceDialog& dialog)>;

    explicit CTableCtrlFindReplaceDialog(QWidget* parent = nullptr);
    ~CTableCtrlFindReplaceDialog() override;

    // -1 = none; answers the previous column.
    int SetSearchColumn(int col);
    int GetSearchColumn() const { return m_searchCol; }
    // Shows the dialog modeless with the texts and the option flags (FR_DOWN, FR_WHOLEWORD,
    // FR_MATCHCASE); a find-only dialog has no replace text or buttons. The dialog deletes
    // itself when closed.
    bool Create(bool findOnly, const QString& findWhat, const QString& replaceWith, quint32 flags, QWidget* parent);
    void SetRequestHandler(RequestHandler handler) { m_handler = std::move(handler); }

    // The options and the request under way.
    quint32 GetFlags() const;
    QString GetFindString() const;
    QString GetReplaceString() const;
    bool SearchDown() const { return GetFlags() & FR_DOWN; }
    bool MatchWholeWord() const { return GetFlags() & FR_WHOLEWORD; }
    bool MatchCase() const { return GetFlags() & FR_MATCHCASE; }
    bool FindNext() const { return m_request == FR_FINDNEXT; }
    bool ReplaceCurrent() const { return m_request == FR_REPLACE; }
    bool ReplaceAll() const { return m_request == FR_REPLACEALL; }
    bool IsTerminating() const { return m_request == FR_DIALOGTERM; }

    // Searches the table's column from row with the dialog's options; false without a column.
    virtual bool FindNextInTable(long& row, CTableCtrl* table);

    void done(int result) override;

private:
    void Request(quint32 request);
    void UpdateButtons();

    int m_searchCol = -1;
    quint32 m_request = 0;
    bool m_terminated = false;
    RequestHandler m_handler;
    QLineEdit* m_findEdit;
    QLineEdit* m_replaceEdit;
    QCheckBox* m_wholeWord;
    QCheckBox* m_matchCase;
    QRadioButton* m_up;
    QRadioButton* m_down;
    QPushButton* m_findNext;
    QPushButton* m_replace;
    QPushButton* m_replaceAll;
};

} // namespace CustomUICtrls
