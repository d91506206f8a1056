#pragma once

#include "productdb/manager/UDMVDMADialogParts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace UniversalDbUI {

// "Cross VDMA Part Numbers with Product References": the source of part numbers (one library,
// or all libraries of a manufacturer), the wildcards and separators the library writes its part
// numbers with, and whether existing PL data are overwritten and prefixes tried. The choices are
// the program's for the whole run; OK needs a source that offers a part number.
class CUDMCrossVDMARefsDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 506,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MANUFACTURERS = 1536,
        IDC_FROMMANUFACTURER = 1559,
        IDC_FROMLIBRARY = 1560,
        IDC_OVERWRITE = 1636,
        IDC_PREFIX = 1637,
        IDC_LIBRARIES = 2038,
        IDC_COUNT = 2039,
        IDC_SINGLE = 2040,
        IDC_MULTIPLE = 2041,
        IDC_LIBRARYLABEL = 2042,
        IDC_WILDCARDINFO = 2043,
        IDC_SINGLELABEL = 2044,
        IDC_MULTIPLELABEL = 2045,
        IDC_SEPARATORS = 2085,
        IDC_SEPARATORSLABEL = 2091,
    };
    enum Source { SourceManufacturer = 0, SourceLibrary = 1 };

    explicit CUDMCrossVDMARefsDlg(QWidget* parent = nullptr);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The choices as at the start of a run.
    static void ForgetChoices();

    // With the library source, the chosen library; else null.
    const vdml::CVDMALib* GetSourceLibrary() const;
    // With the manufacturer source, the chosen manufacturer; else empty.
    QString GetSourceManufacturer() const;
    QChar GetSingleWildcard() const;
    QChar GetMultipleWildcard() const;
    QString GetSeparators() const;
    bool IsOverwritePL() const;
    bool IsPrefixMatching() const;

    void OnSourceChanged();
    void CountManufacturerPartNumbers();
    void CountLibraryPartNumbers();
    void OnOK();

private:
    struct Choices
    {
        int source = SourceLibrary;
        QString manufacturer;
        int libraryIndex = -1;
        QString singleWildcard = QStringLiteral("x");
        QString multipleWildcard = QStringLiteral("*");
        QString separators = QStringLiteral(",/");
        bool overwrite = false;
        bool prefix = true;
    };

    void BuildLayout();
    void TranslateStaticCtrls();
    void LoadControls();
    void ReadControls();
    void FillManufacturerBox();
    void FillLibraryBox();
    void ShowCount(unsigned count);

    VDMALibraryInformation m_libraries;
    QRadioButton* m_fromManufacturer = nullptr;
    QRadioButton* m_fromLibrary = nullptr;
    QComboBox* m_manufacturers = nullptr;
    QComboBox* m_libraryBox = nullptr;
    QLabel* m_count = nullptr;
    QLineEdit* m_single = nullptr;
    QLineEdit* m_multiple = nullptr;
    QLineEdit* m_separators = nullptr;
    QCheckBox* m_overwrite = nullptr;
    QCheckBox* m_prefix = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancel = nullptr;

    static Choices s_choices;
};

} // namespace UniversalDbUI
