#pragma once

#include "controls/CListCtrlExMultiLine.h"

namespace CustomUICtrls {

class CMyCustomHeader;

// The multi-line list under a header of double height whose items have colours of their own.
class CListCtrlExMultiLineHeader : public CListCtrlExMultiLine
{
    Q_OBJECT
public:
    explicit CListCtrlExMultiLineHeader(QWidget* parent = nullptr);

    // FALSE for a column without a header item.
    virtual bool SetHeaderColor(int column, quint32 colour);
    CMyCustomHeader* CustomHeader() const { return m_header; }

protected:
    // New header items are drawn on the button face colour.
    void OnInsertColumn(int column) override;

private:
    CMyCustomHeader* m_header;
};

} // namespace CustomUICtrls
