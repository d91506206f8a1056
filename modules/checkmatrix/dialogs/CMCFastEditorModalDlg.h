#pragma once

#include <QDateTime>
#include <QDialog>

class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QDateEdit;

// "Options to edit": which statuses and dates the bulk editor sets on the selected measures.
// It changes nothing itself; the bulk editor applies the choices after OK.
class CMCFastEditorModalDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int { IDD = 2059 };
    enum ControlId : int {
        ImplementationGroupId = 2124, EditImplStatusId = 2126, ImplStatusId = 2120, EditImplDateId = 2127,
        ImplDefaultDateId = 2122, ImplDateId = 2129, ValidationGroupId = 2125, EditValStatusId = 2128,
        ValStatusId = 2121, EditValDateId = 2119, ValDefaultDateId = 2123, ValDateId = 2130,
    };

    // What to set on one record of each selected measure.
    struct RecordChoice
    {
        bool setStatus = false;
        int status = 0;
        bool setDate = false;
        bool useDefaultDate = true;
        QDateTime date;
    };

    explicit CMCFastEditorModalDlg(QWidget* parent = nullptr);
    ~CMCFastEditorModalDlg() override;

    // The project whose dates the date choices start from and whose implementer, when he is the
    // validator, leaves the implementation choices disabled.
    void SetDocument(const CMovrekDoc* document);

    const RecordChoice& Implementation() const { return m_implementation; }
    const RecordChoice& Validation() const { return m_validation; }

    void accept() override;

private:
    struct RecordControls
    {
        QCheckBox* editStatus;
        QComboBox* status;
        QCheckBox* editDate;
        QCheckBox* useDefault;
        QDateEdit* date;
    };

    // The kind is that of MCValidationData::getStatusString.
    RecordControls createRecord(int groupId, int editStatusId, int statusId, int editDateId, int defaultDateId,
                                int dateId, int kind);
    void translate();
    void enableControls();
    void onUseDefault(const RecordControls& controls, const QDateTime& projectDate);
    static RecordChoice read(const RecordControls& controls);

    bool m_implementerValidates = false;
    QDateTime m_implementationDate;
    QDateTime m_validationDate;
    RecordControls m_impl{};
    RecordControls m_val{};
    RecordChoice m_implementation;
    RecordChoice m_validation;
};
