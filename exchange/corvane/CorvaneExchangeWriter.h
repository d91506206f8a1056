#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CMovrekDoc;

// One Corvane exchange file of a project: the header, the machine information and the zones
// with their safety functions and devices, built in memory, printed with tabs and CR LF and
// written whole through a file committed only when complete, so a failure leaves no file.
// The project, its access points, safety functions and devices get new identifiers; they
// stay in the project (marked modified) only when the file was written and the project may
// be edited, else the project keeps the ones it had.
class CorvaneExchangeWriter
{
public:
    enum class Failure { None, NoPath, NoIdentifier, FileNotWritten };

    explicit CorvaneExchangeWriter(CMovrekDoc& document);

    // The tool's installation folder, where the project copy for it lies; empty when unknown.
    void SetInstallationPath(const QString& folder) { m_installationPath = folder; }
    // The background picture written beside the file; empty for none.
    void SetBackgroundFile(const QString& path) { m_backgroundFile = path; }
    // The height of the access-point drawing in device units, which the zone boxes are
    // mirrored at; none keeps design coordinates.
    void SetDrawingHeight(std::optional<int> height) { m_drawingHeight = height; }
    // The PL model whose zones are written (0 standard, 1 graphic, any other none): the
    // document's active one unless set.
    void SetPLModule(int module) { m_plModule = module; }

    // Builds the file and writes it to path; 1 when written.
    int Write(const QString& path);
    Failure GetFailure() const { return m_failure; }
    // The bytes of the last build.
    const QByteArray& GetBytes() const { return m_bytes; }

    // The copy of the project that the tool opens, in its installation folder.
    static QString ProjectCopyPath(const QString& installationPath);
    // The exchange file of a project of that title exported at that local time, in the folder
    // "Qentar" of the installation folder.
    static QString ExportFileName(const QString& installationPath, const QString& title, const QDateTime& localTime);
    // The title without the project file's extension ".zub".
    static QString TitleWithoutExtension(const QString& title);

private:
    bool build();
    // Every identifier the export renews, to be put back.
    void keepIdentifiers();
    void restoreIdentifiers();

    CMovrekDoc& m_document;
    QString m_installationPath;
    QString m_backgroundFile;
    std::optional<int> m_drawingHeight;
    std::optional<int> m_plModule;
    QByteArray m_bytes;
    Failure m_failure = Failure::None;
    std::vector<std::function<void()>> m_restore;
};
