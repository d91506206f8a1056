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

private:
    QString m_program;
};

} // namespace WordAutomation
