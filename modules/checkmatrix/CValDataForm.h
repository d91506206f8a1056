#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"

#include <QDateTime>

class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CMenuButtonImage;
class CStaticPicture;
} // namespace CustomUICtrls

// The validation tab's data form: the project's and the machine's data, read-only, and who
// implements and who validates the corrective measures, with company, department, e-mail,
// signature and date, written into the project as they are entered. Only a user who may
// change the project writes anything; for anyone else the form is read-only.
class CValDataForm : public TUpdatableView<CFormView>
{
    Q_OBJECT
public:
    enum ControlId : int {
        IdProjectName = 1000,
        IdProjectType = 1001,
        IdCompany = 1002,
        IdResponsible = 1003,
        IdBuilder = 1004,
        IdMachineDescription = 1005,
        IdMachineModel = 1007,
        IdProjectDate = 1008,
        IdMachineSerial = 1009,
        IdBuildDate = 1010,
        IdValResponsible = 1012,
        IdValDate = 1013,
        IdValCompany = 1015,
        IdValSignature = 1160,
        IdValSignaturePicture = 1161,
        IdImplSignature = 2023,
        IdImplResponsible = 2074,
        IdImplMail = 2075,
        IdImplCompany = 2080,
        IdImplDepartment = 2081,
        IdImplSignaturePicture = 2082,
        IdValDepartment = 2083,
        IdValMail = 2084,
        IdImplSameVal = 2093,
        IdImplDate = 2108,
    };
    static constexpr const char* BuildDateFormat = "MMMM , yyyy";

    explicit CValDataForm(QWidget* parent = nullptr);
    ~CValDataForm() override;

    void SetDocument(CMovrekDoc* document);
    CMovrekDoc* GetDocument() const { return m_document; }
    // Once: the texts of the controls and the project types.
    virtual void OnInitialUpdate();
    // Loads every field from the project; nothing before the first initial update.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;

    // The handlers of the controls' changes.
    void SaveValidationData();
    void SaveImplementationData();
    void OnValidationDateChange();
    void OnImplSameValClick();
    // A signature button's report: 0 when taken, -1 without a document or from another button.
    int OnSignatureCommand(int command, QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* buildProjectGroup();
    QGroupBox* buildMachineGroup();
    // The ids of a responsible's group: its labels, then its fields.
    struct ResponsibleGroupIds
    {
        int group;
        const char* title;
        int companyLabel;
        const char* companyText;
        int departmentLabel, responsibleLabel, mailLabel, dateLabel;
        int company, department, responsible, mail, date, signature, picture;
    };
    struct ResponsibleControls
    {
        QLineEdit** company;
        QLineEdit** department;
        QLineEdit** responsible;
        QLineEdit** mail;
        QDateEdit** date;
        CustomUICtrls::CMenuButtonImage** signature;
    };
    // The company, department, person in charge, e-mail, date and signature of a responsible.
    QGroupBox* buildResponsibleGroup(const ResponsibleGroupIds& ids, ResponsibleControls controls);
    void applyTexts();
    // The field, named by its id, in whose place Enter moves on to the next one.
    template <class Control>
    Control* field(Control* control, int id);
    QLineEdit* lineField(QWidget* parent, int id, bool readOnly);
    QDateEdit* dateField(QWidget* parent, int id);
    CustomUICtrls::CMenuButtonImage* signatureButton(QWidget* parent, int id, CustomUICtrls::CStaticPicture* display);

    bool mayWrite() const;
    // The project marked modified after a write.
    void markModified();
    void showSignature(CustomUICtrls::CMenuButtonImage* button, const QImage* signature);
    void applySameVal();
    void applyRights();

    CMovrekDoc* m_document = nullptr;
    bool m_initialised = false;
    // Set while the form writes the project into its controls, which is no edit.
    bool m_showing = false;

    QLineEdit* m_projectName = nullptr;
    QComboBox* m_projectType = nullptr;
    QLineEdit* m_company = nullptr;
    QLineEdit* m_responsible = nullptr;
    QDateEdit* m_projectDate = nullptr;
    QLineEdit* m_builder = nullptr;
    QPlainTextEdit* m_machineDescription = nullptr;
    QLineEdit* m_machineModel = nullptr;
    QLineEdit* m_machineSerial = nullptr;
    QDateEdit* m_buildDate = nullptr;
    QCheckBox* m_implSameVal = nullptr;
    QLineEdit* m_implCompany = nullptr;
    QLineEdit* m_implDepartment = nullptr;
    QLineEdit* m_implResponsible = nullptr;
    QLineEdit* m_implMail = nullptr;
    QDateEdit* m_implDate = nullptr;
    CustomUICtrls::CMenuButtonImage* m_implSignature = nullptr;
    QLineEdit* m_valCompany = nullptr;
    QLineEdit* m_valDepartment = nullptr;
    QLineEdit* m_valResponsible = nullptr;
    QLineEdit* m_valMail = nullptr;
    QDateEdit* m_valDate = nullptr;
    CustomUICtrls::CMenuButtonImage* m_valSignature = nullptr;
    QGroupBox* m_projectGroup = nullptr;
    QGroupBox* m_machineGroup = nullptr;
    QGroupBox* m_implGroup = nullptr;
    QGroupBox* m_valGroup = nullptr;
};
