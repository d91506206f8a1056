#pragma once

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QString;
class QVBoxLayout;
class QWidget;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
class CSpellCheckEdit;
class CStaticPicture;
}

namespace PerformanceLevelCalculation {

// The controls every category page has, each named by its id: the choice of category B to 4,
// the manufacturer's statement, the requirement list with its title, the reasoning, the text
// of what the category asks for and the category's circuit picture.
struct CategoryControls
{
    static constexpr int CategoryCount = 5;
    static constexpr int RadioIds[CategoryCount] = {1134, 1129, 1130, 1131, 1132};
    static constexpr const char* Marks[CategoryCount] = {"B", "1", "2", "3", "4"};
    enum ControlId {
        ManufacturerId = 1035,
        RequirementsTitleId = 1037,
        ReasoningTitleId = 1025,
        ReasoningId = 1026,
        ArchitectureId = 1091,
        SchemaId = 1133,
    };
    // A category's radio button with its mark as text.
    using RadioMaker = QAbstractButton* (*)(const QString& mark, QWidget* page);

    // Makes the controls on the page, the list named by its id; returns the column of the
    // choice, the list and the reasoning for the page to place.
    QVBoxLayout* Build(QWidget* page, int listId, RadioMaker makeRadio);
    // A category stated by the manufacturer shows the ticked statement, which cannot be
    // changed, in place of the requirement list and its title.
    void ShowManufacturerState(bool stated);

    QButtonGroup* categories = nullptr;
    QCheckBox* manufacturer = nullptr;
    QLabel* requirementsTitle = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* requirements = nullptr;
    CustomUICtrls::CSpellCheckEdit* reasoning = nullptr;
    QPlainTextEdit* architecture = nullptr;
    CustomUICtrls::CStaticPicture* schema = nullptr;
};

} // namespace PerformanceLevelCalculation
