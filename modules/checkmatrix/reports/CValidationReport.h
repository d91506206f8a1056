#pragma once

#include "services/ZubFormatRpt.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CMovrekDoc;
class CRTFWriter;
class QTemporaryDir;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// One run of a validation report: the document and the user's report format it is written
// with, and the private folder its part files are written into. The parts are joined into the
// file the host names; the folder and everything in it goes with the run, so nothing is left
// in the user's folders.
class CValidationReport
{
public:
    // Usable text widths of an A4 part with margins of 850 twips left and right.
    static constexpr int PortraitWidth = 10207;
    static constexpr int LandscapeWidth = 15139;
    // Pictures of layout elements are at most this high.
    static constexpr int ElementPictureHeight = 850;

    CValidationReport(CMovrekDoc& document, const ZubFormatRpt& format);
    ~CValidationReport();
    CValidationReport(const CValidationReport&) = delete;
    CValidationReport& operator=(const CValidationReport&) = delete;

    CMovrekDoc& Document() const { return m_document; }
    const ZubFormatRpt& Format() const { return m_format; }
    // False when the run's folder could not be made: nothing can be written.
    bool IsValid() const;
    // The path of a part file of this name in the run's folder; each report run of RunParts
    // has a folder of its own, so two reports of one call keep their parts apart.
    QString PartPath(const QString& fileName) const;

    // Opens a part: fonts "Times New Roman" (0) and the report font (1), the document's
    // colours, A4 with margins 850 and 567 turned as asked, the user's code page and language;
    // the default formats set. The usable width (PortraitWidth or LandscapeWidth), or 0 after
    // telling the user (ERROR_FILE_INUSE) when the file cannot be created or no name is given.
    int OpenReportPart(CRTFWriter& file, const QString& path, bool landscape) const;
    // The page header (logo, project name) and footer (validation date, "page of pages") of
    // the current section, right edge at the given width.
    void WritePageHeaderFooter(CRTFWriter& file, int rightEdge) const;
    // The element's picture at the width and at most ElementPictureHeight high: in colour once
    // its tests and validations are complete, grey before; false when there was none.
    bool InsertElementPicture(CRTFWriter& file, LayoutMatrixSpace::CLayoutElement* element, int width) const;
    // The parts joined into the target; false after telling the user once when the join
    // failed. An empty list writes nothing and answers false without a message.
    bool Join(const QStringList& parts, const QString& target) const;
    // The main frame's progress bar; nothing without a frame.
    void SetProgress(int percent) const;

    // The common run of the element and safety-function reports: nothing when the layout has
    // no elements, the steps could not be brought in line with the tests or the run has no
    // folder; otherwise the status marking set, writeParts called under the wait cursor with
    // the progress bar from 0 to 100 (it appends each part written, in order, and may set the
    // progress between) and the parts joined into the target after those of the runs before
    // it, so the reports one work asks for all reach the target. True once joined.
    bool RunParts(const QString& target, bool marked, const std::function<void(QStringList& parts)>& writeParts);

private:
    CMovrekDoc& m_document;
    ZubFormatRpt m_format;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_run = 0;
    QStringList m_joined;
};
