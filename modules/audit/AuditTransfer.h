#pragma once

#include <QString>

class CMovrekDoc;
class QWidget;

namespace Audit {

// What moves the project's audit data in and out of files: the summary workbook, the CSV
// file of the machines, the XML file of the whole audit, and the import of such a file's
// machines. Each reports its own failures; the audit data does the writing and reading.
class AuditTransfer
{
public:
    // parent: the owner of the file dialogs.
    AuditTransfer(CMovrekDoc& document, QWidget* parent);

    // The summary workbook handed to the spreadsheet program. The name of the machine whose
    // sheet name the workbook refuses, after the message; empty otherwise.
    QString SaveSummary() const;
    // Asks for a file and writes the machines to it; true when written.
    bool ExportCSV() const;
    // Asks for a file and writes the whole audit to it; true when written.
    bool ExportXML() const;
    // Asks for an audit file and adds its machines to the project, renaming those whose name
    // is taken; true when machines were added. Only while the project may be edited: a
    // certified project's audit stays as it is. A file that cannot be read, or whose template
    // is not the project's, changes no machine.
    bool ImportXML() const;

    // The summary's sheet name: the project's name, or the document's title where the name
    // leaves no sheet name.
    static QString SummaryName(const CMovrekDoc& document);
    // The XML file proposed: "Audit_" and the project's name made fit for a file name.
    static QString ProposedXMLName(const CMovrekDoc& document);

private:
    // The filter of audit files, the export's and the import's.
    static QString XMLFilter();

    CMovrekDoc& m_document;
    QWidget* m_parent;
};

} // namespace Audit
