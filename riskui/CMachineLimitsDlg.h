#pragma once

#include "controls/CWndStackedCtrl.h"
#include "riskdata/MachineData.h"

#include <QString>
#include <QWidget>

#include <vector>

class CMovrekDoc;

namespace RiskAssessmentUI {

// A page of the machine limits: a stack of labelled fields, each bound to one field of the
// machine data, which takes every edit at once. The pages have no OK or Cancel; without the
// document's edit rights they only show the data.
class CMachineLimitsDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int IDD = 420;
    static constexpr int IDC_STACKEDCTRL = 1818;
    static constexpr int FirstFieldId = 110;
    static constexpr int DefaultFieldHeight = 32;
    static constexpr int OneLineFieldHeight = 16;
    static constexpr float LabelSharePercent = 15.0f;

    enum class FieldKind { MultiLine, OneLine, Date };
    // One field of a page, in display order; ids follow from FirstFieldId.
    struct Field
    {
        const char* key;
        const char* english;
        FieldKind kind;
        RisksAssessmentSpace::MachineData::TextField text; // unused for the date
        const char* section = nullptr;                      // the page's section when null
    };
    // The multi-line height H of a page for a client height h and the border B: 32 unless
    // h > bordersInBound * B + bound, then (h - bordersTaken * B - taken) / divisor.
    struct HeightRule
    {
        int bordersInBound;
        int bound;
        int bordersTaken;
        int taken;
        int divisor;
    };
    // How a field's row is made: the label (colon appended), its height and the control,
    // which a text field builds when the user first reaches it.
    struct StackedCtrlDesc
    {
        QString label;
        int height = DefaultFieldHeight;
        CustomUICtrls::CWndStackedCtrl::ControlFactory make;
        QString windowClass;
        bool deferred = false;
    };

    CMachineLimitsDlg(RisksAssessmentSpace::MachineData* data, QWidget* parent, std::vector<Field> fields,
                      const HeightRule& rule);
    ~CMachineLimitsDlg() override;

    // The document whose edit rights open the fields and which each stored edit marks
    // modified unless the data is a host's copy that the host stores itself; without a
    // document the page only shows the data.
    void SetDocument(CMovrekDoc* document, bool marksModified = true)
    {
        m_document = document;
        m_marksModified = marksModified;
    }
    // Builds the fields from the descriptors and shows the data.
    virtual void OnInitDialog();

    // 0 while the page has no fields yet, else every field shows its data: 1.
    virtual int UpdateCtrlsFromData();
    // Stores the text of field id into its data field.
    virtual void UpdateDataFromCtrl(int id);

    static int FieldHeight(const HeightRule& rule, int clientHeight);
    // Appends ":" unless the label already ends with its last colon; an empty label stays.
    static QString LabelWithColon(const QString& label);

    const std::vector<StackedCtrlDesc>& GetDescriptors() const { return m_descriptors; }
    // Null until the page builds its fields.
    CustomUICtrls::CWndStackedCtrl* GetStackedCtrl() const { return m_stacked; }
    RisksAssessmentSpace::MachineData* GetMachineData() const { return m_data; }

protected:
    // A date field changed.
    virtual void OnDateTimeChanged(int id);
    bool EditAllowed() const;
    void MarkModified() const;
    bool IsUpdating() const { return m_updating; }
    // The field of that id; null when the page has none.
    const Field* FieldOf(int id) const;

private:
    void buildDescriptors(int clientHeight);
    void createStackedCtrl();
    // The field shows its data, and takes edits only when `readOnly` is false.
    void showField(int id, bool readOnly);

    RisksAssessmentSpace::MachineData* m_data;
    std::vector<Field> m_fields;
    std::vector<StackedCtrlDesc> m_descriptors;
    CustomUICtrls::CWndStackedCtrl* m_stacked = nullptr;
    CMovrekDoc* m_document = nullptr;
    bool m_marksModified = true;
    bool m_updating = false;
};

} // namespace RiskAssessmentUI
