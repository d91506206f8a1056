#pragma once

#include "modules/reqmatrix/dialogs/EPlanRecord.h"
#include "platform/CXlsxReader.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Reads the I/O list that the electrical design tool E-Plan exports as a workbook: the user
// chooses the file and the sheet, the sheet's rows become records matched against the
// project's layout elements by identifier, and what does not match is listed. OK leaves the
// records for the caller to apply.
class COutputXLSImport : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 1179;

    explicit COutputXLSImport(QWidget* parent = nullptr);
    ~COutputXLSImport() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // The rows of the last sheet read, in sheet order; matched ones carry their element.
    const std::vector<EPlanRecord>& GetRecords() const { return m_records; }
    const QString& GetFilePath() const { return m_filePath; }

    // The columns a sheet must have, named in its first row.
    static const QStringList& ColumnNames();

    // The browse button: a file chosen opens the workbook and lists its worksheets; a
    // cancelled choice closes the workbook, the fields keep what they show.
    void OnBrowse();
    // The sheet list's choice: the sheet is read and, when that succeeds, matched; OK follows
    // whether the read succeeded.
    void OnSheetChanged();
    // The sheet's rows as records; false with the status text saying why.
    bool ReadSheet(const QString& sheet);
    // Each record given its element when the layout has one of its identifier and class;
    // the others listed. The number matched.
    int MatchRecords();

private:
    void OnInitDialog();
    void FillSheetList();
    void SetStatus(const QString& text);

    CMovrekDoc* m_document = nullptr;
    std::vector<EPlanRecord> m_records;
    QString m_filePath;
    CXlsxReader m_workbook;

    QLabel* m_fileLabel;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QLabel* m_sheetLabel;
    QComboBox* m_sheets;
    QListWidget* m_messages;
    QLabel* m_status;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
