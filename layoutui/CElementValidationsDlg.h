#pragma once

#include "controls/CDialogExPos.h"
#include "layout/CValidableElement.h"

#include <QString>
#include <QStringList>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace CustomUICtrls {
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;
class CValidationTestGrid;

// The validation tests of one layout element, edited on a copy: the caller takes the tests
// after OK (GetValidationTests), or lets EditElementValidations do it all. A user who may not
// edit, or a certified project, sees the tests and changes nothing.
class CElementValidationsDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 4004,
        IDC_OK = 1,
        IDC_GRID = 1035,
        IDC_DELETE = 1086,
        IDC_COPYFROM_LABEL = 1121,
        IDC_COPYFROM = 1536,
        IDC_ADDNEW = 1574,
        IDC_OPTIONS = 2104
    };
    // The commands of the Options menu.
    enum OptionCommand
    {
        AddFromDatabase = 1,
        SaveConfig = 2,
        LoadConfig = 3,
        FromTemplateManager = 4
    };
    static constexpr int DescriptionLimit = 128;
    static constexpr int MethodLimit = 512;

    explicit CElementValidationsDlg(QWidget* parent = nullptr);
    ~CElementValidationsDlg() override;

    // Takes a copy of data, or of the element's own tests when data is null. False for a null
    // element and for an element that has no tests of its own when no data is given.
    bool SetElement(const LayoutMatrixSpace::CLayoutElement* element,
                    const LayoutMatrixSpace::CValidableElement* data = nullptr);
    // The project that decides whether the user may edit; without one the layout view's.
    void SetDocument(const CMovrekDoc* document) { m_document = document; }
    // The view whose elements are offered as copy sources; without one the main frame's
    // active layout view.
    void SetLayoutView(CLayoutViewBasic* view) { m_view = view; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The edited tests; the element's own are changed only by the caller.
    const LayoutMatrixSpace::ValidationParamList& GetValidationTests() const
    {
        return m_validation.GetValidationParams();
    }
    // Hands the edited tests to the element, unless they are the tests it holds: taking them
    // clears its validation, which tests only looked at must keep. True when it took them.
    bool ApplyTo(LayoutMatrixSpace::CValidableElement& element) const;

    // The whole round for a caller: the dialog over the element's own tests, and after OK with
    // other tests than before the element takes them and the document is marked modified. True
    // when the element was changed; false on Cancel, without a change, for an element without
    // tests and when the document refuses edits (the dialog then only shows the tests).
    static bool EditElementValidations(QWidget* parent, CMovrekDoc* document,
                                       LayoutMatrixSpace::CLayoutElement* element, CLayoutViewBasic* view = nullptr);

    // ---- steps and commands
    void OnInitDialog();
    void PopulateGrid();
    // The elements of the layout view's project with tests, but the dialog's; their number.
    int PopulateCopySources();
    void OnAddNew();
    void OnDelete();
    void OnCopyFrom(int index);
    void OnOptionCommand(int command);
    // OK unless two tests share a number.
    void accept() override;

    CValidationTestGrid* GetGrid() const { return m_grid; }
    QComboBox* GetCopySources() const { return m_copyFrom; }
    QMenu* GetOptionsMenu() const { return m_optionsMenu; }
    CustomUICtrls::CMFCButtonEx* GetAddButton() const { return m_addNew; }
    CustomUICtrls::CMFCButtonEx* GetDeleteButton() const { return m_delete; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_ok; }

private:
    bool MayEdit() const;
    CLayoutViewBasic* layoutView() const;
    void TranslateStaticCtrls();
    void BuildOptionsMenu();
    void UpdateCommands();
    void AddFromValidationsDatabase();
    void AddFromTemplateManager();
    void SaveConfiguration();
    void LoadConfiguration();

    QStringList m_typeNames;
    QString m_descriptionPrompt;
    QString m_methodPrompt;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_addNew;
    const LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    LayoutMatrixSpace::CValidableElement m_validation;
    QComboBox* m_copyFrom;
    CValidationTestGrid* m_grid;
    QLabel* m_copyFromLabel;
    QToolButton* m_options;
    QMenu* m_optionsMenu;
    const CMovrekDoc* m_document = nullptr;
    CLayoutViewBasic* m_view = nullptr;
};

} // namespace LayoutMatrixUI
