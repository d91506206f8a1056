#pragma once

#include "modules/pldiagram/dialogs/CComponentImageList.h"
#include "plcalc/FuncDataPLGfx.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <vector>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
namespace CustomUICtrls {
class CColorStaticST;
class CListBoxST;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

namespace PLDiagram {

class CBlinkingCaption;

// What the dialogs that propose a safety function's input, logic and output components share:
// the function's header, the three captioned component lists with their pictures, the
// subsystem editor on a component and the working copy of the function that takes the chosen
// subsystems on OK.
class CSFComponentsDlgBase : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_INPUT_LIST = 1641,
        IDC_LOGIC_LIST = 1642,
        IDC_OUTPUT_LIST = 1643,
        IDC_INPUT_CAPTION = 3061,
        IDC_OUTPUT_CAPTION = 3062,
        IDC_LOGIC_CAPTION = 3070,
        IDC_SF_NAME = 3068,
        IDC_SF_PLR = 3069,
        IDC_MIN_PLR = 1681,
        IDC_MESSAGE = 3066,
    };
    // The component lists, in the order the function's subsystems are attached.
    enum Kind { Inputs = 0, Logic = 1, Outputs = 2 };
    static constexpr int RemovePicture = 1031;
    // The background of a component whose subsystem is not correct.
    static const quint32 IncorrectColour;
    static const QString PlUi;

    // A proposed component: a subsystem of the model (0 for an element without PL data) and
    // the layout element the dialog met it on, which each dialog gives its own meaning.
    struct ComponentEntry
    {
        long subsystemId = 0;
        LayoutMatrixSpace::CLayoutElement* element = nullptr;
        bool operator==(const ComponentEntry&) const = default;
    };

    ~CSFComponentsDlgBase() override;

    PerformanceLevelCalculation::FuncDataPLGfx& GetWorkingCopy() { return m_working; }
    const std::vector<ComponentEntry>& GetList(int kind) const { return m_entries[size_t(kind)]; }
    CustomUICtrls::CListBoxST* ListBox(int kind) const { return m_lists[size_t(kind)]; }
    CBlinkingCaption* Caption(int kind) const { return m_captions[size_t(kind)]; }
    CustomUICtrls::CMFCButtonEx* OkButton() const { return m_ok; }

    // The working copy takes the listed subsystems, inputs, then logic, then outputs.
    void accept() override;
    // The lists are emptied and the layout's selection cleared.
    void reject() override;

protected:
    // The project shown by the layout view and its graphic PL model; null without one.
    CSFComponentsDlgBase(QWidget* parent, CMovrekDoc* document, int dialogId);

    // Where a derived dialog puts rows above the lists.
    QVBoxLayout* TopRows() const { return m_topRows; }
    QVBoxLayout* BottomRows() const { return m_bottomRows; }
    // A picture button in the row above the list.
    CustomUICtrls::CMFCButtonEx* AddListButton(int kind, int id, int picture);
    // The captions' texts, the header of the working copy and the lists' pictures.
    void InitCommonControls(const QString& nameAndTypeFormat);
    // A row for a subsystem of the model: its name (the fallback when empty), its picture and
    // its background, and an icon at its right; the row's index.
    int AddSubsystemRow(CustomUICtrls::CListBoxST* box, long subsystemId,
                        const PerformanceLevelCalculation::SubsistemaPLGfx& subsystem, const QString& fallbackName,
                        quint32 incorrectColour, const QIcon& extraIcon = QIcon());
    // The subsystem editor of the layout view on the component, verified after a change; true
    // when it changed.
    bool EditComponentSubsystem(long subsystemId);
    // The lists hold the working copy's subsystems by kind again; their total.
    int LoadListsFromWorkingCopy();
    static void ClearLayoutSelection();
    // The background of the message line and the window colour of the lists' rows.
    static quint32 WindowColour();
    static quint32 ButtonFaceColour();
    // The application's text of the key, or the default.
    static QString AppText(const QString& section, const QString& key, const QString& defaultText);

    CMovrekDoc* m_document = nullptr;
    PerformanceLevelCalculation::CPLDiagramData* m_model = nullptr;
    PerformanceLevelCalculation::FuncDataPLGfx m_working;
    CComponentImageList m_images;
    std::array<std::vector<ComponentEntry>, 3> m_entries;
    CustomUICtrls::CColorStaticST* m_message = nullptr;

private:
    QVBoxLayout* m_topRows = nullptr;
    QVBoxLayout* m_bottomRows = nullptr;
    std::array<QHBoxLayout*, 3> m_buttonRows{};
    std::array<CustomUICtrls::CListBoxST*, 3> m_lists{};
    std::array<CBlinkingCaption*, 3> m_captions{};
    CustomUICtrls::CColorStaticST* m_name = nullptr;
    CustomUICtrls::CColorStaticST* m_plr = nullptr;
    CustomUICtrls::CColorStaticST* m_minimumPlr = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
};

} // namespace PLDiagram
