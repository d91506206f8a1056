#pragma once

#include "exchange/corvane/CorvaneImportParser.h"
#include "layout/CLayoutObjectList.h"
#include "layout/libraries/CXMLValidations.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>

class CMovrekDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace CustomUICtrls {
class CColorListBox;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CLayoutViewBasic;
} // namespace LayoutMatrixUI
namespace PerformanceLevelCalculation {
class FuncData;
class Subsistema;
} // namespace PerformanceLevelCalculation
namespace RisksAssessmentSpace {
class CRiskZone;
} // namespace RisksAssessmentSpace

// The import of a file of the Corvane safety design tool: the user picks the file, it is
// parsed into the import model and logged, and after the user's consent to what the log
// warns of, every zone of the file that matches an access point of the project is converted
// into it, with its safety functions and the devices placed in the requirements matrix layout.
class CCorvaneImportDlg : public QDialog
{
    Q_OBJECT

public:
    using CLayoutObjectList = LayoutMatrixSpace::CLayoutObjectList;
    using CLayoutElement = LayoutMatrixSpace::CLayoutElement;
    using CRiskZone = RisksAssessmentSpace::CRiskZone;
    using FuncData = PerformanceLevelCalculation::FuncData;
    using Subsistema = PerformanceLevelCalculation::Subsistema;
    using DeviceMap = CorvaneDeviceMap;
    // The subsystem built for the first device of each component bloc of one device list.
    using BlocSubsystems = std::map<QString, Subsistema*>;
    // The layout view the devices are placed in; the requirements matrix's unless set.
    using LayoutViewFinder = std::function<LayoutMatrixUI::CLayoutViewBasic*()>;

    static constexpr quint32 HeaderColor = 0xFF8000;  // RGB(0, 128, 255)
    static constexpr quint32 ErrorColor = 0x0000FF;   // RGB(255, 0, 0)
    static constexpr quint32 WarningColor = 0x0080FF; // RGB(255, 128, 0)
    static constexpr quint32 PlainColor = 0x000000;

    explicit CCorvaneImportDlg(QWidget* parent = nullptr);
    ~CCorvaneImportDlg() override;

    // Not owned: the project the import converts into.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetLayoutViewFinder(LayoutViewFinder finder) { m_findLayoutView = std::move(finder); }
    // Runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    // The choice of the check box, kept for the program's run and never stored.
    static bool SkipNonConfiguredDevices;

    // ---- the driver
    // The chosen file imported; true when the import ran to its end.
    bool DoImport();
    // The file read, parsed and logged into the import model; false when it could not be
    // parsed or is no exchange file (the reason is in the log).
    bool ParseFile(const QString& path);
    void AddLogLine(const QString& text, quint32 colour);
    // Each line coloured by its marks: warnings orange, errors red, others black.
    void AddLogLines(const QStringList& lines);

    // ---- zones and safety functions
    // False without an access point, on a project that may not be edited, or when a safety
    // function of the zone could not be created or none of its devices came over.
    bool ConvertZone(const CorvaneZoneData& zone, CRiskZone* accessPoint, QStringList& log);
    // True when the function was created and its devices, if the tool gave any, came over.
    bool AddNewSafetyFunction(int model, CRiskZone* accessPoint, const QString& key, const CorvaneSFData& record,
                              QStringList& log);
    // The number of devices the three device lists handled; 0 without a target.
    int ConvertSafetyFunction(int model, CRiskZone* accessPoint, bool matched, FuncData* target, const QString& key,
                              const CorvaneSFData& record, QStringList& log);

    // ---- devices
    // The number of devices handled: placed, found as shared, or refused by the layout.
    int AddDevicesToSafetyFunction(CRiskZone* accessPoint, FuncData* target, const DeviceMap* devices,
                                   CLayoutObjectList& relays, CLayoutObjectList& plcs, CLayoutObjectList& elements,
                                   CLayoutObjectList& ioModules, QStringList& log);
    // The new layout element of the device; null when the document did not place it.
    CLayoutElement* PlaceDeviceInLayout(FuncData* target, const CorvaneDeviceData& device, const QPoint& fallback,
                                        int accessPointId, Subsistema* subsystem, const BlocSubsystems& blocs,
                                        QStringList& log);
    // The number of PL objects that took the layout element id.
    static int LinkSubsystemToLayoutElement(const CorvaneDeviceData& device, Subsistema* subsystem, long elementId,
                                            const BlocSubsystems& blocs);

    // ---- what the import leaves for its caller and tests
    int GetWarningCount() const { return m_warningCount; }
    int GetErrorCount() const { return m_errorCount; }
    const CorvaneZoneMap& GetZones() const { return m_zones; }
    const LayoutMatrixSpace::CXMLValidations& GetValidations() const { return m_validations; }
    QString GetInputFile() const { return m_inputFile; }
    void SetInputFile(const QString& path) { m_inputFile = path; }
    // The log lines with their colours, in order.
    QStringList GetLogLines() const;
    quint32 GetLogLineColor(int line) const;

private:
    // A log line of the format filled with the values.
    static QString LogLine(const char* format, std::initializer_list<QVariant> values);
    void OnInitDialog();
    void TranslateControls();
    void OnBrowseAndImport();
    void OnSaveLog();
    void OnSkipClicked();
    void ClearLog();
    // The validation library of the user's language, else the English one, else none.
    void OpenValidationLibrary();
    void LogHeader();
    void StepProgress();
    // Sorts the element into the working lists by its kind.
    static void SortElement(CLayoutElement* element, CLayoutObjectList& relays, CLayoutObjectList& plcs,
                            CLayoutObjectList& elements, CLayoutObjectList* ioModules);
    void ApplyValidations(CLayoutElement& element) const;
    void LoadDevicePicture(CLayoutElement& element, const CorvaneDeviceData& device) const;
    // The accessories of an embedded safety solution as its elements, with their subsystems
    // or as its simple accessories.
    void AddAccessories(FuncData* target, LayoutMatrixSpace::CLayoutContainer& container,
                        const CorvaneDeviceData& device, int accessPointId, const BlocSubsystems& blocs,
                        QStringList& log);
    void LinkFunctionDevices(CLayoutObjectList& relays, CLayoutObjectList& plcs, CLayoutObjectList& inputs,
                             CLayoutObjectList& outputs, CLayoutObjectList& ioModules, QStringList& log);
    void LinkInputsToOutputs(const CLayoutObjectList& inputs, const CLayoutObjectList& outputs);

    QString m_inputFile;
    QString m_statusFormat;
    int m_warningCount = 0;
    int m_errorCount = 0;
    CMovrekDoc* m_document = nullptr;
    QPointer<LayoutMatrixUI::CLayoutViewBasic> m_layoutView;
    LayoutViewFinder m_findLayoutView;
    LayoutMatrixSpace::CXMLValidations m_validations;
    CorvaneImportParser m_parser;
    CorvaneHeaderData m_header;
    std::map<QString, CLayoutElement*> m_sharedDevices;
    CorvaneZoneMap m_zones;

    QLabel* m_inputLabel = nullptr;
    QLineEdit* m_inputEdit = nullptr;
    CustomUICtrls::CMFCButtonEx* m_browseButton = nullptr;
    CustomUICtrls::CColorListBox* m_log = nullptr;
    QCheckBox* m_skipCheck = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    CustomUICtrls::CMFCButtonEx* m_saveLogButton = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancelButton = nullptr;
    CustomUICtrls::CMFCButtonEx* m_okButton = nullptr;
};
