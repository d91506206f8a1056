#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"

#include <optional>

class CMovrekDoc;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CEditClearButton;
class CMFCButtonEx;
class CSpellCheckEdit;
class CStaticPicture;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

class CMachineLimitsTab;

// The project information form, the first main view: the project's identification and
// configuration over the machine limits tabs. Every edit goes straight into the project; the
// controls that change it follow the project's edit guard, and the configuration lists lock
// once the project holds what their choice shaped.
class CZubProjectInfoFrm : public TUpdatableView<CFormView>
{
    Q_OBJECT
public:
    enum ControlId : int {
        IdProjectName = 1000,
        IdProjectType = 1001,
        IdCompany = 1002,
        IdResponsible = 1003,
        IdProjectDate = 1008,
        IdLastCorvaneProject = 1087,
        IdLogoLoad = 1160,
        IdLogo = 1161,
        IdLogoRemove = 1609,
        IdViewHRNScoring = 1617,
        IdNormSet = 1628,
        IdMinimumCategory = 1660,
        IdMinimumLevel = 1662,
        IdValidationMethod = 1671,
        IdMethodExplanation = 1672,
        IdDescription = 1673,
        IdPLModule = 1687,
        IdMachineLimits = 1819,
        IdLanguage = 1901,
        IdAssessmentType = 2024,
    };
    // The norm sets of the risk graphs, the list's item data.
    enum NormSet : int { NormISO = 0, NormANSI = 1, NormIEC62061 = 2 };

    explicit CZubProjectInfoFrm(QWidget* parent = nullptr);
    // Reads the pictures the form of a new project shows, on any thread: making and filling
    // the form then reads none.
    static void PreparePictures();
    ~CZubProjectInfoFrm() override;

    // The project the form shows; the form does not own it. The first project builds the
    // machine limits tabs over its machine data and fills the lists.
    void SetDocument(CMovrekDoc* document);
    void OnInitialUpdate();
    // Shows the project again, after it was read, reset or changed elsewhere.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    // The norm set list locks while a measure was chosen by its graph.
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated);

    // The project's HRN scoring template, edited in its dialog over this form.
    void OnViewHRNScoring();
    void OnLoadLogo();
    void OnRemoveLogo();
    void OnMethodExplanation();

    CMachineLimitsTab* GetMachineLimitsTab() const { return m_limits; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The group's title and font from the language database, when it has the group.
    void translateGroup(QGroupBox* group, const char* key);
    void buildInformationGroup();
    void buildConfigurationGroup();
    void applyTexts();
    // Controls in whose field Enter moves on to the next one.
    void enterMovesOn(QWidget* control);

    bool editAllowed() const;
    // Tells the user who may not edit so; true then.
    bool refusedWithoutRights() const;
    void markModified();
    void StoreProjectFields();
    void showLogo();
    void updateControlStates();

    void FillNormSetCombo();
    void EnableNormSetCombo();
    int FillMinPLCombo(int normSet, int selection);
    void FillMinCategoryCombo();
    void FillPLModuleCombo();
    void FillValidationMethodCombo();
    void FillAssessmentTypeCombo();
    void FillLanguageCombo();
    void CheckPLModuleNorm(int normSet, int plModule);
    // The user's choice in the list (its item data, or its index), while the project takes one.
    std::optional<int> chosenEntry(const QComboBox& list, bool itemData) const;

    void OnNormSetChange();
    void OnPLModuleChange();
    void OnMinimumCategoryChange();
    void OnMinimumLevelChange();
    void OnValidationMethodChange();
    void OnAssessmentTypeChange();
    void OnLanguageChange();

    CMovrekDoc* m_document = nullptr;
    bool m_initialised = false;
    // Set while the form writes the project into its controls, which is no edit.
    bool m_showing = false;

    QGroupBox* m_informationGroup = nullptr;
    QGroupBox* m_configurationGroup = nullptr;
    CustomUICtrls::CEditClearButton* m_name = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_description = nullptr;
    CustomUICtrls::CEditClearButton* m_company = nullptr;
    CustomUICtrls::CEditClearButton* m_responsible = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_lastCorvaneProject = nullptr;
    QComboBox* m_projectType = nullptr;
    CustomUICtrls::CMFCButtonEx* m_scoring = nullptr;
    QComboBox* m_assessmentType = nullptr;
    QComboBox* m_normSet = nullptr;
    QComboBox* m_minimumCategory = nullptr;
    QComboBox* m_minimumLevel = nullptr;
    QComboBox* m_plModule = nullptr;
    QComboBox* m_validationMethod = nullptr;
    CustomUICtrls::CMFCButtonEx* m_methodExplanation = nullptr;
    QComboBox* m_language = nullptr;
    CustomUICtrls::CMFCButtonEx* m_logoLoad = nullptr;
    CustomUICtrls::CMFCButtonEx* m_logoRemove = nullptr;
    CustomUICtrls::CStaticPicture* m_logo = nullptr;
    QWidget* m_limitsPlaceholder = nullptr;
    CMachineLimitsTab* m_limits = nullptr;
};

} // namespace RiskAssessmentUI
