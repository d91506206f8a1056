#pragma once

#include <QDialog>

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace UniversalDbUI {

// "Copy Product data from library": which kinds of a product's data
// (UniversalDb::UDMCopyOptionsFlags) a copy takes. The choice is one value for the whole
// program: a caller sets the data the target lacks, which the dialog checks first, and
// reads the choice after OK.
class CUDMDataCopyOptions : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 447, IDC_OPTIONS = 1227, IDC_PROMPT = 1948, IDC_NOTE = 1949 };

    // Offers the kinds of the available mask.
    explicit CUDMDataCopyOptions(unsigned available, QWidget* parent = nullptr);

    static unsigned GetCopyOptions() { return s_selected; }
    static void SetCopyOptions(unsigned options) { s_selected = options; }
    // The text the dialogs show for one kind.
    static QString OptionText(unsigned option);
    // The kinds checked become the choice.
    void accept() override;

private:
    void buildLayout();
    void fillOptions();

    unsigned m_available;
    CustomUICtrls::CMultiLineCheckListBox* m_options = nullptr;
    static unsigned s_selected;
};

} // namespace UniversalDbUI
