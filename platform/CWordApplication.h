#pragma once

#include <QString>

namespace WordAutomation {

// The office program that joins and converts report documents. Linux has no Word to
// automate; LibreOffice run headless serves instead, one run per conversion, so the
// wrapper holds the program to run rather than a live connection.
class CWordApplication
{
public:
    // soffice or libreoffice on the search path; empty when neither is installed.
    static QString FindOfficeProgram();

    void AttachDispatch(const QString& program) { m_program = program; }
    bool IsAttached() const { return !m_program.isEmpty(); }
    const QString& GetProgram() const { return m_program; }

    // Converts the document into target, whose suffix (.doc, .docx, .pdf, or .xls
    // and .xlsx for a workbook) names the format:
    // one headless run of the attached program in a profile of its own, stopped after
    // timeoutMs. The source is never changed, and target only replaced by a complete output.
    // False with ErrorString saying why (no program, a program that failed or took too long,
    // no output).
    bool ConvertDocument(const QString& source, const QString& target, int timeoutMs = DefaultTimeoutMs);
    QString ErrorString() const { return m_error; }
    static constexpr int DefaultTimeoutMs = 180000;

private:
    QString m_program;
    QString m_error;
};

} // namespace WordAutomation
