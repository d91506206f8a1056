#pragma once

#include "modules/reqmatrix/dialogs/ElementEditValues.h"

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// The editor of an input's, output's, reset element's or auxiliary relay's general data, and
// the hub of its other editors (links, PLC parameters, validations, detection fields,
// accessories, additional information, triggered functions, picture, product data,
// templates), which change the element at once. Its own fields go back through Values().
class CEditInElementDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CEditInElementDlg(QWidget* parent = nullptr);
    ~CEditInElementDlg() override;

    void SetDocument(CMovrekDoc* document);
    void SetElement(LayoutMatrixSpace::CLayoutElement* element);
    void SetIdEditable(bool editable);

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    bool AutoReset() const { return m_autoReset; }
    void SetAutoReset(bool on) { m_autoReset = on; }
    bool PLCConfig() const { return m_plcConfig; }
    void SetPLCConfig(bool on) { m_plcConfig = on; }

private:
    ElementEditValues m_values;
    bool m_autoReset = false;
    bool m_plcConfig = false;
};
